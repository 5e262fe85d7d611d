// Compiled below C++20 by the WeekHeaderSaysItNeedsCxx20 test, which expects the clear #error.
#include "kalendo/Age.h"
#include "kalendo/Week.h"
