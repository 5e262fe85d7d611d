// DateEdit inside a Qt program under the environment's locale (offscreen): each argument is
// typed into the field by keys and ended with Enter, and a "typed=read" line says what the field
// made of it: the date in ISO form, or "refused". Today is pinned to 15 March 2003.
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <cstdio>
#include <string>

#include "kalendo/DateEdit.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/Environment.h"

int main(int argc, char** argv) {
    using namespace kalendo;
    QApplication application(argc, argv);
    environment::ScopedPin today(DateFromText("03/15/2003") + 0.5);
    QWidget window;
    auto* field = new DateEdit(&window);
    window.show();
    if (!QTest::qWaitForWindowExposed(&window)) return 2;
    field->setFocus();
    std::string out = "shown=" + field->text().toStdString() + "\n";
    for (int i = 1; i < argc; ++i) {
        field->setDate(QDate(2001, 1, 1));
        field->lineEdit()->selectAll();
        QTest::keyClicks(field->lineEdit(), QString::fromUtf8(argv[i]));
        QTest::keyClick(field->lineEdit(), Qt::Key_Return);
        out += std::string(argv[i]) + "=" +
               (field->hasAcceptableInput() ? field->date().toString(Qt::ISODate).toStdString() : std::string("refused")) + "\n";
    }
    std::fputs(out.c_str(), stdout);
    return 0;
}
