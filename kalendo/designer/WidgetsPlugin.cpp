/*
 * Builds the two entries that the plugin offers to Designer. The constructor fills one
 * WidgetDescription per widget, with DomXml supplying the form snippet, and wraps each in a
 * WidgetInterface that customWidgets then hands out. The icons and widgets are not made here: only
 * the functions that make them are stored.
 */
#include "kalendo/designer/WidgetsPlugin.h"

#include "kalendo/CalendarWidget.h"
#include "kalendo/DateEdit.h"
#include "kalendo/designer/Icons.h"
#include "kalendo/designer/WidgetInterface.h"

namespace kalendo::designer {

namespace {

// The widget as it lands in a form: its object name, and the global include uic writes.
QString DomXml(const QString& className, const QString& objectName, const QString& header) {
    // The three-text form of arg replaces all places in one pass, so %1 can stand twice. The texts
    // go in unescaped and must hold no XML markup characters. The header is given without angle
    // brackets, since location="global" already asks for them.
    return QStringLiteral(
               "<ui language=\"c++\">\n"
               " <widget class=\"%1\" name=\"%2\"/>\n"
               " <customwidgets>\n"
               "  <customwidget>\n"
               "   <class>%1</class>\n"
               "   <header location=\"global\">%3</header>\n"
               "  </customwidget>\n"
               " </customwidgets>\n"
               "</ui>\n")
        .arg(className, objectName, header);
}

}  // namespace

WidgetsPlugin::WidgetsPlugin(QObject* parent) : QObject(parent) {
    // The values follow the field order of WidgetDescription, where a swap among the five texts
    // would still compile. The lambdas capture nothing, which lets them convert to plain function
    // pointers. Passing this as parent makes the plugin delete both entries.
    widgets_ = {
        new WidgetInterface(
            {QStringLiteral("kalendo::CalendarWidget"), QStringLiteral("<kalendo/CalendarWidget.h>"),
             QStringLiteral("A month calendar with week numbers by any week rule"),
             QStringLiteral("A month calendar like QCalendarWidget, whose week numbers follow a kalendo::WeekRule "
                            "(ISO, or weeks from any first day with any number of days in the first week), "
                            "limited to a range of dates."),
             DomXml(QStringLiteral("kalendo::CalendarWidget"), QStringLiteral("calendarWidget"),
                    QStringLiteral("kalendo/CalendarWidget.h")),
             CalendarWidgetIcon, [](QWidget* parent) -> QWidget* { return new CalendarWidget(parent); }},
            this),
        new WidgetInterface(
            {QStringLiteral("kalendo::DateEdit"), QStringLiteral("<kalendo/DateEdit.h>"),
             QStringLiteral("A date field with a calendar popup"),
             QStringLiteral("A date field that reads dates in the order of its locale, with a popup "
                            "kalendo::CalendarWidget showing week numbers by its week rule."),
             DomXml(QStringLiteral("kalendo::DateEdit"), QStringLiteral("dateEdit"), QStringLiteral("kalendo/DateEdit.h")),
             DateEditIcon, [](QWidget* parent) -> QWidget* { return new DateEdit(parent); }},
            this),
    };
}

// The caller gets a copy of the list, but the entries stay owned by the plugin.
QList<QDesignerCustomWidgetInterface*> WidgetsPlugin::customWidgets() const { return widgets_; }

}  // namespace kalendo::designer
