// The date-list holiday reader on any bytes. It either gives dates, each a day of the calendar
// and one for each line that holds a date, or refuses the text with std::invalid_argument naming
// the source, in a message that is itself clean text (no NUL, no control character, valid UTF-8).
// A calendar of the dates it gives counts them out of every span that holds them.
#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <stdexcept>
#include <string>

#include "fuzz/Check.h"
#include "kalendo/WorkCalendar.h"
#include "kalendo/core/TextInput.h"

using namespace kalendo;
using namespace std::chrono;
using kalendo::fuzz::Fail;
using kalendo::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    std::istringstream in(text);
    try {
        const std::vector<sys_days> holidays = WorkCalendar::ReadHolidays(in, "fuzz.txt");
        Require(holidays.size() <= static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n')) + 1,
                [] { return std::string("more dates than lines"); });
        for (sys_days day : holidays) {
            Require(year_month_day{day}.ok(), [] { return std::string("a date that is no day"); });
        }
        if (holidays.empty()) return 0;
        const WorkCalendar calendar(Weekend::None(), holidays);
        const auto [low, high] = std::minmax_element(holidays.begin(), holidays.end());
        std::vector<sys_days> unique = holidays;
        std::sort(unique.begin(), unique.end());
        unique.erase(std::unique(unique.begin(), unique.end()), unique.end());
        const std::int64_t span = (*high - *low).count() + 1;
        Require(calendar.BusinessDaysInclusive(*low, *high) == span - static_cast<std::int64_t>(unique.size()),
                [] { return std::string("the holidays are not counted out of their span"); });
    } catch (const std::invalid_argument& e) {
        const std::string message = e.what();
        Require(message.starts_with("fuzz.txt"), [&] { return "an error that names no source: " + message; });
        try {
            detail::CheckedLine(message, 0, false, "the message");
        } catch (const std::invalid_argument& bad) {
            Fail("an error message is no clean text (" + std::string(bad.what()) + ")");
        }
    } catch (const std::exception& e) {
        Fail(std::string("reading holidays let this escape: ") + e.what());
    }
    return 0;
}
