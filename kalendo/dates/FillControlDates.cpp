#include <exception>

#include "kalendo/dates/Arguments.h"
#include "kalendo/dates/WeekYear.h"
#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"

namespace kalendo {

using namespace dateutil;

namespace {

// The selection is a convenience: a step of it that fails is skipped and the next one runs.
template <class Step>
void Ignoring(Step step) {
    try {
        step();
    } catch (const std::exception&) {
    }
}

// Today's week, or the first or last item when today lies before or after the year.
void SelectTodaysWeek(ListControl& Obj, int64_t first, Today& today) {
    int16_t week = 0;
    Ignoring([&] { week = WeekNumberOf(DayOf(today()), first, weekyear::WeekdayOf(first)); });
    int16_t index = 0;
    Ignoring([&] { index = ToInteger16(week - 1); });
    int32_t total = 0;
    Ignoring([&] { total = Obj.ListCount(); });
    Ignoring([&] { Obj.SetListIndex(index < 0 ? 0 : index >= total ? total - 1 : index); });
}

}  // namespace

void clsDateUtilities::FillControlDates(ListControl& Obj, const Variant& FirstDayOfYear, bool SetToDay,
                                        bool ShowFirstDayOfWeek, const Variant& CurrentYear,
                                        ByRef<int32_t> WeekStartsOn) const {
    // Without a first day the week start must name a weekday; a bad one fails before the list is emptied.
    Today today;
    const int32_t weekStart = FirstDayOfYear.IsMissing() ? ResolveWeekStart(*WeekStartsOn, "WeekStartsOn") : 0;
    Obj.Clear();
    const int64_t first = FirstDayOfYear.IsMissing()
                              ? FirstDayOfYearChecked(NewYearOrCurrent(CurrentYear, today).year, weekStart)
                              : DayOf(CDate(FirstDayOfYear));
    // Weeks begin on the weekday of the first day, whatever the week start was.
    const int16_t weeks = WeeksInWeekYear(first);
    for (int16_t week = 1; week <= weeks; ++week) {
        const int64_t weekBegins = first + 7 * (week - 1);
        Obj.AddItem(MonthDayYearText(ShowFirstDayOfWeek ? weekBegins : weekBegins + 6));
        Obj.SetItemData(Obj.NewIndex(), week);
    }
    if (SetToDay) {
        SelectTodaysWeek(Obj, first, today);
    } else {
        Ignoring([&] { Obj.SetListIndex(0); });
    }
}

}  // namespace kalendo
