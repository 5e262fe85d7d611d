#pragma once

#include <QDate>
#include <QString>
#include <QWidget>
#include <memory>

#include "kalendo/Week.h"
#include "kalendo/WidgetsExport.h"

class QLineEdit;

namespace kalendo {

class CalendarWidget;

// A date field for layouts, as QDateEdit keeps one: a line edit and a calendar button.
//
// Typing: the field reads all-number dates in the order of its locale()'s short date (day
// first under de_DE, en_GB and fr_FR, month first under en_US, year first under ja_JP), or of
// the displayFormat where one is set, the order the user sees, with
// one- or two-digit days and months, ".", "/", "-" or spaces between them, and years in four
// digits or two (00-29 are 2000-2029, 30-99 are 1930-1999); "yyyy-mm-dd" is read everywhere,
// and so is the displayFormat. With monthFirstAccepted the month-first order is read as well,
// and a text that then names two dates is refused as ambiguous. A refused text (no date,
// ambiguous, outside the range) stays for correcting and is marked: a frame the field paints
// itself, the invalid accessible state, and a tooltip and accessible description that say why.
// The text is read on Enter and when the field loses the focus; an empty text is the null
// date, shown as specialValueText.
//
// Keys: Up/Down step the day, month or year under the cursor by one, PageUp/PageDown by ten,
// and so does the wheel; Alt+Down, F4 or the button opens a CalendarWidget with week numbers by
// weekRule, below the field (above it, or shifted, where the screen ends; at its right edge
// under right-to-left): a click on a day, Enter or Space takes it, Escape or a click outside
// closes it without a change, and the focus goes back to the field.
//
// Setters never throw: an invalid date is ignored, a date outside the range is brought into
// it, and a reversed range collapses to its first date, as QDateEdit's do.
class KALENDO_WIDGETS_EXPORT DateEdit : public QWidget {
    Q_OBJECT
    Q_PROPERTY(QDate date READ date WRITE setDate NOTIFY dateChanged USER true)
    Q_PROPERTY(QDate minimumDate READ minimumDate WRITE setMinimumDate RESET clearMinimumDate NOTIFY minimumDateChanged)
    Q_PROPERTY(QDate maximumDate READ maximumDate WRITE setMaximumDate RESET clearMaximumDate NOTIFY maximumDateChanged)
    Q_PROPERTY(kalendo::WeekRule weekRule READ weekRule WRITE setWeekRule)
    Q_PROPERTY(Qt::DayOfWeek firstDayOfWeek READ firstDayOfWeek WRITE setFirstDayOfWeek)
    Q_PROPERTY(int minimalDaysInFirstWeek READ minimalDaysInFirstWeek WRITE setMinimalDaysInFirstWeek)
    Q_PROPERTY(QString displayFormat READ displayFormat WRITE setDisplayFormat RESET clearDisplayFormat)
    Q_PROPERTY(bool readOnly READ isReadOnly WRITE setReadOnly)
    Q_PROPERTY(QString specialValueText READ specialValueText WRITE setSpecialValueText)
    Q_PROPERTY(bool clearButtonEnabled READ isClearButtonEnabled WRITE setClearButtonEnabled)
    Q_PROPERTY(bool monthFirstAccepted READ isMonthFirstAccepted WRITE setMonthFirstAccepted)
    Q_PROPERTY(bool acceptableInput READ hasAcceptableInput)
    Q_PROPERTY(QString text READ text)

public:
    // Today, weeks by the locale's rule, dates 1 January 100 to 31 December 9999.
    explicit DateEdit(QWidget* parent = nullptr);
    explicit DateEdit(QDate date, QWidget* parent = nullptr);
    ~DateEdit() override;

    // The date; null after clear() or an emptied field.
    QDate date() const;

    // The dates that may be chosen, within 1 January 100 to 31 December 9999. Setting one end
    // past the other moves the other to it; the date is brought into the range.
    QDate minimumDate() const;
    void setMinimumDate(QDate date);
    void clearMinimumDate();
    QDate maximumDate() const;
    void setMaximumDate(QDate date);
    void clearMaximumDate();

    // The popup's week rule, as its CalendarWidget keeps it, and the rule's two halves.
    WeekRule weekRule() const;
    void setWeekRule(WeekRule rule);
    Qt::DayOfWeek firstDayOfWeek() const;
    void setFirstDayOfWeek(Qt::DayOfWeek day);
    int minimalDaysInFirstWeek() const;
    void setMinimalDaysInFirstWeek(int days);

    // A QLocale date format to show the date in; empty (the default) is the locale's short
    // date with the year in four digits.
    QString displayFormat() const;
    void setDisplayFormat(const QString& format);
    void clearDisplayFormat();

    bool isReadOnly() const;
    void setReadOnly(bool readOnly);

    // What the field shows for the null date (greyed, as a placeholder).
    QString specialValueText() const;
    void setSpecialValueText(const QString& text);

    // A button inside the field that clears it to the null date.
    bool isClearButtonEnabled() const;
    void setClearButtonEnabled(bool enabled);

    // Whether the month-first order is read beside the locale's (always, where the locale's is
    // month first).
    bool isMonthFirstAccepted() const;
    void setMonthFirstAccepted(bool accepted);

    // Whether the field's text is the date (false while it holds a text that was refused).
    bool hasAcceptableInput() const;
    QString text() const;
    QLineEdit* lineEdit() const;
    CalendarWidget* calendar() const;
    bool isPopupVisible() const;

public slots:
    void setDate(QDate date);
    void setDateRange(QDate first, QDate last);
    // The null date.
    void clear();
    void showPopup();
    void hidePopup();

signals:
    // Every change of the date, by the program or by the user.
    void dateChanged(QDate date);
    // A change that the user made: typed, stepped, chosen in the popup or cleared.
    void userDateChanged(QDate date);
    // Enter, or the field lost the focus.
    void editingFinished();
    void minimumDateChanged(QDate date);
    void maximumDateChanged(QDate date);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    struct Parts;
    void Init(QDate date);
    void ReadText();
    void ShowDate();
    void Mark(const QString& why);
    void Change(QDate date);
    void Step(int steps);
    void Take(QDate date);
    QString Format() const;
    std::unique_ptr<Parts> parts_;
};

}  // namespace kalendo
