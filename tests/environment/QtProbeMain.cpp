// The probe inside a Qt program: QCoreApplication sets the whole process locale, LC_NUMERIC
// included, from the environment, as every Qt program does.
#include <QCoreApplication>
#include <cstdio>

#include "tests/environment/Probe.h"

int main(int argc, char** argv) {
    QCoreApplication application(argc, argv);
    std::fputs(kalendo::probe::Report(argc, argv).c_str(), stdout);
    return 0;
}
