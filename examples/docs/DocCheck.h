#pragma once

// What the sources extract.py writes from the docs call: a value described in the words the docs
// write after "// →", the checks that compare them, and the run of a doc's examples. It knows
// Kalendo's types only by their members and includes no Kalendo header, so that an example
// compiles only with the includes and the setup its doc shows.

#include <charconv>
#include <chrono>
#include <concepts>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <iostream>
#include <string>

namespace doccheck {

inline int failures = 0;

// kalendo::DateValue, known by its members.
template <class T>
concept DateValueLike = requires(const T& date) {
    date.ToYearMonthDay();
    date.SecondOfDay();
};

// kalendo::Variant
template <class T>
concept VariantLike = requires(const T& value) {
    value.Kind();
    value.Integer();
    value.Long();
    value.Double();
    value.Date();
    value.Boolean();
    value.String();
};

// kalendo::WeekDate
template <class T>
concept WeekDateLike = requires(const T& date) {
    date.weekYear;
    date.week;
    date.weekday;
};

// A constrained template, so that no other type reaches it by a conversion to bool.
std::string Describe(std::same_as<bool> auto value) { return value ? "true" : "false"; }

template <std::integral T>
    requires(!std::same_as<T, bool>)
std::string Describe(T value) {
    return std::to_string(value);
}

// The shortest text that reads back as the same double: 55, -1, 1.5.
inline std::string Describe(double value) {
    char text[64];
    return std::string(text, std::to_chars(text, text + sizeof text, value).ptr);
}

inline std::string Describe(const std::string& text) { return '"' + text + '"'; }

// yyyy-mm-dd; a year_month_day converts to it.
inline std::string Describe(std::chrono::sys_days day) {
    const std::chrono::year_month_day date{day};
    char text[64];
    std::snprintf(text, sizeof text, "%04d-%02u-%02u", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()));
    return text;
}

// mm/dd/yyyy, and hh:mm when there is a time of day, hh:mm:ss when its seconds are not 0.
template <DateValueLike T>
std::string Describe(const T& date) {
    const std::chrono::year_month_day day = date.ToYearMonthDay();
    const long long seconds = date.SecondOfDay().count();
    char text[64];
    int length = std::snprintf(text, sizeof text, "%02u/%02u/%04d", static_cast<unsigned>(day.month()),
                               static_cast<unsigned>(day.day()), static_cast<int>(day.year()));
    if (seconds != 0) {
        length += std::snprintf(text + length, sizeof text - static_cast<size_t>(length), " %02lld:%02lld",
                                seconds / 3600, seconds / 60 % 60);
    }
    if (seconds % 60 != 0) std::snprintf(text + length, sizeof text - static_cast<size_t>(length), ":%02lld", seconds % 60);
    return text;
}

// The kind as the docs name it, then the value.
template <VariantLike T>
std::string Describe(const T& value) {
    using Kind = decltype(value.Kind());
    switch (value.Kind()) {
        case Kind::Missing: return "missing";
        case Kind::Empty: return "empty";
        case Kind::Null: return "null";
        case Kind::Integer: return "16-bit integer " + Describe(value.Integer());
        case Kind::Long: return "32-bit integer " + Describe(value.Long());
        case Kind::Double: return "double " + Describe(value.Double());
        case Kind::Date: return "date " + Describe(value.Date());
        case Kind::Boolean: return Describe(value.Boolean());
        case Kind::String: return "text " + Describe(value.String());
    }
    return "a Variant of no kind the docs know";
}

// A week date's text counts the day in its rule's week (kalendo::ToText), so it needs the rule;
// extract.py passes the rule of a ToWeekDate(day, rule) call.
template <WeekDateLike T, class Rule>
std::string Describe(const T& date, const Rule& rule) {
    return ToText(date, rule);
}

template <WeekDateLike T>
std::string Describe(const T&) {
    static_assert(!WeekDateLike<T>, "a week date's text depends on its rule: check ToWeekDate(day, rule) itself");
    return {};
}

// Compares the description of a value with the one a doc states, and reports a difference (or
// an exception) with the doc's file and line.
template <class Describer>
void Check(const char* file, int line, const char* expression, const std::string& expected, Describer describe) {
    std::string actual;
    try {
        actual = describe();
    } catch (const std::exception& error) {
        actual = std::string("an exception: ") + error.what();
    }
    if (actual == expected) return;
    ++failures;
    std::cerr << file << ':' << line << ": " << expression << "\n  the doc says: " << expected
              << "\n  it gives:     " << actual << '\n';
}

struct Example {
    const char* file;
    int line;  // of the block's opening fence
    void (*run)();
};

// Runs a doc's examples in order, on past one that fails; 1 when any check or example failed.
inline int RunAll(std::initializer_list<Example> examples) {
    for (const Example& example : examples) {
        try {
            example.run();
        } catch (const std::exception& error) {
            ++failures;
            std::cerr << example.file << ':' << example.line << ": the example stopped with an exception: "
                      << error.what() << '\n';
        }
    }
    return failures == 0 ? 0 : 1;
}

}  // namespace doccheck
