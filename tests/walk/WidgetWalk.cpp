/*
 * Drives a live window from one seeded random stream. Run() builds the widgets, then repeats a
 * round: Act() picks one action by the current state, pending events run, and the result is held
 * against the invariants and against what the widgets' signals reported. The signal handlers
 * connected in Build() store the reported dates in members that Run() compares afterwards. Each
 * action writes action_ before it changes the widgets, so a failure can name it. Since the draws
 * all come from random_, adding, removing or reordering one changes what an existing seed does
 * from there on.
 */
#include "tests/walk/WidgetWalk.h"

#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QTest>
#include <QToolButton>
#include <QVBoxLayout>
#include <QWheelEvent>
#include <exception>

#include "kalendo/CalendarWidget.h"
#include "kalendo/DateEdit.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "tests/walk/Actions.h"
#include "tests/walk/WidgetInvariants.h"

namespace kalendo::walk {

namespace {

// What people press in a date field: the step keys, the popup's keys, editing keys, digits and
// separators, and the keys that leave it.
const Key kFieldKeys[] = {
    {Qt::Key_Up, Qt::NoModifier, "Up"},           {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},   {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},       {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},       {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Backspace, Qt::NoModifier, "Backspace"}, {Qt::Key_Delete, Qt::NoModifier, "Delete"},
    {Qt::Key_1, Qt::NoModifier, "1"},             {Qt::Key_2, Qt::NoModifier, "2"},
    {Qt::Key_0, Qt::NoModifier, "0"},             {Qt::Key_9, Qt::NoModifier, "9"},
    {Qt::Key_Period, Qt::NoModifier, "."},        {Qt::Key_Slash, Qt::NoModifier, "/"},
    {Qt::Key_Minus, Qt::NoModifier, "-"},         {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},    {Qt::Key_Tab, Qt::NoModifier, "Tab"},
    {Qt::Key_F4, Qt::NoModifier, "F4"},           {Qt::Key_Down, Qt::AltModifier, "Alt+Down"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},   {Qt::Key_A, Qt::ControlModifier, "Ctrl+A"},
};

// What people press in a calendar grid.
const Key kGridKeys[] = {
    {Qt::Key_Up, Qt::NoModifier, "Up"},           {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},       {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},       {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},   {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_PageUp, Qt::ShiftModifier, "Shift+PageUp"}, {Qt::Key_PageDown, Qt::ShiftModifier, "Shift+PageDown"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},   {Qt::Key_Tab, Qt::NoModifier, "Tab"},
};

// Between them these put the day, the month or the year first in their short formats, and the
// Egyptian one brings digits other than 0 to 9.
const QLocale kLocales[] = {QLocale(QLocale::German, QLocale::Germany), QLocale(QLocale::English, QLocale::UnitedKingdom),
                            QLocale(QLocale::French, QLocale::France), QLocale(QLocale::English, QLocale::UnitedStates),
                            QLocale(QLocale::Japanese, QLocale::Japan), QLocale(QLocale::Arabic, QLocale::Egypt)};

// The formats with month names or a two-digit year are still compared with the shown text, but
// CheckDateEdit does not ask that they read back.
const char* const kFormats[] = {"", "", "yyyy-MM-dd", "d MMM yyyy", "dd/MM/yy", "MMMM d, yyyy", "d.M.yyyy"};

std::string Text(QDate date) { return date.isValid() ? date.toString(Qt::ISODate).toStdString() : std::string("an invalid date"); }

}  // namespace

// The day and the week start are pinned here, before Run() creates any widget, and pin_ is a
// member so that the pin object lasts as long as the walk.
WidgetWalk::WidgetWalk(uint64_t seed, int actions) : seed_(seed), actions_(actions), random_(seed) {
    // Today: a day between 1950 and 2090; the regional week start: any weekday.
    const int64_t from = DayNumberFromCivil(1950, 1, 1), to = DayNumberFromCivil(2090, 12, 31);
    // The + 1 makes the last day reachable: the span holds 51500 days, so the draw adds 0 to
    // 51499.
    const int64_t day = from + Random(static_cast<int>(to - from + 1));
    pin_.emplace(DateValue::FromDayNumber(day, 0.5), 1 + Random(7));
    // Day numbers are counted from 1899-12-30, so 37695 becomes 2003-03-15. today_ must match the
    // pinned day, because RandomDate() spreads its dates around it.
    today_ = QDate(1899, 12, 30).addDays(day);
}

// Defined here, where QWidget is a complete type: the header only declares it, and the unique_ptr
// needs the full type to delete the window.
WidgetWalk::~WidgetWalk() = default;

// Gives 0 to below - 1. below must be positive, as 0 would divide by zero; this is why callers
// that pass a width or height wrap it in std::max(1, ...).
int WidgetWalk::Random(int below) { return static_cast<int>(random_() % static_cast<uint64_t>(below)); }

// Mostly days near today, now and then the ends of the years the widgets take, or beyond them.
QDate WidgetWalk::RandomDate() {
    // Seven draws in ten take the default, from 2000 days before today to 1999 after. The first
    // two cases can name a day the month lacks, such as 31 April, which makes the QDate invalid,
    // so callers must expect that. The third gives the year 50 or 10000, both outside the range
    // the invariants allow.
    switch (Random(10)) {
        case 0: return QDate(100 + Random(20), 1 + Random(12), 1 + Random(31));
        case 1: return QDate(9980 + Random(20), 1 + Random(12), 1 + Random(31));
        case 2: return QDate(Random(2) ? 50 : 10000, 1, 1);
        default: return today_.addDays(Random(4000) - 2000);
    }
}

// A date in some order with some separator and number of digits, an ISO date, or garbage.
std::string WidgetWalk::RandomText() {
    const QDate date = RandomDate().isValid() ? RandomDate() : QDate(2003, 3, 15);
    // The slash stands twice, so it comes up in two draws of six.
    const char* const separators[] = {".", "/", "-", " ", ". ", "/"};
    const std::string sep = separators[Random(6)];
    // Padding changes only values below 10: 3 becomes "03" with pad and "3" without, while 12
    // stays as it is.
    const auto number = [&](int value, bool pad) { return pad && value < 10 ? "0" + std::to_string(value) : std::to_string(value); };
    const std::string d = number(date.day(), Random(2)), m = number(date.month(), Random(2));
    // One year in three is cut to two digits, so 2003 becomes "03" and the reader has to find the
    // century.
    const std::string y = Random(3) == 0 ? number(date.year() % 100, true) : std::to_string(date.year());
    // The draws 6 and 7 have no case of their own and fall to the default, so day-first order
    // comes up in three of eight.
    switch (Random(8)) {
        case 0: return d + sep + m + sep + y;
        case 1: return m + sep + d + sep + y;
        case 2: return y + sep + m + sep + d;
        case 3: return date.toString(Qt::ISODate).toStdString();
        case 4: return "";
        case 5: {
            std::string garbage;
            const char alphabet[] = "0123456789./- aZ";
            // sizeof counts the closing null character, and the - 1 keeps it out of the draw,
            // leaving 16 characters. The length is 0 to 11, so the garbage can be empty.
            for (int i = Random(12); i > 0; --i) garbage += alphabet[Random(static_cast<int>(sizeof alphabet) - 1)];
            return garbage;
        }
        default: return d + sep + m + sep + y;
    }
}

// Runs at the start of the walk and again after the field was deleted. The window, the second
// field and the calendar are made once and kept; only the DateEdit is new each time. The window
// owns them all, and edit_ and calendar_ are plain pointers into it.
void WidgetWalk::Build() {
    if (!window_) {
        window_ = std::make_unique<QWidget>();
        window_->setLayout(new QVBoxLayout);
        // Gives the focus somewhere to go, so that leaving the date field can be tried.
        // ActOnField() finds it again by its object name.
        auto* other = new QLineEdit(window_.get());
        other->setObjectName(QStringLiteral("other"));
        window_->layout()->addWidget(other);
        calendar_ = new CalendarWidget(window_.get());
        window_->layout()->addWidget(calendar_);
        QObject::connect(calendar_, &CalendarWidget::selectionChanged, [this] { calendarSelected_ = calendar_->selectedDate(); });
        // Taken by hand because no signal has come yet; otherwise Run() could report a mismatch
        // after an action that never touched the calendar.
        calendarSelected_ = calendar_->selectedDate();
    }
    edit_ = new DateEdit(window_.get());
    edit_->setLocale(kLocales[Random(static_cast<int>(std::size(kLocales)))]);
    // Index 0 puts a rebuilt field back on top, above the widgets that are already in the layout.
    static_cast<QVBoxLayout*>(window_->layout())->insertWidget(0, edit_);
    QObject::connect(edit_, &DateEdit::dateChanged, [this](QDate date) {
        lastSignalled_ = date;
        fieldSignalled_ = true;
    });
    lastSignalled_ = edit_->date();
    window_->setLayoutDirection(Random(4) == 0 ? Qt::RightToLeft : Qt::LeftToRight);
    // Only the first call shows the window. Focus and key handling need an active window, so if it
    // does not become active failure_ is set, Run() skips its loop, and the report speaks of
    // action 0.
    if (!window_->isVisible()) {
        window_->show();
        if (!QTest::qWaitForWindowActive(window_.get())) failure_ = "the widgets' window did not become active";
    }
}

std::optional<std::string> WidgetWalk::Run() {
    Build();
    while (!failure_ && done_ < actions_) {
        // Counted before acting, so that done_ is the number of the running action, and a replay
        // limited to done_ actions ends with the one that broke.
        ++done_;
        const DateEdit* field = edit_;
        const QDate before = edit_->date();
        // Cleared for every action, so that a signal from an earlier one cannot excuse a silent
        // change now.
        fieldSignalled_ = false;
        try {
            Act();
            // Events the action posted are handled before the checks, and inside the try, so an
            // exception from their handlers is reported as well.
            QApplication::processEvents();
        } catch (const std::exception& e) {
            failure_ = std::string("an exception escaped: ") + e.what();
            break;
        }
        std::optional<std::string> broken = CheckDateEdit(*edit_);
        if (!broken) broken = CheckCalendarWidget(*calendar_);
        // (A field the action deleted and built anew has no date before.)
        if (!broken && edit_ == field && edit_->date() != before && (!fieldSignalled_ || lastSignalled_ != edit_->date())) {
            broken = "the date became " + Text(edit_->date()) + " but dateChanged said " +
                     (fieldSignalled_ ? Text(lastSignalled_) : std::string("nothing"));
        }
        // calendarSelected_ moves only in the selectionChanged handler, so a difference means the
        // selection changed without the signal, or changed again after it.
        if (!broken && calendarSelected_ != calendar_->selectedDate()) {
            broken = "CalendarWidget's selection became " + Text(calendar_->selectedDate()) + " without selectionChanged";
        }
        if (broken) failure_ = *broken;
    }
    if (failure_) {
        // The right side is put together from the old failure_ before the assignment replaces it,
        // so the first message survives inside the longer one.
        failure_ = "widget walk with seed " + std::to_string(seed_) + " broke at action " + std::to_string(done_) + " (" +
                   action_ + "): " + *failure_ + "\nreplay it with KALENDO_WALK_SEED=" + std::to_string(seed_) +
                   " KALENDO_WALK_ACTIONS=" + std::to_string(done_);
    }
    // The widgets go while the pinned day still holds. edit_ and calendar_ point to deleted
    // objects from here on.
    window_.reset();
    return failure_;
}

// The walk:: is needed, since the plain name would find this member again. Passing Random() on
// makes the choice of an action part of the seeded stream.
void WidgetWalk::Choose(const std::vector<Action>& actions) {
    walk::Choose(actions, [this](int below) { return Random(below); });
}

void WidgetWalk::Act() {
    // The window system gives the activation back when a popup closes; the offscreen platform
    // leaves that to the program.
    if (QApplication::activeWindow() != window_.get() && !edit_->isPopupVisible()) window_->activateWindow();
    // While the popup is open only popup actions are drawn, so the walk stays in it until one of
    // them closes it.
    if (edit_->isPopupVisible()) {
        ActOnPopup();
        return;
    }
    Choose({
        {40, [this] { ActOnField(); }},
        {20, [this] { ActOnCalendar(); }},
        {20, [this] { ActAsTheProgram(); }},
        {1,
         [this] {
             // The field deleted at a moment of the user's: with the focus in it, an edited text, or its popup open.
             const bool popup = Random(2);
             action_ = std::string("delete the field") + (popup ? " with its popup open" : " with the focus in it");
             edit_->setFocus();
             // No Enter or Tab follows, so the field is deleted with its text typed but not
             // committed.
             QTest::keyClicks(edit_->lineEdit(), QString::fromStdString(RandomText()));
             if (popup) edit_->showPopup();
             delete edit_;
             // Cleared at once, so the old address is not kept while the pending events run. They
             // run before Build(), so whatever the deleted field left in the queue is handled
             // while no field exists.
             edit_ = nullptr;
             QApplication::processEvents();
             Build();
         }},
    });
}

void WidgetWalk::ActOnField() {
    QLineEdit& field = *edit_->lineEdit();
    Choose({
        {12,
         [&] {
             const std::string text = RandomText();
             const char* const ends[] = {"Enter", "Tab", "nothing"};
             const int end = Random(3);
             action_ = "type \"" + text + "\" and " + ends[end] + " into the field";
             // The click brings the focus and selectAll() lets the typing replace the old text.
             // When the garbage from RandomText() has length 0, no key is sent: the old text
             // stays, and Enter or Tab then acts on that.
             QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, field.rect().center());
             field.selectAll();
             QTest::keyClicks(&field, QString::fromStdString(text));
             if (end == 0) QTest::keyClick(&field, Qt::Key_Return);
             if (end == 1) QTest::keyClick(&field, Qt::Key_Tab);
         }},
        {12,
         [&] {
             // The + 1 includes the place after the last character, and keeps the draw valid for
             // an empty field.
             const int cursor = Random(static_cast<int>(field.text().size()) + 1);
             // Takes only the first four entries, Up, Down, PageUp and PageDown, so these must
             // stay at the head of kFieldKeys.
             const Key& key = kFieldKeys[Random(4)];
             const int times = 1 + Random(3);
             action_ = "key " + std::string(key.name) + " x" + std::to_string(times) + " at " + std::to_string(cursor) +
                       " in \"" + field.text().toStdString() + "\"";
             field.setFocus();
             field.setCursorPosition(cursor);
             for (int i = 0; i < times; ++i) QTest::keyClick(&field, key.key, key.modifiers);
         }},
        {8,
         [&] {
             const int keys = 1 + Random(4);
             action_ = "keys";
             field.setFocus();
             // Stops as soon as a key has moved the focus or opened the popup, because the
             // remaining keys would otherwise go to a field the user is no longer in.
             for (int i = 0; i < keys && QApplication::focusWidget() == &field && !edit_->isPopupVisible(); ++i) {
                 const Key& key = kFieldKeys[Random(static_cast<int>(std::size(kFieldKeys)))];
                 action_ += std::string(" ") + key.name;
                 QTest::keyClick(&field, key.key, key.modifiers);
             }
         }},
        {4,
         [&] {
             // From -2 to 2, where 0 sends a wheel event without any turn. Qt counts 120 units for
             // a usual notch, so -2 becomes -240.
             const int notches = Random(5) - 2;
             action_ = "wheel " + std::to_string(notches) + " over the field";
             const QPointF at(Random(std::max(1, field.width())), field.height() / 2);
             QWheelEvent wheel(at, field.mapToGlobal(at), {}, QPoint(0, 120 * notches), Qt::NoButton, Qt::NoModifier,
                               Qt::NoScrollPhase, false);
             QApplication::sendEvent(&field, &wheel);
         }},
        {4,
         [&] {
             action_ = "click the calendar button";
             // Looks at direct children only, which leaves out tool buttons nested deeper, such as
             // a line edit's own clear button. With the button disabled, the action does nothing
             // but still counts.
             if (auto* button = edit_->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly); button && button->isEnabled()) {
                 QTest::mouseClick(button, Qt::LeftButton);
             }
         }},
        {3,
         [&] {
             action_ = "click the other field";
             auto* other = window_->findChild<QLineEdit*>(QStringLiteral("other"));
             QTest::mouseClick(other, Qt::LeftButton, Qt::NoModifier, other->rect().center());
         }},
    });
    // Act() comes here only with the popup closed, so an open one was opened by this action. The
    // popup opened just before a deletion in Act() is not counted.
    if (edit_->isPopupVisible()) ++popupsOpened_;
}

void WidgetWalk::ActOnPopup() {
    // Events go to the widget that takes the focus for the calendar, or to the calendar itself
    // when it has no focus proxy.
    QWidget& grid = *(edit_->calendar()->focusProxy() != nullptr ? edit_->calendar()->focusProxy() : edit_->calendar());
    Choose({
        {10,
         [&] {
             const Key& key = kGridKeys[Random(static_cast<int>(std::size(kGridKeys)))];
             action_ = std::string("key ") + key.name + " in the popup";
             // An earlier Tab may have moved the focus off the grid, so the key goes where the
             // focus is now; the grid is only the fallback.
             QWidget* target = QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &grid;
             QTest::keyClick(target, key.key, key.modifiers);
         }},
        {4,
         [&] {
             const QPoint at(Random(std::max(1, grid.width())), Random(std::max(1, grid.height())));
             action_ = "click the popup's grid at " + std::to_string(at.x()) + "," + std::to_string(at.y());
             QTest::mouseClick(&grid, Qt::LeftButton, Qt::NoModifier, at);
         }},
        {2,
         [&] {
             action_ = "hidePopup()";
             edit_->hidePopup();
         }},
    });
}

void WidgetWalk::ActOnCalendar() {
    QWidget& grid = *(calendar_->focusProxy() != nullptr ? calendar_->focusProxy() : calendar_);
    Choose({
        {6,
         [&] {
             const QPoint at(Random(std::max(1, calendar_->width())), Random(std::max(1, calendar_->height())));
             // childAt() gives null where no child lies, and then the calendar itself is clicked.
             // mouseClick() expects the target's own coordinates, hence mapFrom(): the point 50,40
             // over a direct child placed at 30,10 arrives as 20,30.
             QWidget* target = calendar_->childAt(at);
             if (target == nullptr) target = calendar_;
             action_ = "click the calendar at " + std::to_string(at.x()) + "," + std::to_string(at.y());
             QTest::mouseClick(target, Qt::LeftButton, Qt::NoModifier, target->mapFrom(calendar_, at));
         }},
        {8,
         [&] {
             const Key& key = kGridKeys[Random(static_cast<int>(std::size(kGridKeys)))];
             action_ = std::string("key ") + key.name + " in the calendar";
             grid.setFocus();
             QTest::keyClick(&grid, key.key, key.modifiers);
         }},
    });
}

void WidgetWalk::ActAsTheProgram() {
    Choose({
        {6,
         [&] {
             const QDate date = Random(6) == 0 ? QDate() : RandomDate();
             action_ = "setDate(" + Text(date) + ")";
             edit_->setDate(date);
         }},
        {4,
         [&] {
             // The two are deliberately left unsorted and unchecked, so the field may get a
             // reversed or invalid range. CheckDateEdit still demands a valid one afterwards,
             // shared with the popup.
             const QDate first = Random(8) == 0 ? QDate() : RandomDate(), last = RandomDate();
             action_ = "setDateRange(" + Text(first) + ", " + Text(last) + ")";
             edit_->setDateRange(first, last);
         }},
        {2,
         [&] {
             // Drawn without regard to the current maximum, so it can lie beyond it; the range
             // must come out in order all the same.
             const QDate date = RandomDate();
             action_ = "setMinimumDate(" + Text(date) + ")";
             edit_->setMinimumDate(date);
         }},
        {2,
         [&] {
             const QDate date = RandomDate();
             action_ = "setMaximumDate(" + Text(date) + ")";
             edit_->setMaximumDate(date);
         }},
        {2,
         [&] {
             action_ = "clearMinimumDate() and clearMaximumDate()";
             edit_->clearMinimumDate();
             edit_->clearMaximumDate();
         }},
        {2,
         [&] {
             action_ = "clear()";
             edit_->clear();
         }},
        {2,
         [&] {
             const char* format = kFormats[Random(static_cast<int>(std::size(kFormats)))];
             action_ = std::string("setDisplayFormat(\"") + format + "\")";
             edit_->setDisplayFormat(QString::fromLatin1(format));
         }},
        {2,
         [&] {
             const QLocale& locale = kLocales[Random(static_cast<int>(std::size(kLocales)))];
             action_ = "setLocale(" + locale.name().toStdString() + ")";
             edit_->setLocale(locale);
         }},
        {2,
         [&] {
             // Stays in force for the actions that follow, until another draw lifts it or the
             // field is built anew.
             const bool on = Random(2);
             action_ = std::string("setReadOnly(") + (on ? "true" : "false") + ")";
             edit_->setReadOnly(on);
         }},
        {2,
         [&] {
             const bool on = Random(2);
             action_ = std::string("setMonthFirstAccepted(") + (on ? "true" : "false") + ") and setClearButtonEnabled";
             // One draw sets both, always to opposite values.
             edit_->setMonthFirstAccepted(on);
             edit_->setClearButtonEnabled(!on);
         }},
        {1,
         [&] {
             action_ = "setWeekRule";
             edit_->setWeekRule(Random(2) ? WeekRule::Iso() : WeekRule::FromLocale());
         }},
        {3,
         [&] {
             const QDate date = Random(6) == 0 ? QDate() : RandomDate();
             action_ = "CalendarWidget::setSelectedDate(" + Text(date) + ")";
             calendar_->setSelectedDate(date);
         }},
        {2,
         [&] {
             QDate first = RandomDate(), last = RandomDate();
             if (!first.isValid()) first = QDate(2000, 1, 1);
             if (!last.isValid()) last = QDate(2001, 1, 1);
             // Unlike the field's range above, this one is made valid and put in order before the
             // call. Its ends may still be in the year 50 or 10000, so the calendar has to bring
             // them within 100 to 9999.
             if (last < first) std::swap(first, last);
             action_ = "CalendarWidget::setDateRange(" + Text(first) + ", " + Text(last) + ")";
             calendar_->setDateRange(first, last);
         }},
    });
}

}  // namespace kalendo::walk
