// A window with a DateEdit (British dates) above a second field, for the check over AT-SPI of
// what a screen reader is told of the date field (check_date_edit.py).
#include <QApplication>
#include <QLineEdit>
#include <QVBoxLayout>

#include "kalendo/DateEdit.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("kalendo-date-edit"));
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    auto* field = new kalendo::DateEdit(QDate(2003, 3, 15));
    field->setLocale(QLocale(QLocale::English, QLocale::UnitedKingdom));
    layout->addWidget(field);
    layout->addWidget(new QLineEdit);
    window.show();
    return application.exec();
}
