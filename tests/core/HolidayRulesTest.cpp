/*
 * Checks the calendar rule language from the outside: rule text goes into WorkCalendar, and what
 * comes back is compared as dated lines, a weekend or the wording of an error. The first tests
 * hand the text straight to FromRules, with a made-up file name that must come back in the errors.
 * The RuleFiles tests write real files into the fixture's folder and load them through ReadRules,
 * which brings in includes, nesting and the kinds of file that may be opened. The last tests go
 * through the calendars shipped with the library. Bad contents must throw invalid_argument, a path
 * that cannot be read as a file runtime_error.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "kalendo/WorkCalendar.h"
#include "kalendo/core/HolidayRules.h"
#include "tests/core/ChronoText.h"
#include "tests/core/FileFolder.h"

namespace kalendo {
namespace {

using namespace std::chrono;
using testing::Iso;
using namespace std::string_literals;

// Nothing here checks that the day exists: a day past the month's end runs on into the next month,
// so Day(2025, 2, 30) is 2 March 2025. Expected dates have to be typed with care.
constexpr sys_days Day(int y, unsigned m, unsigned d) { return year{y} / month{m} / d; }

// The holidays of `rules` in [first, last] as "2025-12-25 Christmas Day" lines.
std::vector<std::string> Listed(const WorkCalendar& calendar, sys_days first, sys_days last) {
    std::vector<std::string> lines;
    // The lines stay in the order Holidays returns them, so comparing whole vectors checks that
    // order along with the days and names.
    for (const Holiday& holiday : calendar.Holidays(first, last)) lines.push_back(Iso(holiday.day) + " " + holiday.name);
    return lines;
}

// In 2021 Christmas is a Saturday and in 2022 a Sunday, so the same two years tell the observances
// apart: "nearest" gives Friday 24 and Monday 26, "next" Monday 27 and Monday 26, "previous"
// Friday 24 and Friday 23. The two one-sided kinds leave the other weekend day where it is. New
// Year's Day 2022, a Saturday, is observed on 31 December 2021, so a query must also find days
// that a neighbouring year's rule moves into its range.
TEST(HolidayRules, EachKindOfRuleMakesItsDays) {
    // Some rows expect a year to give nothing: 29 February exists only in 2024 of the three years
    // asked for, and March 2026 has four Saturdays, so "nth 5 Sat Mar" yields 2025 alone. Easter
    // offsets count from Easter Sunday, 20 April in 2025: -2 is 18 April and +50 is 9 June. A #
    // inside the quoted name belongs to the name; after the rule it starts a comment.
    struct Case {
        const char* rule;
        int firstYear, lastYear;
        std::vector<std::string> expected;
    } cases[] = {
        {"\"Christmas\" fixed 12-25", 2024, 2025, {"2024-12-25 Christmas", "2025-12-25 Christmas"}},
        {"\"Leap\" fixed 02-29", 2023, 2025, {"2024-02-29 Leap"}},
        {"\"MLK\" nth 3 Mon Jan", 2025, 2026, {"2025-01-20 MLK", "2026-01-19 MLK"}},
        {"\"Fifth\" nth 5 Sat Mar", 2025, 2026, {"2025-03-29 Fifth"}},
        {"\"Memorial\" last Mon May", 2025, 2026, {"2025-05-26 Memorial", "2026-05-25 Memorial"}},
        {"\"Good Friday\" easter -2", 2024, 2025, {"2024-03-29 Good Friday", "2025-04-18 Good Friday"}},
        {"\"Whit Monday\" easter +50", 2025, 2025, {"2025-06-09 Whit Monday"}},
        {"\"Pascha\" orthodox-easter 0", 2023, 2025, {"2023-04-16 Pascha", "2024-05-05 Pascha", "2025-04-20 Pascha"}},
        {"\"Wedding\" once 2011-04-29", 2010, 2012, {"2011-04-29 Wedding"}},
        {"\"Christmas\" fixed 12-25 observe nearest", 2021, 2022, {"2021-12-24 Christmas", "2022-12-26 Christmas"}},
        {"\"Christmas\" fixed 12-25 observe sunday-monday", 2021, 2022, {"2021-12-25 Christmas", "2022-12-26 Christmas"}},
        {"\"Christmas\" fixed 12-25 observe saturday-friday", 2021, 2022,
         {"2021-12-24 Christmas", "2022-12-25 Christmas"}},
        {"\"Christmas\" fixed 12-25 observe next", 2021, 2022, {"2021-12-27 Christmas", "2022-12-26 Christmas"}},
        {"\"Christmas\" fixed 12-25 observe previous", 2021, 2022,
         {"2021-12-24 Christmas", "2022-12-23 Christmas"}},
        {"\"New Year\" fixed 01-01 observe nearest", 2021, 2022, {"2021-01-01 New Year", "2021-12-31 New Year"}},
        {"\"X\" fixed 03-01 from 2024 until 2025", 2023, 2026, {"2024-03-01 X", "2025-03-01 X"}},
        {"\"X\" fixed 03-01 except 2024 2026 until 2027", 2023, 2028, {"2023-03-01 X", "2025-03-01 X", "2027-03-01 X"}},
        {"\"X\" fixed 03-01 # a comment \"quoted\"", 2025, 2025, {"2025-03-01 X"}},
        {"\"Hash # in a name\" fixed 03-01", 2025, 2025, {"2025-03-01 Hash # in a name"}},
        {"\t\"Tabs\"\tfixed\t03-01\t", 2025, 2025, {"2025-03-01 Tabs"}},
    };
    for (const Case& c : cases) {
        const WorkCalendar calendar = WorkCalendar::FromRules(c.rule, "test.rules");
        // Whole years are asked for, from 1 January to 31 December, so a surplus day fails the
        // case just as a missing one does.
        EXPECT_EQ(Listed(calendar, Day(c.firstYear, 1, 1), Day(c.lastYear, 12, 31)), c.expected) << c.rule;
    }
}

// A moved holiday looks for a day that is neither weekend nor another holiday, while one that
// already falls on a business day keeps its place. That is why the order of the rules does not
// settle who moves: in 2022 the later Boxing Day rule holds its Monday against the Christmas rule
// above it.
TEST(HolidayRules, DaysCountFromOtherRulesAndMovedOnesStepAside) {
    const WorkCalendar calendar = WorkCalendar::FromRules(
        "\"Thanksgiving Day\" nth 4 Thu Nov\n"
        "\"Day after Thanksgiving\" after \"Thanksgiving Day\" 1\n"
        "\"Eve\" after \"Thanksgiving Day\" -1 from 2025\n"
        "\"Christmas Day\" fixed 12-25 observe next\n"
        "\"Boxing Day\" fixed 12-26 observe next\n",
        "uk.rules");
    EXPECT_EQ(Listed(calendar, Day(2021, 11, 1), Day(2022, 12, 31)),
              (std::vector<std::string>{
                  "2021-11-25 Thanksgiving Day", "2021-11-26 Day after Thanksgiving",
                  // Saturday and Sunday: Christmas to Monday, Boxing Day past it to Tuesday.
                  "2021-12-27 Christmas Day", "2021-12-28 Boxing Day",
                  "2022-11-24 Thanksgiving Day", "2022-11-25 Day after Thanksgiving",
                  // Sunday and Monday: Boxing Day stays, Christmas moves past it.
                  "2022-12-26 Boxing Day", "2022-12-27 Christmas Day",
              }));
    // Thanksgiving is 27 November in 2025, so an offset of -1 gives the 26th. In 2024 it is the
    // 28th, but the rule only starts in 2025, and the 27th stays an ordinary day.
    EXPECT_EQ(calendar.HolidayName(Day(2025, 11, 26)), "Eve");
    EXPECT_EQ(calendar.HolidayName(Day(2024, 11, 27)), "");
}

// One name may have several rules as long as no year gets two of them. A rule that counts from the
// name uses whichever rule holds in that year, so "Day after" follows 22 February in 1970 and the
// third Monday, 15 February, in 1971.
TEST(HolidayRules, AHolidayWhoseRuleChangedHasARuleForEachSpanOfYears) {
    const WorkCalendar calendar = WorkCalendar::FromRules(
        "\"Washington's Birthday\" fixed 02-22 until 1970\n"
        "\"Washington's Birthday\" nth 3 Mon Feb from 1971\n"
        "\"Day after\" after \"Washington's Birthday\" 1\n"
        "\"Early May\" nth 1 Mon May except 1995 2020\n"
        "\"Early May\" once 2020-05-08\n",
        "us.rules");
    EXPECT_EQ(Listed(calendar, Day(1970, 1, 1), Day(1970, 3, 1)),
              (std::vector<std::string>{"1970-02-22 Washington's Birthday", "1970-02-23 Day after"}));
    EXPECT_EQ(Listed(calendar, Day(1971, 1, 1), Day(1971, 2, 28)),
              (std::vector<std::string>{"1971-02-15 Washington's Birthday", "1971-02-16 Day after"}));
    // at(0) throws on an empty list, so a missing holiday fails the test instead of reading past
    // the end.
    EXPECT_EQ(Listed(calendar, Day(2019, 5, 1), Day(2019, 5, 31)).at(0), "2019-05-06 Early May");
    // The "except" takes 2020 away from the yearly rule and leaves room for the single date.
    // Without it the first Monday, 4 May, would claim the year as well.
    EXPECT_EQ(Listed(calendar, Day(2020, 5, 1), Day(2020, 5, 31)),
              (std::vector<std::string>{"2020-05-08 Early May"}));
    try {
        // Here 2020 is missing from the "except" list, so both rules cover that year. The error
        // must point at the second line, where the clash arises, and name the year.
        static_cast<void>(WorkCalendar::FromRules("\"Early May\" nth 1 Mon May except 1995\n\"Early May\" once 2020-05-08\n", "uk.rules"));
        ADD_FAILURE() << "two rules of one holiday in 2020";
    } catch (const std::invalid_argument& e) {
        EXPECT_NE(std::string(e.what()).find("uk.rules:2: \"once 2020-05-08\": a holiday \"Early May\" is already defined "
                                             "for 2020"),
                  std::string::npos)
            << e.what();
    }
}

// Easter 2008 was 23 March, and 39 days later is 1 May, the same day as the fixed holiday. The day
// is then one entry, not two, with the names joined here in the order of the rules.
TEST(HolidayRules, HolidaysOnOneDayJoinTheirNames) {
    const WorkCalendar calendar =
        WorkCalendar::FromRules("\"Labour Day\" fixed 05-01\n\"Ascension Day\" easter 39\n", "de.rules");
    EXPECT_EQ(calendar.HolidayName(Day(2008, 5, 1)), "Labour Day, Ascension Day");
    EXPECT_EQ(calendar.Holidays(Day(2008, 5, 1), Day(2008, 5, 1)).size(), 1u);
}

TEST(HolidayRules, TheWeekendIsTheFilesOwnElseItsIncludes) {
    const WorkCalendar none = WorkCalendar::FromRules("weekend none\n\"X\" fixed 01-01 observe next", "a.rules");
    EXPECT_EQ(none.WeekendDays(), Weekend::None());
    // 27 December 2025 is a Saturday, which counts as a business day once the calendar has no
    // weekend.
    EXPECT_TRUE(none.IsBusinessDay(Day(2025, 12, 27)));
    const WorkCalendar gulf = WorkCalendar::FromRules("weekend Fri Sat\n\"X\" fixed 01-02 observe next", "b.rules");
    EXPECT_EQ(gulf.WeekendDays(), Weekend(Friday, Saturday));
    EXPECT_EQ(Iso(gulf.Holidays(Day(2026, 1, 1), Day(2026, 1, 31)).at(0).day), "2026-01-04") << "Friday 2 to Sunday";
    // This text has no weekend statement of its own, so the weekend has to come through the
    // include, as do holidays such as Good Friday.
    const WorkCalendar included = WorkCalendar::FromRules("include \"target.rules\"\n\"Local\" once 2025-06-06", "c");
    EXPECT_EQ(included.WeekendDays(), Weekend());
    EXPECT_EQ(included.HolidayName(Day(2025, 4, 18)), "Good Friday");
    EXPECT_EQ(included.HolidayName(Day(2025, 6, 6)), "Local");
    // The file's own statement wins over whatever the included file brings, even though it stands
    // before the include.
    EXPECT_EQ(WorkCalendar::FromRules("weekend Sun\ninclude \"target.rules\"", "d").WeekendDays(), Weekend(Sunday));
}

// Each case puts one wrong line into an otherwise valid calendar. Where the holiday's name could
// be read, the error quotes the statement from the rule onwards; where it could not, it quotes the
// whole line. Invisible characters such as U+200B are spelled out as <U+200B> in the quote, and a
// trailing comment is left off.
TEST(HolidayRules, AWrongStatementNamesFileLineAndReason) {
    struct Case {
        const char* line;
        const char* quoted;  // what the error quotes
        // Only a part of the message, searched for anywhere in it, so wording around it may
        // change.
        const char* reason;
    } cases[] = {
        {"holiday 12-25", "holiday 12-25", "\"holiday\" is no statement"},
        {"\"X\"", "\"X\"", "the rule after the name (fixed, nth, last, easter, ...) is missing"},
        {"\"X\" yearly 12-25", "yearly 12-25", "\"yearly\" is no rule"},
        {"\"\" fixed 12-25", "fixed 12-25", "the holiday's name is empty"},
        {"\"X fixed 12-25", "\"X fixed 12-25", "closing double quote is missing"},
        {"\"X\"fixed 12-25", "\"X\"fixed 12-25", "followed by a space"},
        {"\"X\" fixed 13-01", "fixed 13-01", "there is no month 13 (01 to 12)"},
        {"\"X\" fixed 02-30", "fixed 02-30", "that month has the days 01 to 29"},
        {"\"X\" fixed 12/25", "fixed 12/25", "\"12/25\" is no date: write MM-DD (12-25)"},
        {"\"X\" fixed", "fixed", "a month and day is missing"},
        {"\"X\" nth 6 Mon Jan", "nth 6 Mon Jan", "a month has at most five of a weekday (1 to 5"},
        {"\"X\" nth 0 Mon Jan", "nth 0 Mon Jan", "a month has at most five"},
        {"\"X\" nth 3 Monday Jan", "nth 3 Monday Jan", "\"Monday\" is no weekday: write Mon, Tue"},
        {"\"X\" nth 3 Mon January", "nth 3 Mon January", "\"January\" is no month: write Jan, Feb"},
        {"\"X\" last mon May", "last mon May", "\"mon\" is no weekday"},
        {"\"X\" easter", "easter", "the days from Easter Sunday is missing"},
        {"\"X\" easter 400", "easter 400", "must be a number of days, -366 to 366, not \"400\""},
        {"\"X\" easter two", "easter two", "not \"two\""},
        {"\"X\" after \"Y\" 1", "after \"Y\" 1", "no holiday \"Y\" is defined before this line"},
        {"\"A\" fixed 02-02", "fixed 02-02", "a holiday \"A\" is already defined"},
        {"\"B\" after \"M\" 1", "after \"M\" 1", "moves to the next or previous business day"},
        {"\"X\" once 2011-02-29", "once 2011-02-29", "that month has the days 01 to 28"},
        {"\"X\" once 0000-01-01", "once 0000-01-01", "0001 to 9999"},
        {"\"X\" once 11-04-29", "once 11-04-29", "write YYYY-MM-DD (2011-04-29)"},
        {"\"X\" fixed 12-25 observe sometimes", "fixed 12-25 observe sometimes", "\"sometimes\" is no observance"},
        {"\"X\" fixed 12-25 observe", "fixed 12-25 observe", "an observance after \"observe\" is missing"},
        {"\"X\" fixed 12-25 from 2020 until 2019", "fixed 12-25 from 2020 until 2019",
         "the first year 2020 comes after the last, 2019"},
        {"\"X\" fixed 12-25 from 20", "fixed 12-25 from 20", "four digits, 0001 to 9999, not \"20\""},
        {"\"X\" fixed 12-25 from +202", "fixed 12-25 from +202", "not \"+202\""},
        {"\"X\" fixed 12-25 from 2020 from 2021", "fixed 12-25 from 2020 from 2021", "\"from\" is given twice"},
        {"\"X\" fixed 12-25 except", "fixed 12-25 except", "a year after \"except\" is missing"},
        {"\"X\" fixed 12-25 often", "fixed 12-25 often", "\"often\" is no option"},
        {"weekend Sat Sunday", "weekend Sat Sunday", "\"Sunday\" is no weekday"},
        {"weekend", "weekend", "the weekend's days are missing"},
        {"weekend none Sat", "weekend none Sat", "\"weekend none\" takes no days"},
        {"weekend Sun", "weekend Sun", "the weekend is set twice in this file"},
        {"include target.rules", "include target.rules", "the file to include in double quotes is missing"},
        {"include \"mars.rules\"", "include \"mars.rules\"", "no shipped calendar file of that name"},
        {"\"Zero\u200Bwidth\" fixed 99-01", "fixed 99-01", "no month 99"},
        {"\"X\" fixed 99-01 # \u200B", "fixed 99-01", "no month 99"},
        {"holiday\u200B", "holiday<U+200B>", "\"holiday<U+200B>\" is no statement"},
    };
    for (const Case& c : cases) {
        const std::string text = "# A calendar\nweekend Sat Sun\n\"A\" fixed 01-01\n\"M\" fixed 05-01 observe next\n\n" +
                                 std::string(c.line) + "\n\"Z\" fixed 12-31\n";
        try {
            static_cast<void>(WorkCalendar::FromRules(text, "test.rules"));
            ADD_FAILURE() << c.line << ": no error";
        } catch (const std::invalid_argument& e) {
            const std::string message = e.what();
            // rfind with position 0 can match only at the very start, so this tests the prefix:
            // file, line and quoted statement.
            EXPECT_EQ(message.rfind("test.rules:6: \"" + std::string(c.quoted) + "\": ", 0), 0u) << message;
            EXPECT_NE(message.find(c.reason), std::string::npos) << message;
        }
    }
}

// Text that is not valid UTF-8, or that holds control characters, is reported by byte offset in
// hexadecimal instead of by line. For a broken sequence the offset is that of its first byte: the
// cut one starts after 15 characters and a space, at 0x10. U+0085 is correctly encoded and still
// refused, as a control character.
TEST(HolidayRules, BytesThatAreNoTextAreRefusedByTheirOffset) {
    struct Case {
        const char* label;
        // A std::string, not a const char*, because one case holds a NUL byte; its literal carries
        // the s suffix so that the text does not end there. That NUL comes after a first line of
        // 16 bytes, a quote and a Y, hence offset 0x12.
        std::string text;
        const char* says;
    } cases[] = {
        {"a NUL byte", "\"X\" fixed 01-01\n\"Y\0\" fixed 01-02\n"s, "offset 0x12 is a NUL byte"},
        {"a control character", "\"X\" fixed 01-01\x01\n", "offset 0xF is the control character 0x1"},
        {"an escape", "\x1b[31m", "offset 0x0 is the control character 0x1B"},
        {"DEL", "\"X\x7f\" fixed 01-01", "offset 0x2 is the control character 0x7F"},
        {"a lone carriage return", "\"X\" fixed 01-01\r\"Y\" fixed 01-02", "offset 0xF is the control character 0xD"},
        {"Latin-1", "\"F\xEAte\" fixed 07-14", "offset 0x2 (0xEA) does not begin a UTF-8 character"},
        {"a cut sequence", "\"X\" fixed 01-01 \xE2\x82", "offset 0x10 (0xE2) does not begin"},
        {"an overlong slash", "\xC0\xAF", "offset 0x0 (0xC0)"},
        {"a surrogate", "\xED\xA0\x80", "offset 0x0 (0xED)"},
        {"past U+10FFFF", "\xF4\x90\x80\x80", "offset 0x0 (0xF4)"},
        {"a C1 control", "\"X\xC2\x85\" fixed 01-01", "offset 0x2 begins the control character U+0085"},
    };
    for (const Case& c : cases) {
        try {
            static_cast<void>(WorkCalendar::FromRules(c.text, "binary.rules"));
            ADD_FAILURE() << c.label << ": no error";
        } catch (const std::invalid_argument& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find(c.says), std::string::npos) << c.label << ": " << message;
            EXPECT_EQ(message.rfind("binary.rules: the byte at offset 0x", 0), 0u) << c.label << ": " << message;
            EXPECT_EQ(message.find('\0'), std::string::npos) << c.label;
        }
    }
}

TEST(HolidayRules, AByteOrderMarkAfterTheStartIsShownNotQuoted) {
    try {
        static_cast<void>(WorkCalendar::FromRules("\n\xEF\xBB\xBF\"X\" fixed 01-01", "late-bom.rules"));
        ADD_FAILURE() << "no error";
    } catch (const std::invalid_argument& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("late-bom.rules:2: \"<U+FEFF>\"X\" fixed 01-01\": \"<U+FEFF>\" is no statement"),
                  std::string::npos)
            << message;
        // The raw bytes would be invisible in a terminal, so the message may hold only the
        // spelled-out form.
        EXPECT_EQ(message.find("\xEF\xBB\xBF"), std::string::npos) << message;
    }
}

TEST(HolidayRules, AByteOrderMarkAndCrLfAreRead) {
    // The carriage returns here stand directly before line feeds and count as part of the line
    // end, unlike the lone one refused above. Letters beyond ASCII are kept byte for byte in the
    // name.
    const WorkCalendar calendar =
        WorkCalendar::FromRules("\xEF\xBB\xBF# Office\r\n\"Caf\xC3\xA9 day\" fixed 03-01 # \xE2\x9C\x93\r\n", "bom.rules");
    EXPECT_EQ(Listed(calendar, Day(2025, 1, 1), Day(2025, 12, 31)), (std::vector<std::string>{"2025-03-01 Caf\xC3\xA9 day"}));
}

TEST(HolidayRules, AnEmptyTextIsACalendarOfWeekendsOnly) {
    const WorkCalendar calendar = WorkCalendar::FromRules("", "empty.rules");
    EXPECT_TRUE(calendar.Holidays(Day(1, 1, 1), Day(9999, 12, 31)).empty());
    // 2025 has 52 full weeks, 260 weekdays, plus Wednesday 31 December. Both days passed in are
    // weekdays, so counting both ends would give 262: one of them is left out.
    EXPECT_EQ(calendar.BusinessDays(Day(2025, 1, 1), Day(2026, 1, 1)), 261);
}

// Fixture for rules read from disk, with files written into the folder that the base class creates
// and removes around each test.
class RuleFiles : public testing::FileFolder {
protected:
    template <class Error>
    static std::string ErrorOf(const std::filesystem::path& file) {
        // The base's function has to be named in full, since this one hides it. Only an exception
        // of type Error is turned into its message: one of an unrelated type escapes and fails the
        // test, and no exception at all gives "no error", which none of the expected texts match.
        return FileFolder::ErrorOf<Error>([](const std::filesystem::path& f) { static_cast<void>(WorkCalendar::ReadRules(f)); }, file);
    }
};

TEST_F(RuleFiles, IncludeFilesBesideThemAndTheShippedOnes) {
    Write("local.rules", "\"Local Day\" fixed 06-06\n");
    // "local.rules" is found beside the including file, while "target.rules" is not in this folder
    // and comes from the shipped files.
    const auto office = Write("office.rules", "include \"local.rules\"\ninclude \"target.rules\"\n\"Eve\" fixed 12-24\n");
    const WorkCalendar calendar = WorkCalendar::ReadRules(office);
    EXPECT_EQ(calendar.HolidayName(Day(2025, 6, 6)), "Local Day");
    EXPECT_EQ(calendar.HolidayName(Day(2025, 12, 26)), "Day of Goodwill");
    EXPECT_EQ(calendar.HolidayName(Day(2025, 12, 24)), "Eve");
}

TEST_F(RuleFiles, AnErrorInAnIncludedFileNamesThatFile) {
    Write("bad.rules", "\n\n\"X\" fixed 12-32\n");
    const auto top = Write("top.rules", "include \"bad.rules\"\n");
    const std::string message = ErrorOf<std::invalid_argument>(top);
    EXPECT_EQ(message.rfind((folder_ / "bad.rules").string() + ":3: \"fixed 12-32\": ", 0), 0u) << message;
}

TEST_F(RuleFiles, ACycleOfIncludesIsAnError) {
    Write("a.rules", "include \"b.rules\"\n");
    Write("b.rules", "include \"a.rules\"\n");
    const std::string message = ErrorOf<std::invalid_argument>(folder_ / "a.rules");
    EXPECT_NE(message.find("it includes itself"), std::string::npos) << message;
    // The message shows the chain of includes, so that a cycle over several files can be traced.
    EXPECT_NE(message.find("a.rules -> "), std::string::npos) << message;
    Write("self.rules", "include \"self.rules\"\n");
    EXPECT_NE(ErrorOf<std::invalid_argument>(folder_ / "self.rules").find("includes itself"), std::string::npos);
    // A chain without a cycle, but deeper than any calendar needs.
    for (int i = 0; i < 20; ++i) {
        // deep0 includes deep1 and so on up to deep20, a chain of 21 files against a limit of 16.
        Write(("deep" + std::to_string(i) + ".rules").c_str(), "include \"deep" + std::to_string(i + 1) + ".rules\"\n");
    }
    // The last file is valid and includes nothing, so neither a missing file nor a cycle can be
    // the reason for the error.
    Write("deep20.rules", "\"X\" fixed 01-01\n");
    EXPECT_NE(ErrorOf<std::invalid_argument>(folder_ / "deep0.rules").find("includes nest more than 16 files deep"),
              std::string::npos);
}

// The repeated rule gives the same day as the included one, yet the name alone makes it an error.
TEST_F(RuleFiles, ADuplicateNameAcrossAnIncludeIsAnError) {
    const auto file = Write("dup.rules", "include \"target.rules\"\n\"Good Friday\" easter -2\n");
    EXPECT_NE(ErrorOf<std::invalid_argument>(file).find("\"Good Friday\" is already defined"), std::string::npos);
}

TEST_F(RuleFiles, OnlyRegularFilesAreRead) {
    const auto fifo = folder_ / "fifo.rules";
    // An ASSERT, because without the FIFO the checks below would meet a missing file and say
    // nothing about pipes.
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    // No writer: opening it would block for ever.
    EXPECT_NE(ErrorOf<std::runtime_error>(fifo).find("it is a FIFO (named pipe), not a file"), std::string::npos);
    EXPECT_NE(ErrorOf<std::runtime_error>(folder_).find("it is a folder"), std::string::npos);
    // /dev/zero never ends, so reading it to its end would not finish; the kind of file has to be
    // found out first.
    EXPECT_NE(ErrorOf<std::runtime_error>("/dev/zero").find("it is a character device"), std::string::npos);
    EXPECT_NE(ErrorOf<std::runtime_error>(folder_ / "missing.rules").find("No such file"), std::string::npos);
    try {
        // The plain holiday file has a reader of its own, which must refuse a FIFO in the same
        // way.
        static_cast<void>(WorkCalendar::ReadHolidayFile(fifo));
        ADD_FAILURE() << "a FIFO was read as holidays";
    } catch (const std::runtime_error& e) {
        EXPECT_NE(std::string(e.what()).find("FIFO"), std::string::npos) << e.what();
    }
}

TEST(NamedCalendars, AnUnknownNameListsTheKnownOnes) {
    const std::vector<std::string> names = WorkCalendar::NamedCalendars();
    // Makes sure the upper-case name exists, so that "target" below is refused for its case alone.
    ASSERT_NE(std::find(names.begin(), names.end(), "TARGET"), names.end());
    for (const char* name : {"Mars", "target", ""}) {
        try {
            static_cast<void>(WorkCalendar::Named(name));
            ADD_FAILURE() << name << ": no error";
        } catch (const std::invalid_argument& e) {
            const std::string message = e.what();
            EXPECT_NE(message.find("no named working calendar \"" + std::string(name) + "\""), std::string::npos);
            for (const std::string& known : names) EXPECT_NE(message.find("\"" + known + "\""), std::string::npos);
        }
    }
}

TEST(NamedCalendars, EveryShippedFileReadsAndStatesItsSource) {
    for (const detail::ShippedFile& file : detail::ShippedFiles()) {
        // Each file is parsed under its own name, so a failure here names the shipped file and the
        // line to mend.
        EXPECT_NO_THROW(static_cast<void>(WorkCalendar::FromRules(file.text, file.name))) << file.name;
        EXPECT_NE(file.text.find("Source"), std::string::npos) << file.name << " does not state its source";
    }
    for (const std::string& name : WorkCalendar::NamedCalendars()) {
        // A calendar can load without an error and still give no days, for instance when all its
        // rules have run out; each must have at least one holiday in 2025.
        EXPECT_FALSE(WorkCalendar::Named(name).Holidays(Day(2025, 1, 1), Day(2025, 12, 31)).empty()) << name;
    }
}

}  // namespace
}  // namespace kalendo
