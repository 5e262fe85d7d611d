// The picker inside a Qt program under the environment's locale (offscreen), as "name=value"
// lines: the day-name headers, two month-list entries, the status line, the selected day's
// accessible name, and the text that Ok writes back. 15 March 2003 is shown; today is pinned
// to it, the first day of the week is not.
#include <QAccessible>
#include <QApplication>
#include <cstdio>
#include <string>

#include "kalendo/calendar/frmCalendar.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/environment/Environment.h"

int main(int argc, char** argv) {
    using namespace kalendo;
    QApplication application(argc, argv);
    const DateValue shown = DateFromText("03/15/2003");
    environment::ScopedPin today(shown + 0.5);
    frmCalendar picker;
    picker.PassDate = Variant(shown);
    picker.ShowYear = true;
    picker.Show();
    std::string out;
    const auto line = [&](const std::string& name, const std::string& value) { out += name + "=" + value + "\n"; };
    for (int column = 0; column < 7; ++column) line("day" + std::to_string(column), picker.grdDays.DayCaption(column));
    line("month1", picker.cmbMonth.List(0));
    line("month3", picker.cmbMonth.List(2));
    line("status", picker.lblDate(42).Caption());
    QAccessibleInterface* grid = QAccessible::queryAccessibleInterface(&picker.grdDays);
    const int selected = picker.grdDays.Month()->SelectedCell();
    line("cell", grid->tableInterface()->cellAt(selected / 7, selected % 7)->text(QAccessible::Name).toStdString());
    line("written", picker.txtCurDate.Text());
    picker.Unload();
    std::fputs(out.c_str(), stdout);
    return 0;
}
