/*
 * Reads a widget's state and returns the first broken rule as a sentence, or nothing when all of
 * them hold. Both checks begin with CheckRange, so the later comparisons can rely on a valid
 * range. WidgetWalk::Run calls them once an action and its pending events are done, when range,
 * date, text, accessibility state and popup have to agree with one another.
 */
#include "tests/walk/WidgetInvariants.h"

#include <QAccessible>
#include <QLineEdit>
#include <QLocale>

#include "kalendo/CalendarWidget.h"
#include "kalendo/DateEdit.h"
#include "kalendo/widgets/DateText.h"

namespace kalendo::walk {

namespace {

std::string Text(QDate date) { return date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("null"); }

// Both ends are inclusive: 0100-01-01 passes, 0099-12-31 does not. A range of a single day passes
// too, since only a last day before the first is refused.
std::optional<std::string> CheckRange(QDate first, QDate last, const char* who) {
    if (!first.isValid() || !last.isValid() || first < QDate(100, 1, 1) || last > QDate(9999, 12, 31) || last < first) {
        return std::string(who) + "'s range " + Text(first) + " to " + Text(last) + " is not a range within 100 to 9999";
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckDateEdit(const DateEdit& edit) {
    if (auto broken = CheckRange(edit.minimumDate(), edit.maximumDate(), "DateEdit")) return broken;
    const CalendarWidget& popup = *edit.calendar();
    if (popup.minimumDate() != edit.minimumDate() || popup.maximumDate() != edit.maximumDate()) {
        return "the popup's range " + Text(popup.minimumDate()) + " to " + Text(popup.maximumDate()) +
               " is not the field's, " + Text(edit.minimumDate()) + " to " + Text(edit.maximumDate());
    }
    const QDate date = edit.date();
    // A null date skips this test, because a field may hold no date at all.
    if (date.isValid() && (date < edit.minimumDate() || date > edit.maximumDate())) {
        return "the date " + Text(date) + " lies outside the range " + Text(edit.minimumDate()) + " to " + Text(edit.maximumDate());
    }
    const QLineEdit& field = *edit.lineEdit();
    // Qt's accessibility query takes a non-const object, hence the cast; only the state is read
    // through it.
    const bool invalid = QAccessible::queryAccessibleInterface(const_cast<QLineEdit*>(&field))->state().invalid;
    if (edit.hasAcceptableInput()) {
        if (invalid || !field.toolTip().isEmpty()) return "the acceptable text \"" + field.text().toStdString() + "\" is marked";
    } else if (!invalid || field.toolTip().isEmpty() || field.accessibleDescription() != field.toolTip()) {
        return "the refused text \"" + field.text().toStdString() + "\" lacks the invalid state, its tooltip or its description";
    }
    // Qt sets the modified flag when the user edits and clears it on setText(), so text still
    // being typed, such as "1.2.2003", is not held to the display format.
    if (edit.hasAcceptableInput() && !field.isModified()) {
        QString format = edit.displayFormat();
        if (format.isEmpty()) {
            format = edit.locale().dateFormat(QLocale::ShortFormat);
            // Widens a short format such as "dd.MM.yy" to "dd.MM.yyyy". Without the test for
            // "yyyy", a format that already has it would grow to eight letters, as "yy" is
            // replaced twice.
            if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
        }
        const QString shown = date.isValid() ? edit.locale().toString(date, format) : QString();
        if (field.text() != shown) {
            return "the acceptable text \"" + field.text().toStdString() + "\" is not the date " + Text(date) + " shown as \"" +
                   shown.toStdString() + "\"";
        }
        // What the field shows in numbers with the whole year reads back in its order as the same day
        // (with the month-first order beside it, a day of 12 or less is ambiguous: the field does not
        // read its own text again unless the user edits it).
        const bool numbers = !format.contains(QLatin1String("MMM")) && !format.contains(QLatin1String("ddd")) &&
                             format.contains(QLatin1String("yyyy"));
        // The result counts only when numbers is true. "dd/MM/yy" is left out because it shows
        // 2003 as "03", which loses the century.
        const widgets::DateReading back = widgets::ReadDateText(shown, format, false);
        if (numbers && date.isValid() && (back.kind != widgets::DateReading::Kind::Date || back.date != date)) {
            return "the field shows " + Text(date) + " as \"" + shown.toStdString() + "\", which it does not read back";
        }
    }
    if (edit.isPopupVisible() && (popup.selectedDate() < edit.minimumDate() || popup.selectedDate() > edit.maximumDate())) {
        return "the popup shows " + Text(popup.selectedDate()) + ", outside the field's range";
    }
    return std::nullopt;
}

std::optional<std::string> CheckCalendarWidget(const CalendarWidget& calendar) {
    if (auto broken = CheckRange(calendar.minimumDate(), calendar.maximumDate(), "CalendarWidget")) return broken;
    const QDate selected = calendar.selectedDate();
    // Unlike the field, the calendar may not be without a day: a null selection is itself a break.
    if (!selected.isValid() || selected < calendar.minimumDate() || selected > calendar.maximumDate()) {
        return "CalendarWidget's selection " + Text(selected) + " lies outside its range";
    }
    return std::nullopt;
}

}  // namespace kalendo::walk
