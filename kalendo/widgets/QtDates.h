#pragma once

#include <QDate>
#include <chrono>

namespace kalendo::widgets {

// Days between std::chrono and Qt: the same proleptic Gregorian calendar on both sides.
inline QDate ToQDate(std::chrono::year_month_day day) {
    return QDate(static_cast<int>(day.year()), static_cast<int>(static_cast<unsigned>(day.month())),
                 static_cast<int>(static_cast<unsigned>(day.day())));
}

inline QDate ToQDate(std::chrono::sys_days day) { return ToQDate(std::chrono::year_month_day{day}); }

inline std::chrono::sys_days ToSysDays(QDate date) {
    return std::chrono::year{date.year()} / std::chrono::month{static_cast<unsigned>(date.month())} /
           std::chrono::day{static_cast<unsigned>(date.day())};
}

}  // namespace kalendo::widgets
