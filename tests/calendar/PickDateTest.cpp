#include <QLineEdit>
#include <ostream>
#include <string>

#include "kalendo/calendar/PickDate.h"
#include "tests/calendar/PickerFixture.h"

namespace kalendo::test {
namespace {

struct PickCase {
    const char* name;
    std::function<void(frmCalendar&)> steps;
    std::optional<QDate> picked;
    const char* text;  // the line edit's text afterwards
};

void PrintTo(const PickCase& c, std::ostream* os) { *os << c.name; }

class PickDateTest : public PickerTest, public ::testing::WithParamInterface<PickCase> {};

// PickDate says how the picker ended: the date taken, or nothing, and then the box keeps its text.
TEST_P(PickDateTest, SaysHowThePickerEnded) {
    const PickCase& c = GetParam();
    QLineEdit edit(QStringLiteral("03/15/2003"));
    std::optional<QDate> picked;
    WhileShown([&] { picked = cfCalendar::PickDate(edit); }, c.steps);
    EXPECT_EQ(picked, c.picked);
    EXPECT_EQ(edit.text().toStdString(), c.text);
}

INSTANTIATE_TEST_SUITE_P(
    Endings, PickDateTest,
    ::testing::Values(
        PickCase{"Ok", [](frmCalendar& f) { ClickCell(f, CellOf(f, CivilDay(2003, 3, 20))); Click(f.cmdSelect); },
                 QDate(2003, 3, 20), "03/20/2003"},
        PickCase{"DoubleClick", [](frmCalendar& f) { DoubleClickCell(f, CellOf(f, CivilDay(2003, 3, 4))); },
                 QDate(2003, 3, 4), "03/04/2003"},
        PickCase{"Enter", [](frmCalendar& f) { Press(f, Qt::Key_Right); Press(f, Qt::Key_Return); },
                 QDate(2003, 3, 16), "03/16/2003"},
        PickCase{"Escape", [](frmCalendar& f) { Press(f, Qt::Key_Right); Press(f, Qt::Key_Escape); }, std::nullopt,
                 "03/15/2003"},
        PickCase{"CloseBox", [](frmCalendar& f) { f.close(); }, std::nullopt, "03/15/2003"}),
    [](const auto& info) { return std::string(info.param.name); });

// ShowCalendar takes a QLineEdit as it is and writes back what it writes into any box: on
// Escape, the date the picker started from.
TEST_F(PickerTest, ShowCalendarTakesALineEdit) {
    QLineEdit edit(QStringLiteral("3/15/2003"));
    WhileShown([&] { cfCalendar::ShowCalendar(edit, false, true, false, DateValue{}); },
               [](frmCalendar& f) { Press(f, Qt::Key_Escape); });
    EXPECT_EQ(edit.text().toStdString(), "03/15/2003");
}

}  // namespace
}  // namespace kalendo::test
