// A MonthView in a Qt program of its own, for the real environment: 10 February 2026 selected,
// ISO weeks shown. Without arguments it prints "name=value" lines of what the view shows and
// does under the environment's locale and the program's arguments (-reverse): the day names,
// a day's number, the table's and the selected day's accessible names, where the first two
// columns and the week column stand, and the day a Left key selects. With --show it stays open
// for a screen reader, a line edit first in the tab order.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QTest>
#include <QVBoxLayout>
#include <cstdio>
#include <string>

#include "tests/widgets/MonthViewOwner.h"

int main(int argc, char** argv) {
    using namespace std::chrono;
    QApplication application(argc, argv);
    const bool show = application.arguments().contains(QStringLiteral("--show"));
    QWidget window;
    window.setWindowTitle(QStringLiteral("Month view"));
    auto* layout = new QVBoxLayout(&window);
    auto* field = new QLineEdit(&window);
    field->setAccessibleName(QStringLiteral("Before the month"));
    layout->addWidget(field);
    kalendo::test::MonthViewOwner owner(sys_days{2026y / February / 10});
    owner.view.setWeekNumbersVisible(true);
    layout->addWidget(&owner.view);
    window.resize(420, 300);
    if (show) {
        window.show();
        field->setFocus();
        return application.exec();
    }
    window.show();
    std::string out;
    const auto line = [&](const std::string& name, const QString& value) { out += name + "=" + value.toStdString() + "\n"; };
    for (int column = 0; column < 7; ++column) line("day" + std::to_string(column), owner.view.dayText(column));
    const int selected = owner.view.month()->SelectedCell();
    line("number", owner.view.cellText(selected));
    QAccessibleInterface* table = QAccessible::queryAccessibleInterface(&owner.view);
    line("table", table->text(QAccessible::Name));
    line("cell", table->tableInterface()->cellAt(selected / 7, selected % 7)->text(QAccessible::Name));
    line("mirrored", owner.view.isMirrored() ? QStringLiteral("yes") : QStringLiteral("no"));
    line("firstRightOfSecond", owner.view.cellRect(0).left() > owner.view.cellRect(1).left() ? QStringLiteral("yes")
                                                                                              : QStringLiteral("no"));
    line("weekColumnRight", owner.view.weekRect(0).left() > owner.view.cellRect(0).left() ? QStringLiteral("yes")
                                                                                           : QStringLiteral("no"));
    owner.view.setFocus();
    QTest::keyClick(&owner.view, Qt::Key_Left);
    line("afterLeft", QString::number(static_cast<unsigned>(owner.Selected().day())));
    std::fputs(out.c_str(), stdout);
    return 0;
}
