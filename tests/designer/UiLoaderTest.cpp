/*
 * Tests the widget plugin through Qt's own loading interfaces. One test asks QUiLoader which
 * classes it offers, and another loads the form file and hands the result to the property checks
 * shared with the uic test. The third loads the plugin library directly and compares what it
 * reports with a table of expected names and headers.
 */
#include <QFile>
#include <QPluginLoader>
#include <QUiLoader>
#include <QXmlStreamReader>
#include <QtUiPlugin/QDesignerCustomWidgetCollectionInterface>
#include <gtest/gtest.h>
#include <memory>

#include "FormExpectations.h"

// This program links no Kalendo library: the widgets come from the Designer plugin, which
// QUiLoader finds under QT_PLUGIN_PATH (the build's plugins/ folder), as a program would at run
// time, and as Designer does.

namespace {

const QString kForm = QStringLiteral(KALENDO_DESIGNER_FORM);

struct PluginWidget {
    const char* className;
    const char* includeFile;
};
// The order counts: the plugin test pairs entry i with the i-th widget of the collection, so a
// reordering on either side fails it.
const PluginWidget kPluginWidgets[] = {
    {"kalendo::CalendarWidget", "<kalendo/CalendarWidget.h>"},
    {"kalendo::DateEdit", "<kalendo/DateEdit.h>"},
};

// The class that the widget Designer drops into a form has.
QString DomXmlClass(const QString& domXml) {
    QXmlStreamReader reader(domXml);
    // With a widget element inside a ui element, the first call stops at ui and the second at
    // widget. An end tag met first ends the loop, so a widget after a closed sibling is not found.
    while (reader.readNextStartElement()) {
        if (reader.name() == QLatin1String("widget")) return reader.attributes().value(QLatin1String("class")).toString();
    }
    // A parse error comes back in place of the class name, so the caller's failed comparison
    // prints the reason.
    return reader.hasError() ? QStringLiteral("(not XML: %1)").arg(reader.errorString()) : QString();
}

}  // namespace

TEST(UiLoader, OffersBothWidgets) {
    QUiLoader loader;
    const QStringList available = loader.availableWidgets();
    for (const PluginWidget& widget : kPluginWidgets) {
        EXPECT_TRUE(available.contains(QString::fromLatin1(widget.className)))
            << widget.className << " is not among QUiLoader's widgets; plugin paths: "
            << loader.pluginPaths().join(QStringLiteral(", ")).toStdString();
    }
}

TEST(UiLoader, LoadsTheFormThatUicBuilds) {
    QUiLoader loader;
    QFile file(kForm);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << kForm.toStdString();
    std::unique_ptr<QWidget> form(loader.load(&file));
    ASSERT_NE(form, nullptr) << loader.errorString().toStdString();
    ExpectFormProperties(*form);
}

TEST(DesignerPlugin, DescribesEachWidgetForTheWidgetBox) {
    QPluginLoader plugin(QStringLiteral(KALENDO_DESIGNER_PLUGIN));
    // A library that fails to load gives a null instance and the cast passes null on, so one
    // assertion covers that and a wrong interface.
    auto* collection = qobject_cast<QDesignerCustomWidgetCollectionInterface*>(plugin.instance());
    ASSERT_NE(collection, nullptr) << plugin.errorString().toStdString();
    const QList<QDesignerCustomWidgetInterface*> widgets = collection->customWidgets();
    // Stops the test on a different count, since the loop indexes both lists.
    ASSERT_EQ(widgets.size(), std::size(kPluginWidgets));
    for (std::size_t i = 0; i < std::size(kPluginWidgets); ++i) {
        const PluginWidget& expected = kPluginWidgets[i];
        QDesignerCustomWidgetInterface* widget = widgets[static_cast<qsizetype>(i)];
        SCOPED_TRACE(expected.className);
        EXPECT_EQ(widget->name(), QString::fromLatin1(expected.className));
        EXPECT_EQ(widget->group(), QStringLiteral("Kalendo"));
        EXPECT_EQ(widget->includeFile(), QString::fromLatin1(expected.includeFile));
        EXPECT_FALSE(widget->isContainer());
        EXPECT_FALSE(widget->toolTip().isEmpty());
        EXPECT_FALSE(widget->whatsThis().isEmpty());
        EXPECT_FALSE(widget->icon().pixmap(16).isNull());
        EXPECT_FALSE(widget->icon().pixmap(32).isNull());
        EXPECT_EQ(DomXmlClass(widget->domXml()), widget->name());
        const std::unique_ptr<QWidget> made(widget->createWidget(nullptr));
        ASSERT_NE(made, nullptr);
        EXPECT_STREQ(made->metaObject()->className(), expected.className);
    }
}
