#pragma once

namespace kalendo::picker {

// Makes the picker's window a dialog for assistive technology, named by its caption; once per
// program, before the first window is shown. (Its grid is a table as every MonthView is.)
void InstallPickerAccessibility();

}  // namespace kalendo::picker
