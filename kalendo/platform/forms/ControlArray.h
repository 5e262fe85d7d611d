#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "kalendo/platform/forms/Event.h"

namespace kalendo::forms {

// Controls that share a name and differ by an index, which their events carry:
//
//   ControlArray<Label> lblDate;                         // declared after its container
//   lblDate.Add(5, &Picture1).Move(...);
//   lblDate.Bind(&Label::Click, this, &frmCalendar::lblDate_Click);   // lblDate_Click(int16_t Index)
//   lblDate(5).SetCaption("12");
//
// Indexes need not start at 0 nor be contiguous. The array owns its controls.
template <class T>
class ControlArray {
public:
    ControlArray() = default;
    ControlArray(const ControlArray&) = delete;
    ControlArray& operator=(const ControlArray&) = delete;

    // A new element; its events go to the handlers bound so far and later. An index that is in
    // use already is an std::invalid_argument.
    template <class... ConstructorArgs>
    T& Add(int16_t Index, ConstructorArgs&&... args) {
        if (elements_.count(Index) != 0) {
            throw std::invalid_argument("control array element " + std::to_string(Index) + " exists already");
        }
        T& element = *elements_.emplace(Index, std::make_unique<T>(std::forward<ConstructorArgs>(args)...)).first->second;
        for (const auto& bind : binders_) bind(Index, element);
        return element;
    }

    // The element of an index; an index without an element is an std::out_of_range.
    T& operator()(int16_t Index) const {
        const auto found = elements_.find(Index);
        if (found == elements_.end()) {
            throw std::out_of_range("control array has no element " + std::to_string(Index));
        }
        return *found->second;
    }

    bool Contains(int16_t Index) const { return elements_.count(Index) != 0; }
    std::size_t Count() const { return elements_.size(); }

    // Sends one event of every element to a handler that takes the element's index first.
    template <class Base, class Owner, class... Args>
        requires std::is_base_of_v<Base, T>
    void Bind(Event<Args...> Base::*event, Owner* owner, void (Owner::*handler)(int16_t, Args...)) {
        auto bind = [event, owner, handler](int16_t Index, T& element) {
            element.*event = [owner, handler, Index](Args... args) {
                (owner->*handler)(Index, std::forward<Args>(args)...);
            };
        };
        for (const auto& [Index, element] : elements_) bind(Index, *element);
        binders_.push_back(std::move(bind));
    }

private:
    std::map<int16_t, std::unique_ptr<T>> elements_;
    std::vector<std::function<void(int16_t, T&)>> binders_;
};

}  // namespace kalendo::forms
