#pragma once

#include <string>

namespace kalendo::probe {

// What the date library makes of its environment, as "name=value" lines, for a test that runs
// this in a child process under a locale or a clock of its own:
//   regional        the regional first day of the week and the operations that fall back on it
//   setlocale A B   the first day of the week after the program sets LC_ALL to A, then to B
//   numbers         number texts written and read back
//   clock           today, now and what depends on them, beside the system's own date
std::string Report(int argc, char** argv);

}  // namespace kalendo::probe
