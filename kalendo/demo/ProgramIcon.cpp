/*
 * Builds one icon from five embedded PNG sizes on the first call and returns that same object ever
 * after.
 */
#include "kalendo/demo/ProgramIcon.h"

#include <QString>

namespace kalendo {

const QIcon& ProgramIcon() {
    static const QIcon icon = [] {
        QIcon sizes;
        for (const int size : {16, 24, 32, 48, 64}) {
            sizes.addFile(QStringLiteral(":/kalendo/kalendo-%1.png").arg(size), QSize(size, size));
        }
        return sizes;
    }();
    return icon;
}

}  // namespace kalendo
