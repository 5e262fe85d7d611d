#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <vector>

#include "platform/controls/ListControl.h"
#include "platform/controls/SendKeys.h"
#include "platform/controls/TextControl.h"
#include "platform/datelib/DateError.h"
#include "platform/datelib/Variant.h"
#include "tests/platform/TestDates.h"

namespace kalendo::testing {

// A list that keeps its items in the order they were added.
class FakeList : public ListControl {
public:
    std::vector<std::string> items;
    std::vector<int32_t> data;
    int32_t index = -1;

    void Clear() override { items.clear(), data.clear(), index = -1; }
    void AddItem(const std::string& text) override { items.push_back(text), data.push_back(0); }
    int32_t NewIndex() const override { return static_cast<int32_t>(items.size()) - 1; }
    int32_t ItemData(int32_t i) const override { return data.at(static_cast<size_t>(i)); }
    void SetItemData(int32_t i, int32_t value) override { data.at(static_cast<size_t>(i)) = value; }
    int32_t ListCount() const override { return static_cast<int32_t>(items.size()); }
    int32_t ListIndex() const override { return index; }
    void SetListIndex(int32_t i) override { index = i; }
};

class FakeText : public TextControl {
public:
    explicit FakeText(std::string text) : text_(std::move(text)) {}
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

private:
    std::string text_;
};

// Collects the keys SendKeys queues while it is installed.
class FakeKeys : public KeySink {
public:
    FakeKeys() : previous_(SetKeySink(this)) {}
    ~FakeKeys() override { SetKeySink(previous_); }
    FakeKeys(const FakeKeys&) = delete;
    FakeKeys& operator=(const FakeKeys&) = delete;
    void Queue(std::string_view keys) override { queued.emplace_back(keys); }
    std::vector<std::string> queued;

private:
    KeySink* previous_;
};

// Runs `call` and expects a DateError of `kind`.
template <class Call>
void ExpectDateError(DateErrorKind kind, Call call, const std::string& label) {
    try {
        call();
        ADD_FAILURE() << label << ": no error, expected " << DateErrorKindName(kind);
    } catch (const DateError& e) {
        EXPECT_EQ(e.Kind(), kind) << label << ": " << e.what();
    }
}

// A call that must fail with an error of `kind`.
struct ErrorCase {
    const char* label;
    DateErrorKind kind;
    std::function<void()> call;
};

inline void ExpectDateErrors(std::initializer_list<ErrorCase> cases) {
    for (const ErrorCase& c : cases) ExpectDateError(c.kind, c.call, c.label);
}

inline Variant Text(const char* text) { return Variant(text); }
inline Variant Year16(int year) { return Variant(static_cast<int16_t>(year)); }

}  // namespace kalendo::testing
