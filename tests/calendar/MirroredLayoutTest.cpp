#include <QApplication>
#include <QImage>
#include <cstdlib>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "kalendo/demo/frmKalendo.h"
#include "kalendo/platform/forms/Line.h"
#include "tests/calendar/PickerFixture.h"

namespace kalendo::test {
namespace {

// A control of a window, as it is placed in its container.
struct Placed {
    QWidget* widget;
    std::string row;  // "window index class x y width height visible", as the places file has it
};

// Every control and line of a window in the order the window made them.
std::vector<Placed> Places(const std::string& window, QWidget& form) {
    std::vector<Placed> places;
    for (QWidget* child : form.findChildren<QWidget*>()) {
        if (dynamic_cast<forms::Control*>(child) == nullptr && dynamic_cast<forms::Line*>(child) == nullptr) continue;
        const QRect at = child->geometry();
        std::ostringstream row;
        row << window << ' ' << places.size() << ' ' << child->metaObject()->className() << ' ' << at.x() << ' '
            << at.y() << ' ' << at.width() << ' ' << at.height() << ' ' << (child->isVisibleTo(&form) ? 1 : 0);
        places.push_back({child, row.str()});
    }
    return places;
}

// The rows of one window in the places that the windows had before right-to-left layouts were
// mirrored (written by the build of that time, at 96 DPI).
std::vector<std::string> PlacesBefore(const std::string& window) {
    std::ifstream file(KALENDO_LEFT_TO_RIGHT_PLACES);
    std::vector<std::string> rows;
    for (std::string row; std::getline(file, row);) {
        if (row.rfind(window + ' ', 0) == 0) rows.push_back(row);
    }
    return rows;
}

// How many pixels of a grab differ from its top left pixel: the ink of what it draws.
int Ink(QWidget& widget) {
    const QImage image = widget.grab().toImage();
    if (image.isNull()) return 0;
    const QRgb ground = image.pixel(0, 0);
    int ink = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) ink += image.pixel(x, y) != ground ? 1 : 0;
    }
    return ink;
}

// Both windows in a layout direction: the picker with every option on, and the demo.
class MirroredLayout : public PickerTest {
protected:
    void TearDown() override {
        if (demo) demo->Unload();
        demo.reset();
        QApplication::setLayoutDirection(direction_);
        PickerTest::TearDown();
    }

    void MakeWindows(Qt::LayoutDirection direction) {
        if (picker) picker->Unload();
        if (demo) demo->Unload();
        QApplication::setLayoutDirection(direction);
        Open(CivilDay(2003, 3, 15), {.ShowTime = showTime, .ShowYear = true, .ShowWeeks = true});
        demo = std::make_unique<frmKalendo>();
        demo->Show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(demo.get()));
    }

    std::vector<Placed> PickerPlaces() const { return Places(showTime ? "frmCalendar-time" : "frmCalendar", *picker); }
    std::vector<Placed> DemoPlaces() const { return Places("frmKalendo", *demo); }

    bool showTime = true;
    std::unique_ptr<frmKalendo> demo;

private:
    Qt::LayoutDirection direction_ = QApplication::layoutDirection();
};

TEST_F(MirroredLayout, LeftToRightPlacesEveryControlWhereItWasBefore) {
    if (QApplication::primaryScreen()->logicalDotsPerInch() != 96 ||
        QApplication::layoutDirection() != Qt::LeftToRight) {
        GTEST_SKIP() << "the places were written at 96 DPI, left to right";
    }
    for (const bool time : {false, true}) {
        showTime = time;
        MakeWindows(Qt::LeftToRight);
        for (const auto& [window, places] :
             {std::pair{std::string(time ? "frmCalendar-time" : "frmCalendar"), PickerPlaces()},
              std::pair{std::string("frmKalendo"), DemoPlaces()}}) {
            const std::vector<std::string> before = PlacesBefore(window);
            ASSERT_EQ(places.size(), before.size()) << window << ": controls made";
            for (std::size_t i = 0; i < places.size(); ++i) EXPECT_EQ(places[i].row, before[i]);
        }
    }
}

// Every control stands as far from its container's right edge as it stood from the left edge,
// with its size, inside its container, and draws about as much as it did left to right: no
// caption is lost beside a mirrored indicator or outside its control.
TEST_F(MirroredLayout, RightToLeftMirrorsEveryControlAndLosesNone) {
    struct Seen {
        std::string row;
        QRect at;
        bool visible;
        int ink;
    };
    const auto see = [](const std::vector<Placed>& places) {
        std::vector<Seen> seen;
        for (const Placed& place : places) {
            const bool visible = place.widget->isVisible();
            seen.push_back({place.row, place.widget->geometry(), visible, visible ? Ink(*place.widget) : 0});
        }
        return seen;
    };
    MakeWindows(Qt::LeftToRight);
    const std::vector<Seen> pickerLeft = see(PickerPlaces()), demoLeft = see(DemoPlaces());

    MakeWindows(Qt::RightToLeft);
    const std::vector<Placed> pickerRight = PickerPlaces(), demoRight = DemoPlaces();
    ASSERT_EQ(pickerRight.size(), pickerLeft.size());
    ASSERT_EQ(demoRight.size(), demoLeft.size());
    for (const auto& [left, right] : {std::pair{&pickerLeft, &pickerRight}, std::pair{&demoLeft, &demoRight}}) {
        for (std::size_t i = 0; i < left->size(); ++i) {
            const Seen& before = (*left)[i];
            QWidget& after = *(*right)[i].widget;
            const QRect was = before.at, is = after.geometry();
            const int containerWidth = after.parentWidget()->width();
            EXPECT_EQ(is, QRect(containerWidth - was.x() - was.width(), was.y(), was.width(), was.height()))
                << (*right)[i].row << " mirrors " << before.row;
            EXPECT_EQ(after.isVisible(), before.visible) << (*right)[i].row;
            if (!after.isVisible()) continue;
            EXPECT_TRUE(after.parentWidget()->rect().contains(is)) << (*right)[i].row << " leaves its container";
            EXPECT_GE(Ink(after), before.ink * 8 / 10) << (*right)[i].row << " draws less than left to right";
        }
    }
}

// A mirrored button draws its caption as given: "Is Leap Year?" keeps its question mark at the end.
TEST_F(MirroredLayout, ButtonCaptionsReadAsGiven) {
    MakeWindows(Qt::LeftToRight);
    demo->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(demo.get()));
    const QImage left = demo->Command9.grab().toImage();
    MakeWindows(Qt::RightToLeft);
    demo->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(demo.get()));
    EXPECT_EQ(demo->Command9.grab().toImage(), left) << demo->Command9.Caption();
}

// The previous buttons point back and the next ones on: left, left to right; right, right to left.
TEST_F(MirroredLayout, ArrowsPointTheWayTheyMove) {
    using picker::ArrowDirection;
    for (const auto direction : {Qt::LeftToRight, Qt::RightToLeft}) {
        MakeWindows(direction);
        const ArrowDirection back = direction == Qt::LeftToRight ? ArrowDirection::Left : ArrowDirection::Right;
        const ArrowDirection on = back == ArrowDirection::Left ? ArrowDirection::Right : ArrowDirection::Left;
        for (auto* pair : {&picker->cmdMonPrevNext, &picker->cmdYRPrevNext}) {
            EXPECT_EQ((*pair)(0).Direction(), back)
                << (direction == Qt::LeftToRight ? "left to right" : "right to left");
            EXPECT_EQ((*pair)(1).Direction(), on) << (direction == Qt::LeftToRight ? "left to right" : "right to left");
        }
    }
}

}  // namespace
}  // namespace kalendo::test
