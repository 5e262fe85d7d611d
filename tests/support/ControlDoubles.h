#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "kalendo/platform/controls/ListControl.h"
#include "kalendo/platform/controls/TextControl.h"

// Doubles of the list and text-box interfaces, shared by the tests and the fuzz targets.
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

}  // namespace kalendo::testing
