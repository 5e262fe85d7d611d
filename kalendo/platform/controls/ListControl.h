#pragma once

#include <cstdint>
#include <string>

#include "kalendo/platform/controls/ControlsExport.h"

namespace kalendo {

// The members through which the date utilities drive a list (a combo box, a list box, or a
// test double). Indexes count from 0; a ListIndex of -1 means no item is selected.
class KALENDO_CONTROLS_EXPORT ListControl {
public:
    virtual ~ListControl() = default;
    virtual void Clear() = 0;
    virtual void AddItem(const std::string& text) = 0;
    virtual int32_t NewIndex() const = 0;  // index of the item added last
    virtual int32_t ItemData(int32_t index) const = 0;
    virtual void SetItemData(int32_t index, int32_t data) = 0;
    virtual int32_t ListCount() const = 0;
    virtual int32_t ListIndex() const = 0;
    virtual void SetListIndex(int32_t index) = 0;
};

}  // namespace kalendo
