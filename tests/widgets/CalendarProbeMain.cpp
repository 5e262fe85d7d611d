// CalendarWidget beside QCalendarWidget in a Qt program under the environment's locale and
// arguments (-reverse), offscreen, as "name=value" lines: the title, the week rule, which side
// the previous-month button stands on and where the previous steps point, and the grid's first
// column.
#include <QApplication>
#include <QCalendarWidget>
#include <QLabel>
#include <QToolButton>
#include <cstdio>
#include <string>

#include "kalendo/CalendarWidget.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/Environment.h"
#include "kalendo/widgets/MonthView.h"
#include "tests/widgets/PointsRight.h"

int main(int argc, char** argv) {
    using namespace kalendo;
    QApplication application(argc, argv);
    environment::ScopedPin today(DateFromText("03/15/2003") + 0.5);
    CalendarWidget calendar;
    QCalendarWidget qt;
    for (QWidget* widget : {static_cast<QWidget*>(&calendar), static_cast<QWidget*>(&qt)}) {
        widget->resize(420, 320);
        widget->show();
    }
    QApplication::processEvents();
    std::string out;
    const auto line = [&](const std::string& name, const QString& value) { out += name + "=" + value.toStdString() + "\n"; };
    const auto rightOf = [](QWidget& owner, const char* a, const char* b) {
        const auto x = [&](const char* name) { return owner.findChild<QWidget*>(QString::fromLatin1(name))->geometry().x(); };
        return QString::fromLatin1(x(a) > x(b) ? "right" : "left");
    };
    line("title", calendar.findChild<QLabel*>(QStringLiteral("kalendo_calendar_title"))->text());
    line("firstDay", QString::number(calendar.firstDayOfWeek()));
    line("qtFirstDay", QString::number(qt.firstDayOfWeek()));
    line("minimalDays", QString::number(calendar.weekRule().MinimalDays()));
    line("previous", rightOf(calendar, "kalendo_calendar_prevmonth", "kalendo_calendar_nextmonth"));
    line("qtPrevious", rightOf(qt, "qt_calendar_prevmonth", "qt_calendar_nextmonth"));
    // Where the previous steps point, as drawn.
    for (const char* name : {"prevmonth", "prevyear"}) {
        const QImage drawn = calendar.findChild<QToolButton*>(QStringLiteral("kalendo_calendar_") + QLatin1String(name))->grab().toImage();
        const std::optional<bool> right = testing::PointsRight(drawn);
        line(name, QString::fromLatin1(!right ? "blank" : *right ? "right" : "left"));
    }
    const auto* view = calendar.findChild<widgets::MonthView*>();
    line("firstColumn", QString::fromLatin1(view->cellRect(0).x() > view->cellRect(6).x() ? "right" : "left"));
    line("day0", view->dayText(0));
    std::fputs(out.c_str(), stdout);
    return 0;
}
