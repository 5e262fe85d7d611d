// The holiday rule reader on any bytes, as a rule file. It either gives a calendar or refuses the
// text with std::invalid_argument whose message names the source and is itself clean text (no NUL,
// no control character, valid UTF-8: what the input held is never quoted raw). A calendar it gives
// lists its holidays in order inside its range, with names, and answers consistently: counts are
// antisymmetric, a step of n business days is counted back as n, and every convention lands on a
// business day.
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz/Check.h"
#include "kalendo/WorkCalendar.h"
#include "kalendo/core/TextInput.h"

using namespace kalendo;
using namespace std::chrono;
using kalendo::fuzz::Fail;
using kalendo::fuzz::Require;

namespace {

// A calendar of rules holds ten thousand years: longer inputs only make the run slower.
constexpr std::size_t kMostBytes = 2048;

void RequireCleanMessage(const std::string& message) {
    try {
        detail::CheckedLine(message, 0, false, "the message");
    } catch (const std::invalid_argument& e) {
        Fail("an error message is no clean text (" + std::string(e.what()) + ")");
    }
    Require(message.find('\n') == std::string::npos, [&] { return "an error message of several lines: " + message; });
}

void CheckCalendar(const WorkCalendar& calendar, const std::uint8_t* data, std::size_t size) {
    const sys_days first = 2000y / January / 1, last = 2030y / December / 31;
    sys_days previous = first - days{1};
    for (const Holiday& holiday : calendar.Holidays(first, last)) {
        Require(holiday.day > previous && holiday.day <= last, [&] { return std::string("holidays out of order"); });
        Require(!holiday.name.empty(), [&] { return std::string("a holiday without a name"); });
        previous = holiday.day;
    }
    // Days and steps taken from the input's own bytes.
    for (std::size_t i = 0; i + 3 < size && i < 64; i += 4) {
        const sys_days a = first + days{(data[i] | data[i + 1] << 8) % 11000};
        const sys_days b = first + days{(data[i + 2] | data[i + 3] << 8) % 11000};
        const std::int64_t n = static_cast<std::int8_t>(data[i + 1]) * 3;
        Require(calendar.BusinessDays(a, b) == -calendar.BusinessDays(b, a), [] { return std::string("a count is not antisymmetric"); });
        if (calendar.WeekendDays().Count() == 7) continue;
        const sys_days moved = calendar.AddBusinessDays(a, n);
        Require(calendar.BusinessDays(a, moved) == n, [] { return std::string("a step is not counted back"); });
        for (BusinessDayConvention convention :
             {BusinessDayConvention::Following, BusinessDayConvention::ModifiedFollowing, BusinessDayConvention::Preceding,
              BusinessDayConvention::ModifiedPreceding, BusinessDayConvention::Nearest}) {
            Require(calendar.IsBusinessDay(calendar.Adjust(b, convention)),
                    [] { return std::string("an adjusted day is no business day"); });
        }
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size > kMostBytes) return -1;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    try {
        const WorkCalendar calendar = WorkCalendar::FromRules(text, "fuzz.rules");
        CheckCalendar(calendar, data, size);
    } catch (const std::invalid_argument& e) {
        const std::string message = e.what();
        Require(message.starts_with("fuzz.rules") || message.find(".rules:") != std::string::npos,
                [&] { return "an error that names no rule file: " + message; });
        RequireCleanMessage(message);
    } catch (const std::exception& e) {
        Fail(std::string("reading rules let this escape: ") + e.what());
    }
    return 0;
}
