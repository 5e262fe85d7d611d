// The yardstick: a bare Qt window with one button, ending after its first paint.
#include <QApplication>
#include <QPushButton>
#include <QWidget>

#include "bench/gui/FirstPaint.h"

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    QWidget window;
    window.setWindowTitle(QStringLiteral("Bare"));
    window.setGeometry(208, 162, 433, 345);
    QPushButton button(QStringLiteral("Button"), &window);
    button.setGeometry(20, 20, 124, 25);
    kalendo::bench::ExitAfterFirstPaint(window);
    window.show();
    return QApplication::exec();
}
