#include "kalendo/widgets/MonthView.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QToolTip>
#include <QWheelEvent>
#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

#include "kalendo/widgets/Contrast.h"
#include "kalendo/widgets/MonthViewAccessible.h"
#include "kalendo/widgets/QtDates.h"

namespace kalendo::widgets {

namespace {

// Room between a week number and the edges of its row, in pixels.
constexpr int kWeekMargin = 2;
// One step of a mouse wheel, in eighths of a degree.
constexpr int kWheelStep = 120;

// Qt numbers weekdays 1 Monday ... 7 Sunday.
Qt::DayOfWeek ToQtDay(std::chrono::weekday day) { return static_cast<Qt::DayOfWeek>(day.iso_encoding()); }

// A colour that may be translucent (a placeholder text), as it shows over `background`.
QColor Over(const QColor& color, const QColor& background) {
    const double a = color.alphaF();
    const auto mix = [&](double top, double bottom) { return static_cast<float>(top * a + bottom * (1 - a)); };
    return QColor::fromRgbF(mix(color.redF(), background.redF()), mix(color.greenF(), background.greenF()),
                            mix(color.blueF(), background.blueF()));
}

// What a cell shows of the selection and the focus: selected, part of a run of days, the
// selected day itself, the focused day.
std::array<bool, 4> Marks(const MonthModel& month, int cell) {
    return {month.IsSelected(cell), month.SelectionFirst() != month.SelectionLast(), cell == month.SelectedCell(),
            cell == month.FocusedCell()};
}

}  // namespace

MonthView::MonthView(QWidget* parent) : QWidget(parent) {
    setFocusPolicy(Qt::StrongFocus);
    // Style sheets reach the cells: their background and colour are the palette's Base and Text.
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setAttribute(Qt::WA_OpaquePaintEvent);
    MonthViewAccessible::Install();
}

MonthView::~MonthView() = default;

void MonthView::setMonth(const MonthModel& month) {
    const bool selectionChanged = !month_ || month_->Selected() != month.Selected() ||
                                  month_->Anchor() != month.Anchor() || month_->Focused() != month.Focused();
    const bool monthChanged = !month_ || month_->Shown() != month.Shown();
    // A step inside the month repaints the days whose marks it changes, not the whole grid.
    const bool sameCells = !monthChanged && month_->GridFirstDay() == month.GridFirstDay() &&
                           month_->WorkingCalendar() == month.WorkingCalendar() &&
                           month_->Rule() == month.Rule() && month_->Today() == month.Today() &&
                           month_->RangeFirst() == month.RangeFirst() && month_->RangeLast() == month.RangeLast();
    std::optional<MonthModel> before = std::exchange(month_, month);
    if (sameCells) {
        for (int cell = 0; cell < MonthModel::kCells; ++cell) {
            if (Marks(*before, cell) != Marks(*month_, cell)) update(cellRect(cell));
        }
    } else {
        update();
    }
    if (selectionChanged || monthChanged) announce(monthChanged);
}

void MonthView::setWeekNumbersVisible(bool visible) {
    if (weekNumbersVisible_ == visible) return;
    weekNumbersVisible_ = visible;
    updateGeometry();
    update();
}

void MonthView::setGridVisible(bool visible) {
    gridVisible_ = visible;
    update();
}

void MonthView::setHorizontalHeaderFormat(QCalendarWidget::HorizontalHeaderFormat format) {
    headerFormat_ = format;
    updateGeometry();
    update();
}

void MonthView::setDateTextFormat(QDate date, const QTextCharFormat& format) {
    if (!date.isValid()) {
        dateFormats_.clear();
    } else if (format.isEmpty()) {
        dateFormats_.remove(date);
    } else {
        dateFormats_.insert(date, format);
    }
    update();
}

void MonthView::setWeekdayTextFormat(Qt::DayOfWeek day, const QTextCharFormat& format) {
    weekdayFormats_.insert(day, format);
    update();
}

void MonthView::setPlaces(const std::optional<Places>& places) {
    places_ = places;
    updateGeometry();
    update();
}

bool MonthView::isMirrored() const { return layoutDirection() == Qt::RightToLeft; }

// Given places are left to right; right to left they are mirrored inside the view, as the shared-out
// ones are, so that the days run from the right and the week column stands on the right.
MonthView::Places MonthView::places() const {
    if (!places_) return sharedOutPlaces();
    if (!isMirrored()) return *places_;
    Places mirrored = *places_;
    const auto mirror = [this](QRect& r) { r = QStyle::visualRect(Qt::RightToLeft, rect(), r); };
    for (QRect& r : mirrored.cells) mirror(r);
    for (QRect& r : mirrored.days) mirror(r);
    for (QRect& r : mirrored.weeks) mirror(r);
    mirror(mirrored.weekHeader);
    return mirrored;
}

QFont MonthView::weekYearFont() const {
    QFont small = font();
    if (small.pointSizeF() > 0) {
        small.setPointSizeF(small.pointSizeF() * 0.8);
    } else {
        small.setPixelSize(std::max(1, small.pixelSize() * 4 / 5));
    }
    return small;
}

int MonthView::weekColumnWidth() const {
    if (!weekNumbersVisible_) return 0;
    const QFontMetrics metrics = fontMetrics();
    return std::max({metrics.horizontalAdvance(weekHeaderText()), metrics.horizontalAdvance(QStringLiteral("53")),
                     QFontMetrics(weekYearFont()).horizontalAdvance(QStringLiteral("0000"))}) +
           4 * kWeekMargin;
}

int MonthView::headerHeight() const {
    return headerFormat_ == QCalendarWidget::NoHorizontalHeader ? 0 : fontMetrics().height() + 6;
}

// The view's size shared out: the week column, then seven equal columns; the day names' line,
// then six equal rows. Cells overlap their neighbours by one pixel, so that neighbouring borders
// fall on one line. Right to left, everything is mirrored inside the view.
MonthView::Places MonthView::sharedOutPlaces() const {
    Places places;
    const int left = weekColumnWidth(), top = headerHeight();
    const int width = std::max(1, (this->width() - left - 1) / 7);
    const int height = std::max(1, (this->height() - top - 1) / MonthModel::kRows);
    const auto visual = [this](QRect r) { return QStyle::visualRect(layoutDirection(), rect(), r); };
    for (int cell = 0; cell < MonthModel::kCells; ++cell) {
        places.cells[static_cast<size_t>(cell)] =
            visual(QRect(left + width * (cell % 7), top + height * (cell / 7), width + 1, height + 1));
    }
    for (int column = 0; column < 7; ++column) {
        places.days[static_cast<size_t>(column)] = visual(QRect(left + width * column, 0, width + 1, top));
    }
    for (int row = 0; row < MonthModel::kRows; ++row) {
        places.weeks[static_cast<size_t>(row)] =
            visual(QRect(0, top + height * row + kWeekMargin, left, height + 1 - kWeekMargin));
    }
    places.weekHeader = visual(QRect(0, 0, left, top));
    return places;
}

QSize MonthView::minimumSizeHint() const {
    if (places_) return QWidget::minimumSizeHint();
    const QFontMetrics metrics = fontMetrics();
    const Places shape;  // the margins of the shared-out places
    // A number inside the focus ring, and with the week numbers room for a week-year under them.
    int rowHeight = metrics.height() + 2 * shape.textMargin;
    if (weekNumbersVisible_) {
        rowHeight = std::max(rowHeight, 2 * kWeekMargin + metrics.height() + QFontMetrics(weekYearFont()).height());
    }
    int cellWidth = metrics.horizontalAdvance(locale().toString(28)) + 2 * shape.textMargin;
    for (int column = 0; column < 7; ++column) cellWidth = std::max(cellWidth, metrics.horizontalAdvance(dayText(column)) + 4);
    return {weekColumnWidth() + 7 * cellWidth + 1, headerHeight() + MonthModel::kRows * rowHeight + 1};
}

QSize MonthView::sizeHint() const { return minimumSizeHint(); }

std::optional<int> MonthView::cellAt(QPoint point) const {
    const Places where = places();
    for (int cell = 0; cell < MonthModel::kCells; ++cell) {
        // Neighbouring cells share their border line: it belongs to the cell on its right or below.
        if (where.cells[static_cast<size_t>(cell)].adjusted(0, 0, -1, -1).contains(point)) return cell;
    }
    return std::nullopt;
}

std::optional<int> MonthView::weekAt(QPoint point) const {
    if (!weekNumbersVisible_) return std::nullopt;
    const Places where = places();
    for (int row = 0; row < MonthModel::kRows; ++row) {
        if (where.weeks[static_cast<size_t>(row)].contains(point)) return row;
    }
    return std::nullopt;
}

QString MonthView::cellText(int cell) const {
    if (!month_ || !month_->HasDate(cell)) return {};
    return locale().toString(static_cast<int>(static_cast<unsigned>(std::chrono::year_month_day{month_->CellDay(cell)}.day())));
}

QString MonthView::dayText(int column) const {
    if (!month_) return {};
    const Qt::DayOfWeek day = ToQtDay(month_->ColumnWeekday(column));
    switch (headerFormat_) {
        case QCalendarWidget::SingleLetterDayNames: return locale().dayName(day, QLocale::NarrowFormat);
        case QCalendarWidget::LongDayNames: return locale().dayName(day, QLocale::LongFormat);
        case QCalendarWidget::NoHorizontalHeader: return {};
        case QCalendarWidget::ShortDayNames: break;
    }
    return locale().dayName(day, QLocale::ShortFormat);
}

QString MonthView::weekText(int row) const {
    if (!month_) return {};
    return locale().toString(month_->RowWeek(row).week);
}

QString MonthView::weekHeaderText() const { return tr("Wk", "the header of the week-number column"); }

MonthView::Colors MonthView::colors() const {
    const QPalette& p = palette();
    const QColor cell = p.color(QPalette::Base);
    return {.background = p.color(QPalette::Window),
            .header = p.color(QPalette::WindowText),
            .cell = cell,
            .selectedCell = cell,
            .text = p.color(QPalette::Text),
            .otherMonth = Over(p.color(QPalette::PlaceholderText), cell),
            .outOfRange = Over(p.color(QPalette::Disabled, QPalette::Text), cell),
            .grid = p.color(QPalette::Mid),
            .selection = p.color(QPalette::Highlight),
            .run = Mix(cell, p.color(QPalette::Highlight), 0.4),
            .offDay = Mix(p.color(QPalette::Text), p.color(QPalette::Highlight), 0.5),
            .holiday = Mix(cell, p.color(QPalette::Highlight), 0.15)};
}

QTextCharFormat MonthView::cellFormat(int cell) const {
    QTextCharFormat format = weekdayFormats_.value(ToQtDay(std::chrono::weekday{month_->CellDay(cell)}));
    format.merge(dateFormats_.value(ToQDate(month_->CellDay(cell))));
    return format;
}

void MonthView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const Places where = places();
    const Colors colors = this->colors();
    // The view paints its whole area, so that a style sheet's background behind it cannot take
    // the contrast from the day names.
    painter.fillRect(rect(), colors.background);
    painter.setPen(Readable(colors.header, colors.background, kDrawnTextContrast));
    if (headerFormat_ != QCalendarWidget::NoHorizontalHeader) {
        for (int column = 0; column < 7; ++column) {
            painter.drawText(where.days[static_cast<size_t>(column)], Qt::AlignHCenter | Qt::AlignTop, dayText(column));
        }
    }
    if (weekNumbersVisible_) {
        painter.drawText(where.weekHeader, where.weekHeaderText, weekHeaderText());
        const QFont yearFont = weekYearFont();
        const int yearHeight = QFontMetrics(yearFont).height();
        for (int row = 0; row < MonthModel::kRows; ++row) {
            QRect place = where.weeks[static_cast<size_t>(row)];
            const QString weekYear = where.weekYears ? weekYearText(row) : QString();
            // With room for week-years, the number (with its week-year) sits level with the centred days.
            if (where.weekYears) {
                const int block = fontMetrics().height() + (weekYear.isEmpty() ? 0 : yearHeight);
                place.setTop(place.top() + std::max(0, (place.height() - kWeekMargin - block) / 2));
            }
            painter.drawText(place, Qt::AlignHCenter | Qt::AlignTop, weekText(row));
            if (weekYear.isEmpty()) continue;
            painter.setFont(yearFont);
            painter.drawText(place.adjusted(0, fontMetrics().height(), 0, 0), Qt::AlignHCenter | Qt::AlignTop, weekYear);
            painter.setFont(font());
        }
    }
    for (int cell = 0; cell < MonthModel::kCells; ++cell) paintCell(painter, where, colors, cell);
}

void MonthView::paintCell(QPainter& painter, const Places& where, const Colors& colors, int cell) const {
    const QRect area = where.cells[static_cast<size_t>(cell)];
    const bool dated = month_ && month_->HasDate(cell);
    const bool selected = dated && month_->IsSelected(cell);
    // The days of a run share its colour, which stands out from the days' own backgrounds.
    const bool run = selected && month_->SelectionFirst() != month_->SelectionLast();
    const QTextCharFormat format = dated ? cellFormat(cell) : QTextCharFormat();
    const bool holiday = dated && !month_->HolidayName(cell).empty();
    QColor back = selected ? colors.selectedCell : holiday ? colors.holiday : colors.cell;
    if (format.hasProperty(QTextFormat::BackgroundBrush)) back = format.background().color();
    if (run) back = colors.run;
    painter.fillRect(area, back);
    if (gridVisible_) {
        painter.setPen(colors.grid);
        painter.drawRect(area.adjusted(0, 0, -1, -1));
    }
    if (!dated) return;

    // The colours the cells are given keep their contrast: where the palette would not allow it
    // (a dark one), they are drawn lighter or darker until it does.
    QFont font = painter.font();
    const bool today = month_->IsToday(cell);
    font.setBold(today || (format.hasProperty(QTextFormat::FontWeight) && format.fontWeight() >= QFont::Bold));
    font.setUnderline(today || format.fontUnderline());
    font.setItalic(format.fontItalic());
    painter.setFont(font);
    // Days outside a narrower range are shown, greyed, and cannot be chosen.
    const bool selectable = month_->Selectable(cell);
    const bool working = month_->IsBusinessDay(month_->CellDay(cell));
    QColor fore = !month_->InMonth(cell) ? colors.otherMonth : working ? colors.text : colors.offDay;
    if (selectable && format.hasProperty(QTextFormat::ForegroundBrush)) fore = format.foreground().color();
    if (!selectable) fore = colors.outOfRange;
    painter.setPen(Readable(fore, back, selectable ? kDrawnTextContrast : kMarkContrast));
    const int margin = where.textMargin;
    painter.drawText(area.adjusted(margin, margin, -margin, -margin), where.cellText, cellText(cell));
    painter.setFont(this->font());

    // The selected day (the end of a run that moves): a ring two pixels wide inside the border,
    // in the highlight colour made to stand out from the other cells. The focused day, where the
    // keys start (after a page step another day than the selected one): a thin ring inside.
    if (cell == month_->SelectedCell()) {
        QPen ring(Readable(colors.selection, colors.cell, kMarkContrast), 2);
        ring.setJoinStyle(Qt::MiterJoin);
        painter.setPen(ring);
        painter.drawRect(QRectF(area).adjusted(2, 2, -2, -2));
    }
    if (cell == month_->FocusedCell() && hasFocus()) {
        painter.setPen(QPen(Readable(colors.header, back, kMarkContrast), 1, Qt::DotLine));
        painter.drawRect(area.adjusted(4, 4, -5, -5));
    }
}

QString MonthView::cellToolTip(int cell) const {
    if (!month_ || !month_->HasDate(cell)) return {};
    return QString::fromStdString(month_->HolidayName(cell));
}

bool MonthView::event(QEvent* event) {
    if (event->type() != QEvent::ToolTip) return QWidget::event(event);
    const auto* help = static_cast<QHelpEvent*>(event);
    const std::optional<int> cell = cellAt(help->pos());
    const QString tip = cell ? cellToolTip(*cell) : QString();
    if (tip.isEmpty()) {
        QToolTip::hideText();
        event->ignore();
    } else {
        QToolTip::showText(help->globalPos(), tip, this, cellRect(*cell));
    }
    return true;
}

void MonthView::keyPressEvent(QKeyEvent* event) {
    const Qt::KeyboardModifiers modifiers = event->modifiers();
    const bool shift = (modifiers & Qt::ShiftModifier) != 0;
    // Mirrored, the day on the left is the next one.
    const bool mirrored = isMirrored();
    std::optional<GridMove> move;
    switch (event->key()) {
        case Qt::Key_Left: move = mirrored ? GridMove::NextDay : GridMove::PreviousDay; break;
        case Qt::Key_Right: move = mirrored ? GridMove::PreviousDay : GridMove::NextDay; break;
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
            emit activateRequested();
            return;
        default:
            // Escape, Tab and the rest are the owner's.
            QWidget::keyPressEvent(event);
            return;
    }
    event->accept();
    emit moveRequested(*move, modifiers);
}

void MonthView::wheelEvent(QWheelEvent* event) {
    event->accept();
    wheelAngle_ += event->angleDelta().y();
    // Turning away from the pointer shows later months, as in a list.
    while (wheelAngle_ >= kWheelStep) {
        wheelAngle_ -= kWheelStep;
        emit moveRequested(GridMove::PreviousMonth, event->modifiers());
    }
    while (wheelAngle_ <= -kWheelStep) {
        wheelAngle_ += kWheelStep;
        emit moveRequested(GridMove::NextMonth, event->modifiers());
    }
}

void MonthView::mousePressEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    pressed_ = cellAt(at);
    // A press on the week column is remembered as the cell index past the last one, by row.
    if (!pressed_) {
        if (const std::optional<int> row = weekAt(at)) pressed_ = MonthModel::kCells + *row;
    }
    secondClick_ = false;
}

void MonthView::mouseReleaseEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const QPoint at = event->position().toPoint();
    std::optional<int> target = cellAt(at);
    if (!target) {
        if (const std::optional<int> row = weekAt(at)) target = MonthModel::kCells + *row;
    }
    const bool click = pressed_ && target == pressed_ && !secondClick_;
    pressed_.reset();
    secondClick_ = false;
    if (!click) return;
    if (*target < MonthModel::kCells) {
        emit cellClicked(*target, event->modifiers());
    } else {
        emit weekClicked(*target - MonthModel::kCells);
    }
}

void MonthView::mouseDoubleClickEvent(QMouseEvent* event) {
    if (event->button() != Qt::LeftButton) return;
    const std::optional<int> cell = cellAt(event->position().toPoint());
    if (!cell) return;
    // The release that ends a double click is not a click of its own.
    secondClick_ = true;
    emit cellDoubleClicked(*cell);
}

void MonthView::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
    // The focus is on the selected day, not on the table as a whole. Qt tells of the table's
    // focus after this handler: the day's comes after it, so that it is the last word.
    QMetaObject::invokeMethod(
        this, [this] { if (hasFocus()) announce(false); }, Qt::QueuedConnection);
}

void MonthView::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void MonthView::changeEvent(QEvent* event) {
    QWidget::changeEvent(event);
    // Names, digits, fonts and the direction change the places and texts.
    switch (event->type()) {
        case QEvent::LocaleChange:
        case QEvent::LayoutDirectionChange:
        case QEvent::FontChange:
        case QEvent::StyleChange:
            updateGeometry();
            update();
            break;
        case QEvent::PaletteChange: update(); break;
        default: break;
    }
}

void MonthView::announce(bool monthChanged) { MonthViewAccessible::Announce(*this, monthChanged); }

}  // namespace kalendo::widgets
