// What a payroll and a settlement program ask of working calendars, in TARGET and in an office
// calendar written as rules on top of it:
//   working-calendar [rules file]
// reads the office's rules from the file when one is given, else from the text below.
#include <kalendo/WorkCalendar.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>

namespace {

using namespace std::chrono;
using kalendo::BusinessDayConvention;

// TARGET's closing days, and the office's own: a day before Christmas and the company's day.
constexpr const char* kOfficeRules = R"(# The office: TARGET and its own days.
include "target.rules"
"Christmas Eve"   fixed 12-24
"Company Day"     nth 2 Fri Jun  from 2020
"Founders' Day"   fixed 09-14 observe nearest
)";

std::string Iso(sys_days day) {
    const year_month_day ymd{day};
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

std::string Weekday(sys_days day) {
    static const char* const names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    return names[weekday{day}.c_encoding()];
}

}  // namespace

int main(int argc, char** argv) {
    try {
        const kalendo::WorkCalendar target = kalendo::WorkCalendar::Named("TARGET");
        const kalendo::WorkCalendar office = argc > 1 ? kalendo::WorkCalendar::ReadRules(argv[1])
                                                      : kalendo::WorkCalendar::FromRules(kOfficeRules, "office.rules");

        // Salaries are paid on the month's last business day: the first one's, then a month on with
        // the end-of-month rule.
        std::printf("Pay days 2026 (office):");
        const sys_days first = office.Adjust(2026y / January / 31, BusinessDayConvention::Preceding);
        for (int month = 0; month < 12; ++month) {
            std::printf(" %s", Iso(office.AddMonths(first, month, BusinessDayConvention::Preceding, true)).c_str());
        }
        std::printf("\n");

        // Trades settle two TARGET business days later (T+2).
        for (const sys_days trade : {sys_days{2025y / April / 16}, sys_days{2025y / December / 23}}) {
            const sys_days settles = target.AddBusinessDays(trade, 2);
            std::printf("Trade %s %s settles %s %s\n", Weekday(trade).c_str(), Iso(trade).c_str(),
                        Weekday(settles).c_str(), Iso(settles).c_str());
        }

        // A coupon date on a holiday moves by the modified-following convention.
        const sys_days coupon = 2026y / May / 31;
        std::printf("Coupon %s is paid %s\n", Iso(coupon).c_str(),
                    Iso(target.Adjust(coupon, BusinessDayConvention::ModifiedFollowing)).c_str());

        // Working days in December 2025, both ends counted (NETWORKDAYS).
        std::printf("Working days in December 2025: TARGET %lld, office %lld\n",
                    static_cast<long long>(target.BusinessDaysInclusive(2025y / December / 1, 2025y / December / 31)),
                    static_cast<long long>(office.BusinessDaysInclusive(2025y / December / 1, 2025y / December / 31)));

        std::printf("Office holidays 2026:\n");
        for (const kalendo::Holiday& holiday : office.Holidays(2026y / January / 1, 2026y / December / 31)) {
            std::printf("  %s %s %s\n", Weekday(holiday.day).c_str(), Iso(holiday.day).c_str(), holiday.name.c_str());
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "working-calendar: %s\n", error.what());
        return 1;
    }
    return 0;
}
