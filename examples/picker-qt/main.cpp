// A window with a date field and a button that opens Kalendo's calendar picker for it, with
// week numbers for weeks that start on Monday.
#include <QApplication>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <functional>
#include <string>

#include <kalendo/calendar/PickDate.h>
#include <kalendo/dates/clsDateUtilities.h>
#include <kalendo/platform/datelib/Conversions.h>

namespace {

// --self-test: works the picker from queued actions, as a user would, and checks the field.

QWidget* OpenPicker() {
    for (QWidget* window : QApplication::topLevelWidgets()) {
        if (window->isVisible() && window->windowTitle() == "Select Date") return window;
    }
    return nullptr;
}

// Once the picker is open, `close` acts on it; the modal ShowCalendar is running meanwhile.
void WhenPickerOpens(std::function<void(QWidget&)> close, int triesLeft = 500) {
    QTimer::singleShot(10, [close = std::move(close), triesLeft] {
        if (QWidget* picker = OpenPicker()) return close(*picker);
        if (triesLeft == 0) {
            std::fprintf(stderr, "picker-qt: the picker did not open\n");
            std::exit(1);
        }
        WhenPickerOpens(close, triesLeft - 1);
    });
}

void ClickOk(QWidget& picker) {
    for (QPushButton* button : picker.findChildren<QPushButton*>()) {
        if (button->text() == "Ok") return button->click();
    }
    std::fprintf(stderr, "picker-qt: the picker has no Ok button\n");
    std::exit(1);
}

void PressEscape(QWidget& picker) {
    QKeyEvent escape(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QStringLiteral("\x1b"));
    QApplication::sendEvent(&picker, &escape);
}

bool Expect(const QLineEdit& field, const char* expected, const char* after) {
    if (field.text() == expected) return true;
    std::fprintf(stderr, "picker-qt: after %s the field holds \"%s\", not \"%s\"\n", after,
                 field.text().toStdString().c_str(), expected);
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);

    QWidget window;
    window.setWindowTitle("Kalendo picker example");
    auto* field = new QLineEdit(QStringLiteral("03/15/2003"));
    auto* pick = new QPushButton(QStringLiteral("Calendar..."));
    auto* row = new QHBoxLayout(&window);
    row->addWidget(field);
    row->addWidget(pick);

    QObject::connect(pick, &QPushButton::clicked, [field] {
        // Any Monday makes the picker's weeks start on Monday; this one is week 1 of this year.
        const kalendo::DateValue firstDay = kalendo::CDate(kalendo::clsDateUtilities().RetFirstDayOfYear(2));
        kalendo::cfCalendar::ShowCalendar(*field, /*ShowTime=*/false, /*ShowYear=*/true, /*ShowWeeks=*/true, firstDay);
    });
    window.show();

    if (!app.arguments().contains(QStringLiteral("--self-test"))) return app.exec();

    // Each round runs from the event loop, so a loop that ended when the picker closed is noticed.
    bool passed = false;
    QTimer::singleShot(0, [&] {
        WhenPickerOpens(ClickOk);
        pick->click();
        if (!Expect(*field, "03/15/2003", "Ok")) return app.exit(1);
        QTimer::singleShot(0, [&] {
            field->setText(QStringLiteral("12/31/2003"));
            WhenPickerOpens(PressEscape);
            pick->click();
            if (!Expect(*field, "12/31/2003", "Escape")) return app.exit(1);
            passed = true;
            app.exit(0);
        });
    });
    const int status = app.exec();
    if (status == 0 && !passed) {
        std::fprintf(stderr, "picker-qt: the program's event loop ended when the picker closed\n");
        return 1;
    }
    if (passed) std::printf("picker-qt: the picker opened twice and wrote the field back\n");
    return status;
}
