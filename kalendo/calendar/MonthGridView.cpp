#include "kalendo/calendar/MonthGridView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QWheelEvent>
#include <algorithm>
#include <chrono>

#include "kalendo/calendar/Contrast.h"
#include "kalendo/calendar/MonthGridAccessible.h"
#include "kalendo/calendar/PickerTexts.h"
#include "kalendo/platform/forms/Colors.h"
#include "kalendo/platform/forms/Twips.h"

namespace kalendo::picker {

namespace {

using forms::TwipsToPixels;

// The layout in twips, inside the grid: day names, cells 615 wide on a 600 pitch (and 495 high
// on 480) so that the borders of neighbouring cells fall on one line, and the week column.
constexpr double kWeekTops[MonthModel::kRows] = {390, 870, 1335, 1815, 2280, 2760};
// Room between a cell's border and its caption, in pixels.
constexpr int kCellMargin = 2;
// One step of a mouse wheel, in eighths of a degree.
constexpr int kWheelStep = 120;

}  // namespace

MonthGridView::MonthGridView(QWidget* container)
    : QWidget(container), Control(*this, QPalette::Window, QPalette::WindowText, forms::WindowBackground,
                                  forms::WindowText) {
    // Reached by Tab alone: a click on a day leaves the focus where it was, so Enter after a
    // click is still the window's Enter.
    setFocusPolicy(Qt::TabFocus);
    InstallAccessibility();
}

void MonthGridView::SetMonth(const MonthModel& month) {
    const bool selectionChanged = !month_ || month_->Selected() != month.Selected();
    const bool monthChanged = !month_ || month_->Shown() != month.Shown();
    // A step inside the month repaints the two days it concerns, not the whole grid.
    const bool sameCells = !monthChanged && month_->GridFirstDay() == month.GridFirstDay() &&
                           month_->Rule() == month.Rule() && month_->Today() == month.Today();
    const int before = month_ ? month_->SelectedCell() : 0;
    month_ = month;
    if (sameCells) {
        update(CellRect(before));
        update(CellRect(month_->SelectedCell()));
    } else {
        update();
    }
    if (selectionChanged) AnnounceMonthChange(*this, monthChanged);
}

void MonthGridView::SetWeekNumbersVisible(bool visible) {
    if (weekNumbersVisible_ == visible) return;
    weekNumbersVisible_ = visible;
    updateGeometry();
    update();
}

std::string MonthGridView::CellCaption(int cell) const {
    if (!month_ || !month_->HasDate(cell)) return {};
    return std::to_string(static_cast<unsigned>(std::chrono::year_month_day{month_->CellDay(cell)}.day()));
}

uint32_t MonthGridView::CellBackColor(int cell) const {
    const bool selected = month_ && month_->HasDate(cell) && cell == month_->SelectedCell();
    return selected ? forms::WindowBackground : forms::ButtonFace;
}

uint32_t MonthGridView::CellForeColor(int cell) const {
    return month_ && month_->InMonth(cell) ? forms::Black : forms::Red;
}

std::string MonthGridView::DayCaption(int column) const {
    if (!month_) return {};
    return picker::DayCaption(month_->ColumnWeekday(column));
}

std::string MonthGridView::WeekCaption(int row) const {
    if (!month_) return {};
    return std::to_string(month_->RowWeek(row).week);
}

std::string MonthGridView::WeekYearCaption(int row) const {
    if (!month_) return {};
    const int weekYear = month_->RowWeek(row).weekYear;
    return weekYear == static_cast<int>(month_->Shown().year()) ? std::string() : std::to_string(weekYear);
}

void MonthGridView::SetFillsArea(bool fills) {
    fills_ = fills;
    updateGeometry();
    update();
}

QFont MonthGridView::WeekYearFont() const {
    QFont small = font();
    if (small.pointSizeF() > 0) {
        small.setPointSizeF(small.pointSizeF() * 0.8);
    } else {
        small.setPixelSize(std::max(1, small.pixelSize() * 4 / 5));
    }
    return small;
}

int MonthGridView::WeekColumnWidth() const {
    if (!weekNumbersVisible_) return 0;
    return std::max(fontMetrics().horizontalAdvance(QStringLiteral("Wk 53")),
                    QFontMetrics(WeekYearFont()).horizontalAdvance(QStringLiteral("0000")) + 2 * kCellMargin);
}

QSize MonthGridView::minimumSizeHint() const {
    if (!fills_) return QWidget::minimumSizeHint();
    const int lineHeight = fontMetrics().height();
    const int rowHeight = weekNumbersVisible_ ? kCellMargin + lineHeight + QFontMetrics(WeekYearFont()).height()
                                              : lineHeight * 3 / 2;
    return {fontMetrics().horizontalAdvance(QStringLiteral("Wk 53 ")) * 8, HeaderHeight() + MonthModel::kRows * rowHeight + 1};
}

int MonthGridView::HeaderHeight() const { return fontMetrics().height() + 6; }

// Cells overlap their neighbours by one pixel, so that neighbouring borders fall on one line.
QRect MonthGridView::CellRect(int cell) const {
    if (!fills_) return TwipsToPixels(420 + 600 * (cell % 7), 240 + 480 * (cell / 7), 615, 495);
    const int left = WeekColumnWidth(), top = HeaderHeight();
    const int width = (this->width() - left - 1) / 7, height = (this->height() - top - 1) / MonthModel::kRows;
    return QRect(left + width * (cell % 7), top + height * (cell / 7), width + 1, height + 1);
}

QRect MonthGridView::DayRect(int column) const {
    if (!fills_) return TwipsToPixels(420 + 600 * column, 0, 615, 255);
    const QRect cell = CellRect(column);
    return QRect(cell.left(), 0, cell.width(), HeaderHeight());
}

QRect MonthGridView::WeekRect(int row) const {
    if (!fills_) return TwipsToPixels(135, kWeekTops[row], 255, 225);
    const QRect cell = CellRect(row * 7);
    return QRect(0, cell.top() + kCellMargin, WeekColumnWidth(), cell.height() - kCellMargin);
}

// On the line of the day names.
QRect MonthGridView::WeekHeaderRect() const {
    if (!fills_) return TwipsToPixels(75, 0, 375, 255);
    return QRect(0, 0, WeekColumnWidth(), HeaderHeight());
}

std::optional<int> MonthGridView::CellAt(QPoint point) const {
    for (int cell = 0; cell < MonthModel::kCells; ++cell) {
        // Neighbouring cells share their border line: it belongs to the cell on its right or below.
        if (CellRect(cell).adjusted(0, 0, -1, -1).contains(point)) return cell;
    }
    return std::nullopt;
}

void MonthGridView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    // The grid paints its whole area, so that a style sheet's background behind it cannot take
    // the contrast from the day names.
    const QColor background = forms::ToQColor(forms::WindowBackground);
    painter.fillRect(rect(), background);
    painter.setPen(Readable(forms::ToQColor(forms::WindowText), background, kDrawnTextContrast));
    for (int column = 0; column < 7; ++column) {
        painter.drawText(DayRect(column), Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(DayCaption(column)));
    }
    if (weekNumbersVisible_) {
        painter.drawText(WeekHeaderRect(), (fills_ ? Qt::AlignHCenter : Qt::AlignLeft) | Qt::AlignTop,
                         QString::fromLatin1(kWeekHeader));
        const QFont yearFont = WeekYearFont();
        const int yearHeight = QFontMetrics(yearFont).height();
        for (int row = 0; row < MonthModel::kRows; ++row) {
            QRect place = WeekRect(row);
            const std::string weekYear = fills_ ? WeekYearCaption(row) : std::string();
            // Filling its area, the number (with its week-year) sits level with the centred days.
            if (fills_) {
                const int block = fontMetrics().height() + (weekYear.empty() ? 0 : yearHeight);
                place.setTop(place.top() + std::max(0, (place.height() - kCellMargin - block) / 2));
            }
            painter.drawText(place, Qt::AlignHCenter | Qt::AlignTop, QString::fromStdString(WeekCaption(row)));
            if (weekYear.empty()) continue;
            painter.setFont(yearFont);
            painter.drawText(place.adjusted(0, fontMetrics().height(), 0, 0), Qt::AlignHCenter | Qt::AlignTop,
                             QString::fromStdString(weekYear));
            painter.setFont(font());
        }
    }
    for (int cell = 0; cell < MonthModel::kCells; ++cell) PaintCell(painter, cell);
}

void MonthGridView::PaintCell(QPainter& painter, int cell) const {
    const QRect area = CellRect(cell);
    const QColor back = forms::ToQColor(CellBackColor(cell));
    painter.fillRect(area, back);
    painter.setPen(forms::ToQColor(forms::WindowFrame));
    painter.drawRect(area.adjusted(0, 0, -1, -1));
    if (!month_ || !month_->HasDate(cell)) return;

    // The colours the cells are given keep their contrast: where the palette would not allow it
    // (a dark one), they are drawn lighter or darker until it does.
    QFont font = painter.font();
    const bool today = month_->IsToday(cell);
    font.setBold(today);
    font.setUnderline(today);
    painter.setFont(font);
    // Days outside a narrower range are shown, greyed, and cannot be chosen.
    const QColor fore = month_->Selectable(cell) ? forms::ToQColor(CellForeColor(cell))
                                                 : palette().color(QPalette::Disabled, QPalette::Text);
    painter.setPen(Readable(fore, back, month_->Selectable(cell) ? kDrawnTextContrast : kMarkContrast));
    const QRect text = area.adjusted(kCellMargin, kCellMargin, -kCellMargin, -kCellMargin);
    painter.drawText(text, fills_ ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignTop,
                     QString::fromStdString(CellCaption(cell)));
    painter.setFont(this->font());

    if (cell != month_->SelectedCell()) return;
    // The selection: a ring two pixels wide inside the border, in the highlight colour made to
    // stand out from the other cells. The focus: a second, thin ring inside it.
    const QColor others = forms::ToQColor(forms::ButtonFace);
    QPen ring(Readable(palette().color(QPalette::Highlight), others, kMarkContrast), 2);
    ring.setJoinStyle(Qt::MiterJoin);
    painter.setPen(ring);
    painter.drawRect(QRectF(area).adjusted(2, 2, -2, -2));
    if (hasFocus()) {
        painter.setPen(QPen(Readable(forms::ToQColor(forms::WindowText), back, kMarkContrast), 1, Qt::DotLine));
        painter.drawRect(area.adjusted(4, 4, -5, -5));
    }
}

void MonthGridView::keyPressEvent(QKeyEvent* event) {
    const bool shift = (event->modifiers() & Qt::ShiftModifier) != 0;
    std::optional<GridMove> move;
    switch (event->key()) {
        case Qt::Key_Left: move = GridMove::PreviousDay; break;
        case Qt::Key_Right: move = GridMove::NextDay; break;
        case Qt::Key_Up: move = GridMove::PreviousWeek; break;
        case Qt::Key_Down: move = GridMove::NextWeek; break;
        case Qt::Key_PageUp: move = shift ? GridMove::PreviousYear : GridMove::PreviousMonth; break;
        case Qt::Key_PageDown: move = shift ? GridMove::NextYear : GridMove::NextMonth; break;
        case Qt::Key_Home: move = GridMove::WeekStart; break;
        case Qt::Key_End: move = GridMove::WeekEnd; break;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            event->accept();
            Confirm.Raise();
            return;
        default:
            // Escape, Tab and the rest are the window's.
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
    MoveKey.Raise(*move);
}

void MonthGridView::wheelEvent(QWheelEvent* event) {
    event->accept();
    wheelAngle_ += event->angleDelta().y();
    // Turning away from the pointer shows later months, as in a list.
    while (wheelAngle_ >= kWheelStep) {
        wheelAngle_ -= kWheelStep;
        MoveKey.Raise(GridMove::PreviousMonth);
    }
    while (wheelAngle_ <= -kWheelStep) {
        wheelAngle_ += kWheelStep;
        MoveKey.Raise(GridMove::NextMonth);
    }
}

void MonthGridView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    pressed_ = CellAt(event->position().toPoint());
    secondClick_ = false;
}

void MonthGridView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const std::optional<int> cell = CellAt(event->position().toPoint());
    const bool click = pressed_ && cell == pressed_ && !secondClick_;
    pressed_.reset();
    secondClick_ = false;
    if (click) Click.Raise(static_cast<int16_t>(*cell));
}

void MonthGridView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const std::optional<int> cell = CellAt(event->position().toPoint());
    if (!cell) return;
    // The release that ends a double click is not a click of its own.
    secondClick_ = true;
    DblClick.Raise(static_cast<int16_t>(*cell));
}

void MonthGridView::mouseMoveEvent(QMouseEvent* event) { RaiseMouseMove(*event); }

void MonthGridView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // The focus is on the selected day, not on the grid as a whole.
    AnnounceMonthChange(*this, false);
}

void MonthGridView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

}  // namespace kalendo::picker
