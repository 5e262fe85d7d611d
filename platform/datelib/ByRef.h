#pragma once

#include <type_traits>
#include <utility>

namespace kalendo {

// A parameter passed by reference that the caller may also leave out or give as a plain value.
// Given a variable it refers to it, so the callee's writes reach the caller; given a value
// (a literal, a default argument, a temporary) it owns a copy that the callee may change freely.
//
//   int32_t ws = 0;
//   du.WeeksInAYear(first, Missing, ws);   // ws holds the week start found
//   du.WeeksInAYear(first);                // nothing to write back into
template <class T>
class ByRef {
public:
    ByRef(T& variable) : target_(&variable) {}
    ByRef(const T& value) : own_(value), target_(&own_) {}
    ByRef(T&& value) : own_(std::move(value)), target_(&own_) {}
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, T> && std::is_constructible_v<T, U &&>)
    ByRef(U&& value) : own_(std::forward<U>(value)), target_(&own_) {}

    // It refers either to the caller's variable or to its own copy; copying would break the latter.
    ByRef(const ByRef&) = delete;
    ByRef& operator=(const ByRef&) = delete;

    T& get() const { return *target_; }
    T& operator*() const { return *target_; }
    T* operator->() const { return target_; }
    operator T&() const { return *target_; }
    ByRef& operator=(const T& value) {
        *target_ = value;
        return *this;
    }

private:
    T own_{};
    T* target_;
};

}  // namespace kalendo
