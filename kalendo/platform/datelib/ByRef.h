#pragma once

#include <cmath>
#include <concepts>
#include <limits>
#include <type_traits>
#include <utility>

#include "kalendo/platform/datelib/DatelibExport.h"

namespace kalendo {

namespace datelib {

[[noreturn]] KALENDO_DATELIB_EXPORT void ThrowArgumentOverflow(double value, int bits);

// An arithmetic value given for an arithmetic by-reference parameter, converted as a by-value
// argument is: a fraction rounds half to even, and a value the type cannot hold is the overflow
// error (never a wrapped or undefined conversion).
template <class T, class U>
T ConvertArgument(U value) {
    if constexpr (std::is_same_v<T, bool> || std::is_same_v<U, bool>) {
        return static_cast<T>(value);
    } else if constexpr (std::integral<T>) {
        if constexpr (std::floating_point<U>) {
            const long double r = std::nearbyint(static_cast<long double>(value));
            if (r >= static_cast<long double>(std::numeric_limits<T>::min()) &&
                r <= static_cast<long double>(std::numeric_limits<T>::max())) {
                return static_cast<T>(r);
            }
        } else if (std::in_range<T>(value)) {
            return static_cast<T>(value);
        }
        ThrowArgumentOverflow(static_cast<double>(value), static_cast<int>(sizeof(T) * 8));
    } else {
        return static_cast<T>(value);
    }
}

}  // namespace datelib

// A parameter passed by reference that the caller may also leave out or give as a plain value.
// Given a variable of its type it refers to it, so the callee's writes reach the caller; given a
// value (a literal, a default argument, a temporary, a constant) it owns a copy that the callee
// may change freely. A variable of another type does not compile: it would be converted into a
// temporary, and what the callee writes would be lost without a word.
//
//   int32_t ws = 0;
//   du.WeeksInAYear(first, Missing, ws);   // ws holds the week start found
//   du.WeeksInAYear(first);                // nothing to write back into
//   int16_t small = 0;
//   du.WeeksInAYear(first, Missing, small);  // does not compile: ws must be an int32_t
template <class T>
class ByRef {
public:
    ByRef(T& variable) : target_(&variable) {}
    ByRef(const T& value) : own_(value), target_(&own_) {}
    ByRef(T&& value) : own_(std::move(value)), target_(&own_) {}

    template <class U>
        requires(!std::is_same_v<U, T> && !std::is_const_v<U>)
    ByRef(U& variable) = delete;

    // A value of another type: arithmetic ones are converted with a range check.
    template <class U>
        requires(!std::is_same_v<std::remove_cvref_t<U>, T> &&
                 (!std::is_lvalue_reference_v<U> || std::is_const_v<std::remove_reference_t<U>>) &&
                 std::is_constructible_v<T, U &&>)
    ByRef(U&& value) : own_(Convert(std::forward<U>(value))), target_(&own_) {}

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
    template <class U>
    static T Convert(U&& value) {
        using V = std::remove_cvref_t<U>;
        if constexpr (std::is_arithmetic_v<T> && std::is_arithmetic_v<V>) {
            return datelib::ConvertArgument<T>(value);
        } else {
            return T(std::forward<U>(value));
        }
    }

    T own_{};
    T* target_;
};

}  // namespace kalendo
