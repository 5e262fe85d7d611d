/*
 * Runs whole ShowCalendar calls and checks what the caller's text box receives for each way of
 * closing the picker. The call blocks while the picker is shown, so the fixture's Show first
 * queues the test's steps on a zero timer, and they run inside the picker's own event loop. The
 * steps have to close the picker, or the fixture records a failure and hides it. The fixture keeps
 * a pointer to the form, which is why its fields can still be read after the call has returned.
 * The last two tests nest one call in another and check that neither disturbs the other.
 */
#include <QApplication>
#include <string>

#include "kalendo/platform/datelib/DateFunctions.h"
#include "tests/calendar/PickerFixture.h"
#include "tests/forms/CasePrinter.h"

namespace kalendo::test {
namespace {

using kalendo::test::PrintTo;

using ShowCalendarTest = PickerTest;

void OkButton(frmCalendar& form) { Click(form.cmdSelect); }
// The key goes to the control with the focus, so its effect depends on what the steps did before:
// a button is clicked, a time field confirms like Ok, and elsewhere the shown date is returned.
void EnterKey(frmCalendar& form) { Press(form, Qt::Key_Return); }
void EscapeKey(frmCalendar& form) { Press(form, Qt::Key_Escape); }
void CloseBox(frmCalendar& form) { form.close(); }

struct CloseCase {
    const char* name;
    // An empty text makes the picker start from today, 15 March 2003.
    const char* boxText;
    PickerOptions options;
    // Must end with the picker closed.
    std::function<void(frmCalendar&)> steps;
    // The format tells which path wrote the text: Ok with the time fields writes the month without
    // a leading zero, 3/15/2003 09:05:00, and the other date texts are padded, 03/15/2003.
    const char* written;
};

class ClosingTest : public PickerTest, public ::testing::WithParamInterface<CloseCase> {};

// What the box receives, from 15 March 2003 at 10:30:15.
TEST_P(ClosingTest, WritesBack) {
    const CloseCase& c = GetParam();
    PlainText box(c.boxText);
    Show(box, c.options, c.steps);
    EXPECT_EQ(box.Text(), c.written);
    // The form is still held by the fixture here, so it can be asked whether the call has unloaded
    // it.
    EXPECT_FALSE(picker->Loaded());
}

// Sets the texts directly, with no click or key, so the focus stays where it was.
void SetTime(frmCalendar& form, const char* hours, const char* minutes, const char* seconds) {
    form.txtHours.SetText(hours);
    form.txtMin.SetText(minutes);
    form.txtSec.SetText(seconds);
}

// The returned function copies the pointers and not the characters, so the arguments must outlive
// it; string literals do.
std::function<void(frmCalendar&)> OkAt(const char* hours, const char* minutes, const char* seconds) {
    return [=](frmCalendar& form) {
        SetTime(form, hours, minutes, seconds);
        OkButton(form);
    };
}

// Clicks into a field, selects its text and types over it.
void TypeInto(forms::TextBox& field, const char* text) {
    // The click comes first because it gives the field the focus, which a following EnterKey
    // relies on, and because a click after selectAll would drop the selection. The typed keys then
    // replace the old text instead of adding to it.
    Click(field);
    field.selectAll();
    QTest::keyClicks(&field, text);
}

// Works only while 20 March 2003 is on the grid, as it is from any start in March 2003.
void MoveOn(frmCalendar& form) { ClickCell(form, CellOf(form, CivilDay(2003, 3, 20))); }

// Fields that a case leaves alone keep the pinned clock's time. In EnterInTheHoursIsOk the cell
// gives 20 March, the typed 07 replaces 10, and minutes and seconds stay 30 and 15, hence
// 3/20/2003 07:30:15.
INSTANTIATE_TEST_SUITE_P(
    Endings, ClosingTest,
    ::testing::Values(
        CloseCase{"OkOnAnEmptyBoxIsToday", "", {}, OkButton, "03/15/2003"},
        CloseCase{"OkWithoutTime", "03/15/2003", {}, OkButton, "03/15/2003"},
        CloseCase{"OkAfterACell", "3/15/2003", {},
                  [](auto& f) {
                      MoveOn(f);
                      OkButton(f);
                  },
                  "03/20/2003"},
        CloseCase{"OkWithTime", "03/15/2003", {.ShowTime = true}, OkAt("09", "05", "00"), "3/15/2003 09:05:00"},
        CloseCase{"OkAtMidnightIsTheDateAlone", "03/15/2003", {.ShowTime = true}, OkAt("00", "00", "00"), "3/15/2003"},
        // A box without a time of day gets the current one.
        CloseCase{"OkWithTimeKeepsTheCurrentTime", "03/15/2003", {.ShowTime = true}, OkButton, "3/15/2003 10:30:15"},
        // A box with a time of day keeps its own, so 23:50 does not move to the next day.
        CloseCase{"ATimeInTheBoxIsKept", "3/15/2003 23:50:00", {.ShowTime = true}, OkButton, "3/15/2003 23:50:00"},
        CloseCase{"ATimeInTheBoxIsKeptWithoutTimeFields", "3/15/2003 23:50:00", {}, OkButton, "03/15/2003"},
        CloseCase{"DoubleClickOnACell", "03/15/2003", {},
                  [](auto& f) { DoubleClickCell(f, CellOf(f, CivilDay(2003, 3, 4))); }, "03/04/2003"},
        CloseCase{"DoubleClickOnTheStatusLineGoesToToday", "03/20/2003", {},
                  [](auto& f) { DoubleClick(f.lblDate(42)); }, "03/15/2003"},
        CloseCase{"EnterTakesTheShownDate", "03/15/2003", {},
                  [](auto& f) {
                      MoveOn(f);
                      EnterKey(f);
                  },
                  "03/20/2003"},
        // Enter outside the time fields returns the shown date's text, without the time fields.
        CloseCase{"EnterWithTime", "03/15/2003", {.ShowTime = true},
                  [](auto& f) {
                      MoveOn(f);
                      EnterKey(f);
                  },
                  "03/20/2003"},
        // Enter in a time field takes the time typed there, as Ok does.
        CloseCase{"EnterInTheHoursIsOk", "03/15/2003", {.ShowTime = true},
                  [](auto& f) {
                      MoveOn(f);
                      TypeInto(f.txtHours, "07");
                      EnterKey(f);
                  },
                  "3/20/2003 07:30:15"},
        CloseCase{"EnterInTheMinutesIsOk", "03/15/2003", {.ShowTime = true},
                  [](auto& f) {
                      TypeInto(f.txtMin, "45");
                      EnterKey(f);
                  },
                  "3/15/2003 10:45:15"},
        CloseCase{"EnterInTheSecondsIsOk", "03/15/2003", {.ShowTime = true},
                  [](auto& f) {
                      TypeInto(f.txtSec, "00");
                      EnterKey(f);
                  },
                  "3/15/2003 10:30:00"},
        CloseCase{"EscapeGivesBackTheStart", "03/15/2003", {.ShowYear = true},
                  [](auto& f) {
                      // Moves to April first, so that giving back 15 March shows that the move was
                      // dropped.
                      Click(f.cmdMonPrevNext(1));
                      EscapeKey(f);
                  },
                  "03/15/2003"},
        CloseCase{"EscapeOnAnEmptyBoxIsToday", "", {.ShowYear = true},
                  [](auto& f) {
                      Click(f.cmdYRPrevNext(1));
                      EscapeKey(f);
                  },
                  "03/15/2003"},
        CloseCase{"EscapeWithTimeGivesBackTheStartAndItsTime", "03/15/2003", {.ShowTime = true},
                  [](auto& f) {
                      // The hours go to 11 and the day to the 20th, and Escape has to drop both:
                      // 15 March at 10:30:15 comes back.
                      Click(f.cmdUpHrs);
                      MoveOn(f);
                      EscapeKey(f);
                  },
                  "3/15/2003 10:30:15"},
        CloseCase{"CloseBoxGivesBackTheStart", "03/15/2003", {.ShowYear = true},
                  [](auto& f) {
                      Click(f.cmdMonPrevNext(0));
                      CloseBox(f);
                  },
                  "03/15/2003"},
        // A focused button is clicked by Enter and by Space, not the window's Enter.
        CloseCase{"EnterOnOkIsOk", "03/15/2003", {.ShowTime = true},
                  [](auto& f) {
                      // The time in the result shows that the button was clicked: the window's own
                      // Enter would have written 03/15/2003.
                      f.cmdSelect.setFocus();
                      EnterKey(f);
                  },
                  "3/15/2003 10:30:15"},
        CloseCase{"SpaceOnAButtonClicksIt", "03/15/2003", {.ShowYear = true},
                  [](auto& f) {
                      f.cmdMonPrevNext(1).setFocus();
                      Press(f, Qt::Key_Space);
                      // Space must move the month and leave the picker open; Ok then takes 15
                      // April.
                      EXPECT_TRUE(f.isVisible());
                      OkButton(f);
                  },
                  "04/15/2003"},
        CloseCase{"EnterOnAButtonClicksIt", "03/15/2003", {.ShowYear = true},
                  [](auto& f) {
                      f.cmdMonPrevNext(1).setFocus();
                      EnterKey(f);
                      // This check carries the case. Had Enter closed the picker instead of
                      // clicking the button, the box could still hold 03/15/2003, just as it does
                      // after Escape.
                      EXPECT_TRUE(f.isVisible());
                      EscapeKey(f);
                  },
                  "03/15/2003"},
        CloseCase{"EscapeOnAButton", "03/15/2003", {.ShowYear = true},
                  [](auto& f) {
                      f.cmdSelect.setFocus();
                      EscapeKey(f);
                  },
                  "03/15/2003"}),
    [](const auto& info) { return std::string(info.param.name); });

// Ok numbers the chosen date as the grid's row does, and resets the options.
TEST_F(ShowCalendarTest, OkSetsTheWeekNumberAndResetsTheOptions) {
    struct Case {
        const char* name;
        DateValue cfFirstday;
        const char* start;
        DateValue chosen;
        int16_t week;
    };
    // By default weeks start on Sunday. The first row of January 2002 begins on 30 December 2001
    // and still counts as week 53, while the last row of the December 2003 grid begins on 4
    // January 2004 and is week 1. With Monday 6 January 2003 as the first day of week 1, 5 January
    // is the last cell of the row before it, week 53.
    const Case cases[] = {
        {"SundayRowBeforeWeek1", {}, "01/15/2002", CivilDay(2001, 12, 31), 53},
        {"SundayAfterTheLastWeek", {}, "12/15/2003", CivilDay(2004, 1, 5), 1},
        {"MondayWeek1", CivilDay(2003, 1, 6), "01/15/2003", CivilDay(2003, 1, 6), 1},
        {"MondayRowBeforeWeek1", CivilDay(2003, 1, 6), "01/15/2003", CivilDay(2003, 1, 5), 53},
    };
    for (const Case& c : cases) {
        PlainText box(c.start);
        std::string row;
        // ShowYear is needed because two of the chosen days lie in another year than the start;
        // under the year lock such a cell would show its day in the start's year.
        Show(box, {.ShowYear = true, .ShowWeeks = true, .cfFirstday = c.cfFirstday}, [&](frmCalendar& form) {
            const int16_t cell = CellOf(form, c.chosen);
            // Read before the double click, which closes the picker. Seven cells make a row, so
            // cell 6 is in row 0 and cell 7 in row 1.
            row = form.grdDays.WeekCaption(cell / 7);
            DoubleClickCell(form, cell);
        });
        EXPECT_EQ(picker->cfWeekNumber, c.week) << c.name;
        // Ties the stored number to the caption the user saw, so the two calculations cannot drift
        // apart unnoticed.
        EXPECT_EQ(std::to_string(picker->cfWeekNumber), row) << c.name;
        EXPECT_EQ(picker->cfFirstday, DateValue{}) << c.name;
        EXPECT_FALSE(picker->ShowYear || picker->ShowTime || picker->ShowWeeks) << c.name;
    }
}

// Fields that form no time of day keep the picker open, with the focus on the first of them.
TEST_F(ShowCalendarTest, OkWithAnInvalidTimeStaysOpen) {
    struct Case {
        const char* name;
        // Hours, minutes and seconds, in that order.
        std::array<const char*, 3> fields;
        int wrong;  // 0 hours, 1 minutes, 2 seconds
    };
    // The last row has two wrong fields, and the focus must go to the first of them, the minutes.
    const Case cases[] = {
        {"EmptyHours", {"", "05", "00"}, 0},
        {"HoursOutOfRange", {"24", "05", "00"}, 0},
        {"MinutesNotANumber", {"09", "ab", "00"}, 1},
        {"MinutesBelowTheRange", {"09", "-1", "00"}, 1},
        {"SecondsOutOfRange", {"09", "05", "60"}, 2},
        {"SecondsNotWhole", {"09", "05", "1.5"}, 2},
        {"MinutesAndSeconds", {"09", "99", "99"}, 1},
    };
    // Ok, and Enter in the seconds field.
    const std::function<void(frmCalendar&)> confirmations[] = {
        [](frmCalendar& form) { Click(form.cmdSelect); },
        [](frmCalendar& form) {
            // Enter confirms the time only from a time field. From elsewhere it would return the
            // date without looking at the fields, and the picker would close.
            form.txtSec.setFocus();
            EnterKey(form);
        },
    };
    for (const Case& c : cases) {
        for (const auto& confirm : confirmations) {
            PlainText box("03/15/2003");
            Show(box, {.ShowTime = true}, [&](frmCalendar& form) {
                SetTime(form, c.fields[0], c.fields[1], c.fields[2]);
                confirm(form);
                EXPECT_TRUE(form.isVisible()) << c.name;
                // In the order that the case's index of the wrong field counts.
                const forms::TextBox* fields[] = {&form.txtHours, &form.txtMin, &form.txtSec};
                EXPECT_EQ(QApplication::focusWidget(), fields[c.wrong]) << c.name;
                // Closes the picker with a valid time, so that the call can return, and shows that
                // a refused confirmation leaves it usable.
                OkAt("07", "07", "07")(form);
            });
            EXPECT_EQ(box.Text(), "3/15/2003 07:07:07") << c.name;
        }
    }
}

// Every call starts from a new picker with the start values.
TEST_F(ShowCalendarTest, TwoCallsInARowStartFresh) {
    PlainText box("03/15/2003");
    // Keeps the first picker alive during the second call. Were it destroyed, a new one could be
    // given the same address, and comparing the pointers would prove nothing.
    std::shared_ptr<frmCalendar> first;
    Show(box, {.ShowTime = true, .ShowYear = true, .ShowWeeks = true, .cfFirstday = CivilDay(2003, 1, 6)},
         [&](frmCalendar& form) {
             first = picker;
             // Neither this value nor the month clicked next may turn up in the second picker.
             form.cfFirstWeekDay = 4;
             Click(form.cmdMonPrevNext(1));
             EscapeKey(form);
         });
    PlainText other;
    Show(other, {}, [&](frmCalendar& form) {
        EXPECT_NE(picker, first);
        EXPECT_EQ(form.cfFirstWeekDay, 1);
        // The first call had weeks starting on Monday, from 6 January 2003; without a first day
        // the header begins with Sunday again.
        EXPECT_EQ(form.grdDays.DayCaption(0), "Sun");
        EXPECT_FALSE(form.fraTime.Visible());
        EXPECT_FALSE(form.grdDays.WeekNumbersVisible());
        EXPECT_FALSE(form.cmbYear.Enabled());
        // The second box is empty, so this is today and not the first picker's April date.
        EXPECT_EQ(form.txtCurDate.Text(), "03/15/2003");
        EscapeKey(form);
    });
    EXPECT_EQ(other.Text(), "03/15/2003");
}

// The first call's picker is hidden, but before that call has unloaded it a nested event loop
// runs a second call: the second starts from a fresh picker, not from the first one's date.
TEST_F(ShowCalendarTest, ACallBeforeTheLastPickerIsUnloadedStartsFresh) {
    // Pinned by hand, because this test calls ShowCalendar directly and not through the fixture's
    // Show, which would do it.
    Today(2003, 3, 15);
    PlainText first("03/15/2003"), second("");
    // Queued before the call below, which blocks; the timer fires once the first picker's event
    // loop runs.
    QTimer::singleShot(0, [&] {
        const std::shared_ptr<frmCalendar> outer = SharedCalendar().Get();
        ASSERT_TRUE(QTest::qWaitForWindowActive(outer.get()));
        Click(outer->cmdMonPrevNext(1));
        // Hides the first picker, but its call cannot go on until this callback returns. The
        // second call therefore runs in exactly the gap between hiding and unloading.
        Click(outer->cmdSelect);
        // Queued ahead of the second call for the same reason: that call blocks too, and this
        // callback closes its picker.
        QTimer::singleShot(0, [&] {
            const std::shared_ptr<frmCalendar> inner = SharedCalendar().Get();
            EXPECT_NE(inner.get(), outer.get());
            if (QTest::qWaitForWindowActive(inner.get())) Click(inner->cmdSelect);
            // Makes sure the nested call returns even if the click did not close the picker;
            // otherwise the test would hang.
            if (inner->isVisible()) inner->Hide();
        });
        cfCalendar::ShowCalendar(second, false, false, false, DateValue());
    });
    cfCalendar::ShowCalendar(first, false, false, true, DateValue());
    EXPECT_EQ(first.Text(), "04/15/2003");
    // Today, from the empty box. A picker carried over from the first call would have given
    // 04/15/2003.
    EXPECT_EQ(second.Text(), "03/15/2003");
    EXPECT_FALSE(SharedCalendar().Exists());
}

// A call made while a picker is shown (from a timer, a socket, a nested event loop) opens a
// picker of its own and leaves the shown one, and the call that showed it, as they were.
TEST_F(ShowCalendarTest, ACallWhileAPickerIsShownOpensAPickerOfItsOwn) {
    PlainText first("03/15/2003"), second("7/4/2010");
    const PickerOptions options{
        .ShowTime = true, .ShowYear = true, .ShowWeeks = true, .cfFirstday = CivilDay(2003, 1, 6)};
    Show(first, options, [&](frmCalendar& outer) {
        MoveOn(outer);
        // Noted before the second call, to be compared with PassDate afterwards.
        const DateValue startedWith = CDate(outer.PassDate);
        // Local to the steps, like the variables its callback refers to.
        QTimer inside;
        inside.setSingleShot(true);
        QObject::connect(&inside, &QTimer::timeout, [&] {
            // The shared picker is still the outer one, so the second call's picker has to be
            // found as the active modal window.
            auto* inner = dynamic_cast<frmCalendar*>(QApplication::activeModalWidget());
            if (inner == nullptr || inner == &outer) {
                ADD_FAILURE() << "the second call shows no picker of its own";
                // Goes no further, because clicks meant for the inner picker would land on the
                // outer one and close it.
                return;
            }
            EXPECT_TRUE(QTest::qWaitForWindowActive(inner));
            EXPECT_EQ(inner->txtCurDate.Text(), "07/04/2010");
            // These three checks show that the outer picker's time fields, free year and Monday
            // start have not leaked into the second call.
            EXPECT_FALSE(inner->fraTime.Visible());
            EXPECT_FALSE(inner->cmbYear.Enabled());
            EXPECT_EQ(inner->grdDays.DayCaption(0), "Sun");
            Click(inner->cmdSelect);
        });
        // Started before the blocking call, so that it fires inside the second picker's event
        // loop.
        inside.start(0);
        EXPECT_NO_THROW(cfCalendar::ShowCalendar(second, false, false, false, DateValue{}));

        EXPECT_TRUE(outer.isVisible());
        ASSERT_TRUE(SharedCalendar().Exists());
        EXPECT_EQ(SharedCalendar().Get().get(), &outer);
        EXPECT_TRUE(outer.ShowTime && outer.ShowYear && outer.ShowWeeks);
        EXPECT_EQ(CDate(outer.PassDate), startedWith);
        // Reads the outer picker, which the fixture still holds: the day chosen before the second
        // call has survived it.
        EXPECT_EQ(Shown(), CivilDay(2003, 3, 20));
        EXPECT_EQ(outer.grdDays.DayCaption(0), "Mon");
        OkButton(outer);
    });
    // The date comes from the cell clicked before the second call, the time from the pinned clock,
    // since the box had none.
    EXPECT_EQ(first.Text(), "3/20/2003 10:30:15");
    EXPECT_EQ(second.Text(), "07/04/2010");
}

}  // namespace
}  // namespace kalendo::test
