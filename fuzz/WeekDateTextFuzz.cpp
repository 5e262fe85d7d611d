// The typed core's week-date texts on arbitrary bytes, under a rule taken from the first byte:
// the reader never crashes and takes only what ToText writes back unchanged (but for zeros in
// front of the year); the day it stands
// for gives the same week date back; and ToText on any week date either writes a text that reads
// back to it or refuses it with std::out_of_range exactly when FromWeekDate refuses it.
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>

#include "fuzz/Check.h"
#include "kalendo/Week.h"

using namespace kalendo;
using kalendo::fuzz::Require;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    if (size < 1) return 0;
    const WeekRule rule(std::chrono::weekday{static_cast<unsigned>(data[0] % 7)}, data[0] / 7 % 7 + 1);
    const std::string_view text(reinterpret_cast<const char*>(data + 1), size - 1);

    if (const std::optional<WeekDate> read = WeekDateFromText(text, rule)) {
        const std::string written = ToText(*read, rule);
        // The text written is the one read, but for zeros in front of a four-digit year.
        const bool padded = text.size() > written.size() && text[text[0] == '-' ? 1 : 0] == '0';
        Require(written == text || padded,
                [&] { return "\"" + std::string(text) + "\" reads, but is written back as \"" + written + "\""; });
        Require(WeekDateFromText(written, rule) == read, [&] { return "\"" + written + "\" does not read back"; });
        Require(ToWeekDate(FromWeekDate(*read, rule), rule) == *read,
                [&] { return "the day of \"" + written + "\" gives another week date"; });
    }

    // Any week date from the bytes: written and read back, or refused alike by both functions.
    if (size >= 10) {
        int32_t weekYear = 0, week = 0;
        std::memcpy(&weekYear, data + 1, sizeof weekYear);
        std::memcpy(&week, data + 5, sizeof week);
        if (data[9] & 1) weekYear %= 40000;
        if (data[9] & 2) week %= 60;
        const WeekDate date{weekYear, week, std::chrono::weekday{static_cast<unsigned>(data[9] >> 2) % 9}};
        bool written = false, located = false;
        std::string text;
        try {
            text = ToText(date, rule);
            written = true;
        } catch (const std::out_of_range&) {
        }
        try {
            (void)FromWeekDate(date, rule);
            located = true;
        } catch (const std::out_of_range&) {
        }
        Require(written == located, [&] { return "ToText and FromWeekDate disagree on whether a week date is one"; });
        if (written) Require(WeekDateFromText(text, rule) == date, [&] { return "\"" + text + "\" does not read back"; });
    }
    return 0;
}
