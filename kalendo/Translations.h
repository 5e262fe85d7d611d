#pragma once

#include <QLocale>

#include "kalendo/WidgetsExport.h"

class QCoreApplication;
class QTranslator;

namespace kalendo {

// Installs the widgets' catalogue for `locale` in `app`, as QCoreApplication::installTranslator
// does for a program's own: CalendarWidget's and DateEdit's texts and accessible names then come
// in that language. The catalogues are built into the widgets library, so no file needs to be
// found at run time; the same catalogues are installed as share/kalendo/translations/kalendo_*.qm
// for programs that load them themselves. The locale's UI languages are tried in order, each
// also without its territory (de_AT finds German). Returns the installed translator (`app` owns
// it; QCoreApplication::removeTranslator and delete take it away again), or nullptr when no
// catalogue matches, as for English, whose texts the widgets carry themselves.
//
//   QApplication app(argc, argv);
//   kalendo::installTranslator(app);  // the system's language, QLocale()
KALENDO_WIDGETS_EXPORT QTranslator* installTranslator(QCoreApplication& app, const QLocale& locale = QLocale());

}  // namespace kalendo
