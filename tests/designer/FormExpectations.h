#pragma once

#include <QDate>
#include <QString>
#include <QVariant>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

// What DueDates.ui sets, as each way of building the form must give it.
struct FormProperty {
    const char* objectName;
    const char* className;
    const char* property;
    QVariant value;
};

inline const std::vector<FormProperty>& FormProperties() {
    static const std::vector<FormProperty> properties = {
        {"dueDate", "kalendo::DateEdit", "minimumDate", QDate(2025, 1, 1)},
        {"dueDate", "kalendo::DateEdit", "maximumDate", QDate(2025, 12, 31)},
        {"dueDate", "kalendo::DateEdit", "date", QDate(2025, 6, 5)},
        {"calendar", "kalendo::CalendarWidget", "minimumDate", QDate(2024, 12, 5)},
        {"calendar", "kalendo::CalendarWidget", "maximumDate", QDate(2025, 3, 1)},
        {"calendar", "kalendo::CalendarWidget", "selectedDate", QDate(2025, 1, 2)},
        {"calendar", "kalendo::CalendarWidget", "weekNumbersVisible", true},
    };
    return properties;
}

// Checks the form's widgets by name and class (not by type: a form QUiLoader builds holds the
// plugin's copy of the classes) and their properties.
inline void ExpectFormProperties(const QWidget& form) {
    for (const FormProperty& expected : FormProperties()) {
        SCOPED_TRACE(std::string(expected.objectName) + "." + expected.property);
        const auto* widget = form.findChild<QWidget*>(QString::fromLatin1(expected.objectName));
        ASSERT_NE(widget, nullptr);
        EXPECT_STREQ(widget->metaObject()->className(), expected.className);
        EXPECT_EQ(widget->property(expected.property), expected.value);
    }
}
