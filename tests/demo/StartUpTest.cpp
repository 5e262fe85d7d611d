/*
 * Checks the state of frmKalendo right after it opens: its dates, look, layout, tab order and the
 * room for its captions. Each test calls Start with a fixed day before it touches the form,
 * because Start pins the clock and then creates and shows the window. The parameterised suite
 * repeats the date checks for several days; the other tests use 21 December 2025. Positions and
 * sizes are in pixels, converted from twips at 15 to the pixel.
 */
#include <QTest>
#include <ostream>

#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/forms/Colors.h"
#include "tests/demo/KalendoFixture.h"

namespace kalendo::test {
namespace {

// One pinned day and what the form must show for it. The texts have no leading zeros: starting on
// 21 December 2025, 720 days back is "1/1/2024".
struct StartCase {
    CivilDate today;
    const char* text1;
    const char* label1;
    const char* text2;
    const char* label2;
    // The first Monday on or after 31 December of the year before text2's year: 2 January for
    // 2023, 1 January for 2024.
    CivilDate firstDay;
};

// By the day it starts on: the struct has padding, which a byte dump would read uninitialised.
void PrintTo(const StartCase& c, std::ostream* os) { *os << "today " << c.text1; }

// WithParamInterface adds just the parameter. KalendoTest already derives from testing::Test, so
// TestWithParam would bring in that base a second time.
class StartUp : public KalendoTest, public ::testing::WithParamInterface<StartCase> {};

// Today in Text1, 720 days earlier in Text2, both in the default date-to-text form, with their
// weekday names and the first day of Text2's calendar year for Monday weeks.
TEST_P(StartUp, FieldsLabelsAndFirstDay) {
    const StartCase& c = GetParam();
    Start(c.today.year, c.today.month, c.today.day);
    EXPECT_EQ(form->Text1.Text(), c.text1);
    EXPECT_EQ(form->Label1.Caption(), c.label1);
    EXPECT_EQ(form->Text2.Text(), c.text2);
    EXPECT_EQ(form->Label2.Caption(), c.label2);
    EXPECT_EQ(form->Text2FirstDay, CivilDay(c.firstDay.year, c.firstDay.month, c.firstDay.day));
    EXPECT_NE(form->DateUtil, nullptr) << "Text2's Change creates the date utilities";
}

INSTANTIATE_TEST_SUITE_P(
    PinnedDays, StartUp,
    ::testing::Values(StartCase{{2025, 12, 21}, "12/21/2025", "Sunday", "1/1/2024", "Monday", {2024, 1, 1}},
                      StartCase{{2026, 3, 10}, "3/10/2026", "Tuesday", "3/20/2024", "Wednesday", {2024, 1, 1}},
                      // 31 December 2024 lies in the Monday-week year that starts on 30 December 2024,
                      // but Text2FirstDay belongs to its calendar year.
                      StartCase{{2026, 12, 21}, "12/21/2026", "Monday", "12/31/2024", "Tuesday", {2024, 1, 1}},
                      StartCase{{2025, 1, 1}, "1/1/2025", "Wednesday", "1/12/2023", "Thursday", {2023, 1, 2}}),
    [](const auto& info) {
        // Test names may hold only letters, digits and underscores and must differ within the
        // suite, so the date is joined with underscores and each case needs its own day.
        const CivilDate d = info.param.today;
        return std::to_string(d.year) + "_" + std::to_string(d.month) + "_" + std::to_string(d.day);
    });

TEST_F(KalendoTest, WindowAsDesigned) {
    Start(2025, 12, 21);
    EXPECT_EQ(form->Caption(), "Kalendo");
    // The lists are compared in order, so the sizes must come back from smallest to largest.
    EXPECT_EQ(form->windowIcon().availableSizes(), (QList<QSize>{{16, 16}, {24, 24}, {32, 32}, {48, 48}, {64, 64}}))
        << "the program's icon";
    EXPECT_EQ(form->windowIcon().pixmap(QSize(48, 48)).size(), QSize(48, 48)) << "its pictures load from the resource";
    // 6495 / 15 = 433 and 5175 / 15 = 345 give the size; 3120 / 15 = 208 and 2430 / 15 = 162 give
    // the place.
    EXPECT_EQ(form->geometry(), QRect(208, 162, 433, 345)) << "client area 6495 x 5175 twips at 3120, 2430";
    // Equal limits are what keep the user from resizing the window.
    EXPECT_EQ(form->minimumSize(), form->maximumSize());
    const Qt::WindowFlags flags = form->windowFlags();
    // Qt's window types share bits, so the type is masked out and compared whole; testing for the
    // Tool bits alone could also match another type.
    EXPECT_EQ(flags & Qt::WindowType_Mask, Qt::Tool) << "the window must stay out of the task bar";
    EXPECT_FALSE(flags & (Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint));
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_EQ(form->palette().color(QPalette::Window), forms::ToQColor(forms::ButtonShadow));

    EXPECT_FALSE(form->lblInfo.Visible());
    EXPECT_EQ(form->lblInfo.Caption(), "Press +/-- to change date");
    EXPECT_EQ(form->lblInfo.palette().color(QPalette::Window), QColor(255, 255, 192));
    EXPECT_EQ(form->lblInfo.palette().color(QPalette::WindowText), QColor(0, 0, 0));
    EXPECT_EQ(form->lblInfo.alignment() & Qt::AlignHorizontal_Mask, Qt::AlignHCenter);
    EXPECT_EQ(form->Label4.palette().color(QPalette::Window), forms::ToQColor(forms::WindowBackground));
    EXPECT_EQ(form->Label4.palette().color(QPalette::WindowText), forms::ToQColor(forms::WindowText));

    EXPECT_TRUE(form->Text1.Locked());
    EXPECT_TRUE(form->Text2.Locked());
    EXPECT_EQ(form->Text1.ToolTipText(), "+/- to change");
    EXPECT_EQ(form->Command1.ToolTipText(), "Calendar");
    EXPECT_EQ(form->Check1.Value(), 1);
    EXPECT_EQ(form->Check2.Value(), 1);
    EXPECT_EQ(form->Combo1.Text(), "Combo1");
    EXPECT_EQ(form->Combo1.ListCount(), 0);
    EXPECT_EQ(form->cmdDate.iconSize(), QSize(19, 19));
}

// Places are relative to the container; the window shows the controls where their twips say.
TEST_F(KalendoTest, ControlsSitInTheirContainers) {
    Start(2025, 12, 21);
    // Built after Start because the entries refer to the live form's own controls.
    struct Case {
        const char* name;
        const forms::Control& control;
        const QWidget* container;
        // Relative to the container: Text1 at 75, 17 inside Frame1 at 20, 13 stands at 95, 30 in
        // the window.
        QRect pixels;
    };
    const Case cases[] = {
        {"Frame1", form->Frame1, form.get(), {20, 13, 392, 63}},
        {"Text1", form->Text1, &form->Frame1, {75, 17, 134, 21}},
        {"cmdDate", form->cmdDate, &form->Frame1, {216, 17, 32, 25}},
        {"Check1", form->Check1, &form->Frame1, {261, 15, 102, 31}},
        {"lblInfo", form->lblInfo, form.get(), {21, 77, 390, 17}},
        {"Frame2", form->Frame2, form.get(), {21, 95, 392, 188}},
        {"Check2", form->Check2, &form->Frame2, {260, 15, 103, 31}},
        {"Command9", form->Command9, &form->Frame2, {259, 124, 124, 25}},
        {"Combo1", form->Combo1, &form->Frame2, {57, 160, 108, 21}},
        {"Command8", form->Command8, &form->Frame2, {172, 160, 112, 22}},
        {"Label4", form->Label4, form.get(), {34, 292, 370, 49}},
    };
    for (const Case& c : cases) {
        // The parent is checked along with the geometry, since the same numbers under another
        // parent would put the control somewhere else.
        EXPECT_EQ(c.control.Widget().parentWidget(), c.container) << c.name;
        EXPECT_EQ(c.control.Widget().geometry(), c.pixels) << c.name;
    }
}

// The focus starts on Command9; labels and frames hold places but never take the focus.
TEST_F(KalendoTest, TabOrder) {
    Start(2025, 12, 21);
    // Command9 stands at both ends, so the last of the 17 Tab presses also proves that the order
    // wraps round.
    const QWidget* order[] = {&form->Command9, &form->Text1,   &form->Text2,    &form->Command2, &form->Command4,
                              &form->Command6, &form->Command3, &form->Command5, &form->Command7, &form->Command11,
                              &form->Command8, &form->Command10, &form->cmdDate, &form->Command1, &form->Combo1,
                              &form->Check1,   &form->Check2,   &form->Command9};
    EXPECT_EQ(Focus(), order[0]);
    // Starts at 1 because the focus before the first Tab was checked above. Each press continues
    // from where the last one left the focus, so one wrong stop can fail the later ones too.
    for (std::size_t i = 1; i < std::size(order); ++i) {
        Press(Qt::Key_Tab);
        EXPECT_EQ(Focus(), order[i]) << "Tab number " << i;
    }
}

// Every caption fits its control at the default font, also the longest results of the buttons.
TEST_F(KalendoTest, CaptionsFit) {
    Start(2025, 12, 21);
    // A ten-character date, set before the clicks so that the results are worked out from it.
    form->Text2.SetText("12/31/2024");
    // The clicks replace captions with results, as Command9 turns to "True", so they have to come
    // before the measuring. Command8 and the two calendar buttons are left out.
    for (forms::CommandButton* button : {&form->Command2, &form->Command3, &form->Command4, &form->Command5,
                                         &form->Command6, &form->Command7, &form->Command9, &form->Command10,
                                         &form->Command11}) {
        QTest::mouseClick(button, Qt::LeftButton);
    }
    // Searches at every depth, so controls inside the frames are measured as well.
    for (const QWidget* widget : form->findChildren<QWidget*>()) {
        QString text;
        int flags = Qt::TextSingleLine;
        int margin = 0;
        // A button without text, such as one with just an icon, matches none of the branches; its
        // text stays empty and it is skipped below.
        if (const auto* button = qobject_cast<const QPushButton*>(widget); button && !button->text().isEmpty()) {
            text = button->text();
            margin = 8;  // the button's frame and the room the style leaves
        } else if (const auto* check = qobject_cast<const QCheckBox*>(widget)) {
            text = check->text();
            flags = Qt::TextWordWrap;
            margin = 20;  // the box itself
        } else if (const auto* label = qobject_cast<const QLabel*>(widget)) {
            text = label->text();
            flags = Qt::TextWordWrap;
            margin = 4;
        } else if (const auto* frame = dynamic_cast<const forms::Frame*>(widget)) {
            text = QString::fromStdString(frame->Caption());
            margin = 16;
        }
        if (text.isEmpty()) continue;
        // The margin narrows the width alone. Check1 is 102 pixels wide, which leaves 82 for its
        // words, while the height is compared with the full 31.
        const QRect room = widget->rect().adjusted(0, 0, -margin, 0);
        // Wrapped text grows downwards, so too many lines show up in the height; a single word too
        // long to wrap shows up in the width. Both checks are needed.
        const QRect needed = widget->fontMetrics().boundingRect(room, flags, text);
        EXPECT_LE(needed.width(), room.width()) << text.toStdString();
        EXPECT_LE(needed.height(), widget->height()) << text.toStdString();
    }
}

}  // namespace
}  // namespace kalendo::test
