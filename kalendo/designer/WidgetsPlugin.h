/*
 * Declares the Qt plugin object that hands Designer its list of custom widgets. The list is filled
 * once in the constructor and only read afterwards.
 */
#pragma once

#include <QObject>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>

namespace kalendo::designer {

// The plugin Designer and QUiLoader load: kalendo::CalendarWidget and kalendo::DateEdit.
class WidgetsPlugin : public QObject, public QDesignerCustomWidgetCollectionInterface {
    Q_OBJECT
    Q_PLUGIN_METADATA(IID "org.qt-project.Qt.QDesignerCustomWidgetCollectionInterface")
    Q_INTERFACES(QDesignerCustomWidgetCollectionInterface)

public:
    explicit WidgetsPlugin(QObject* parent = nullptr);

    QList<QDesignerCustomWidgetInterface*> customWidgets() const override;

private:
    // The entries are children of this object, so the pointers are valid only while it lives.
    QList<QDesignerCustomWidgetInterface*> widgets_;
};

}  // namespace kalendo::designer
