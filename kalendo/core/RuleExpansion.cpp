// The days that holiday rules make, year by year.
#include <algorithm>
#include <optional>

#include "kalendo/core/CalendarBuilder.h"
#include "kalendo/core/HolidayRules.h"

namespace kalendo::detail {

using std::chrono::days;
using std::chrono::sys_days;

sys_days WesternEaster(int y) {
    // The Gregorian computus in integer steps (the "anonymous" algorithm).
    const int a = y % 19, b = y / 100, c = y % 100, d = b / 4, e = b % 4, f = (b + 8) / 25, g = (b - f + 1) / 3;
    const int h = (19 * a + b - d - g + 15) % 30, i = c / 4, k = c % 4, l = (32 + 2 * e + 2 * i - h - k) % 7;
    const int m = (a + 11 * h + 22 * l) / 451;
    const unsigned month = static_cast<unsigned>((h + l - 7 * m + 114) / 31);
    const unsigned day = static_cast<unsigned>((h + l - 7 * m + 114) % 31 + 1);
    return std::chrono::year{y} / std::chrono::month{month} / day;
}

sys_days OrthodoxEaster(int y) {
    // The Julian computus, then the Julian calendar's date as a day count.
    const int a = y % 4, b = y % 7, c = y % 19, d = (19 * c + 15) % 30, e = (2 * a + 4 * b - d + 34) % 7;
    const int month = (d + e + 114) / 31, day = (d + e + 114) % 31 + 1;
    const int shift = (14 - month) / 12, yy = y + 4800 - shift, mm = month + 12 * shift - 3;
    const long julianDayNumber = day + (153 * mm + 2) / 5 + 365L * yy + yy / 4 - 32083;
    return sys_days{days{julianDayNumber - 2440588}};  // 2440588: the Julian day number of 1970-01-01
}

namespace {

bool IsWeekendDay(const Weekend& weekend, sys_days day) { return weekend.Contains(std::chrono::weekday{day}); }

bool Applies(const HolidayRule& rule, int year) {
    return year >= rule.fromYear && year <= rule.untilYear &&
           std::find(rule.exceptYears.begin(), rule.exceptYears.end(), year) == rule.exceptYears.end();
}

// The rule's day in `year` before Next and Previous move it, if it has one that year.
std::optional<sys_days> DayOf(const HolidayRule& rule, int y, const std::vector<std::optional<sys_days>>& placed) {
    if (!Applies(rule, y)) return std::nullopt;
    const std::chrono::year year{y};
    std::optional<sys_days> day;
    switch (rule.kind) {
        case RuleKind::Fixed: {
            const std::chrono::year_month_day date = year / rule.month / rule.day;
            if (date.ok()) day = sys_days{date};  // 29 February only in leap years
            break;
        }
        case RuleKind::Nth: {
            const std::chrono::year_month_weekday date = year / rule.month / rule.weekday[rule.nth];
            if (date.ok()) day = sys_days{date};  // a fifth Monday only in months with five
            break;
        }
        case RuleKind::Last: day = sys_days{year / rule.month / rule.weekday[std::chrono::last]}; break;
        case RuleKind::Easter: day = WesternEaster(y) + days{rule.offset}; break;
        case RuleKind::OrthodoxEaster: day = OrthodoxEaster(y) + days{rule.offset}; break;
        case RuleKind::After:
            if (placed[rule.reference]) day = *placed[rule.reference] + days{rule.offset};
            break;
        case RuleKind::Once:
            if (std::chrono::year_month_day{rule.once}.year() == year) day = rule.once;
            break;
    }
    if (!day) return day;
    const std::chrono::weekday weekday{*day};
    switch (rule.observe) {
        case Observance::Nearest:
            if (weekday == std::chrono::Saturday) return *day - days{1};
            if (weekday == std::chrono::Sunday) return *day + days{1};
            break;
        case Observance::SundayMonday:
            if (weekday == std::chrono::Sunday) return *day + days{1};
            break;
        case Observance::SaturdayFriday:
            if (weekday == std::chrono::Saturday) return *day - days{1};
            break;
        case Observance::None:
        case Observance::Next:
        case Observance::Previous: break;
    }
    return day;
}

bool Moves(const HolidayRule& rule) { return rule.observe == Observance::Next || rule.observe == Observance::Previous; }

}  // namespace

WorkCalendar Expand(const RuleSet& set) {
    CalendarBuilder builder;
    const std::size_t count = set.rules.size();
    std::vector<std::optional<sys_days>> placed(count);
    std::vector<sys_days> taken;  // the days off so far in the year, besides the weekend
    for (int year = kFirstRuleYear; year <= kLastRuleYear; ++year) {
        taken.clear();
        for (std::size_t i = 0; i < count; ++i) {
            placed[i] = DayOf(set.rules[i], year, placed);
            if (placed[i] && !Moves(set.rules[i])) taken.push_back(*placed[i]);
        }
        const auto isTaken = [&](sys_days day) { return std::find(taken.begin(), taken.end(), day) != taken.end(); };
        // A holiday observed on the next or previous business day stays where it is when that is
        // one; the others then move, in the order of the rules, past weekend days and every
        // holiday placed before them.
        std::vector<std::size_t> moving;
        for (std::size_t i = 0; i < count; ++i) {
            if (!placed[i] || !Moves(set.rules[i])) continue;
            if (IsWeekendDay(set.weekend, *placed[i]) || isTaken(*placed[i])) {
                moving.push_back(i);
            } else {
                taken.push_back(*placed[i]);
            }
        }
        if (set.weekend.Count() < 7) {
            for (std::size_t i : moving) {
                const days step{set.rules[i].observe == Observance::Next ? 1 : -1};
                sys_days day = *placed[i];
                while (IsWeekendDay(set.weekend, day) || isTaken(day)) day += step;
                placed[i] = day;
                taken.push_back(day);
            }
        }
        for (std::size_t i = 0; i < count; ++i) {
            if (placed[i]) builder.Add(*placed[i], set.rules[i].name);
        }
    }
    return builder.Build(set.weekend, std::chrono::year{kFirstRuleYear} / 1 / 1,
                         std::chrono::year{kLastRuleYear} / 12 / 31);
}

}  // namespace kalendo::detail
