// Working calendars of any weekend (all seven days included) and random holidays, given as dates
// or as a short rule text, asked random questions over spans of a few hundred days around a day
// anywhere in their range, its ends included. Every answer is checked against a walk that looks
// at every day: the half-open and the inclusive counts, Adjust by every convention, and
// AddBusinessDays by every start convention for small steps. A day outside the range, or an
// answer beyond it, is std::out_of_range; a calendar with no business day refuses to land on one
// with std::domain_error; nothing else may escape.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

#include "fuzz/Check.h"
#include "kalendo/WorkCalendar.h"
#include "tests/core/ChronoText.h"
#include "tests/support/BruteCalendar.h"

using namespace kalendo;
using namespace std::chrono;
using kalendo::fuzz::Fail;
using kalendo::fuzz::Require;
using kalendo::testing::BruteCalendar;
using kalendo::testing::Iso;
using kalendo::testing::kEveryConvention;

namespace {

// Days from the centre that questions and holidays reach: the walks stay short.
constexpr int kReach = 200;
constexpr int kMostSteps = 40;

const char* const kWeekdayNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
const char* const kMonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun", "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
const char* const kObservances[] = {"none", "nearest", "sunday-monday", "saturday-friday", "next", "previous"};

enum class Refusal { None, OutOfRange, NoBusinessDay };

const char* RefusalName(Refusal refusal) {
    switch (refusal) {
        case Refusal::None: return "an answer";
        case Refusal::OutOfRange: return "std::out_of_range";
        case Refusal::NoBusinessDay: return "std::domain_error";
    }
    return "?";
}

template <class T>
struct Answer {
    T value{};
    Refusal refusal = Refusal::None;
};

// Runs a question; the two refusals the calendar documents are outcomes, anything else escaping
// is a finding.
template <class Call, class Describe>
auto Ask(Call&& call, Describe&& describe) -> Answer<decltype(call())> {
    try {
        return {call(), Refusal::None};
    } catch (const std::out_of_range&) {
        return {{}, Refusal::OutOfRange};
    } catch (const std::domain_error&) {
        return {{}, Refusal::NoBusinessDay};
    } catch (const std::exception& e) {
        Fail(describe() + " let a " + typeid(e).name() + " escape: " + e.what());
    } catch (...) {
        Fail(describe() + " let something that is no exception escape");
    }
}

std::string Text(Refusal refusal, sys_days day) { return refusal == Refusal::None ? Iso(day) : RefusalName(refusal); }
std::string Text(Refusal refusal, std::int64_t count) {
    return refusal == Refusal::None ? std::to_string(count) : RefusalName(refusal);
}

// A short rule text of the kinds and options the rule reader knows, the weekend `mask` first.
std::string RuleText(FuzzedDataProvider& in, unsigned mask, int centreYear) {
    std::string text = "weekend";
    if (mask == 0) text += " none";
    for (unsigned d = 0; d < 7; ++d) {
        if ((mask >> d & 1u) != 0) text += std::string(" ") + kWeekdayNames[d];
    }
    text += "\n";
    const int rules = in.ConsumeIntegralInRange<int>(1, 5);
    for (int r = 0; r < rules; ++r) {
        text += "\"H" + std::to_string(r) + "\" ";
        const auto twoDigits = [](unsigned n) { return (n < 10 ? "0" : "") + std::to_string(n); };
        switch (in.ConsumeIntegralInRange<int>(0, 5)) {
            case 0:
                text += "fixed " + twoDigits(in.ConsumeIntegralInRange<unsigned>(1, 12)) + "-" +
                        twoDigits(in.ConsumeIntegralInRange<unsigned>(1, 28));
                break;
            case 1:
                text += "nth " + std::to_string(in.ConsumeIntegralInRange<int>(1, 5)) + " " +
                        in.PickValueInArray(kWeekdayNames) + " " + in.PickValueInArray(kMonthNames);
                break;
            case 2: text += std::string("last ") + in.PickValueInArray(kWeekdayNames) + " " + in.PickValueInArray(kMonthNames); break;
            case 3: text += "easter " + std::to_string(in.ConsumeIntegralInRange<int>(-60, 60)); break;
            case 4:
                text += r == 0 ? "orthodox-easter 1" : "after \"H" + std::to_string(r - 1) + "\" " +
                                                           std::to_string(in.ConsumeIntegralInRange<int>(-9, 9));
                break;
            default: {
                const int y = std::clamp(centreYear + in.ConsumeIntegralInRange<int>(-1, 1), 1, 9999);
                char day[16];
                std::snprintf(day, sizeof day, "%04d-%s-%s", y, twoDigits(in.ConsumeIntegralInRange<unsigned>(1, 12)).c_str(),
                              twoDigits(in.ConsumeIntegralInRange<unsigned>(1, 28)).c_str());
                text += std::string("once ") + day;
                break;
            }
        }
        if (in.ConsumeBool()) text += std::string(" observe ") + in.PickValueInArray(kObservances);
        // A few years around the centre: ten thousand years of holidays would make each input slow.
        const auto nearYear = [&](int from, int to) {
            char y[8];
            std::snprintf(y, sizeof y, "%04d", std::clamp(centreYear + in.ConsumeIntegralInRange<int>(from, to), 1, 9999));
            return std::string(y);
        };
        text += " from " + nearYear(-3, 0) + " until " + nearYear(0, 3);
        if (in.ConsumeBool()) text += " except " + nearYear(-1, 1);
        text += "\n";
    }
    return text;
}

// A day near the start or the end of [first, last], near 1970, or anywhere in it.
sys_days Centre(FuzzedDataProvider& in, sys_days first, sys_days last) {
    switch (in.ConsumeIntegralInRange<int>(0, 3)) {
        case 0: return first + days{in.ConsumeIntegralInRange<int>(0, 2 * kReach)};
        case 1: return last - days{in.ConsumeIntegralInRange<int>(0, 2 * kReach)};
        case 2: return sys_days{days{in.ConsumeIntegralInRange<int>(-2 * kReach, 2 * kReach)}};
        default:
            return first + days{in.ConsumeIntegralInRange<std::int64_t>(0, (last - first).count())};
    }
}

// The weekdays of bits 0 (Sunday) to 6 (Saturday).
Weekend WeekendOf(unsigned mask) {
    std::vector<weekday> days;
    for (unsigned d = 0; d < 7; ++d) {
        if ((mask >> d & 1u) != 0) days.push_back(weekday{d});
    }
    return Weekend(std::span<const weekday>(days));
}

struct Setup {
    WorkCalendar calendar;
    BruteCalendar brute;
    // Whether the walk knows every holiday of the calendar's range, so that where it finds no day
    // the calendar must refuse with std::out_of_range.
    bool knowsAll;
    sys_days centre;
    std::string description;
};

// A calendar of dates, or nothing when the holidays given lie outside its years and it refuses them
// as it must.
std::optional<Setup> ListCalendar(FuzzedDataProvider& in, unsigned mask) {
    const sys_days first = year::min() / January / 1, last = year::max() / December / 31;
    const sys_days centre = Centre(in, first, last);
    std::vector<sys_days> holidays(in.ConsumeIntegralInRange<std::size_t>(0, 40));
    for (sys_days& day : holidays) day = centre + days{in.ConsumeIntegralInRange<int>(-kReach - 10, kReach + 10)};
    bool outside = false;
    for (sys_days day : holidays) outside = outside || day < first || day > last;
    const auto describe = [&] { return "a calendar of " + std::to_string(holidays.size()) + " holidays around " + Iso(centre); };
    Answer<bool> made = Ask(
        [&] {
            WorkCalendar calendar(WeekendOf(mask), holidays);
            return true;
        },
        describe);
    if (outside) {
        Require(made.refusal == Refusal::OutOfRange,
                [&] { return describe() + " with one outside its years gave " + std::string(RefusalName(made.refusal)); });
        return std::nullopt;
    }
    Require(made.refusal == Refusal::None, [&] { return describe() + " gave " + std::string(RefusalName(made.refusal)); });
    WorkCalendar calendar(WeekendOf(mask), holidays);
    // Taking one away again re-indexes the calendar.
    if (!holidays.empty() && in.ConsumeBool()) {
        const sys_days removed = holidays[in.ConsumeIntegralInRange<std::size_t>(0, holidays.size() - 1)];
        Require(calendar.RemoveHoliday(removed), [&] { return "RemoveHoliday(" + Iso(removed) + ") found none"; });
        std::erase(holidays, removed);
    }
    std::sort(holidays.begin(), holidays.end());
    holidays.erase(std::unique(holidays.begin(), holidays.end()), holidays.end());
    return Setup{calendar, BruteCalendar{mask, holidays, first, last}, true, centre, describe()};
}

// A calendar of rules, with a few dates added, or nothing when the reader refuses the text (its
// errors are the rule reader's own fuzz target's concern).
std::optional<Setup> RuleCalendar(FuzzedDataProvider& in, unsigned mask) {
    const sys_days first = year{1} / January / 1, last = year{9999} / December / 31;
    const sys_days centre = Centre(in, first, last);
    const std::string text = RuleText(in, mask, static_cast<int>(year_month_day{centre}.year()));
    std::optional<WorkCalendar> calendar;
    try {
        calendar = WorkCalendar::FromRules(text, "fuzz.rules");
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
    Require(calendar->FirstDay() == first && calendar->LastDay() == last,
            [&] { return "a calendar of rules knows " + Iso(calendar->FirstDay()) + " to " + Iso(calendar->LastDay()); });
    std::vector<Holiday> added(in.ConsumeIntegralInRange<std::size_t>(0, 6));
    for (Holiday& holiday : added) {
        holiday = {std::clamp(centre + days{in.ConsumeIntegralInRange<int>(-kReach, kReach)}, first, last), "Added"};
    }
    calendar->AddHolidays(added);
    // The walk knows the holidays a little beyond every question's reach.
    const sys_days knownFirst = std::max(first, centre - days{3 * kReach}), knownLast = std::min(last, centre + days{3 * kReach});
    std::vector<sys_days> holidays;
    for (const Holiday& holiday : calendar->Holidays(knownFirst, knownLast)) holidays.push_back(holiday.day);
    const std::string description = "the rules\n" + text + "around " + Iso(centre);
    return Setup{*calendar, BruteCalendar{mask, holidays, knownFirst, knownLast}, false, centre, description};
}

void CheckCount(const Setup& s, sys_days from, sys_days to) {
    const WorkCalendar& calendar = s.calendar;
    const bool inRange = from >= calendar.FirstDay() && from <= calendar.LastDay() && to >= calendar.FirstDay() &&
                         to <= calendar.LastDay();
    const bool known = inRange && std::min(from, to) >= s.brute.knownFirst && std::max(from, to) <= s.brute.knownLast;
    const auto describe = [&](const char* what) { return std::string(what) + "(" + Iso(from) + ", " + Iso(to) + ") of " + s.description; };
    const auto counted = Ask([&] { return calendar.BusinessDays(from, to); }, [&] { return describe("BusinessDays"); });
    const auto inclusive =
        Ask([&] { return calendar.BusinessDaysInclusive(from, to); }, [&] { return describe("BusinessDaysInclusive"); });
    const auto isBusinessDay = Ask([&] { return calendar.IsBusinessDay(from); }, [&] { return describe("IsBusinessDay"); });
    if (!inRange) {
        Require(counted.refusal == Refusal::OutOfRange && inclusive.refusal == Refusal::OutOfRange,
                [&] { return describe("BusinessDays") + " outside the range gave " + Text(counted.refusal, counted.value); });
        Require((from >= calendar.FirstDay() && from <= calendar.LastDay()) == (isBusinessDay.refusal == Refusal::None),
                [&] { return describe("IsBusinessDay") + " was refused or not as its day lies in the range or not"; });
        return;
    }
    Require(counted.refusal == Refusal::None && inclusive.refusal == Refusal::None && isBusinessDay.refusal == Refusal::None,
            [&] { return describe("BusinessDays") + " inside the range was refused"; });
    if (!known) return;
    const std::int64_t expected = s.brute.Count(from, to);
    Require(counted.value == expected,
            [&] { return describe("BusinessDays") + " is " + std::to_string(counted.value) + ", not " + std::to_string(expected); });
    const std::int64_t both = to < from ? -s.brute.Count(to, from + days{1}) : s.brute.Count(from, to + days{1});
    Require(inclusive.value == both, [&] {
        return describe("BusinessDaysInclusive") + " is " + std::to_string(inclusive.value) + ", not " + std::to_string(both);
    });
    Require(isBusinessDay.value == s.brute.IsBusinessDay(from), [&] { return describe("IsBusinessDay") + " is wrong"; });
}

// An answer against the walk's: where the walk lands they agree; where it finds no day and knows
// every holiday, the answer lies beyond the range and is std::out_of_range.
void CheckDay(const Setup& s, sys_days from, const Answer<sys_days>& answer, std::optional<sys_days> walked,
              const std::string& question) {
    const bool inRange = from >= s.calendar.FirstDay() && from <= s.calendar.LastDay();
    const auto said = [&] { return question + " of " + s.description + " gave " + Text(answer.refusal, answer.value); };
    if (!inRange) {
        Require(answer.refusal == Refusal::OutOfRange, [&] { return said() + " for a day outside the range"; });
        return;
    }
    if (s.calendar.WeekendDays().Count() == 7) {
        Require(walked ? answer.refusal == Refusal::None && answer.value == *walked : answer.refusal == Refusal::NoBusinessDay,
                [&] { return said() + " with every day a weekend day"; });
        return;
    }
    if (walked) {
        Require(answer.refusal == Refusal::None && answer.value == *walked, [&] { return said() + ", not " + Iso(*walked); });
    } else if (s.knowsAll) {
        Require(answer.refusal == Refusal::OutOfRange, [&] { return said() + ", though no such day lies in the range"; });
    } else {
        Require(answer.refusal != Refusal::NoBusinessDay, [&] { return said(); });
    }
}

void CheckSteps(const Setup& s, sys_days from, std::int64_t n) {
    const bool known = from >= s.brute.knownFirst && from <= s.brute.knownLast;
    const bool noBusinessDay = s.calendar.WeekendDays().Count() == 7;
    for (BusinessDayConvention convention : kEveryConvention) {
        const std::string name = std::to_string(static_cast<int>(convention));
        const auto adjusted = Ask([&] { return s.calendar.Adjust(from, convention); },
                                  [&] { return "Adjust(" + Iso(from) + ", " + name + ")"; });
        std::optional<sys_days> walked;
        // With no business day the walk would look through the whole range.
        if (known && !noBusinessDay) walked = s.brute.Adjust(from, convention);
        if (noBusinessDay && convention == BusinessDayConvention::Unadjusted) walked = from;
        CheckDay(s, from, adjusted, walked, "Adjust(" + Iso(from) + ", convention " + name + ")");

        const auto moved = Ask([&] { return s.calendar.AddBusinessDays(from, n, convention); },
                               [&] { return "AddBusinessDays(" + Iso(from) + ", " + std::to_string(n) + ", " + name + ")"; });
        walked.reset();
        if (known && !noBusinessDay) walked = s.brute.Add(from, n, convention);
        const std::string question =
            "AddBusinessDays(" + Iso(from) + ", " + std::to_string(n) + ", start convention " + name + ")";
        if (noBusinessDay && from >= s.calendar.FirstDay() && from <= s.calendar.LastDay()) {
            Require(moved.refusal == Refusal::NoBusinessDay,
                    [&] { return question + " of " + s.description + " gave " + Text(moved.refusal, moved.value) +
                                 " with every day a weekend day"; });
            continue;
        }
        CheckDay(s, from, moved, walked, question);
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const unsigned mask = in.ConsumeIntegral<std::uint8_t>() & 0x7fu;
    const std::optional<Setup> setup = in.ConsumeIntegralInRange<int>(0, 3) == 0 ? RuleCalendar(in, mask) : ListCalendar(in, mask);
    if (!setup) return 0;
    Require(setup->calendar.WeekendDays() == WeekendOf(mask),
            [&] { return "the weekend " + setup->calendar.WeekendDays().Weekmask() + " is not the one given"; });
    for (int question = 0; question < 16 && in.remaining_bytes() > 0; ++question) {
        const sys_days from = setup->centre + days{in.ConsumeIntegralInRange<int>(-kReach, kReach)};
        const sys_days to = from + days{in.ConsumeIntegralInRange<int>(-kReach, kReach)};
        CheckCount(*setup, from, to);
        CheckSteps(*setup, from, in.ConsumeIntegralInRange<std::int64_t>(-kMostSteps, kMostSteps));
    }
    return 0;
}
