// Installs the widgets' catalogue for the environment's locale (LANG, LC_ALL, LANGUAGE) and
// checks the name DateEdit gives its field against the first argument.
#include <QCoreApplication>
#include <cstdio>

#include "kalendo/Translations.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    kalendo::installTranslator(app);
    const QString expected = QCoreApplication::arguments().value(1);
    const QString name = QCoreApplication::translate("kalendo::DateEdit", "Date");
    if (name == expected) return 0;
    std::fprintf(stderr, "under %s the field is named '%s', not '%s'\n", qPrintable(QLocale().name()), qPrintable(name),
                 qPrintable(expected));
    return 1;
}
