// The form compiled by uic: ui_DueDates.h includes <kalendo/CalendarWidget.h> and
// <kalendo/DateEdit.h> and sets the widgets' properties as Designer saved them.
#include <QApplication>

#include "Report.h"
#include "ui_DueDates.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget form;
    Ui::DueDates ui;
    ui.setupUi(&form);
    return Report(form);
}
