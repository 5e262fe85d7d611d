/*
 * Looks up the widgets named dueDate and calendar in a finished form and prints their class names
 * and date properties, returning 0, or 1 when either is absent. Both are handled as plain QWidget
 * through the meta-object, so no Kalendo header is needed here.
 */
#pragma once

#include <QDate>
#include <QWidget>
#include <cstdio>

// Prints what the form's two widgets hold, through their properties, as both programs see them.
inline int Report(const QWidget& form) {
    const auto* dueDate = form.findChild<QWidget*>(QStringLiteral("dueDate"));
    const auto* calendar = form.findChild<QWidget*>(QStringLiteral("calendar"));
    if (!dueDate || !calendar) {
        std::fprintf(stderr, "the form lacks its date field or its calendar\n");
        return 1;
    }
    // A misspelt property name raises no error: it yields an invalid QVariant, hence a null date
    // and an empty string.
    const auto iso = [](const QWidget* widget, const char* property) {
        return widget->property(property).toDate().toString(Qt::ISODate).toStdString();
    };
    std::printf("%s %s: %s shown as %s\n", dueDate->metaObject()->className(), "dueDate", iso(dueDate, "date").c_str(),
                qPrintable(dueDate->property("text").toString()));
    std::printf("%s %s: %s in %s to %s\n", calendar->metaObject()->className(), "calendar",
                iso(calendar, "selectedDate").c_str(), iso(calendar, "minimumDate").c_str(),
                iso(calendar, "maximumDate").c_str());
    return 0;
}
