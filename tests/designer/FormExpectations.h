#pragma once

#include <QString>
#include <QWidget>
#include <gtest/gtest.h>
#include <vector>

// What DueDates.ui sets, as each way of building the form must give it; values as QVariant
// writes them (dates in ISO form, enumerations by their keys).
struct FormProperty {
    const char* objectName;
    const char* className;
    const char* property;
    const char* value;
};

inline const std::vector<FormProperty>& FormProperties() {
    static const std::vector<FormProperty> properties = {
        {"dueDate", "kalendo::DateEdit", "minimumDate", "2025-01-01"},
        {"dueDate", "kalendo::DateEdit", "maximumDate", "2025-12-31"},
        {"dueDate", "kalendo::DateEdit", "date", "2025-06-05"},
        {"dueDate", "kalendo::DateEdit", "displayFormat", "dd.MM.yyyy"},
        {"dueDate", "kalendo::DateEdit", "text", "05.06.2025"},
        {"dueDate", "kalendo::DateEdit", "clearButtonEnabled", "true"},
        {"dueDate", "kalendo::DateEdit", "firstDayOfWeek", "Sunday"},
        {"dueDate", "kalendo::DateEdit", "minimalDaysInFirstWeek", "1"},
        {"calendar", "kalendo::CalendarWidget", "minimumDate", "2024-12-05"},
        {"calendar", "kalendo::CalendarWidget", "maximumDate", "2025-03-01"},
        {"calendar", "kalendo::CalendarWidget", "selectedDate", "2025-01-02"},
        {"calendar", "kalendo::CalendarWidget", "firstDayOfWeek", "Sunday"},
        {"calendar", "kalendo::CalendarWidget", "minimalDaysInFirstWeek", "6"},
        {"calendar", "kalendo::CalendarWidget", "selectionMode", "RangeSelection"},
        {"calendar", "kalendo::CalendarWidget", "verticalHeaderFormat", "WeekNumbers"},
        {"calendar", "kalendo::CalendarWidget", "weekNumbersVisible", "true"},
        {"calendar", "kalendo::CalendarWidget", "gridVisible", "false"},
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
        EXPECT_EQ(widget->property(expected.property).toString().toStdString(), expected.value);
    }
}
