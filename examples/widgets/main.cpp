// A window with a date field numbering weeks by ISO 8601 and a month calendar numbering them by
// the six-day Monday rule, kept on the same day. With --self-test it types a date, opens and
// closes the field's popup by keys, checks both and quits.
#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTimer>
#include <QVBoxLayout>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <string>

#include <kalendo/CalendarWidget.h>
#include <kalendo/DateEdit.h>
#include <kalendo/Week.h>

namespace {

// The date must be valid: a null QDate has year, month and day 0, for which the conversion to
// sys_days gives an unspecified value.
std::chrono::sys_days Days(QDate date) {
    using namespace std::chrono;
    return year{date.year()} / month{static_cast<unsigned>(date.month())} / day{static_cast<unsigned>(date.day())};
}

// The rule is passed twice, first to choose the week and then to number the day within it.
QString WeekText(QDate date, kalendo::WeekRule rule) {
    return QString::fromStdString(kalendo::ToText(kalendo::ToWeekDate(Days(date), rule), rule));
}

// sendEvent delivers synchronously, so the events can live on the stack and a caller can check the
// effect as soon as this returns.
void Press(QWidget* widget, Qt::Key key) {
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier);
    QApplication::sendEvent(widget, &press);
    QApplication::sendEvent(widget, &release);
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Kalendo widgets"));
    auto* layout = new QVBoxLayout(&window);
    // Widgets made without a parent here become children of the window when added to its layout,
    // and the window deletes them.
    auto* field = new kalendo::DateEdit;
    field->setWeekRule(kalendo::WeekRule::Iso());
    auto* calendar = new kalendo::CalendarWidget;
    calendar->setWeekRule(kalendo::WeekRule::SixDay(std::chrono::Monday));
    calendar->setWeekNumbersVisible(true);
    auto* weeks = new QLabel;
    layout->addWidget(new QLabel(QStringLiteral("Date (ISO weeks in its calendar):")));
    layout->addWidget(field);
    layout->addWidget(new QLabel(QStringLiteral("Six-day Monday weeks:")));
    layout->addWidget(calendar, 1);
    layout->addWidget(weeks);

    const auto show = [=](QDate day) {
        weeks->setText(QStringLiteral("ISO %1, six-day Monday %2")
                           .arg(WeekText(day, field->weekRule()), WeekText(day, calendar->weekRule())));
    };
    // The two connections form a circle: a new date in the field selects it in the calendar, whose
    // handler sets the field again. It ends because a setter given the date already held must not
    // signal a change.
    QObject::connect(field, &kalendo::DateEdit::dateChanged, calendar, &kalendo::CalendarWidget::setSelectedDate);
    QObject::connect(calendar, &kalendo::CalendarWidget::selectionChanged, [=] {
        field->setDate(calendar->selectedDate());
        show(calendar->selectedDate());
    });
    // No signal has fired yet, so the label needs this first fill.
    show(calendar->selectedDate());
    window.resize(420, 420);
    window.show();

    if (!app.arguments().contains(QStringLiteral("--self-test"))) return app.exec();

    int failures = 0;
    const auto check = [&](bool holds, const char* what) {
        if (!holds) {
            ++failures;
            std::fprintf(stderr, "widgets: FAILED: %s\n", what);
        }
    };
    // Queued, so that it runs inside app.exec(); an exit requested before the loop starts would
    // have no effect. The captured locals stay alive because main is still waiting in exec.
    QTimer::singleShot(0, [&] {
        field->lineEdit()->setFocus();
        field->lineEdit()->setText(QStringLiteral("2024-12-30"));  // read under every locale
        Press(field->lineEdit(), Qt::Key_Return);
        check(field->date() == QDate(2024, 12, 30), "the typed date was not taken");
        check(calendar->selectedDate() == QDate(2024, 12, 30), "the calendar did not follow the field");
        // 30 December 2024 is a Monday. Its week has its Thursday on 2 January, so ISO calls it
        // week 1 of 2025. Only five of its days, 1 to 5 January, fall in 2025, one short of six,
        // so the other rule keeps it in 2024: 52 weeks after Monday 1 January 2024, hence week 53.
        check(weeks->text() == QStringLiteral("ISO 2025-W01-1, six-day Monday 2024-W53-1"), "the week dates are wrong");
        Press(field->lineEdit(), Qt::Key_F4);
        check(field->isPopupVisible(), "F4 did not open the popup");
        // Sent to whichever widget holds the focus once the popup is open, as a real key press
        // would be.
        Press(QApplication::focusWidget(), Qt::Key_Escape);
        check(!field->isPopupVisible(), "Escape did not close the popup");
        check(field->date() == QDate(2024, 12, 30), "Escape changed the date");
        if (failures == 0) std::printf("widgets: the field and the calendar agree on 2024-12-30 in both week rules\n");
        app.exit(failures == 0 ? 0 : 1);
    });
    return app.exec();
}
