#include "kalendo/Translations.h"

#include <QCoreApplication>
#include <QTranslator>

// The catalogues' resource lives in the widgets library; a static library must name it, or the
// linker leaves it out of the program.
static void InitCatalogues() { Q_INIT_RESOURCE(kalendo_translations); }

namespace kalendo {

QTranslator* installTranslator(QCoreApplication& app, const QLocale& locale) {
    InitCatalogues();
    auto* translator = new QTranslator(&app);
    if (!translator->load(locale, QStringLiteral("kalendo"), QStringLiteral("_"), QStringLiteral(":/kalendo/translations"))) {
        delete translator;
        return nullptr;
    }
    QCoreApplication::installTranslator(translator);
    return translator;
}

}  // namespace kalendo
