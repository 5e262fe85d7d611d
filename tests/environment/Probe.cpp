/*
 * Runs date library calls and returns their results as text for a parent process to compare.
 * Report picks one group of calls by the first argument; the group passes its calls to Line one by
 * one and joins the lines. Locale and clock are those of the running process, so they must be set
 * up before the calls.
 */
#include "tests/environment/Probe.h"

#include <locale.h>

#include <ctime>
#include <exception>
#include <functional>
#include <limits>
#include <string>

#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "kalendo/platform/environment/Environment.h"
#include "tests/support/ControlDoubles.h"

namespace kalendo::probe {

namespace {

const clsDateUtilities du;

// The value comes as a function so that it runs inside the try: an exception becomes an error line
// under the same name, and later lines still follow.
std::string Line(const std::string& name, const std::function<std::string()>& value) {
    try {
        return name + "=" + value() + "\n";
    } catch (const std::exception& e) {
        return name + "=error: " + e.what() + "\n";
    }
}

std::string Regional() {
    const DateValue saturday = DateSerial(2003, 3, 15);
    std::string out = Line("first", [] { return std::to_string(environment::FirstDayOfWeek()); });
    out += Line("minimal", [] { return std::to_string(environment::RegionalWeek().minimalDaysInFirstWeek); });
    // No week start is given (0 here, left out below), so the regional one applies; the test
    // computes its expected values from these calls with an explicit code.
    out += Line("beginOfWeek", [&] { return Format(du.RetBeginOfWeek(saturday, 0), "mm/dd/yyyy"); });
    out += Line("weekdaysInMonth", [&] { return CStr(du.WeekDaysInMonth(saturday)); });
    out += Line("weekNumber", [&] { return CStr(du.RetWeekNumber(saturday)); });
    out += Line("firstDay", [&] { return Format(du.RetFirstDay(1, Missing, 2003), "mm/dd/yyyy"); });
    out += Line("lastDay", [&] { return Format(du.RetLastDay(1, Missing, 2003), "mm/dd/yyyy"); });
    out += Line("fill", [&] {
        testing::FakeList list;
        du.FillControlDates(list, Missing, false, true, 2003);
        return list.items.empty() ? std::string("empty") : list.items.front();
    });
    return out;
}

std::string Numbers() {
    std::string out = Line("cstr", [] { return CStr(7.5); });
    // Number to text and back: 7.5 survives only if writing and reading agree on the decimal sign.
    out += Line("readBack", [] { return CStr(CDbl(CStr(7.5))); });
    out += Line("julianWeek", [] { return CStr(du.Julian2WeekNo(7.5)); });
    out += Line("julianDate", [] { return CStr(du.Julian2Date(Variant(std::string("1.5")), DateSerial(2003, 1, 1))); });
    out += Line("dateText", [] {
        // A quarter day is 06:00, a whole second, and 0.25 is exact in binary, so the text can
        // carry the full value.
        const DateValue moment = DateSerial(2003, 3, 15) + 0.25;
        const std::string text = CStr(moment);
        return text + (CDate(text) == moment ? " reads back" : " does not read back");
    });
    out += Line("age", [] { return du.RetAge(DateSerial(1990, 5, 20), DateSerial(2003, 3, 15)); });
    out += Line("infinity", [] { return CStr(std::numeric_limits<double>::infinity()); });
    out += Line("isTrue", [] { return CStr(CBool(Variant(std::string("TRUE")))); });
    return out;
}

std::string Clock() {
    std::string out = Line("date", [] { return Format(Date(), "mm/dd/yyyy"); });
    out += Line("nowDate", [] { return Format(Now(), "mm/dd/yyyy"); });
    out += Line("time", [] { return Format(Time(), "hh:mm:ss"); });
    out += Line("shift", [] { return CStr(du.RetShift()); });
    out += Line("firstDayOfYear", [] { return Format(du.RetFirstDayOfYear(2), "mm/dd/yyyy"); });
    // Read through the C library as the independent side of the comparison, in the same
    // month/day/year form because the test compares texts.
    out += Line("system", [] {
        const std::time_t now = std::time(nullptr);
        std::tm local{};
        localtime_r(&now, &local);
        char text[16];
        std::strftime(text, sizeof text, "%m/%d/%Y", &local);
        return std::string(text);
    });
    return out;
}

}  // namespace

std::string Report(int argc, char** argv) {
    const std::string command = argc > 1 ? argv[1] : "";
    if (command == "regional") return Regional();
    if (command == "setlocale" && argc > 3) {
        setlocale(LC_ALL, argv[2]);
        // Line calls its function at once, so this reads the day before the second locale is set:
        // for de_DE then ar_EG the test expects 2, then 7.
        std::string out = Line("firstAfterA", [] { return std::to_string(environment::FirstDayOfWeek()); });
        setlocale(LC_ALL, argv[3]);
        return out + Line("firstAfterB", [] { return std::to_string(environment::FirstDayOfWeek()); });
    }
    if (command == "numbers") return Numbers();
    if (command == "clock") return Clock();
    return "unknown command: give regional, setlocale A B, numbers or clock\n";
}

}  // namespace kalendo::probe
