#pragma once

#include <string>
#include <vector>

#include "bench/dates/RatioReporter.h"

namespace kalendo::bench {

// The named TARGET calendar beside QuantLib 1.29's TARGET, and AddBusinessDays in calendars of 100
// and of 100,000 holidays.
void RegisterBesideQuantLib();

// RunWithTable, which also checks that Kalendo and QuantLib give the same answers to the inputs
// timed, and ends with a second table: each of Kalendo's times beside QuantLib's.
int RunWithQuantLib(int argc, char** argv, bool (*agree)(), void (*registerAll)(),
                    const std::vector<RatioReporter::Row>& rows, const std::string& floor, const std::string& icu);

}  // namespace kalendo::bench
