#include <cmath>
#include <optional>

#include "kalendo/dates/Arguments.h"
#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/platform/controls/SendKeys.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"

namespace kalendo {

using namespace dateutil;

namespace {

constexpr int16_t kBackspace = 8, kTab = 9, kEnter = 13, kPlus = 43, kMinus = 45;
constexpr double kLimitWindow = 364;  // 52 whole weeks from the window's first day

// The date in the box, after a text that is no date has been replaced by today's date.
DateValue EnsureDate(TextControl& TxtBox, Today& today) {
    if (auto date = TryDateFromText(TxtBox.Text())) return *date;
    TxtBox.SetText(MonthDayYearText(DayOf(today())));
    return DateFromText(TxtBox.Text());
}

bool IsDateCharacter(int16_t key) { return (key >= '0' && key <= '9') || key == '/' || key == kBackspace; }

}  // namespace

void clsDateUtilities::PlusKey(TextControl& TxtBox, int16_t& KeyAscii, ByRef<bool> LimitToYear,
                               ByRef<bool> AllowEdit, const Variant& FirstDayOfYear) const {
    // Without a window start, week 1 of this year for Monday weeks is used; it is worked out
    // on every call, before the key is looked at.
    Today today;
    std::optional<DateValue> defaultStart;
    if (FirstDayOfYear.IsMissing()) {
        defaultStart = DateValue::FromDayNumber(FirstDayOfYearChecked(CurrentNewYear(today()).year, 2));
    }

    if (KeyAscii == kTab || KeyAscii == kEnter) {
        EnsureDate(TxtBox, today);
        KeyAscii = 0;
        SendKeys("{TAB}");
        return;
    }
    if (KeyAscii != kPlus && KeyAscii != kMinus) {
        if (!*AllowEdit || !IsDateCharacter(KeyAscii)) KeyAscii = 0;
        return;
    }

    double moved = EnsureDate(TxtBox, today).Linear() + (KeyAscii == kPlus ? 1 : -1);
    if (*LimitToYear) {
        // A step out of the window comes back in at its other end; both tests run, in this order.
        const double start = (defaultStart ? *defaultStart : CDate(FirstDayOfYear)).Linear();
        if (moved > start) moved -= kLimitWindow;
        if (moved < start) moved += kLimitWindow;
    }
    KeyAscii = 0;
    // A step past the first or last representable date leaves the text as it was.
    const double day = std::floor(moved);
    if (day < DateValue::kFirstDay || day > DateValue::kLastDay) return;
    TxtBox.SetText(MonthDayYearText(DayOf(DateValue::FromLinear(moved))));
}

}  // namespace kalendo
