// Linked with kalendo_core alone (no date library, no Variant): the typed core's answers,
// including the locale's rule through the environment library, need nothing more.
#include <chrono>
#include <cstdio>

#include "kalendo/Age.h"
#include "kalendo/Week.h"

int main() {
    using namespace std::chrono;
    const kalendo::WeekDate date = kalendo::ToWeekDate(sys_days{2024y / December / 30}, kalendo::WeekRule::Iso());
    const kalendo::Age age = kalendo::AgeOn(1970y / March / 15, 2004y / August / 20);
    const kalendo::WeekRule local = kalendo::WeekRule::FromLocale();
    const bool right = date == kalendo::WeekDate{2025, 1, Monday} && age == kalendo::Age{34, 5, 5} && local.FirstDay().ok();
    std::puts(right ? "the typed core answers alone" : "the typed core answered wrongly");
    return right ? 0 : 1;
}
