#pragma once

#include <QColor>
#include <QWidget>

#include "kalendo/calendar/Pictures.h"
#include "kalendo/platform/forms/CommandButton.h"

namespace kalendo::picker {

// A graphical button whose picture is the picker's arrow triangle, drawn in the palette's
// button-text colour so that it stands out from the button in every colour scheme and style
// sheet, and pointing the way the button moves: `back` (previous) points left, or right in a
// right-to-left layout where earlier months and years lie to the right. The picture is drawn
// again whenever the palette, the style or the layout direction changes.
class ArrowButton : public forms::CommandButton {
public:
    enum class Way { Back, On };

    ArrowButton(QWidget* container, Way way);

    // Where the triangle points now.
    ArrowDirection Direction() const;
    // The colour it is drawn in now.
    QColor ArrowColor() const;

protected:
    void changeEvent(QEvent* event) override;

private:
    void DrawPicture();

    Way way_;
};

}  // namespace kalendo::picker
