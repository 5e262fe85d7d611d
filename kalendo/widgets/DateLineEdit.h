#pragma once

#include <QLineEdit>

namespace kalendo::widgets {

// DateEdit's text field. A text that is no date is marked by a frame that the field paints
// itself over whatever the style or a style sheet drew, and by the invalid state of its
// accessible interface (see DateLineEditAccessible.cpp).
class DateLineEdit : public QLineEdit {
    Q_OBJECT

public:
    explicit DateLineEdit(QWidget* parent);

    bool IsMarked() const { return marked_; }
    void SetMarked(bool marked);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool marked_ = false;
};

// Makes Qt's accessibility give every DateLineEdit the interface that carries its mark; once.
void InstallDateLineEditAccessible();

}  // namespace kalendo::widgets
