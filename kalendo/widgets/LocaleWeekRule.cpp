#include "kalendo/widgets/LocaleWeekRule.h"

#include <algorithm>
#include <array>
#include <string_view>

namespace kalendo::widgets {

namespace {

// The territories whose week 1 is the first with four days of the new year; everywhere else it
// is the week that holds 1 January. From CLDR's supplemental weekData (<minDays count="4">),
// as ICU 72 ships it; Qt 6.4 has the first day of the week but not this.
constexpr std::array<std::string_view, 43> kFourDayTerritories = {
    "AD", "AT", "AX", "BE", "BG", "CH", "CZ", "DE", "DK", "EE", "ES", "FI", "FJ", "FO", "FR",
    "GB", "GF", "GG", "GI", "GP", "GR", "HU", "IE", "IM", "IS", "IT", "JE", "LI", "LT", "LU",
    "MC", "MQ", "NL", "NO", "PL", "PT", "RE", "RU", "SE", "SJ", "SK", "SM", "VA"};

}  // namespace

WeekRule LocaleWeekRule(const QLocale& locale) {
    if (locale.language() == QLocale::C) return WeekRule::Iso();
    const QByteArray code = QLocale::territoryToCode(locale.territory()).toLatin1();
    const bool fourDays = std::binary_search(kFourDayTerritories.begin(), kFourDayTerritories.end(),
                                             std::string_view(code.constData(), static_cast<size_t>(code.size())));
    // Qt numbers the days 1 (Monday) to 7 (Sunday), as ISO does and std::chrono::weekday takes them.
    const std::chrono::weekday firstDay{static_cast<unsigned>(locale.firstDayOfWeek())};
    return {firstDay, fourDays ? 4 : 1};
}

}  // namespace kalendo::widgets
