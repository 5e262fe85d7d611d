// The month model driven by a stream of operations: made on any day with any grid and week rule,
// then selections, moves of every kind, pages, ranges given in either order, the locked year,
// range selections and today. After every step the model keeps its promises: the selection and
// the focus within the range and the dates 1 January 100 to 31 December 9999 and, under a lock,
// in one year with the page; the page within the range's months and laid out from the grid's
// first weekday; the selected and focused cells where the page holds their days; every row
// numbered with the rule's week that begins in it; the answers of the operations saying what
// changed. Only the documented refusals escape: std::out_of_range for a day outside the dates,
// std::invalid_argument for a weekday that is none or a range that ends before it begins.
#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <typeinfo>

#include "fuzz/Check.h"
#include "kalendo/MonthModel.h"
#include "kalendo/Week.h"
#include "tests/core/ChronoText.h"
#include "tests/support/MonthModelPromises.h"

using namespace kalendo;
using namespace std::chrono;
using kalendo::fuzz::Fail;
using kalendo::fuzz::Require;
using kalendo::testing::Iso;
using kalendo::testing::MonthOf;
using kalendo::testing::RuleText;
using kalendo::testing::Text;

namespace {

// Bounds the run and the steps text that grows with it. An input with fewer bytes ends the loop
// sooner.
constexpr std::size_t kMostSteps = 64;

// A day near the first or the last date, just outside them, near 2000, or anywhere of the dates.
sys_days AnyDay(FuzzedDataProvider& in) {
    // A provider with no bytes left gives the lowest value of a range, so an exhausted input takes
    // the first case with offset -40, a day before the first date.
    switch (in.ConsumeIntegralInRange<int>(0, 4)) {
        case 0: return MonthModel::kFirstDay + days{in.ConsumeIntegralInRange<int>(-40, 800)};
        // The offset is subtracted, so here the negative values give the days past the last date.
        case 1: return MonthModel::kLastDay - days{in.ConsumeIntegralInRange<int>(-40, 800)};
        case 2: return sys_days{year{2000} / January / 1} + days{in.ConsumeIntegralInRange<int>(-1200, 1200)};
        // The years span all that chrono's year can hold. The offset stops at 364 because 1
        // January 32767 plus 364 days is 31 December 32767; one more day would need a year that
        // chrono cannot represent.
        case 3: return sys_days{year{in.ConsumeIntegralInRange<int>(-32767, 32767)} / January / 1} + days{in.ConsumeIntegralInRange<int>(0, 364)};
        default:
            return MonthModel::kFirstDay + days{in.ConsumeIntegralInRange<int>(0, (MonthModel::kLastDay - MonthModel::kFirstDay).count())};
    }
}

// Mostly a weekday; now and then a value that is none.
weekday AnyWeekday(FuzzedDataProvider& in) {
    // About one draw in sixteen gives no weekday. The bad values start at 8, not 7, because chrono
    // reads weekday{7} as Sunday, which is ok().
    return weekday{in.ConsumeIntegralInRange<int>(0, 15) == 0 ? in.ConsumeIntegralInRange<unsigned>(8, 255)
                                                               : in.ConsumeIntegralInRange<unsigned>(0, 6)};
}

// Draws a real weekday and a number from 1 to 7 only, so a refusal by SetWeeks can be put down to
// the grid's weekday and not to the rule.
WeekRule AnyRule(FuzzedDataProvider& in) {
    return WeekRule(weekday{in.ConsumeIntegralInRange<unsigned>(0, 6)}, in.ConsumeIntegralInRange<int>(1, 7));
}

// Runs an operation that may refuse with `Refusal` alone: returns whether it did; any other
// escape is a finding.
template <class Refusal, class Call, class Describe>
bool Refused(Call&& call, Describe&& describe) {
    // The handler for Refusal has to stand before the one for std::exception: both refusals used
    // here derive from it, and the first matching handler wins. The description is built only when
    // something else escapes.
    try {
        call();
        return false;
    } catch (const Refusal&) {
        return true;
    } catch (const std::exception& e) {
        Fail(describe() + " let a " + typeid(e).name() + " escape: " + e.what());
    } catch (...) {
        // No return follows the handlers, so this function relies on Fail not coming back.
        Fail(describe() + " let something that is no exception escape");
    }
}

// BrokenPromise gives an empty text when all holds. Otherwise its text is joined to the operations
// so far, so that a finding can be replayed by hand. The caller passes its own today, which the
// model must agree with.
void CheckPromises(const MonthModel& m, const std::optional<sys_days>& today, const std::string& steps) {
    const std::string broken = kalendo::testing::BrokenPromise(m, today);
    Require(broken.empty(), [&] { return broken + ", after " + steps; });
}

// Select's promise: the day brought into the range, under a lock taken into the locked year (day and
// month kept), or nothing for a day the locked year does not have.
std::optional<sys_days> Placed(const MonthModel& before, sys_days day) {
    // Works from the state before the call. With 10 May 2023 selected under a lock, 14 March 2024
    // becomes 14 March 2023, while 29 February 2024 has no counterpart and gives nothing.
    if (before.YearLocked()) {
        const year_month_day civil{day};
        const year_month_day inYear = year_month_day{before.Selected()}.year() / civil.month() / civil.day();
        if (!inYear.ok()) return std::nullopt;
        day = sys_days{inYear};
    }
    // The clamp comes last, and it cannot leave the locked year: the range holds the selected day,
    // so a bound that cuts the day off lies between that day and the selection, both of one year.
    return std::clamp(day, before.RangeFirst(), before.RangeLast());
}

}  // namespace

// The first bytes choose the constructor's arguments, the rest the operations. Each operation is
// compared with a copy of the model taken before it, then the promises are checked on the result.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider in(data, size);
    const sys_days start = AnyDay(in);
    const weekday gridFirstDay = AnyWeekday(in);
    const WeekRule rule = AnyRule(in);
    // The weekday is written as its number, since it may be one that has no name.
    std::string steps = "MonthModel(" + Iso(start) + ", " + std::to_string(gridFirstDay.c_encoding()) + ", " + RuleText(rule) + ")";
    // The day takes precedence: when both the day and the weekday are bad, std::out_of_range is
    // the refusal expected, and std::invalid_argument would be a finding.
    const bool outside = start < MonthModel::kFirstDay || start > MonthModel::kLastDay;
    if (outside || !gridFirstDay.ok()) {
        const auto make = [&] { MonthModel(start, gridFirstDay, rule); };
        const auto describe = [&] { return steps; };
        Require(outside ? Refused<std::out_of_range>(make, describe) : Refused<std::invalid_argument>(make, describe),
                [&] { return steps + " was not refused"; });
        // A refused construction leaves no model to drive.
        return 0;
    }
    MonthModel m = kalendo::fuzz::MustComplete([&] { return MonthModel(start, gridFirstDay, rule); }, [&] { return steps; });
    std::optional<sys_days> today;
    // The promises must hold for a fresh model too, before any operation and with no today.
    CheckPromises(m, today, steps);

    for (std::size_t step = 0; step < kMostSteps && in.remaining_bytes() > 0; ++step) {
        // The checks below need the old state to stay as it was while m changes.
        const MonthModel before = m;
        // Captures steps by reference, so a failure also names the operation that its case appends
        // just before calling it.
        const auto describe = [&] { return steps; };
        // Selecting takes two of the twelve numbers, moving three, and today the last two through
        // the default; the others have one each.
        switch (in.ConsumeIntegralInRange<int>(0, 11)) {
            case 0:
            case 1: {
                const bool extend = in.ConsumeBool();
                const sys_days day = AnyDay(in);
                steps += std::string(extend ? ", ExtendTo(" : ", Select(") + Iso(day) + ")";
                const bool changed = kalendo::fuzz::MustComplete([&] { return extend ? m.ExtendTo(day) : m.Select(day); }, describe);
                const std::optional<sys_days> placed = Placed(before, day);
                // Select brings the anchor along to the new day, ExtendTo leaves it, and a day
                // that could not be placed leaves it too.
                const sys_days anchor = placed && !extend ? *placed : before.Anchor();
                // A change of the anchor alone counts as a change. With the anchor on 10 May and
                // 14 May selected, Select(14 May) keeps the selected day but moves the anchor to
                // it, so the answer must be true.
                Require(m.Selected() == placed.value_or(before.Selected()) && m.Anchor() == anchor &&
                            changed == (m.Selected() != before.Selected() || m.Anchor() != before.Anchor()),
                        [&] { return steps + " selected " + Iso(m.Selected()) + " from " + Iso(m.Anchor()) + ", said " + (changed ? "changed" : "unchanged"); });
                // This holds even when the answer is false: selecting the day already selected
                // must bring back a page that was stepped away.
                if (placed) {
                    Require(m.Focused() == m.Selected() && m.Shown() == MonthOf(m.Selected()),
                            [&] { return steps + " left the focus or the page elsewhere"; });
                }
                break;
            }
            case 2:
            case 3:
            case 4: {
                const GridMove move = static_cast<GridMove>(in.ConsumeIntegralInRange<int>(0, 9));
                const int kind = in.ConsumeIntegralInRange<int>(0, 2);
                steps += std::string(kind == 0 ? ", Move(" : kind == 1 ? ", ExtendBy(" : ", MoveFocus(") +
                         std::to_string(static_cast<int>(move)) + ")";
                const bool changed = kalendo::fuzz::MustComplete(
                    [&] { return kind == 0 ? m.Move(move) : kind == 1 ? m.ExtendBy(move) : m.MoveFocus(move); }, describe);
                // MoveFocus answers for the focus alone; selection and anchor must stay.
                if (kind == 2) {
                    Require(m.Selected() == before.Selected() && m.Anchor() == before.Anchor() &&
                                changed == (m.Focused() != before.Focused()),
                            [&] { return steps + " moved the selection, or said wrongly whether the focus moved"; });
                } else {
                    // ExtendBy keeps the anchor. A Move that changes something must end with
                    // anchor and selection on one day, but one that changes nothing may leave a
                    // longer selection standing. Where the move lands is not worked out here.
                    Require(changed == (m.Selected() != before.Selected() || m.Anchor() != before.Anchor()) &&
                                (kind == 1 ? m.Anchor() == before.Anchor() : m.Anchor() == m.Selected() || !changed),
                            [&] { return steps + " said wrongly whether the selection changed, or moved the anchor"; });
                }
                break;
            }
            case 5: {
                // This flag hides the loop's counter of the same name within the case.
                const bool step = in.ConsumeBool();
                if (step) {
                    // Small counts stay near the page. 150000 months are 12500 years, more than
                    // the 9900 the dates span, so large ones can overshoot either end from any
                    // page.
                    const months count{in.ConsumeBool() ? in.ConsumeIntegralInRange<int>(-30, 30)
                                                        : in.ConsumeIntegralInRange<int>(-150000, 150000)};
                    steps += ", StepPage(" + std::to_string(count.count()) + ")";
                    const bool changed = kalendo::fuzz::MustComplete([&] { return m.StepPage(count); }, describe);
                    Require(changed == (m.Shown() != before.Shown()), [&] { return steps + " said wrongly whether the page changed"; });
                } else {
                    // Months 0 and 13 are not valid, yet ShowPage must complete with them as well;
                    // it has no refusal.
                    const year_month page = year{in.ConsumeIntegralInRange<int>(-32767, 32767)} / month{in.ConsumeIntegralInRange<unsigned>(0, 13)};
                    steps += ", ShowPage(" + Text(page) + ")";
                    const bool changed = kalendo::fuzz::MustComplete([&] { return m.ShowPage(page); }, describe);
                    Require(changed == (m.Shown() != before.Shown()), [&] { return steps + " said wrongly whether the page changed"; });
                }
                Require(m.Selected() == before.Selected() && m.Anchor() == before.Anchor(),
                        [&] { return steps + " changed the selection"; });
                break;
            }
            case 6: {
                const sys_days first = AnyDay(in), last = AnyDay(in);
                steps += ", SetRange(" + Iso(first) + ", " + Iso(last) + ")";
                const bool refused = Refused<std::invalid_argument>([&] { m.SetRange(first, last); }, describe);
                // Equal days are no refusal: they make a range of one day.
                Require(refused == (first > last), [&] { return steps + (refused ? " was refused" : " was not refused"); });
                if (!refused) {
                    // Bounds outside the dates are clamped, not refused: a first day 40 days
                    // before 1 January 100 becomes 1 January 100. Two bounds past the same end
                    // meet in a single day.
                    Require(m.RangeFirst() == std::clamp(first, MonthModel::kFirstDay, MonthModel::kLastDay) &&
                                m.RangeLast() == std::clamp(last, MonthModel::kFirstDay, MonthModel::kLastDay) &&
                                m.YearLocked() == before.YearLocked(),
                            [&] { return steps + " set the range " + Iso(m.RangeFirst()) + " to " + Iso(m.RangeLast()); });
                }
                break;
            }
            case 7: {
                const weekday first = AnyWeekday(in);
                const WeekRule weeks = AnyRule(in);
                steps += ", SetWeeks(" + std::to_string(first.c_encoding()) + ", " + RuleText(weeks) + ")";
                const bool refused = Refused<std::invalid_argument>([&] { m.SetWeeks(first, weeks); }, describe);
                Require(refused == !first.ok(), [&] { return steps + (refused ? " was refused" : " was not refused"); });
                // Checked whether or not the call was refused, so a refusal must leave these alone
                // as well.
                Require(m.Selected() == before.Selected() && m.Anchor() == before.Anchor() && m.Shown() == before.Shown(),
                        [&] { return steps + " changed the selection or the page"; });
                break;
            }
            case 8: {
                const bool lock = in.ConsumeBool();
                steps += std::string(", LockYear(") + (lock ? "true" : "false") + ")";
                kalendo::fuzz::MustComplete([&] { m.LockYear(lock); }, describe);
                // The page is not compared, because a lock requires it to be in the selection's
                // year and may have to bring it back.
                Require(m.YearLocked() == lock && m.Selected() == before.Selected(),
                        [&] { return steps + " did not lock as asked, or moved the selection"; });
                break;
            }
            case 9: {
                const int row = in.ConsumeIntegralInRange<int>(0, 5);
                steps += ", SelectWeek(" + std::to_string(row) + ")";
                const bool changed = kalendo::fuzz::MustComplete([&] { return m.SelectWeek(row); }, describe);
                // A week spans at most seven days, so its last day is no more than six after its
                // first. The limit applies only after a change, since an unchanged selection may
                // be a longer one made earlier.
                Require(changed == (m.Selected() != before.Selected() || m.Anchor() != before.Anchor()) &&
                            m.Shown() == before.Shown() && (!changed || m.SelectionLast() - m.SelectionFirst() <= days{6}),
                        [&] { return steps + " selected " + Iso(m.Anchor()) + " to " + Iso(m.Selected()); });
                break;
            }
            default: {
                if (in.ConsumeBool()) {
                    // Today may lie outside the dates. The model must keep it as given, neither
                    // refused nor clamped.
                    today = AnyDay(in);
                } else {
                    today.reset();
                }
                steps += ", SetToday(" + (today ? Iso(*today) : std::string("none")) + ")";
                m.SetToday(today);
                Require(m.Today() == today, [&] { return steps + " kept another today"; });
                break;
            }
        }
        // Runs after refused operations too, so a refusal must not leave the model half changed in
        // a way that breaks a promise.
        CheckPromises(m, today, steps);
    }
    return 0;
}
