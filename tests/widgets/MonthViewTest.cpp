// The month view through real events on the offscreen platform: what keys, clicks and the
// wheel ask for, right to left included; the widget's own palette, style sheet and locale; and
// what it tells a screen reader.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QKeySequence>
#include <QApplication>
#include <QSignalSpy>
#include <QRegularExpression>
#include <QTest>
#include <chrono>
#include <ostream>
#include <set>
#include <utility>
#include <vector>

#include "kalendo/widgets/Contrast.h"
#include "tests/calendar/Themes.h"
#include "tests/widgets/MonthViewOwner.h"

namespace kalendo::test {
namespace {

using namespace std::chrono;
using widgets::ContrastRatio;

// February and March 2026 both begin on a Sunday: the 10th stands in the same cell of both.
constexpr sys_days kTenthOfFebruary{2026y / February / 10};

class MonthViewTest : public ::testing::Test {
protected:
    void SetUp() override {
        owner.view.setWeekNumbersVisible(true);
        owner.view.resize(420, 300);
        owner.view.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&owner.view));
    }
    void TearDown() override { QApplication::setLayoutDirection(Qt::LeftToRight); }

    QPoint CellCentre(int cell) { return owner.view.cellRect(cell).center(); }
    int Selected() const { return owner.month.SelectedCell(); }

    MonthViewOwner owner{kTenthOfFebruary};
};

struct KeyCase {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    Qt::LayoutDirection direction;
    GridMove move;
};

void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << QKeySequence(c.key).toString().toStdString() << (c.modifiers & Qt::ShiftModifier ? " with Shift" : "")
        << (c.direction == Qt::RightToLeft ? " right to left" : "");
}

class MonthViewKeys : public MonthViewTest, public ::testing::WithParamInterface<KeyCase> {};

// Each key asks its move, with its modifiers; right to left, Left is the next day (it stands on
// the left) and Right the previous one. The view moves nothing itself.
TEST_P(MonthViewKeys, AskTheirMove) {
    const KeyCase& c = GetParam();
    QApplication::setLayoutDirection(c.direction);
    QSignalSpy asked(&owner.view, &widgets::MonthView::moveRequested);
    owner.view.setFocus();
    QTest::keyClick(&owner.view, c.key, c.modifiers);
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0][0].value<GridMove>(), c.move);
    EXPECT_EQ(asked[0][1].value<Qt::KeyboardModifiers>(), c.modifiers);
}

INSTANTIATE_TEST_SUITE_P(
    Keys, MonthViewKeys,
    ::testing::Values(KeyCase{Qt::Key_Left, Qt::NoModifier, Qt::LeftToRight, GridMove::PreviousDay},
                      KeyCase{Qt::Key_Right, Qt::NoModifier, Qt::LeftToRight, GridMove::NextDay},
                      KeyCase{Qt::Key_Left, Qt::NoModifier, Qt::RightToLeft, GridMove::NextDay},
                      KeyCase{Qt::Key_Right, Qt::NoModifier, Qt::RightToLeft, GridMove::PreviousDay},
                      KeyCase{Qt::Key_Right, Qt::ShiftModifier, Qt::LeftToRight, GridMove::NextDay},
                      KeyCase{Qt::Key_Up, Qt::NoModifier, Qt::RightToLeft, GridMove::PreviousWeek},
                      KeyCase{Qt::Key_Down, Qt::NoModifier, Qt::LeftToRight, GridMove::NextWeek},
                      KeyCase{Qt::Key_PageUp, Qt::NoModifier, Qt::LeftToRight, GridMove::PreviousMonth},
                      KeyCase{Qt::Key_PageDown, Qt::ShiftModifier, Qt::LeftToRight, GridMove::NextYear},
                      KeyCase{Qt::Key_Home, Qt::NoModifier, Qt::RightToLeft, GridMove::WeekStart},
                      KeyCase{Qt::Key_End, Qt::NoModifier, Qt::LeftToRight, GridMove::WeekEnd}));

TEST_F(MonthViewTest, EnterSpaceAndTheWheel) {
    owner.view.setFocus();
    QTest::keyClick(&owner.view, Qt::Key_Return);
    QTest::keyClick(&owner.view, Qt::Key_Space);
    EXPECT_EQ(owner.activations, 2);
    EXPECT_EQ(owner.Selected(), 2026y / February / 10);
    // A wheel turned two steps towards the user shows two months later.
    const QPointF at(CellCentre(10));
    QWheelEvent wheel(at, owner.view.mapToGlobal(at), {}, {0, -240}, Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                      false);
    QApplication::sendEvent(&owner.view, &wheel);
    EXPECT_EQ(owner.Selected(), 2026y / April / 10);
}

// Right to left the first column stands on the right, the week column right of the days, and
// a click finds the cell drawn under it.
TEST_F(MonthViewTest, MirroredRightToLeft) {
    for (const Qt::LayoutDirection direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        SCOPED_TRACE(direction == Qt::RightToLeft ? "right to left" : "left to right");
        QApplication::setLayoutDirection(direction);
        const bool mirrored = direction == Qt::RightToLeft;
        EXPECT_EQ(owner.view.isMirrored(), mirrored);
        for (int column = 0; column + 1 < 7; ++column) {
            EXPECT_EQ(owner.view.cellRect(column).left() > owner.view.cellRect(column + 1).left(), mirrored) << column;
            EXPECT_EQ(owner.view.dayRect(column).left(), owner.view.cellRect(column).left());
        }
        EXPECT_EQ(owner.view.weekRect(0).left() > owner.view.cellRect(0).left(), mirrored);
        EXPECT_EQ(owner.view.weekHeaderRect().left() > owner.view.cellRect(0).left(), mirrored);
        // The leftmost cell of the second row: Monday 2 February left to right, Sunday 8 right to left.
        const QRect second = owner.view.cellRect(7), last = owner.view.cellRect(13);
        const QPoint leftmost = (second.left() < last.left() ? second : last).center();
        QTest::mouseClick(&owner.view, Qt::LeftButton, {}, leftmost);
        EXPECT_EQ(owner.Selected(), 2026y / February / (mirrored ? 8 : 2));
    }
}

// The places a program gives are used as they are: no mirroring, no sharing out.
// Given places are kept left to right and mirrored inside the view right to left, as the
// shared-out ones are.
TEST_F(MonthViewTest, GivenPlacesAreKeptAndMirroredRightToLeft) {
    widgets::MonthView::Places places = owner.view.places();
    places.cells[0] = QRect(300, 200, 30, 20);
    owner.view.setPlaces(places);
    EXPECT_EQ(owner.view.cellRect(0), QRect(300, 200, 30, 20));
    EXPECT_EQ(owner.view.cellAt({310, 210}), 0);
    QApplication::setLayoutDirection(Qt::RightToLeft);
    const QRect mirrored(owner.view.width() - 330, 200, 30, 20);
    EXPECT_TRUE(owner.view.isMirrored());
    EXPECT_EQ(owner.view.cellRect(0), mirrored);
    EXPECT_EQ(owner.view.cellAt(mirrored.center()), 0);
}

struct ClickCase {
    const char* what;
    std::vector<std::pair<const char*, int>> events;  // "press", "release", "double" at a cell (-1: week row 2)
    int clicks, doubleClicks, weekRow;
};

void PrintTo(const ClickCase& c, std::ostream* os) { *os << c.what; }

class MonthViewClicks : public MonthViewTest, public ::testing::WithParamInterface<ClickCase> {};

TEST_P(MonthViewClicks, AreTold) {
    const ClickCase& c = GetParam();
    for (const auto& [kind, cell] : c.events) {
        const QPoint at = cell < 0 ? owner.view.weekRect(2).center() : CellCentre(cell);
        const std::string event = kind;
        if (event == "press") QTest::mousePress(&owner.view, Qt::LeftButton, {}, at);
        if (event == "release") QTest::mouseRelease(&owner.view, Qt::LeftButton, {}, at);
        if (event == "double") QTest::mouseDClick(&owner.view, Qt::LeftButton, {}, at);
    }
    EXPECT_EQ(owner.clicks, c.clicks);
    EXPECT_EQ(owner.doubleClicks, c.doubleClicks);
    EXPECT_EQ(owner.weekRow, c.weekRow);
}

INSTANTIATE_TEST_SUITE_P(
    Clicks, MonthViewClicks,
    ::testing::Values(ClickCase{"a click", {{"press", 20}, {"release", 20}}, 1, 0, -1},
                      ClickCase{"a press on one day, a release on another", {{"press", 20}, {"release", 21}}, 0, 0, -1},
                      ClickCase{"a double click",
                                {{"press", 20}, {"release", 20}, {"press", 20}, {"double", 20}, {"release", 20}},
                                1,
                                1,
                                -1},
                      ClickCase{"a click on a week number", {{"press", -1}, {"release", -1}}, 0, 0, 2}));

// A click on a day gives the view the keyboard focus, as Qt's own views take it.
TEST_F(MonthViewTest, AClickTakesTheFocus) {
    QWidget other;
    other.setFocusPolicy(Qt::StrongFocus);
    other.show();
    other.setFocus();
    QApplication::setActiveWindow(&owner.view);
    QTest::mouseClick(&owner.view, Qt::LeftButton, {}, CellCentre(20));
    EXPECT_TRUE(owner.view.hasFocus());
    EXPECT_EQ(owner.Selected(), sys_days{2026y / January / 26} + days{20});
}

// The view's own locale names the days and months and writes the numbers; German here while
// the program speaks English, Arabic digits under Egyptian Arabic.
TEST_F(MonthViewTest, ItsOwnLocale) {
    owner.view.setLocale(QLocale(QLocale::German, QLocale::Germany));
    EXPECT_EQ(owner.view.dayText(0), "Mo.");
    EXPECT_EQ(owner.view.accessibleTableName(), "Februar 2026");
    EXPECT_EQ(owner.view.accessibleCellName(Selected()), "Dienstag, 10. Februar 2026, week 7");
    EXPECT_EQ(owner.view.accessibleColumnName(6), "Sonntag");
    owner.view.setLocale(QLocale(QLocale::Arabic, QLocale::Egypt));
    EXPECT_EQ(owner.view.cellText(Selected()), QString::fromUtf8("\u0661\u0660"));
    // A spoken name writes its week number in the date's digits: one name, one kind of digits.
    const QString name = owner.view.accessibleCellName(Selected());
    EXPECT_TRUE(name.endsWith(QString::fromUtf8("\u0667"))) << name.toStdString();
    EXPECT_FALSE(name.contains(QRegularExpression(QStringLiteral("[0-9]")))) << name.toStdString();
    EXPECT_EQ(owner.view.accessibleRowName(Selected() / 7), QStringLiteral("Week ") + QString::fromUtf8("\u0667"));
    owner.view.setHorizontalHeaderFormat(QCalendarWidget::LongDayNames);
    EXPECT_EQ(owner.view.dayText(0), QLocale(QLocale::Arabic, QLocale::Egypt).dayName(1, QLocale::LongFormat));
    EXPECT_NE(QLocale().language(), QLocale::German) << "the locale is the program's";
}

enum class Theme { Light, DarkPalette, DarkStyleSheet };

void PrintTo(Theme theme, std::ostream* os) {
    *os << (theme == Theme::Light ? "light" : theme == Theme::DarkPalette ? "dark palette" : "dark style sheet");
}

// The pixels of `area` that stand out from `background` by at least `ratio`.
std::set<std::pair<int, int>> Marked(const QImage& image, const QRect& area, const QColor& background, double ratio) {
    std::set<std::pair<int, int>> marked;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if (ContrastRatio(image.pixelColor(x, y), background) >= ratio) marked.insert({x, y});
        }
    }
    return marked;
}

// The view in a theme of its own (its palette or style sheet, not the application's), at its
// smallest size, where the rings come closest to the number.
class MonthViewTheme : public MonthViewTest, public ::testing::WithParamInterface<Theme> {
protected:
    void SetUp() override {
        MonthViewTest::SetUp();
        if (GetParam() == Theme::DarkPalette) owner.view.setPalette(DarkPalette());
        if (GetParam() == Theme::DarkStyleSheet) owner.view.setStyleSheet(kDarkStyleSheet);
        // Weekend days and a holiday in their own colours, which keep the contrast too.
        WorkCalendar holidays;
        holidays.AddHoliday(sys_days{2026y / February / 16}, "Founders' Day");
        owner.month.SetWorkCalendar(holidays);
        owner.view.setMonth(owner.month);
        owner.view.resize(owner.view.minimumSizeHint());
    }

    QImage Painted(bool focused) {
        if (focused) {
            QApplication::setActiveWindow(&owner.view);
            owner.view.setFocus();
        } else {
            owner.view.clearFocus();
        }
        return owner.view.grab().toImage();
    }
};

TEST_P(MonthViewTheme, ItsOwnColoursWithTheirContrast) {
    const QImage image = Painted(true);
    const QColor base = owner.view.palette().color(QPalette::Base);
    if (GetParam() == Theme::DarkStyleSheet) {
        EXPECT_EQ(base, QColor(0x20, 0x20, 0x20));
    } else if (GetParam() == Theme::DarkPalette) {
        EXPECT_EQ(base, DarkPalette().color(QPalette::Base));
    }
    if (GetParam() != Theme::Light) {
        EXPECT_NE(QApplication::palette().color(QPalette::Base), base) << "the application's";
    }
    const QRect area = owner.view.cellRect(Selected()), neighbour = owner.view.cellRect(Selected() + 1);
    // The cells are drawn on the view's Base.
    EXPECT_EQ(image.pixelColor(neighbour.left() + 2, neighbour.top() + 2), base);
    const QColor cells = image.pixelColor(neighbour.left() + 2, neighbour.top() + 2);
    // Every day's number, of the month or not, a weekend day's and the holiday's, reads against
    // its cell; the holiday's cell stands apart from the others.
    const QRect holiday = owner.view.cellRect(*owner.month.CellOf(sys_days{2026y / February / 16}));
    EXPECT_NE(image.pixelColor(holiday.left() + 2, holiday.top() + 2), base);
    for (int cell = 0; cell < 42; ++cell) {
        const QRect inside = owner.view.cellRect(cell).adjusted(6, 6, -6, -6);
        const QColor back = image.pixelColor(inside.topLeft());
        EXPECT_FALSE(Marked(image, inside, back, widgets::kTextContrast).empty()) << "cell " << cell;
    }
    // The selection ring, two pixels inside the border, and the focus ring inside it.
    EXPECT_GE(ContrastRatio(image.pixelColor(area.left() + 2, area.center().y()), cells), widgets::kMarkContrast);
    const QRect focusLine(area.left() + 4, area.top() + 6, 1, area.height() - 12);
    EXPECT_FALSE(Marked(image, focusLine, image.pixelColor(area.center().x(), area.top() + 5), widgets::kMarkContrast)
                     .empty());
}

// The focus ring goes round the day's number, never across it.
TEST_P(MonthViewTheme, TheFocusRingLeavesTheNumberFree) {
    const QRect area = owner.view.cellRect(Selected());
    const QImage plain = Painted(false), focused = Painted(true);
    std::set<std::pair<int, int>> ring, number;
    const QColor back = plain.pixelColor(area.left() + 5, area.top() + 5);
    for (int y = area.top() + 4; y < area.bottom() - 3; ++y) {
        for (int x = area.left() + 4; x < area.right() - 3; ++x) {
            if (plain.pixelColor(x, y) != focused.pixelColor(x, y)) ring.insert({x, y});
            if (ContrastRatio(plain.pixelColor(x, y), back) > 1.5) number.insert({x, y});
        }
    }
    EXPECT_FALSE(ring.empty());
    EXPECT_FALSE(number.empty());
    for (const auto& pixel : ring) EXPECT_EQ(number.count(pixel), 0u) << pixel.first << "," << pixel.second;
}

INSTANTIATE_TEST_SUITE_P(Themes, MonthViewTheme, ::testing::Values(Theme::Light, Theme::DarkPalette, Theme::DarkStyleSheet));

// What the view does with a date and weekday format, as QCalendarWidget's: the date's over the
// weekday's.
TEST_F(MonthViewTest, DateAndWeekdayFormats) {
    QTextCharFormat sunday;
    sunday.setForeground(Qt::red);
    owner.view.setWeekdayTextFormat(Qt::Sunday, sunday);
    QTextCharFormat marked;
    marked.setBackground(QColor(0xff, 0xee, 0x88));
    owner.view.setDateTextFormat(QDate(2026, 2, 15), marked);
    const QImage image = owner.view.grab().toImage();
    const QRect fifteenth = owner.view.cellRect(*owner.month.CellOf(sys_days{2026y / February / 15}));
    EXPECT_EQ(image.pixelColor(fifteenth.left() + 2, fifteenth.top() + 2), QColor(0xff, 0xee, 0x88));
    EXPECT_EQ(owner.view.dateTextFormat(QDate(2026, 2, 15)).background().color(), QColor(0xff, 0xee, 0x88));
    EXPECT_EQ(owner.view.weekdayTextFormat(Qt::Sunday).foreground().color(), QColor(Qt::red));
    owner.view.setDateTextFormat(QDate(), {});
    EXPECT_TRUE(owner.view.dateTextFormat().isEmpty());
}

// A day step inside the month repaints the two days it concerns; a month step the view once.
TEST_F(MonthViewTest, RepaintsWhatChanged) {
    struct Paints : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint) regions.push_back(static_cast<QPaintEvent*>(event)->region());
            return false;
        }
        std::vector<QRegion> regions;
    } paints;
    owner.view.setFocus();
    QCoreApplication::processEvents();
    owner.view.installEventFilter(&paints);
    const int before = Selected();
    QTest::keyClick(&owner.view, Qt::Key_Right);
    QCoreApplication::processEvents();
    ASSERT_EQ(paints.regions.size(), 1u);
    EXPECT_EQ(paints.regions[0], QRegion(owner.view.cellRect(before)) + owner.view.cellRect(before + 1));
    paints.regions.clear();
    QTest::keyClick(&owner.view, Qt::Key_PageDown);
    QCoreApplication::processEvents();
    ASSERT_EQ(paints.regions.size(), 1u);
    EXPECT_EQ(paints.regions[0], QRegion(owner.view.rect()));
}

// What a screen reader finds: a list of days (a table to those who ask) whose focused child is
// the selected day. (The events that tell of it are checked over the real bus, tests/a11y: the
// offscreen platform sends none.)
TEST_F(MonthViewTest, TheFocusIsOnTheSelectedDay) {
    owner.view.clearFocus();
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&owner.view);
    EXPECT_EQ(list->role(), QAccessible::List);
    ASSERT_NE(list->tableInterface(), nullptr);
    EXPECT_EQ(list->text(QAccessible::Name), "February 2026");
    EXPECT_EQ(list->focusChild(), nullptr);
    QApplication::setActiveWindow(&owner.view);
    owner.view.setFocus();
    ASSERT_NE(list->focusChild(), nullptr);
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name), "Tuesday, 10 February 2026, week 7");
    EXPECT_EQ(list->focusChild()->role(), QAccessible::ListItem);
    EXPECT_TRUE(list->focusChild()->state().focused);
    QTest::keyClick(&owner.view, Qt::Key_PageDown);
    EXPECT_EQ(list->text(QAccessible::Name), "March 2026");
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name), "Tuesday, 10 March 2026, week 11");
    // A week of another year says so, in the cell and in the row header.
    owner.month.Select(sys_days{2026y / December / 30});
    owner.view.setMonth(owner.month);
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name), "Wednesday, 30 December 2026, week 53");
    owner.month.Select(sys_days{2027y / January / 1});
    owner.view.setMonth(owner.month);
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name), "Friday, 1 January 2027, week 53 of 2026");
    EXPECT_EQ(list->child(8)->text(QAccessible::Name), "Week 53 of 2026");
    EXPECT_EQ(list->child(7)->text(QAccessible::Name), "Week");
}

// A run of days is drawn and told day by day; after a page step the focus is on the same day of
// the new month while the selection stays, here off the grid (the view neither draws nor tells
// a selected day there, and asks nothing of cells beyond the 42).
TEST_F(MonthViewTest, ARunOfDaysAndAFocusApartFromIt) {
    QApplication::setActiveWindow(&owner.view);
    owner.view.setFocus();
    owner.month.ExtendTo(sys_days{2026y / February / 12});
    owner.view.setMonth(owner.month);
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&owner.view);
    const auto cellOf = [&](sys_days day) { return *owner.month.CellOf(day); };
    const auto item = [&](int cell) { return list->child(14 + cell); };
    const QImage run = owner.view.grab().toImage();
    const auto back = [&](const QImage& image, int cell) {
        return image.pixelColor(owner.view.cellRect(cell).topLeft() + QPoint(1, 1));
    };
    const QColor base = owner.view.palette().color(QPalette::Base);
    for (int day = 9; day <= 13; ++day) {
        const int cell = cellOf(sys_days{2026y / February / day});
        const bool inRun = day >= 10 && day <= 12;
        EXPECT_EQ(item(cell)->state().selected, inRun) << day;
        EXPECT_EQ(back(run, cell) != base, inRun) << day;
    }
    EXPECT_EQ(list->tableInterface()->selectedCellCount(), 3);
    EXPECT_EQ(list->focusChild()->text(QAccessible::Name), "Thursday, 12 February 2026, week 7");

    owner.month.StepPage(months{2});
    ASSERT_FALSE(owner.month.CellOf(owner.month.Selected()));
    owner.view.setMonth(owner.month);
    const int twelfth = cellOf(sys_days{2026y / April / 12});
    EXPECT_EQ(list->focusChild(), item(twelfth));
    EXPECT_EQ(item(twelfth)->text(QAccessible::Name), "Sunday, 12 April 2026, week 15");
    EXPECT_TRUE(item(twelfth)->state().focused);
    EXPECT_FALSE(item(twelfth)->state().selected);
    EXPECT_EQ(list->tableInterface()->selectedCellCount(), 0);
    // The focus ring is on the focused day, on the plain cell colour.
    const QImage focused = owner.view.grab().toImage();
    owner.view.clearFocus();
    const QImage plain = owner.view.grab().toImage();
    const QRect ring = owner.view.cellRect(twelfth).adjusted(4, 4, -5, -5);
    EXPECT_EQ(back(plain, twelfth), base);
    bool drawn = false;
    for (int y = ring.top(); y <= ring.bottom(); ++y) drawn = drawn || focused.pixelColor(ring.left(), y) != plain.pixelColor(ring.left(), y);
    EXPECT_TRUE(drawn);
}

// A day's press action asks to activate it (selecting it first when it is another day); days
// outside the range offer none.
TEST_F(MonthViewTest, PressingADayActivatesIt) {
    QAccessibleInterface* list = QAccessible::queryAccessibleInterface(&owner.view);
    QAccessibleInterface* eleventh = list->child(list->indexOfChild(list->child(14 + Selected() + 1)));
    QAccessibleActionInterface* action = eleventh->actionInterface();
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->actionNames(), QStringList{QAccessibleActionInterface::pressAction()});
    action->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(owner.clicks, 1);
    EXPECT_EQ(owner.activations, 1);
    EXPECT_EQ(owner.Selected(), 2026y / February / 11);

    owner.month.SetRange(sys_days{2026y / February / 5}, sys_days{2026y / February / 20});
    owner.view.setMonth(owner.month);
    QAccessibleInterface* first = list->child(14);
    EXPECT_TRUE(first->actionInterface()->actionNames().isEmpty());
    EXPECT_TRUE(first->state().disabled);
}

}  // namespace
}  // namespace kalendo::test
