/*
 * Compares what the two forms display with values worked out afresh from their date texts, so that
 * a walk learns of a broken state right after the action that caused it. Each check stops at its
 * first mismatch and returns it as a sentence with the offending values; an empty result means
 * that everything held. The order inside a check matters: a text is first shown to be a date, and
 * the later steps convert it and rely on that.
 */
#include "tests/walk/Invariants.h"

#include "kalendo/calendar/frmCalendar.h"
#include "kalendo/demo/frmKalendo.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "kalendo/platform/datelib/DateValue.h"
#include "kalendo/platform/forms/Colors.h"

namespace kalendo::walk {

namespace {

std::string Quoted(const std::string& text) { return "\"" + text + "\""; }

// Takes digits only, so a sign, a blank or an empty text gives nothing. The limit of six
// characters keeps the value at 999999 at most, well inside an int; "07" counts as 7.
std::optional<int> WholeNumber(const std::string& text) {
    if (text.empty() || text.size() > 6) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<std::string> CheckField(const forms::TextBox& field, const forms::Label& label, const char* name) {
    const std::string text = field.Text();
    if (!IsDate(text)) return std::string(name) + " holds " + Quoted(text) + ", no date";
    const std::string weekday = Format(text, "dddd");
    if (label.Caption() != weekday) {
        return std::string(name) + " holds " + Quoted(text) + " but its label says " + Quoted(label.Caption());
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> CheckKalendo(const frmKalendo& form) {
    if (auto broken = CheckField(form.Text1, form.Label1, "Text1")) return broken;
    if (auto broken = CheckField(form.Text2, form.Label2, "Text2")) return broken;
    // CheckField has already returned if Text2 held no date, so this conversion has one to work
    // on.
    const DateValue date = DateFromText(form.Text2.Text());
    const clsDateUtilities du;
    // The 2 stands for Monday among the week start codes, which run from 1 for Sunday.
    const DateValue expected = CDate(du.RetFirstDayOfYear(2, Variant(static_cast<int16_t>(Year(date)))));
    if (form.Text2FirstDay != expected) {
        return "Text2FirstDay is " + DateToText(form.Text2FirstDay) + " for Text2 " + Quoted(form.Text2.Text()) +
               ", not " + DateToText(expected);
    }
    return std::nullopt;
}

std::optional<std::string> CheckPicker(const frmCalendar& picker, int lockedYear) {
    const std::string shownText = picker.txtCurDate.Text();
    const auto shown = TryDateFromText(shownText);
    if (!shown) return "the shown date " + Quoted(shownText) + " is no date";
    const std::string shownAs = DateToText(*shown);

    // Cells beyond the ends of the date range stay blank; the others show their day, red outside
    // the shown month, and exactly one, the shown date, is on the window background.
    const picker::MonthGridView& grid = picker.grdDays;
    if (!grid.Month()) return std::string("the grid shows no month");
    const MonthModel& month = *grid.Month();
    int selected = -1;
    for (int16_t i = 0; i < 42; ++i) {
        const std::string caption = grid.CellCaption(i);
        // HasDate is asked first because a cell beyond the range has no day for CellDay to give.
        if (!month.HasDate(i)) {
            if (!caption.empty()) return "cell " + std::to_string(i) + ", beyond the date range, shows " + Quoted(caption);
            continue;
        }
        const DateValue day = DateValue::FromChrono(month.CellDay(i));
        if (caption != std::to_string(Day(day))) {
            return "cell " + std::to_string(i) + " of " + DateToText(day) + " shows " + Quoted(caption);
        }
        // Comparing months without their years is enough: the grid spans 42 days, too few to reach
        // the same month of another year.
        const uint32_t colour = Month(day) == Month(*shown) ? forms::Black : forms::Red;
        if (grid.CellForeColor(i) != colour) {
            return "cell " + std::to_string(i) + " of " + DateToText(day) + " has the wrong text colour";
        }
        if (grid.CellBackColor(i) == forms::WindowBackground) {
            if (selected >= 0) return "cells " + std::to_string(selected) + " and " + std::to_string(i) + " are both selected";
            selected = i;
            if (day != *shown) return "the selected cell holds " + DateToText(day) + ", the shown date is " + shownAs;
        }
    }
    if (selected < 0) return "no cell is selected; the shown date is " + shownAs;

    const std::string status = "[Today]   " + Format(*shown, "dddd - mmmm d, yyyy");
    if (picker.lblDate(42).Caption() != status) {
        return "the status line says " + Quoted(picker.lblDate(42).Caption()) + " for " + shownAs;
    }
    // List entries count from 0 and months from 1, so March must be entry 2.
    if (picker.cmbMonth.ListIndex() != Month(*shown) - 1) {
        return "the month list shows entry " + std::to_string(picker.cmbMonth.ListIndex()) + " for " + shownAs;
    }
    // Years outside the list (1900 to 2100) leave it where it was. Otherwise it shows the shown
    // year, or, on 29 February, a refused year that has no 29 February, until the next redraw.
    const int year = Year(*shown);
    if (year >= 1900 && year <= 2100) {
        const int index = picker.cmbYear.ListIndex();
        const int listed = index >= 0 ? picker.cmbYear.ItemData(index) : -1;
        // With 2/29/2004 shown, a listed 2005 passes but a listed 2008 does not, since 2008 has
        // that day and gives no reason for a refusal. The lower bound of 1900 keeps out the -1
        // that stands for no selection.
        const bool refusedLeapDay =
            Month(*shown) == 2 && Day(*shown) == 29 && listed >= 1900 && !IsGregorianLeapYear(listed);
        if (listed != year && !refusedLeapDay) {
            return "the year list shows " + std::to_string(listed) + " for " + shownAs;
        }
    }
    if (!picker.ShowYear && year != lockedYear) {
        return "the year is locked to " + std::to_string(lockedYear) + ", yet " + shownAs + " is shown";
    }

    for (int16_t row = 1; row < 6; ++row) {
        const std::string before = grid.WeekCaption(row - 1), now = grid.WeekCaption(row);
        const auto a = WholeNumber(before), b = WholeNumber(now);
        // Rows running 51, 52, 1, 2 pass, and 51 followed by 53 fails. A 1 may follow any number,
        // so the check does not depend on how many weeks the year has.
        if (!a || !b || (*b != *a + 1 && *b != 1)) {
            return "week " + Quoted(now) + " follows week " + Quoted(before) + " in the week column for " + shownAs;
        }
    }
    return std::nullopt;
}

}  // namespace kalendo::walk
