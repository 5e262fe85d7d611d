#pragma once

#include <QIcon>
#include <QObject>
#include <QString>
#include <QtUiPlugin/QDesignerCustomWidgetInterface>

namespace kalendo::designer {

// What Designer shows of one widget class, and how it makes one.
struct WidgetDescription {
    QString className;  // with its namespace, as in the .ui file
    QString includeFile;
    QString toolTip;
    QString whatsThis;
    QString domXml;  // the widget as Designer drops it into a form
    QIcon (*drawIcon)();  // called when Designer shows it, when a QGuiApplication exists
    QWidget* (*create)(QWidget* parent);
};

// One widget in Designer's widget box, in the group "Kalendo". Designer reads its properties
// from the widget's Q_PROPERTYs.
class WidgetInterface : public QObject, public QDesignerCustomWidgetInterface {
    Q_OBJECT
    Q_INTERFACES(QDesignerCustomWidgetInterface)

public:
    WidgetInterface(WidgetDescription description, QObject* parent);

    QString name() const override;
    QString group() const override;
    QString toolTip() const override;
    QString whatsThis() const override;
    QString includeFile() const override;
    QIcon icon() const override;
    bool isContainer() const override;
    QWidget* createWidget(QWidget* parent) override;
    QString domXml() const override;
    bool isInitialized() const override;
    void initialize(QDesignerFormEditorInterface* core) override;

private:
    WidgetDescription description_;
    bool initialized_ = false;
};

}  // namespace kalendo::designer
