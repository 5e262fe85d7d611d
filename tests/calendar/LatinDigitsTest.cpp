#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "kalendo/demo/frmKalendo.h"
#include "tests/calendar/PickerFixture.h"

namespace kalendo::test {
namespace {

// Every text a window shows in its labels, buttons, text boxes and lists.
std::vector<QString> ShownTexts(QWidget& window) {
    std::vector<QString> texts;
    for (QWidget* child : window.findChildren<QWidget*>()) {
        if (auto* label = qobject_cast<QLabel*>(child)) texts.push_back(label->text());
        if (auto* button = qobject_cast<QAbstractButton*>(child)) texts.push_back(button->text());
        if (auto* edit = qobject_cast<QLineEdit*>(child)) texts.push_back(edit->text());
        if (auto* list = qobject_cast<QComboBox*>(child)) {
            for (int i = 0; i < list->count(); ++i) texts.push_back(list->itemText(i));
        }
    }
    return texts;
}

// The texts with a digit that is not one of 0 to 9.
std::vector<std::string> OtherDigits(QWidget& window) {
    std::vector<std::string> found;
    for (const QString& text : ShownTexts(window)) {
        for (const QChar character : text) {
            if (character.isDigit() && (character < u'0' || character > u'9')) {
                found.push_back(text.toStdString());
                break;
            }
        }
    }
    return found;
}

// Both windows in Arabic (Egypt), whose numbers Qt writes in Arabic-Indic digits: the windows'
// numbers stay in Latin digits, which the date library reads back.
class LatinDigits : public PickerTest {
protected:
    void SetUp() override {
        PickerTest::SetUp();
        QLocale::setDefault(QLocale(QLocale::Arabic, QLocale::Egypt));
    }
    void TearDown() override {
        if (demo) demo->Unload();
        demo.reset();
        QLocale::setDefault(locale_);
        PickerTest::TearDown();
    }
    std::unique_ptr<frmKalendo> demo;

private:
    QLocale locale_;
};

TEST_F(LatinDigits, InThePickerAndTheDemoUnderAnArabicLocale) {
    frmCalendar& form =
        Open(CivilDay(2003, 3, 15) + kTestTime, {.ShowTime = true, .ShowYear = true, .ShowWeeks = true});
    EXPECT_EQ(OtherDigits(form), std::vector<std::string>{});
    EXPECT_NE(form.lblDate(42).Caption().find("2003"), std::string::npos) << form.lblDate(42).Caption();
    // What the grid says of its month, days and weeks: Latin digits too.
    const picker::MonthGridView& grid = form.grdDays;
    std::vector<QString> spoken{grid.accessibleTableName()};
    for (int cell = 0; cell < MonthModel::kCells; ++cell) spoken.push_back(grid.accessibleCellName(cell));
    for (int row = 0; row < MonthModel::kRows; ++row) spoken.push_back(grid.accessibleRowName(row));
    for (const QString& name : spoken) {
        EXPECT_FALSE(std::any_of(name.begin(), name.end(), [](QChar c) { return c.isDigit() && (c < u'0' || c > u'9'); }))
            << name.toStdString();
    }

    demo = std::make_unique<frmKalendo>();
    demo->Show();
    for (forms::CommandButton* button : {&demo->Command2, &demo->Command3, &demo->Command4, &demo->Command5,
                                         &demo->Command6, &demo->Command7, &demo->Command8, &demo->Command9,
                                         &demo->Command10, &demo->Command11}) {
        Click(*button);
    }
    EXPECT_EQ(OtherDigits(*demo), std::vector<std::string>{});
}

}  // namespace
}  // namespace kalendo::test
