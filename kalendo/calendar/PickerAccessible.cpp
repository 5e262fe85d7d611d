/*
 * Registers with Qt a factory that presents the picker's window to assistive technology as a
 * dialog and answers null for other objects, which leaves those to Qt's other factories.
 */
#include "kalendo/calendar/PickerAccessible.h"

#include <QAccessibleWidget>
#include <mutex>

#include "kalendo/calendar/frmCalendar.h"

namespace kalendo::picker {

namespace {

QAccessibleInterface* Factory(const QString&, QObject* object) {
    if (auto* picker = dynamic_cast<frmCalendar*>(object)) return new QAccessibleWidget(picker, QAccessible::Dialog);
    return nullptr;
}

}  // namespace

void InstallPickerAccessibility() {
    static std::once_flag installed;
    std::call_once(installed, [] { QAccessible::installFactory(Factory); });
}

}  // namespace kalendo::picker
