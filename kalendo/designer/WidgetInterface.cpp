/*
 * Answers Designer's questions about one widget from the description handed over at construction.
 * Most answers are stored texts, while the picture and the widget itself are made by calling the
 * description's two function pointers, which are called unchecked and so must not be null.
 */
#include "kalendo/designer/WidgetInterface.h"

#include <utility>

namespace kalendo::designer {

WidgetInterface::WidgetInterface(WidgetDescription description, QObject* parent)
    : QObject(parent), description_(std::move(description)) {}

QString WidgetInterface::name() const { return description_.className; }
QString WidgetInterface::group() const { return QStringLiteral("Kalendo"); }
QString WidgetInterface::toolTip() const { return description_.toolTip; }
QString WidgetInterface::whatsThis() const { return description_.whatsThis; }
QString WidgetInterface::includeFile() const { return description_.includeFile; }
// Draws at the time of the call because the plugin may be constructed before pixmaps can be made.
QIcon WidgetInterface::icon() const { return description_.drawIcon(); }
bool WidgetInterface::isContainer() const { return false; }
QWidget* WidgetInterface::createWidget(QWidget* parent) { return description_.create(parent); }
QString WidgetInterface::domXml() const { return description_.domXml; }
bool WidgetInterface::isInitialized() const { return initialized_; }
// The form editor is not used; only the flag that isInitialized reports changes.
void WidgetInterface::initialize(QDesignerFormEditorInterface*) { initialized_ = true; }

}  // namespace kalendo::designer
