// The form read at run time: QUiLoader makes the Kalendo widgets through the Designer plugin.
#include <QApplication>
#include <QFile>
#include <QUiLoader>
#include <cstdio>
#include <memory>

#include "Report.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QUiLoader loader;
    QFile file(QStringLiteral(DUE_DATES_FORM));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "cannot read %s\n", DUE_DATES_FORM);
        return 1;
    }
    // The loaded form has no parent, so the unique_ptr owns it; declared after app, it is
    // destroyed before the QApplication, as widgets must be.
    const std::unique_ptr<QWidget> form(loader.load(&file));
    if (!form) {
        std::fprintf(stderr, "QUiLoader: %s\n", qPrintable(loader.errorString()));
        return 1;
    }
    // A loaded form does not prove the plugin was found, since QUiLoader can put the declared base
    // class in place of an unknown custom widget.
    if (!loader.availableWidgets().contains(QStringLiteral("kalendo::CalendarWidget"))) {
        std::fprintf(stderr, "no Kalendo Designer plugin in %s\n", qPrintable(loader.pluginPaths().join(QStringLiteral(", "))));
        return 1;
    }
    return Report(*form);
}
