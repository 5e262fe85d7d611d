/*
 * Gathers the weekday holidays of a QuantLib calendar picked by name, as a set of sys_days. The
 * name is resolved first, so an unknown one throws before any day is looked at. One pass then asks
 * QuantLib about each weekday of the compared years, a second converts the dates QuantLib lists
 * itself, and the set is returned when the two agree.
 */
#include "tests/calendars/QuantLibCalendars.h"

#include "tests/calendars/Years.h"

#include <ql/time/calendars/germany.hpp>
#include <ql/time/calendars/target.hpp>
#include <ql/time/calendars/unitedkingdom.hpp>
#include <ql/time/calendars/unitedstates.hpp>

#include <stdexcept>
#include <string>

namespace kalendo::testing {

namespace {

QuantLib::Calendar QuantLibCalendar(std::string_view calendar) {
    if (calendar == "TARGET") return QuantLib::TARGET();
    if (calendar == "United States") return QuantLib::UnitedStates(QuantLib::UnitedStates::Settlement);
    if (calendar == "NYSE") return QuantLib::UnitedStates(QuantLib::UnitedStates::NYSE);
    if (calendar == "United Kingdom") return QuantLib::UnitedKingdom(QuantLib::UnitedKingdom::Settlement);
    if (calendar == "Germany") return QuantLib::Germany(QuantLib::Germany::Settlement);
    throw std::invalid_argument("QuantLib has no calendar matched with \"" + std::string(calendar) + "\"");
}

}  // namespace

std::set<std::chrono::sys_days> QuantLibWeekdayHolidays(std::string_view calendar) {
    using namespace std::chrono;
    const QuantLib::Calendar quantLib = QuantLibCalendar(calendar);
    std::set<sys_days> holidays;
    ForEachWeekday([&](sys_days day) {
        const year_month_day ymd{day};
        const QuantLib::Date date(static_cast<QuantLib::Day>(static_cast<unsigned>(ymd.day())),
                                  static_cast<QuantLib::Month>(static_cast<unsigned>(ymd.month())),
                                  static_cast<QuantLib::Year>(static_cast<int>(ymd.year())));
        // isHoliday is also true on weekends, so the walk over weekdays is what keeps Saturdays
        // and Sundays out of the set.
        if (quantLib.isHoliday(date)) holidays.insert(day);
    });
    // QuantLib's own list of the span's weekday holidays must be the same days: a check on the
    // conversion of days both ways.
    std::set<sys_days> listed;
    // Both end dates belong to the list, and holidayList leaves weekends out by default, so its
    // dates can be compared with a set built from weekdays.
    for (const QuantLib::Date& date : quantLib.holidayList(QuantLib::Date(1, QuantLib::January, int(kFirstYear)),
                                                           QuantLib::Date(31, QuantLib::December, int(kLastYear)))) {
        listed.insert(year{date.year()} / static_cast<unsigned>(date.month()) / static_cast<unsigned>(date.dayOfMonth()));
    }
    if (listed != holidays) {
        throw std::logic_error("QuantLib's holidayList and isHoliday give different days for " + std::string(calendar));
    }
    return holidays;
}

}  // namespace kalendo::testing
