/*
 * Returns a fresh font on each call; Qt turns to Sans Serif where DejaVu Sans is absent.
 */
#include "kalendo/platform/forms/DefaultFont.h"

#include <QStringList>

namespace kalendo::forms {

QFont DefaultFont() {
    QFont font;
    font.setFamilies({QStringLiteral("DejaVu Sans"), QStringLiteral("Sans Serif")});
    font.setPointSizeF(7.5);
    return font;
}

}  // namespace kalendo::forms
