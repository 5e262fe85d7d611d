#include <gtest/gtest.h>

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QSignalSpy>
#include <QTest>

#include "kalendo/CalendarWidget.h"
#include "kalendo/DateEdit.h"
#include "kalendo/widgets/MonthView.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/Environment.h"

namespace kalendo {
namespace {

// A date field on 15 March 2003 (today, pinned) in a window with a second field to leave to.
class DateEditTest : public ::testing::Test {
protected:
    void SetUp() override {
        QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
        edit = new DateEdit(&window);
        other = new QLineEdit(&window);
        other->move(0, 60);
        window.resize(300, 120);
        window.show();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }

    void Type(const QString& text) {
        edit->lineEdit()->selectAll();
        QTest::keyClicks(edit->lineEdit(), text);
        QTest::keyClick(edit->lineEdit(), Qt::Key_Return);
    }
    widgets::MonthView& Grid() { return *dynamic_cast<widgets::MonthView*>(edit->calendar()->focusProxy()); }

    environment::ScopedPin today{DateFromText("03/15/2003") + 0.5};
    QWidget window;
    DateEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

TEST_F(DateEditTest, ReadsTheLocalesFormAndTheMonthFirstForm) {
    EXPECT_EQ(edit->date(), QDate(2003, 3, 15));
    EXPECT_EQ(edit->lineEdit()->text().toStdString(), "3/15/2003");
    QSignalSpy changed(edit, &DateEdit::dateChanged);
    Type(QStringLiteral("4/1/2003"));
    EXPECT_EQ(edit->date(), QDate(2003, 4, 1));
    Type(QStringLiteral("05/02/2003"));
    EXPECT_EQ(edit->date(), QDate(2003, 5, 2));
    ASSERT_EQ(changed.count(), 2);
    EXPECT_EQ(changed.at(1).at(0).toDate(), QDate(2003, 5, 2));

    QLocale::setDefault(QLocale(QLocale::German, QLocale::Germany));
    edit->setDate(QDate(2003, 6, 1));
    EXPECT_EQ(edit->lineEdit()->text().toStdString(), "01.06.2003");
    Type(QStringLiteral("20.03.2003"));
    EXPECT_EQ(edit->date(), QDate(2003, 3, 20));
    // The month-first form of the date utilities is read under every locale.
    Type(QStringLiteral("3/21/2003"));
    EXPECT_EQ(edit->date(), QDate(2003, 3, 21));
}

TEST_F(DateEditTest, MarksATextThatIsNoDateAndKeepsIt) {
    QSignalSpy changed(edit, &DateEdit::dateChanged);
    Type(QStringLiteral("Zzz"));
    EXPECT_EQ(edit->date(), QDate(2003, 3, 15));
    EXPECT_EQ(edit->lineEdit()->text().toStdString(), "Zzz");
    EXPECT_FALSE(edit->hasAcceptableInput());
    EXPECT_EQ(edit->lineEdit()->accessibleDescription().toStdString(), "Not a date");
    edit->setDateRange(QDate(2003, 1, 1), QDate(2003, 12, 31));
    Type(QStringLiteral("1/1/2004"));
    EXPECT_EQ(edit->date(), QDate(2003, 3, 15));
    EXPECT_FALSE(edit->hasAcceptableInput());
    Type(QStringLiteral("12/31/2003"));
    EXPECT_TRUE(edit->hasAcceptableInput());
    EXPECT_EQ(changed.count(), 1);
    edit->setDate(QDate(2004, 1, 1));
    EXPECT_EQ(edit->date(), QDate(2003, 12, 31));
}

TEST_F(DateEditTest, ThePopupOpensByKeyAndClosesByEscape) {
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_F4, Qt::KeyboardModifiers(Qt::NoModifier)},
                                         std::pair{Qt::Key_Down, Qt::KeyboardModifiers(Qt::AltModifier)}}) {
        QTest::keyClick(edit->lineEdit(), key, modifiers);
        ASSERT_TRUE(edit->isPopupVisible());
        EXPECT_EQ(edit->calendar()->selectedDate(), QDate(2003, 3, 15));
        QTest::keyClick(&Grid(), Qt::Key_Right);
        QTest::keyClick(&Grid(), Qt::Key_Escape);
        EXPECT_FALSE(edit->isPopupVisible());
        EXPECT_EQ(QApplication::focusWidget(), edit->lineEdit());
    }
}

TEST_F(DateEditTest, ThePopupGivesTheChosenDayAndTheFocusBack) {
    QSignalSpy changed(edit, &DateEdit::dateChanged);
    edit->showPopup();
    ASSERT_TRUE(edit->isPopupVisible());
    // Below the field.
    EXPECT_GE(edit->calendar()->window()->geometry().top(), edit->mapToGlobal(QPoint(0, edit->height())).y());
    QTest::keyClick(&Grid(), Qt::Key_Down);
    QTest::keyClick(&Grid(), Qt::Key_Return);
    EXPECT_FALSE(edit->isPopupVisible());
    EXPECT_EQ(edit->date(), QDate(2003, 3, 22));
    EXPECT_EQ(QApplication::focusWidget(), edit->lineEdit());
    edit->showPopup();
    const auto cell = Grid().month()->CellOf(std::chrono::sys_days{std::chrono::year{2003} / 3 / 4});
    QTest::mouseClick(&Grid(), Qt::LeftButton, {}, Grid().cellRect(*cell).center());
    EXPECT_FALSE(edit->isPopupVisible());
    EXPECT_EQ(edit->date(), QDate(2003, 3, 4));
    EXPECT_EQ(changed.count(), 2);
}

}  // namespace
}  // namespace kalendo
