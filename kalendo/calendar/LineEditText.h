#pragma once

#include <QLineEdit>
#include <QString>
#include <string>

#include "kalendo/platform/controls/TextControl.h"

namespace kalendo {

// A QLineEdit as the text box ShowCalendar and PlusKey work on: its text in and out as UTF-8.
// Holds a reference; the line edit must outlive it.
class LineEditText final : public TextControl {
public:
    explicit LineEditText(QLineEdit& edit) : edit_(edit) {}
    std::string Text() const override { return edit_.text().toStdString(); }
    void SetText(const std::string& text) override { edit_.setText(QString::fromStdString(text)); }

private:
    QLineEdit& edit_;
};

}  // namespace kalendo
