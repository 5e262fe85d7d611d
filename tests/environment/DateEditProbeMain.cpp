// DateEdit inside a Qt program under the environment's locale (offscreen): each argument is
// typed into the field by keys and ended with Enter, and a "typed=read" line says what the field
// made of it: the date in ISO form, or "refused". Today is pinned to 15 March 2003. Then
// "button=" says on which side of the field its calendar button stands and "popup=" at which
// edge of the field the popup opens (left or right), as -reverse or the locale lays them out.
#include <QApplication>
#include <QLineEdit>
#include <QToolButton>
#include <QTest>
#include <cstdio>
#include <string>

#include "kalendo/CalendarWidget.h"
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
    const QToolButton* button = field->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    out += std::string("button=") + (button->geometry().right() < field->lineEdit()->geometry().left() ? "left" : "right") + "\n";
    window.move(200, 100);
    field->showPopup();
    const QRect popup = field->calendar()->window()->geometry();
    const bool right = popup.right() == field->mapToGlobal(QPoint(field->width() - 1, 0)).x();
    const bool left = popup.left() == field->mapToGlobal(QPoint(0, 0)).x();
    out += std::string("popup=") + (right ? "right" : left ? "left" : "elsewhere") + "\n";
    std::fputs(out.c_str(), stdout);
    return 0;
}
