// The probe as a plain program: the locale stays the program's start locale ("C") unless a
// command sets one, as in a console program that never calls setlocale.
#include <cstdio>

#include "tests/environment/Probe.h"

int main(int argc, char** argv) {
    std::fputs(kalendo::probe::Report(argc, argv).c_str(), stdout);
    return 0;
}
