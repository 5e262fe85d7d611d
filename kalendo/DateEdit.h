#pragma once

#include <QDate>
#include <QWidget>
#include <memory>

#include "kalendo/Week.h"
#include "kalendo/WidgetsExport.h"

class QLineEdit;

namespace kalendo {

class CalendarWidget;

// A date field for layouts: a line edit and a calendar button. The field reads the user's
// locale's short date (with the year in four digits) and the month-first form of the date
// utilities ("3/15/2003"); a text that is no date, or one outside the range, is marked and
// left for correcting, and the date stays. Alt+Down, F4 or the button opens a CalendarWidget
// below the field (above it, or shifted, where the screen ends): a click on a day, Enter or
// Space takes it; Escape closes it; a click outside closes it without a change. The focus goes
// back to the field either way.
class KALENDO_WIDGETS_EXPORT DateEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate)
    Q_PROPERTY(kalendo::WeekRule weekRule READ weekRule WRITE setWeekRule)
    Q_PROPERTY(bool acceptableInput READ hasAcceptableInput)

public:
    // Today, weeks by the locale's rule, dates 100 to 9999.
    explicit DateEdit(QWidget* parent = nullptr);
    ~DateEdit() override;

    QDate date() const;
    // A date outside the range (or no valid date) is refused: the date stays.
    void setDate(QDate date);
    QDate minimumDate() const;
    void setMinimumDate(QDate date);
    QDate maximumDate() const;
    void setMaximumDate(QDate date);
    // std::invalid_argument when `last` is before `first`.
    void setDateRange(QDate first, QDate last);
    WeekRule weekRule() const;
    void setWeekRule(WeekRule rule);

    // Whether the field's text is the date (false while it holds a text that is none).
    bool hasAcceptableInput() const;
    QLineEdit* lineEdit() const;
    CalendarWidget* calendar() const;
    bool isPopupVisible() const;

public slots:
    void showPopup();
    void hidePopup();

signals:
    void dateChanged(QDate date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    struct Parts;
    void ReadText();
    void ShowDate();
    void Take(QDate date);
    std::unique_ptr<Parts> parts_;
};

}  // namespace kalendo
