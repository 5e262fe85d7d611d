#pragma once

#include <cstdint>
#include <memory>

#include "kalendo/dates/clsDateUtilities.h"
#include "kalendo/platform/datelib/DateValue.h"
#include "kalendo/platform/forms/CheckBox.h"
#include "kalendo/platform/forms/ComboBox.h"
#include "kalendo/platform/forms/CommandButton.h"
#include "kalendo/platform/forms/Form.h"
#include "kalendo/platform/forms/Frame.h"
#include "kalendo/platform/forms/Label.h"
#include "kalendo/platform/forms/TextBox.h"

namespace kalendo {

// The start-up window: two date fields stepped from the keyboard, their weekday names, and ten
// buttons that run calculations of clsDateUtilities on the second field's date.
//
// Frame1 keeps Text1 inside the Monday-week year of today; Frame2 steps Text2 without limit,
// keeps the first day of its date's year for Monday weeks in Text2FirstDay, and holds the buttons.
class frmKalendo : public forms::Form {
public:
    frmKalendo();

    // The window's one date-utility object: empty until first used, released at unload.
    std::unique_ptr<clsDateUtilities> DateUtil;
    // The first day of week 1 of the calendar year of Text2's date, for weeks that start on Monday.
    DateValue Text2FirstDay;

    // Controls, containers first.
    forms::Frame Frame1{this};
    forms::TextBox Text1{&Frame1};
    forms::CommandButton cmdDate{&Frame1};
    forms::CheckBox Check1{&Frame1};
    forms::Label Label1{&Frame1};
    forms::Label lblInfo{this};
    forms::Frame Frame2{this};
    forms::TextBox Text2{&Frame2};
    forms::CommandButton Command1{&Frame2};
    forms::CheckBox Check2{&Frame2};
    forms::Label Label2{&Frame2};
    forms::CommandButton Command2{&Frame2};
    forms::CommandButton Command3{&Frame2};
    forms::CommandButton Command11{&Frame2};
    forms::CommandButton Command4{&Frame2};
    forms::CommandButton Command5{&Frame2};
    forms::CommandButton Command10{&Frame2};
    forms::CommandButton Command6{&Frame2};
    forms::CommandButton Command7{&Frame2};
    forms::CommandButton Command9{&Frame2};
    forms::ComboBox Combo1{&Frame2, forms::ComboStyle::DropdownCombo};
    forms::CommandButton Command8{&Frame2};
    forms::Label Label4{this};

private:
    void Design();
    void WireEvents();
    void DescribeButtons();
    clsDateUtilities& EnsureDateUtil();

    void Form_Load() override;
    void Form_Unload() override;
    void Form_MouseMove(int16_t Button, int16_t Shift, double X, double Y) override;

    void Text1_Change();
    void Text1_KeyPress(int16_t& KeyAscii);
    void Text2_Change();
    void Text2_KeyPress(int16_t& KeyAscii);

    // The hint strip: shown over the date fields, hidden over their surroundings.
    void Text1_MouseMove(int16_t Button, int16_t Shift, double X, double Y);
    void Text2_MouseMove(int16_t Button, int16_t Shift, double X, double Y);
    void Frame1_MouseMove(int16_t Button, int16_t Shift, double X, double Y);
    void Frame2_MouseMove(int16_t Button, int16_t Shift, double X, double Y);
    void Check1_MouseMove(int16_t Button, int16_t Shift, double X, double Y);
    void Check2_MouseMove(int16_t Button, int16_t Shift, double X, double Y);
    void cmdDate_MouseMove(int16_t Button, int16_t Shift, double X, double Y);
    void Command1_MouseMove(int16_t Button, int16_t Shift, double X, double Y);
    void Label1_MouseMove(int16_t Button, int16_t Shift, double X, double Y);
    void Label2_MouseMove(int16_t Button, int16_t Shift, double X, double Y);

    // The calendar buttons: the picker for Text1 in the current year, for Text2 in any year.
    void cmdDate_Click();
    void Command1_Click();

    // The calculation buttons, each on the date in Text2.
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();
    void Command7_Click();
    void Command8_Click();
    void Command9_Click();
    void Command10_Click();
    void Command11_Click();
};

}  // namespace kalendo
