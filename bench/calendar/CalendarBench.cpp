// Speed of the picker beside QCalendarWidget, in one run on the same platform:
//   Open:      from ShowCalendar being called (a new picker: design, load, grid fill, show) to
//              the end of its first paint; for QCalendarWidget from its construction to the
//              same point.
//   NextMonth: from one step to the next month (the picker's next-month button,
//              QCalendarWidget::showNextMonth) to the end of the grid's repaint.
//   KeyMove:   from a Right key on the picker's focused day grid to the end of its repaint.
// And CalendarWidget, the widget for layouts, opened and stepped a month beside QCalendarWidget.
// And DateEdit's popup, opened by F4 in its field, beside QDateEdit's calendar popup, opened by a
// press on its arrow (QDateEdit has no key for it), each to the end of the popup's first paint.
// Both reuse one field, opened once untimed and closed between openings, so that every timed
// opening is a repeat one, with its calendar made and polished: what a user meets on all but the
// first opening, and the same work on both sides (QDateEdit makes its calendar at the first).
// Times are wall-clock, taken inside the event loop. Run on an optimised build:
//   build/bench/calendar/calendar_bench   (offscreen unless QT_QPA_PLATFORM says otherwise)
#include <benchmark/benchmark.h>

#include <QCalendarWidget>
#include <QDateEdit>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTimer>
#include <chrono>
#include <functional>
#include <cstdio>
#include <map>
#include <string>

#include "kalendo/CalendarWidget.h"
#include "kalendo/DateEdit.h"
#include "kalendo/calendar/cfCalendar.h"
#include "kalendo/calendar/frmCalendar.h"
#include "kalendo/platform/environment/Environment.h"
#include "kalendo/platform/forms/Application.h"

namespace {

using Clock = std::chrono::steady_clock;

// Notes when a window has been painted: the end of the first event, handled straight from the
// event loop, during which its widgets received paint events. The widgets of a window are
// painted together, within one expose or update of the window.
class PaintWatch : public kalendo::forms::Application {
public:
    using kalendo::forms::Application::Application;

    bool notify(QObject* receiver, QEvent* event) override {
        const bool paint = event->type() == QEvent::Paint && receiver->isWidgetType() && watched_ &&
                           watched_(static_cast<QWidget*>(receiver)->window());
        ++depth_;
        const bool handled = kalendo::forms::Application::notify(receiver, event);
        --depth_;
        if (paint) {
            painting_ = true;
            lastPaintEnd_ = Clock::now();
        }
        if (painting_ && depth_ == 0 && !painted_) {
            painted_ = true;
            if (then_) then_();
        }
        return handled;
    }

    // Watches the windows `which` accepts; `then` runs once they have been painted.
    void Watch(std::function<bool(QWidget*)> which, std::function<void()> then = {}) {
        watched_ = std::move(which);
        then_ = std::move(then);
        painting_ = painted_ = false;
    }

    // Handles events until the watched window has been painted; the time its painting ended.
    Clock::time_point AwaitPaint() {
        while (!painted_) processEvents(QEventLoop::AllEvents);
        watched_ = {};
        return lastPaintEnd_;
    }

private:
    std::function<bool(QWidget*)> watched_;
    std::function<void()> then_;
    int depth_ = 0;
    bool painting_ = false;
    bool painted_ = false;
    Clock::time_point lastPaintEnd_;
};

std::function<bool(QWidget*)> Is(const QWidget* window) {
    return [window](QWidget* w) { return w == window; };
}

PaintWatch* g_app = nullptr;

double Seconds(Clock::time_point from, Clock::time_point to) { return std::chrono::duration<double>(to - from).count(); }

// A text box of another program, as ShowCalendar sees it.
class PlainText final : public kalendo::TextControl {
public:
    std::string Text() const override { return text_; }
    void SetText(const std::string& text) override { text_ = text; }

private:
    std::string text_ = "03/15/2003";
};

void BM_PickerOpen(benchmark::State& state) {
    PlainText box;
    for (auto _ : state) {
        // Once painted, the picker is hidden, which ends ShowCalendar.
        g_app->Watch([](QWidget* w) { return dynamic_cast<kalendo::frmCalendar*>(w) != nullptr; },
                     [] { QTimer::singleShot(0, [] { kalendo::SharedCalendar()->Hide(); }); });
        const Clock::time_point start = Clock::now();
        kalendo::cfCalendar::ShowCalendar(box, false, true, true, kalendo::DateValue{});
        state.SetIterationTime(Seconds(start, g_app->AwaitPaint()));
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

// Shows a window and waits for its first paint.
void ShowPainted(QWidget& window, const std::function<void()>& show) {
    g_app->Watch(Is(&window));
    show();
    g_app->AwaitPaint();
}

// Times each iteration's `step` until `window` has been repainted.
void TimeRepaints(benchmark::State& state, QWidget& window, const std::function<void()>& step) {
    for (auto _ : state) {
        g_app->Watch(Is(&window));
        const Clock::time_point start = Clock::now();
        step();
        state.SetIterationTime(Seconds(start, g_app->AwaitPaint()));
    }
}

// The picker shown on 15 March 2003 with the year free and week numbers, for steps in it.
void ShowPickerForSteps(kalendo::frmCalendar& picker) {
    picker.PassDate = "03/15/2003";
    picker.ShowYear = true;
    picker.ShowWeeks = true;
    ShowPainted(picker, [&] { picker.Show(); });
}

void BM_PickerNextMonth(benchmark::State& state) {
    kalendo::frmCalendar picker;
    ShowPickerForSteps(picker);
    TimeRepaints(state, picker, [&] { picker.cmdMonPrevNext(1).click(); });
    picker.Unload();
}

void BM_PickerKeyMove(benchmark::State& state) {
    kalendo::frmCalendar picker;
    ShowPickerForSteps(picker);
    picker.grdDays.setFocus();
    TimeRepaints(state, picker, [&] {
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QCoreApplication::sendEvent(&picker.grdDays, &right);
    });
    picker.Unload();
}

// A calendar widget of type Calendar made, set to 15 March 2003 and shown, to its first paint.
template <class Calendar>
void TimeFirstPaint(benchmark::State& state) {
    for (auto _ : state) {
        const Clock::time_point start = Clock::now();
        auto* calendar = new Calendar;
        calendar->setSelectedDate(QDate(2003, 3, 15));
        g_app->Watch(Is(calendar));
        calendar->show();
        state.SetIterationTime(Seconds(start, g_app->AwaitPaint()));
        delete calendar;
    }
}

// showNextMonth on a shown calendar widget of type Calendar, to the redraw.
template <class Calendar>
void TimeNextMonth(benchmark::State& state) {
    Calendar calendar;
    calendar.setSelectedDate(QDate(2003, 3, 15));
    ShowPainted(calendar, [&] { calendar.show(); });
    TimeRepaints(state, calendar, [&] { calendar.showNextMonth(); });
}

void BM_QCalendarWidgetOpen(benchmark::State& state) { TimeFirstPaint<QCalendarWidget>(state); }
void BM_QCalendarWidgetNextMonth(benchmark::State& state) { TimeNextMonth<QCalendarWidget>(state); }
void BM_CalendarWidgetOpen(benchmark::State& state) { TimeFirstPaint<kalendo::CalendarWidget>(state); }
void BM_CalendarWidgetNextMonth(benchmark::State& state) { TimeNextMonth<kalendo::CalendarWidget>(state); }

// A date field on 15 March 2003, shown with the focus in it. Each iteration's `open` opens its
// popup as a user does, timed to the end of the popup's first paint; `close` closes it again,
// untimed. `popup` finds the popup's window, or null before it has been made.
void TimePopupOpens(benchmark::State& state, QWidget& field, const std::function<QWidget*()>& popup,
                    const std::function<void()>& open, const std::function<void()>& close) {
    field.move(100, 100);
    ShowPainted(field, [&] { field.show(); });
    field.activateWindow();
    field.setFocus();
    QCoreApplication::processEvents();
    g_app->Watch([&](QWidget* w) { return w == popup(); });
    open();
    if (popup() == nullptr || !popup()->isVisible()) {
        g_app->Watch({});
        state.SkipWithError("the popup did not open");
        return;
    }
    g_app->AwaitPaint();
    close();
    QCoreApplication::processEvents();
    QWidget* const window = popup();
    for (auto _ : state) {
        g_app->Watch(Is(window));
        const Clock::time_point start = Clock::now();
        open();
        if (!window->isVisible()) {
            g_app->Watch({});
            state.SkipWithError("the popup did not open");
            break;
        }
        state.SetIterationTime(Seconds(start, g_app->AwaitPaint()));
        close();
        QCoreApplication::processEvents();
    }
}

void BM_DateEditPopup(benchmark::State& state) {
    kalendo::DateEdit field;
    field.setDate(QDate(2003, 3, 15));
    TimePopupOpens(
        state, field, [&] { return field.calendar()->window(); },
        [&] {
            QKeyEvent f4(QEvent::KeyPress, Qt::Key_F4, Qt::NoModifier);
            QCoreApplication::sendEvent(field.lineEdit(), &f4);
        },
        [&] { field.hidePopup(); });
}

void BM_QDateEditPopup(benchmark::State& state) {
    QDateEdit field(QDate(2003, 3, 15));
    field.setCalendarPopup(true);
    // The popup's calendar, looked up rather than asked for, since calendarWidget() would make it.
    const auto popup = [&]() -> QWidget* {
        auto* calendar = field.findChild<QCalendarWidget*>();
        return calendar != nullptr ? calendar->window() : nullptr;
    };
    TimePopupOpens(
        state, field, popup,
        [&] {
            // The middle of the arrow, where QDateEdit looks for a press that opens the calendar.
            QStyleOptionComboBox option;
            option.initFrom(&field);
            option.editable = true;
            option.subControls = QStyle::SC_All;
            const QPoint arrow =
                field.style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxArrow, &field).center();
            QMouseEvent press(QEvent::MouseButtonPress, arrow, field.mapToGlobal(arrow), Qt::LeftButton,
                              Qt::LeftButton, Qt::NoModifier);
            QCoreApplication::sendEvent(&field, &press);
        },
        [&] { popup()->hide(); });
}

BENCHMARK(BM_PickerOpen)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QCalendarWidgetOpen)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickerNextMonth)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QCalendarWidgetNextMonth)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PickerKeyMove)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalendarWidgetOpen)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_CalendarWidgetNextMonth)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DateEditPopup)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_QDateEditPopup)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Prints the usual lines and keeps each benchmark's time per iteration for the ratios.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs) {
            if (run.run_type == Run::RT_Iteration && !run.error_occurred) {
                microseconds_[run.benchmark_name()] = run.GetAdjustedRealTime();
            }
        }
    }

    void PrintRatios() const {
        // Each row: Kalendo's time, the time it is measured against, their ratio and its target.
        std::printf("\n| Step | Kalendo (us) | beside (us) | ratio | target |\n|---|---:|---:|---:|---:|\n");
        Row("picker open to first paint, beside QCalendarWidget's", "BM_PickerOpen/manual_time",
            "BM_QCalendarWidgetOpen/manual_time", "<= 0.75");
        Row("picker next month to redraw, beside showNextMonth()", "BM_PickerNextMonth/manual_time",
            "BM_QCalendarWidgetNextMonth/manual_time", "<= 0.5");
        Row("a key move in the grid, beside the picker's own month step", "BM_PickerKeyMove/manual_time",
            "BM_PickerNextMonth/manual_time", "<= 1.0");
        Row("CalendarWidget to first paint, beside QCalendarWidget's", "BM_CalendarWidgetOpen/manual_time",
            "BM_QCalendarWidgetOpen/manual_time", "<= 0.75");
        Row("CalendarWidget next month to redraw, beside showNextMonth()", "BM_CalendarWidgetNextMonth/manual_time",
            "BM_QCalendarWidgetNextMonth/manual_time", "<= 0.5");
        Row("DateEdit's popup to first paint, beside QDateEdit's", "BM_DateEditPopup/manual_time",
            "BM_QDateEditPopup/manual_time", "<= 1.0");
    }

private:
    void Row(const char* label, const std::string& picker, const std::string& qt, const char* target) const {
        const auto p = microseconds_.find(picker), q = microseconds_.find(qt);
        if (p == microseconds_.end() || q == microseconds_.end() || q->second <= 0) return;
        std::printf("| %s | %.0f | %.0f | %.2f | %s |\n", label, p->second, q->second, p->second / q->second, target);
    }

    std::map<std::string, double> microseconds_;
};

}  // namespace

// The offscreen platform says at every fixed-size window that it cannot pass size hints on, and
// at every popup that it can neither raise it nor grab the keyboard: printed inside the timings.
void QuietOffscreen(QtMsgType type, const QMessageLogContext& context, const QString& message) {
    if (message.contains(QLatin1String("propagateSizeHints")) ||
        message.contains(QLatin1String("does not support raise()")) ||
        message.contains(QLatin1String("does not support grabbing"))) {
        return;
    }
    std::fputs(qFormatLogMessage(type, context, message).toLocal8Bit().append('\n').constData(), stderr);
}

int main(int argc, char** argv) {
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    qInstallMessageHandler(QuietOffscreen);
    // The same grid in every run.
    const kalendo::environment::ScopedPin pin(kalendo::DateValue::FromDayNumber(kalendo::DayNumberFromCivil(2003, 3, 15)));
    PaintWatch app(argc, argv);
    g_app = &app;
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.PrintRatios();
    benchmark::Shutdown();
    return 0;
}
