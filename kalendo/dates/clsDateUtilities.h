#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "kalendo/dates/DatesExport.h"
#include "kalendo/platform/controls/ListControl.h"
#include "kalendo/platform/controls/TextControl.h"
#include "kalendo/platform/datelib/ByRef.h"
#include "kalendo/platform/datelib/DateValue.h"
#include "kalendo/platform/datelib/Variant.h"

namespace kalendo {

// Calendar arithmetic on a configurable week-year. Weeks start on a chosen weekday
// (1 Sunday ... 7 Saturday), and week 1 of a year begins on the year's first day of the year:
// the earliest such weekday on or after 31 December of the year before, so that week 1 is the
// first week with at least six of its days in the new year.
//
// The object holds no state; instances are interchangeable. Optional Variant arguments left
// out (or given as Missing) are replaced by the operation's own choice; by-reference week
// starts of 0 may receive the week start found. Errors are the date library's DateError.
class KALENDO_DATES_EXPORT clsDateUtilities {
public:
    int16_t RetBusDays(DateValue StartDate, DateValue EndDate) const;
    std::string RetAge(DateValue DateOfBirth, std::optional<DateValue> ReferenceDate = std::nullopt) const;
    Variant RetBeginOfWeek(DateValue InDate, ByRef<int32_t> WhatDay = 2) const;
    int16_t WeeksInAYear(const Variant& FirstDayOfYear = Missing, const Variant& CurrentYear = Missing,
                         ByRef<int32_t> WeekStartsOn = 0) const;
    Variant RetShift(const Variant& DateTime = Missing) const;
    Variant RetLastDay(int16_t WeekNumber, const Variant& FirstDayOfYear = Missing,
                       const Variant& CurrentYear = Missing, ByRef<int32_t> WeekStartsOn = 0) const;
    Variant WeekDaysInMonth(DateValue InDate, ByRef<int32_t> WhatWeekDay = 0) const;
    Variant RetWeekNumber(DateValue InDate, const Variant& FirstDayOfYear = Missing,
                          ByRef<int32_t> WeekStartsOn = 0) const;
    Variant RetFirstDay(int16_t WeekNumber, const Variant& FirstDayOfYear = Missing,
                        const Variant& CurrentYear = Missing, ByRef<int32_t> WeekStartsOn = 0) const;
    void FillControlDates(ListControl& Obj, const Variant& FirstDayOfYear = Missing, bool SetToDay = false,
                          bool ShowFirstDayOfWeek = false, const Variant& CurrentYear = Missing,
                          ByRef<int32_t> WeekStartsOn = 0) const;
    Variant Julian2WeekNo(const Variant& JulianDay) const;
    Variant Date2Julian(const Variant& InDate, const Variant& FirstDayOfYear = Missing) const;
    Variant Julian2Date(const Variant& JulianDay, const Variant& FirstDayOfYear = Missing,
                        ByRef<Variant> CurrentYear = Missing) const;
    void PlusKey(TextControl& TxtBox, int16_t& KeyAscii, ByRef<bool> LimitToYear = false,
                 ByRef<bool> AllowEdit = true, const Variant& FirstDayOfYear = Missing) const;
    bool IsLeapYear(int16_t CheckYear) const;
    Variant RetFirstDayOfYear(ByRef<int32_t> tWeekDay = 2, const Variant& CurYear = Missing) const;
    DateValue EndOfMonth(DateValue CheckDate) const;
};

}  // namespace kalendo
