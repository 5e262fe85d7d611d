// Four everyday questions answered with clsDateUtilities: this week's number, the weeks of a
// year, working days between two dates and an age.
#include <cstdint>
#include <iostream>

#include <kalendo/dates/clsDateUtilities.h>
#include <kalendo/platform/datelib/Conversions.h>
#include <kalendo/platform/datelib/DateError.h>
#include <kalendo/platform/datelib/DateFunctions.h>

using namespace kalendo;

namespace {

constexpr int32_t kMonday = 2;

// The first day of week 1 of the week-year that holds `day`: a day in the first days of
// January may still belong to the last week of the year before, and a day in the last days
// of December to week 1 of the next year.
DateValue FirstDayOfWeekYear(const clsDateUtilities& du, DateValue day) {
    const int32_t year = Year(day);
    const DateValue first = CDate(du.RetFirstDayOfYear(kMonday, year));
    if (day < first) return CDate(du.RetFirstDayOfYear(kMonday, year - 1));
    const DateValue next = CDate(du.RetFirstDayOfYear(kMonday, year + 1));
    return day < next ? first : next;
}

}  // namespace

int main() {
    const clsDateUtilities du;
    try {
        const DateValue today = Date();
        const DateValue first = FirstDayOfWeekYear(du, today);
        std::cout << "Today, " << Format(today, "dddd mm/dd/yyyy") << ", is in week "
                  << CInt(du.RetWeekNumber(today, first)) << " (Monday weeks, week 1 from "
                  << Format(first, "mm/dd/yyyy") << ")\n";

        for (int32_t year : {2019, 2024, 2026}) {
            const Variant yearFirst = du.RetFirstDayOfYear(kMonday, year);
            std::cout << "Weeks in " << year << ": " << du.WeeksInAYear(yearFirst) << " (week 1 from "
                      << Format(yearFirst, "mm/dd/yyyy") << ")\n";
        }

        const DateValue start = DateFromText("03/01/2009");
        const DateValue end = DateFromText("04/01/2009");
        std::cout << "Business days from 03/01/2009 to 04/01/2009: " << du.RetBusDays(start, end) << "\n";

        std::cout << "Age on 08/20/2004 of someone born 03/15/1970: "
                  << du.RetAge(DateFromText("03/15/1970"), DateFromText("08/20/2004")) << " (years.months)\n";
    } catch (const DateError& e) {
        std::cerr << "dates-console: " << e.what() << "\n";
        return 1;
    }
}
