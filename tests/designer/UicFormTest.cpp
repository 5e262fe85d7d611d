#include <QWidget>
#include <gtest/gtest.h>

#include "FormExpectations.h"
#include "kalendo/CalendarWidget.h"
#include "ui_DueDates.h"

// The form's C++ from uic includes <kalendo/CalendarWidget.h> and <kalendo/DateEdit.h>, makes
// both widgets and sets what the form says.
TEST(UicForm, BuildsBothWidgetsWithTheirProperties) {
    QWidget form;
    Ui::DueDates ui;
    ui.setupUi(&form);
    ExpectFormProperties(form);
    EXPECT_EQ(ui.calendar->yearShown(), 2025);
    EXPECT_EQ(ui.calendar->monthShown(), 1);
    EXPECT_EQ(ui.dueDate->date(), QDate(2025, 6, 5));
}
