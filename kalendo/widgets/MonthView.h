#pragma once

#include <QCalendarWidget>
#include <QColor>
#include <QMap>
#include <QTextCharFormat>
#include <QWidget>
#include <array>
#include <optional>

#include "kalendo/MonthModel.h"
#include "kalendo/WidgetsExport.h"

namespace kalendo::widgets {

// A month as one painted widget: the day names, 42 day cells in six rows and, when shown, the
// week numbers, drawn from a MonthModel. It marks every selected day (a run of them on a colour
// of its own), rings the selected day, and takes the focus as one tab stop with a focus ring on
// the model's focused day (after a page step the same day of the shown month, which need not be
// selected). Keys, clicks and the wheel become signals; the view never moves the
// selection itself: its owner makes the move on its MonthModel and answers with setMonth.
//
// It paints with its own palette (a style sheet's colours arrive through it), names days and
// months in its own locale(), says every text through tr() and mirrors under a right-to-left
// layout (the first column on the right, the week column right of the days, Left and Right
// swapped). To a screen reader it is a list of named days (MonthViewAccessible).
class KALENDO_WIDGETS_EXPORT MonthView : public QWidget {
    Q_OBJECT
    Q_PROPERTY(bool weekNumbersVisible READ weekNumbersVisible WRITE setWeekNumbersVisible)
    Q_PROPERTY(bool gridVisible READ isGridVisible WRITE setGridVisible)
    Q_PROPERTY(QCalendarWidget::HorizontalHeaderFormat horizontalHeaderFormat READ horizontalHeaderFormat WRITE
                   setHorizontalHeaderFormat)

public:
    // Where the parts stand, in pixels inside the view, and how their texts sit in them.
    struct Places {
        std::array<QRect, MonthModel::kCells> cells;  // neighbours may share their border line
        std::array<QRect, 7> days;                    // the day names, by column
        std::array<QRect, MonthModel::kRows> weeks;   // the week numbers, by row
        QRect weekHeader;                             // above the week numbers
        Qt::Alignment cellText = Qt::AlignCenter;
        Qt::Alignment weekHeaderText = Qt::AlignHCenter | Qt::AlignTop;
        int textMargin = 6;      // between a cell's border and its number
        bool weekYears = true;   // a week of another week-year shows that year under its number
    };

    // The colours of the parts. By default from the palette: cells on Base, their numbers in
    // Text, days of other months in PlaceholderText, days outside the range in the disabled
    // Text, day names and week numbers in WindowText on Window, the grid in Mid, the selection
    // ring in Highlight, the days of a run of more than one selected day on a mix of Base and
    // Highlight; with a working calendar, the numbers of weekend days and holidays in a mix of
    // Text and Highlight, holidays on a faint mix of Base and Highlight. Each is drawn with the
    // contrast it needs against what it stands on.
    struct Colors {
        QColor background, header, cell, selectedCell, text, otherMonth, outOfRange, grid, selection, run, offDay,
            holiday;
    };

    explicit MonthView(QWidget* parent = nullptr);
    ~MonthView() override;

    // What to draw; repaints what changed (a step inside the month: the two cells it concerns)
    // and tells screen readers. Empty until the first setMonth.
    void setMonth(const MonthModel& month);
    const std::optional<MonthModel>& month() const { return month_; }

    void setWeekNumbersVisible(bool visible);
    bool weekNumbersVisible() const { return weekNumbersVisible_; }
    void setGridVisible(bool visible);
    bool isGridVisible() const { return gridVisible_; }
    // The day names: single letters, short (the default) or long names, or none.
    void setHorizontalHeaderFormat(QCalendarWidget::HorizontalHeaderFormat format);
    QCalendarWidget::HorizontalHeaderFormat horizontalHeaderFormat() const { return headerFormat_; }

    // Per-day formats, as QCalendarWidget's: a date's format is merged over its weekday's.
    // Foreground, background, bold, italic and underline are drawn.
    void setDateTextFormat(QDate date, const QTextCharFormat& format);  // an invalid date clears all
    QTextCharFormat dateTextFormat(QDate date) const { return dateFormats_.value(date); }
    QMap<QDate, QTextCharFormat> dateTextFormat() const { return dateFormats_; }
    void setWeekdayTextFormat(Qt::DayOfWeek day, const QTextCharFormat& format);
    QTextCharFormat weekdayTextFormat(Qt::DayOfWeek day) const { return weekdayFormats_.value(day); }

    // The one layout: the places given (the picker's), else shared out of the view's size.
    void setPlaces(const std::optional<Places>& places);
    Places places() const;
    // Whether the columns run from the right: a right-to-left layout of the shared-out places.
    bool isMirrored() const;
    QRect cellRect(int cell) const { return places().cells.at(static_cast<size_t>(cell)); }
    QRect dayRect(int column) const { return places().days.at(static_cast<size_t>(column)); }
    QRect weekRect(int row) const { return places().weeks.at(static_cast<size_t>(row)); }
    QRect weekHeaderRect() const { return places().weekHeader; }
    // The cell at a point, if any; the week row at a point of the week column, if any.
    std::optional<int> cellAt(QPoint point) const;
    std::optional<int> weekAt(QPoint point) const;

    // What the parts show: a day's number in the locale's digits (empty where the cell holds no
    // date), a column's day name, a row's week number and the week column's header.
    virtual QString cellText(int cell) const;
    virtual QString dayText(int column) const;
    virtual QString weekText(int row) const;
    virtual QString weekHeaderText() const;
    // A row's week-year where it is not the shown year (a first week that began in December, a
    // last week that ends in January), else empty.
    QString weekYearText(int row) const;
    virtual Colors colors() const;

    // What a screen reader is told: the table's name ("March 2003"), a cell's ("Saturday,
    // 15 March 2003, week 10"; "Monday, 30 December 2024, week 1 of 2025"; "Thursday,
    // 25 December 2025, Christmas Day, week 52" with the working calendar's holiday), a column header's
    // (the weekday's long name), a row header's ("Week 10", "Week 53 of 2020"), the week
    // column's header ("Week") and a cell's description ("Today").
    QString accessibleTableName() const;
    QString accessibleCellName(int cell) const;
    QString accessibleColumnName(int column) const;
    QString accessibleRowName(int row) const;
    QString accessibleWeekHeaderName() const;
    QString accessibleCellDescription(int cell) const;
    // A name as it is spoken, as the locale writes it; a view whose numbers keep one kind of
    // digits whatever the locale (the picker's Latin ones) turns them here.
    virtual QString spoken(QString name) const { return name; }
    // Whether a screen reader is told of a table (role Table, cells Cell) rather than a list of
    // days (role List, items ListItem); the table and cell interfaces are there either way. A
    // list by default: Orca reads all seven days of a table's row on every move to another row,
    // and says nothing of a table cell's name change.
    virtual bool accessibleAsTable() const { return false; }
    // A cell's tooltip: the name of its holiday, if any.
    QString cellToolTip(int cell) const;

    QSize minimumSizeHint() const override;
    QSize sizeHint() const override;

signals:
    void cellClicked(int cell, Qt::KeyboardModifiers modifiers);  // press and release on one cell
    void cellDoubleClicked(int cell);                              // after its cellClicked
    void weekClicked(int row);                                     // a click on a week number
    // A key or the wheel asks for a move; Shift comes along for range extension.
    void moveRequested(kalendo::GridMove move, Qt::KeyboardModifiers modifiers);
    void activateRequested();  // Enter or Space, or a screen reader's activate, on the focused day

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void paintCell(QPainter& painter, const Places& places, const Colors& colors, int cell) const;
    Places sharedOutPlaces() const;
    int weekColumnWidth() const;
    int headerHeight() const;
    QFont weekYearFont() const;
    QTextCharFormat cellFormat(int cell) const;
    // Tells assistive technology of the focused day: which cell it is (and that it is selected,
    // when it is), its name where the month changed under it, and the focus when the view has it.
    void announce(bool monthChanged);

    std::optional<MonthModel> month_;
    std::optional<Places> places_;
    bool weekNumbersVisible_ = false;
    bool gridVisible_ = true;
    QCalendarWidget::HorizontalHeaderFormat headerFormat_ = QCalendarWidget::ShortDayNames;
    QMap<QDate, QTextCharFormat> dateFormats_;
    QMap<int, QTextCharFormat> weekdayFormats_;
    std::optional<int> pressed_;
    bool secondClick_ = false;
    int wheelAngle_ = 0;  // eighths of a degree not yet turned into month steps
};

}  // namespace kalendo::widgets
