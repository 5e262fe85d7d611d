// The year ends of 2019 to 2027 under four week rules, as markdown tables: where week 1 begins,
// how many weeks each week-year has, and the week dates of the days around New Year.
#include <kalendo/Week.h>

#include <chrono>
#include <cstdio>
#include <string>

namespace {

using namespace std::chrono;

struct NamedRule {
    const char* name;
    kalendo::WeekRule rule;
};

// The order here is the column order of both tables. The header and the rows walk this same array,
// so a new entry adds its column in both.
constexpr NamedRule kRules[] = {
    {"ISO 8601", kalendo::WeekRule::Iso()},
    {"six-day, Monday", kalendo::WeekRule::SixDay(Monday)},
    {"six-day, Sunday", kalendo::WeekRule::SixDay(Sunday)},
    {"US", kalendo::WeekRule::Us()},
};

std::string IsoDate(sys_days day) {
    const year_month_day ymd{day};
    char text[16];
    // A four-digit year gives ten characters and the ending zero, which fit in the 16 bytes.
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(ymd.year()), static_cast<unsigned>(ymd.month()),
                  static_cast<unsigned>(ymd.day()));
    return text;
}

void PrintHeader(const char* first) {
    std::printf("| %s |", first);
    for (const NamedRule& r : kRules) std::printf(" %s |", r.name);
    std::printf("\n|---|");
    // The separator row needs as many cells as the header: the one printed above for the first
    // column, then one per rule.
    for (size_t i = 0; i < std::size(kRules); ++i) std::printf("---|");
    std::printf("\n");
}

}  // namespace

int main() {
    std::printf("Week 1 begins (weeks in the week-year)\n\n");
    PrintHeader("Week-year");
    for (int y = 2019; y <= 2027; ++y) {
        std::printf("| %d |", y);
        for (const NamedRule& r : kRules) {
            std::printf(" %s (%d) |", IsoDate(kalendo::FirstDayOfWeekYear(y, r.rule)).c_str(),
                        kalendo::WeeksInWeekYear(y, r.rule));
        }
        std::printf("\n");
    }

    std::printf("\nWeek dates of 31 December and 1 January\n\n");
    PrintHeader("Day");
    for (int y = 2019; y <= 2027; ++y) {
        // Each pass pairs the last day of the year before with the first day of y, so the rows run
        // in time order from 2018-12-31 to 2027-01-01.
        for (const sys_days day : {sys_days{year{y - 1} / December / 31}, sys_days{year{y} / January / 1}}) {
            // c_encoding counts from Sunday as 0, so the names must start there: 2018-12-31 is a
            // Monday, gives 1 and prints Mon.
            static const char* const names[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
            std::printf("| %s %s |", names[weekday{day}.c_encoding()], IsoDate(day).c_str());
            for (const NamedRule& r : kRules) {
                std::printf(" %s |", kalendo::ToText(kalendo::ToWeekDate(day, r.rule), r.rule).c_str());
            }
            std::printf("\n");
        }
    }
    return 0;
}
