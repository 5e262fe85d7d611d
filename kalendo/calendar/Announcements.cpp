#include <QApplication>
#include <QCoreApplication>
#include <QPushButton>
#include <QTimer>
#include <utility>

#include "kalendo/calendar/PickerTexts.h"
#include "kalendo/calendar/frmCalendar.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "kalendo/platform/forms/Accessible.h"

namespace kalendo {

// A screen reader speaks a new description of the control it is on: the controls that move the
// shown day (the lists and the arrows) describe the day they show, the time buttons the value
// they have stepped to.
void frmCalendar::WireAnnouncements() {
    // Connected after the text box's own Change, so the window shows the new day by then.
    connect(&txtCurDate, &QLineEdit::textChanged, this, [this] { DescribeShownDate(); });
    for (const auto& [button, field] : {std::pair{&cmdUpHrs, &txtHours}, std::pair{&cmdDownHrs, &txtHours},
                                        std::pair{&cmdUpMin, &txtMin}, std::pair{&cmdDownMin, &txtMin},
                                        std::pair{&cmdUpSec, &txtSec}, std::pair{&cmdDownSec, &txtSec}}) {
        connect(button, &QPushButton::clicked, this,
                [this, button = button, field = field] { AnnounceStep(*button, *field); });
    }
}

void frmCalendar::DescribeShownDate() {
    const std::string text = txtCurDate.Text();
    if (!IsDate(text)) return;
    const QString day = picker::SpokenDate(DateFromText(text));
    setAccessibleDescription(QCoreApplication::translate("kalendo::picker", "Shows %1").arg(day));
    lblDate(42).setAccessibleName(QCoreApplication::translate("kalendo::picker", "Go to today; shown: %1").arg(day));
    bool moverFocused = false;
    for (QWidget* mover : std::initializer_list<QWidget*>{&cmbMonth, &cmbYear, &cmdMonPrevNext(0), &cmdMonPrevNext(1),
                                                          &cmdYRPrevNext(0), &cmdYRPrevNext(1)}) {
        mover->setAccessibleDescription(day);
        moverFocused = moverFocused || mover->hasFocus() || mover->isAncestorOf(QApplication::focusWidget());
    }
    // The day is said once, when the cascade of changes that one step starts has ended.
    if (moverFocused && !dayAnnouncePending_) {
        dayAnnouncePending_ = true;
        QTimer::singleShot(0, this, [this] {
            dayAnnouncePending_ = false;
            if (IsDate(txtCurDate.Text())) forms::Announce(*this, picker::SpokenDate(ShownDate()));
        });
    }
}

void frmCalendar::AnnounceStep(forms::CommandButton& button, const picker::TimeField& field) {
    const QString value =
        QCoreApplication::translate("kalendo::picker", "%1: %2").arg(field.accessibleName(), field.text());
    button.setAccessibleDescription(value);
    forms::Announce(button, value);
}

}  // namespace kalendo
