// Date-list holiday files: one ISO date a line.
#include <istream>
#include <optional>
#include <sstream>
#include <stdexcept>

#include "kalendo/WorkCalendar.h"
#include "kalendo/core/TextInput.h"

namespace kalendo {

namespace {

std::string_view Trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t");
    // Blank text must end here: substr from npos would throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// The digits of text[from, from + count) as a number, if they are all digits.
std::optional<int> Digits(std::string_view text, std::size_t from, std::size_t count) {
    // The characters are read without a bounds check, so the caller makes sure that text reaches
    // from + count.
    int value = 0;
    for (std::size_t i = from; i < from + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

[[noreturn]] void ThrowBadLine(std::string_view source, std::uint64_t number, std::string_view line,
                               const std::string& why) {
    throw std::invalid_argument(std::string(source) + ":" + std::to_string(number) + ": " + detail::Quoted(line) +
                                " " + why);
}

std::chrono::sys_days HolidayOf(std::string_view date, std::string_view source, std::uint64_t number,
                                std::string_view line) {
    // The shape is tested first because Digits runs only on a text of ten characters, where each
    // of its reads lies inside.
    const bool shaped = date.size() == 10 && date[4] == '-' && date[7] == '-';
    const std::optional<int> year = shaped ? Digits(date, 0, 4) : std::nullopt;
    const std::optional<int> month = shaped ? Digits(date, 5, 2) : std::nullopt;
    const std::optional<int> day = shaped ? Digits(date, 8, 2) : std::nullopt;
    if (!year || !month || !day) {
        ThrowBadLine(source, number, line,
                     "is not a holiday: write one date a line as YYYY-MM-DD (2025-12-25), comments after #");
    }
    const std::chrono::year_month_day ymd{std::chrono::year{*year}, std::chrono::month{static_cast<unsigned>(*month)},
                                          std::chrono::day{static_cast<unsigned>(*day)}};
    // The month is settled before the day, since the message below looks up the month's last day:
    // 2025-02-30 is told "01 to 28".
    if (!ymd.month().ok()) ThrowBadLine(source, number, line, "has no month " + std::to_string(*month) + " (01 to 12)");
    if (!ymd.ok()) {
        const unsigned last = static_cast<unsigned>((ymd.year() / ymd.month() / std::chrono::last).day());
        ThrowBadLine(source, number, line,
                     "is no day of the calendar: that month has the days 01 to " + std::to_string(last));
    }
    return std::chrono::sys_days{ymd};
}

}  // namespace

// Days come back in the order of the lines, duplicates included; the first bad line throws, so no
// partial list is returned.
std::vector<std::chrono::sys_days> WorkCalendar::ReadHolidays(std::istream& in, std::string_view source) {
    std::vector<std::chrono::sys_days> holidays;
    std::string raw;
    std::uint64_t number = 0, offset = 0;
    while (std::getline(in, raw)) {
        const std::string_view line = detail::CheckedLine(raw, offset, number == 0, source);
        ++number;
        // getline drops the line break, and the 1 counts it again, so that offset is where the
        // next line starts in the input.
        offset += raw.size() + 1;
        // Without a # find gives npos and the whole line is kept; a blank line or one with only a
        // comment leaves nothing and is skipped, yet still counts in number.
        const std::string_view date = Trimmed(line.substr(0, line.find('#')));
        if (!date.empty()) holidays.push_back(HolidayOf(date, source, number, line));
    }
    // The loop ends alike at the end of the input and on a read error; without this test a list
    // cut short would pass as complete.
    if (in.bad()) {
        throw std::runtime_error("reading the holidays of " + std::string(source) + " failed after line " +
                                 std::to_string(number));
    }
    return holidays;
}

std::vector<std::chrono::sys_days> WorkCalendar::ReadHolidayFile(const std::filesystem::path& file) {
    // The file's text is fetched whole and then parsed as a stream, so both entry points share one
    // set of rules, and errors in a line name the path.
    std::istringstream in(detail::ReadRegularFile(file, "holidays"));
    return ReadHolidays(in, file.string());
}

}  // namespace kalendo
