#include "tests/walk/Walk.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QComboBox>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "kalendo/calendar/cfCalendar.h"
#include "kalendo/calendar/frmCalendar.h"
#include "kalendo/demo/frmKalendo.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "tests/dates/TestSupport.h"
#include "tests/walk/Actions.h"
#include "tests/walk/Invariants.h"

namespace kalendo::walk {

namespace {

// What people press in a date or time field: the keys the fields act on, the characters they
// swallow, editing and clipboard keys, and the keys that leave the field.
const Key kFieldKeys[] = {
    {Qt::Key_Plus, Qt::NoModifier, "+"},          {Qt::Key_Minus, Qt::NoModifier, "-"},
    {Qt::Key_Plus, Qt::NoModifier, "+"},          {Qt::Key_Minus, Qt::NoModifier, "-"},
    {Qt::Key_0, Qt::NoModifier, "0"},             {Qt::Key_1, Qt::NoModifier, "1"},
    {Qt::Key_5, Qt::NoModifier, "5"},             {Qt::Key_9, Qt::NoModifier, "9"},
    {Qt::Key_Slash, Qt::NoModifier, "/"},         {Qt::Key_Backspace, Qt::NoModifier, "Backspace"},
    {Qt::Key_A, Qt::NoModifier, "a"},             {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Period, Qt::NoModifier, "."},        {Qt::Key_Colon, Qt::ShiftModifier, ":"},
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},         {Qt::Key_Return, Qt::NoModifier, "Enter"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},   {Qt::Key_C, Qt::ControlModifier, "Ctrl+C"},
    {Qt::Key_V, Qt::ControlModifier, "Ctrl+V"},   {Qt::Key_X, Qt::ControlModifier, "Ctrl+X"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},       {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},       {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_Delete, Qt::NoModifier, "Delete"},   {Qt::Key_Insert, Qt::ShiftModifier, "Shift+Insert"},
    {Qt::Key_Z, Qt::ControlModifier, "Ctrl+Z"},
};

// What people press in a list: moving through its entries, and the arrows the picker reads.
const Key kListKeys[] = {
    {Qt::Key_Up, Qt::NoModifier, "Up"},           {Qt::Key_Down, Qt::NoModifier, "Down"},
    {Qt::Key_Left, Qt::NoModifier, "Left"},       {Qt::Key_Right, Qt::NoModifier, "Right"},
    {Qt::Key_Home, Qt::NoModifier, "Home"},       {Qt::Key_End, Qt::NoModifier, "End"},
    {Qt::Key_PageUp, Qt::NoModifier, "PageUp"},   {Qt::Key_PageDown, Qt::NoModifier, "PageDown"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},    {Qt::Key_Escape, Qt::NoModifier, "Escape"},
};

// Keys that reach whatever has the focus in a window: buttons click on Space and Enter.
const Key kWindowKeys[] = {
    {Qt::Key_Tab, Qt::NoModifier, "Tab"},         {Qt::Key_Backtab, Qt::ShiftModifier, "Shift+Tab"},
    {Qt::Key_Return, Qt::NoModifier, "Enter"},    {Qt::Key_Space, Qt::NoModifier, "Space"},
    {Qt::Key_Escape, Qt::NoModifier, "Escape"},   {Qt::Key_Left, Qt::NoModifier, "Left"},
    {Qt::Key_Right, Qt::NoModifier, "Right"},
};

// Texts a calling program may leave in its box, the ends of the picker's year list and of the
// date range among them.
const char* const kCallerTexts[] = {"",           "03/15/2003", "2/29/2004 10:30", "12/31/2100 23:59:59",
                                    "1/1/1900",   "abc",        "12/31/1899",      "7/4/1976 00:00:01",
                                    "12/31/9999", "1/1/100",    "12/31/9999 23:59:59"};

// A key pressed on the window the widget is in, delivered to whatever has the focus there.
void Press(QWidget& widget, const Key& key) { QTest::keyClick(widget.window()->windowHandle(), key.key, key.modifiers); }

}  // namespace

// The day, the second and the week start are drawn before any action, so they take the first three
// numbers of the seed. Another draw put in here would change every walk that follows.
Walk::Walk(uint64_t seed, int actions) : seed_(seed), actions_(actions), random_(seed) {
    // Today: any moment of a day between 1950 and 2090; the regional week start: any weekday.
    const int64_t from = DayNumberFromCivil(1950, 1, 1), to = DayNumberFromCivil(2090, 12, 31);
    // The + 1 lets the last day be drawn too: Random returns at most to - from, which added to
    // from gives to.
    const int64_t day = from + Random(static_cast<int>(to - from + 1));
    const int second = Random(86400);
    // The time goes in as a fraction of a day, so second 43200 becomes 0.5, noon. The week start
    // is 1 to 7.
    pin_.emplace(DateValue::FromDayNumber(day, second / 86400.0), 1 + Random(7));
}

Walk::~Walk() = default;

// Returns 0 to below - 1. The argument must be above zero, since the modulo would otherwise divide
// by zero. Each call uses up one number of the sequence, so adding, dropping or reordering calls
// changes what a known seed does.
int Walk::Random(int below) { return static_cast<int>(random_() % static_cast<uint64_t>(below)); }

// Returns the failure text, or nothing if the walk kept to the end. If the window never became
// active, failure_ is already set and the first Step quits the loop without acting.
std::optional<std::string> Walk::Run() {
    StartKalendo();
    QTimer::singleShot(0, [this] { Step(); });
    loop_.exec();
    if (kalendo_) kalendo_->Unload();
    kalendo_.reset();
    // Objects given to deleteLater are normally deleted by a running event loop. This one has
    // ended, so their deletion is carried out here, before Run returns.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    return failure_;
}

// The wait runs the event loop, so on a restart in the middle of a walk a queued Step can fire
// here. It finds its action still under way and no picker shown, and returns without acting.
void Walk::StartKalendo() {
    kalendo_ = std::make_unique<frmKalendo>();
    kalendo_->Show();
    if (!QTest::qWaitForWindowActive(kalendo_.get())) Fail("frmKalendo did not become the active window");
}

// Returns null both when there is no shared picker and when it exists but is hidden, so callers
// need not tell the two apart. The pointer is borrowed; the caller must not delete it.
frmCalendar* Walk::ShownPicker() const {
    auto& shared = SharedCalendar();
    if (!shared.Exists()) return nullptr;
    frmCalendar* picker = shared.Get().get();
    return picker->isVisible() ? picker : nullptr;
}

// pickerWhenBegun_ holds one entry for each action under way: the picker shown when it began, or
// null for an action on the main window. Say an action on frmKalendo pushes null and opens a
// picker: the next Step sees a picker that differs from null and acts on it, pushing that picker.
// A Step that fires during this second action finds the same picker on top and returns.
void Walk::Step() {
    frmCalendar* picker = ShownPicker();
    const bool finishing = failure_ || done_ >= actions_;
    // The loop may quit only when no action is under way and no picker is up. Returning before the
    // next timer is set ends the chain of steps.
    if (finishing && picker == nullptr && pickerWhenBegun_.empty()) {
        loop_.quit();
        return;
    }
    // The next step is due before anything else happens, so that it also runs inside the modal
    // loop of a picker that this step's action opens.
    QTimer::singleShot(0, [this] { Step(); });

    // The actions under way let the event loop run without opening a picker (a window that is
    // waited for, a list's closing flash): go on when they are done. Only a picker that an
    // action under way has opened takes the next actions, inside its modal loop.
    if (!pickerWhenBegun_.empty() && (picker == nullptr || picker == pickerWhenBegun_.back())) return;
    // Hiding the picker ends its modal loop, so the action that opened it can return and be
    // popped. The Step already queued then finds nothing under way and quits.
    if (finishing) {
        if (picker != nullptr) picker->Hide();
        return;
    }
    if (picker != nullptr && picker != seenPicker_) {
        // A picker has just opened: it must be right before anyone touches it.
        seenPicker_ = picker;
        // The year is taken at the moment of opening, before any action can change the picker, and
        // Check hands it to CheckPicker for as long as this picker is up.
        lockedYear_ = Year(CDate(picker->PassDate));
        ++pickersOpened_;
        Check();
        if (failure_) return;
    }
    // Counted before acting, so that actions nested inside this one get higher numbers and a
    // failure during the action already includes it.
    ++done_;
    pickerWhenBegun_.push_back(picker);
    Act();
    pickerWhenBegun_.pop_back();
    // For an action that opened a picker this runs only after the picker has closed, and so checks
    // the state that all the nested actions left behind.
    Check();
}

void Walk::Act() {
    if (frmCalendar* picker = ShownPicker()) {
        ActOnPicker(*picker);
    } else {
        // Forgetting the last picker makes the next one count as newly opened even if it is the
        // same object shown again, so its year is recorded afresh.
        seenPicker_ = nullptr;
        // The window system gives the activation back when a modal window closes; the offscreen
        // platform leaves that to the program.
        if (QApplication::activeWindow() != kalendo_.get()) kalendo_->activateWindow();
        ActOnKalendo();
    }
}

void Walk::Choose(const std::vector<Action>& actions) {
    walk::Choose(actions, [this](int below) { return Random(below); });
}

void Walk::ActOnKalendo() {
    frmKalendo& f = *kalendo_;
    // The order matters: the reported name is the index plus 2, so entry 0 must be Command2 and
    // entry 9 Command11.
    forms::CommandButton* const calculations[] = {&f.Command2, &f.Command3, &f.Command4, &f.Command5, &f.Command6,
                                                  &f.Command7, &f.Command8, &f.Command9, &f.Command10, &f.Command11};
    QWidget* const everything[] = {&f.Frame1,  &f.Text1,    &f.cmdDate,  &f.Check1,   &f.Label1,   &f.lblInfo,
                                   &f.Frame2,  &f.Text2,    &f.Command1, &f.Check2,   &f.Label2,   &f.Command2,
                                   &f.Command3, &f.Command11, &f.Command4, &f.Command5, &f.Command10, &f.Command6,
                                   &f.Command7, &f.Command9, &f.Combo1,   &f.Command8, &f.Label4};
    // The weights add up to 93, so the window is closed and started again about once in 93
    // actions. The lambdas hold references to locals of this method, which is fine because Choose
    // runs them before it returns.
    Choose({
        {30,
         [&] {
             const int i = Random(10);
             Click(*calculations[i], "Command" + std::to_string(i + 2));
         }},
        {3, [&] { Click(f.cmdDate, "cmdDate"); }},
        {3, [&] { Click(f.Command1, "Command1"); }},
        {4, [&] { Random(2) ? Click(f.Check1, "Check1") : Click(f.Check2, "Check2"); }},
        {30, [&] { Random(2) ? TypeInto(f.Text1, "Text1", false) : TypeInto(f.Text2, "Text2", false); }},
        {6, [&] { ChooseInList(f.Combo1, "Combo1"); }},
        {8,
         [&] {
             QWidget* w = everything[Random(static_cast<int>(std::size(everything)))];
             MoveOver(*w, w->objectName().isEmpty() ? "a control" : w->objectName().toStdString());
         }},
        {5,
         [&] {
             const Key& key = kWindowKeys[Random(static_cast<int>(std::size(kWindowKeys)))];
             action_ = std::string("key ") + key.name + " on frmKalendo";
             Press(f, key);
         }},
        {3, [&] { OpenPickerDirectly(); }},
        {1, [&] {
             Close(f, "frmKalendo");
             // DateUtil has to be looked at between the close and the reset, because f refers to
             // the very object that the reset destroys.
             if (f.DateUtil) Fail("the window's DateUtil outlived its unload");
             kalendo_.reset();
             StartKalendo();
         }},
    });
}

void Walk::ActOnPicker(frmCalendar& p) {
    // The two arrays run in parallel: a button and its name share an index.
    QWidget* const timeButtons[] = {&p.cmdUpHrs, &p.cmdDownHrs, &p.cmdUpMin, &p.cmdDownMin, &p.cmdUpSec, &p.cmdDownSec};
    const char* const timeButtonNames[] = {"cmdUpHrs", "cmdDownHrs", "cmdUpMin", "cmdDownMin", "cmdUpSec", "cmdDownSec"};
    // Controls that are hidden or disabled are still tried now and then, as a user may click
    // where they would be.
    const bool time = p.fraTime.isVisible();
    // With the year and time controls in use the weights add up to 74, without either to 50.
    // Unused controls drop to weight 1 instead of 0, which keeps them in play.
    Choose({
        {8,
         [&] {
             const int16_t i = static_cast<int16_t>(Random(2));
             Click(p.cmdMonPrevNext(i), "cmdMonPrevNext(" + std::to_string(i) + ")");
         }},
        {p.ShowYear ? 6 : 1,
         [&] {
             const int16_t i = static_cast<int16_t>(Random(2));
             Click(p.cmdYRPrevNext(i), "cmdYRPrevNext(" + std::to_string(i) + ")");
         }},
        {16,
         [&] {
             const int16_t i = static_cast<int16_t>(Random(42));
             // The caption is read before the click, so the report names the cell as it was when
             // it was clicked.
             const std::string caption = p.grdDays.CellCaption(i);
             Click(p.grdDays, "cell " + std::to_string(i) + (caption.empty() ? " (blank)" : " " + caption),
                   p.grdDays.CellRect(i).center());
         }},
        {2,
         [&] {
             // Draws 0 to 41 stand for the day cells and 42 for the status line, so each has the
             // same chance.
             const int16_t i = static_cast<int16_t>(Random(43));
             if (i == 42) DoubleClick(p.lblDate(42), "the status line");
             else DoubleClick(p.grdDays, "cell " + std::to_string(i), p.grdDays.CellRect(i).center());
         }},
        {3, [&] { Click(p.lblDate(42), "the status line"); }},
        {8, [&] { ChooseInList(p.cmbMonth, "cmbMonth"); }},
        {p.ShowYear ? 6 : 1, [&] { ChooseInList(p.cmbYear, "cmbYear"); }},
        {time ? 10 : 1,
         [&] {
             const int i = Random(6);
             Click(*timeButtons[i], timeButtonNames[i]);
         }},
        {time ? 6 : 1,
         [&] {
             switch (Random(3)) {
                 case 0: TypeInto(p.txtHours, "txtHours", true); break;
                 case 1: TypeInto(p.txtMin, "txtMin", true); break;
                 default: TypeInto(p.txtSec, "txtSec", true); break;
             }
         }},
        {4,
         [&] {
             const Key& key = kWindowKeys[Random(static_cast<int>(std::size(kWindowKeys)))];
             action_ = std::string("key ") + key.name + " on the picker";
             Press(p, key);
         }},
        {2, [&] { Click(p.cmdSelect, "Ok"); }},
        {2, [&] { Close(p, "the picker"); }},
        {1, [&] { Click(kalendo_->Command9, "Command9 of frmKalendo, behind the picker"); }},
    });
}

// The action text is set first, so that a failure during the click can name it. The click is
// delivered before mouseClick returns; if it opens a modal picker, this call lasts until that
// picker closes. Without a point the centre of the widget is clicked. A click that is skipped
// still counts as an action.
void Walk::Click(QWidget& widget, const std::string& name, std::optional<QPoint> at) {
    action_ = "click " + name;
    if (!widget.isVisible() || !widget.isEnabled()) {
        action_ += " (hidden or disabled: nothing to click)";
        return;
    }
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, at.value_or(widget.rect().center()));
}

void Walk::DoubleClick(QWidget& widget, const std::string& name, std::optional<QPoint> at) {
    action_ = "double-click " + name;
    if (!widget.isVisible()) return;
    // Fixed before the first click, so both clicks aim at the same spot even if the first one
    // moves or resizes something.
    const QPoint point = at.value_or(widget.rect().center());
    QTest::mouseClick(&widget, Qt::LeftButton, Qt::NoModifier, point);
    QTest::mouseDClick(&widget, Qt::LeftButton, Qt::NoModifier, point);
}

// Sends one to three keys after a click on the field. Pass true for timeField only with a
// forms::TextBox, because the cast at the end is unchecked.
void Walk::TypeInto(QWidget& field, const std::string& name, bool timeField) {
    action_ = "click " + name;
    if (!field.isVisible()) {
        action_ += " (hidden: nothing to type into)";
        return;
    }
    QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, field.rect().center());
    const int keys = 1 + Random(3);
    // Focus is tested before each key: a Tab, for example, may move it, and Press would then send
    // the remaining keys to another control.
    for (int k = 0; k < keys && field.window()->focusWidget() == &field; ++k) {
        const Key& key = kFieldKeys[Random(static_cast<int>(std::size(kFieldKeys)))];
        action_ += std::string(k == 0 ? ", keys " : " ") + key.name;
        Press(field, key);
    }
    if (timeField) action_ += " (now \"" + static_cast<forms::TextBox&>(field).Text() + "\")";
}

// The widget must be a QComboBox, as the cast is unchecked. A list with a text part is typed into
// in 1 of 4 cases, worked by keyboard in 2 of 4 and by mouse in 1 of 4. For other lists the first
// draw is skipped, which leaves 2 of 3 for the keyboard and 1 of 3 for the mouse.
void Walk::ChooseInList(QWidget& widget, const std::string& name) {
    auto& list = static_cast<QComboBox&>(widget);
    action_ = "list " + name;
    if (!list.isVisible() || !list.isEnabled()) {
        action_ += " (disabled: nothing to choose)";
        return;
    }
    if (list.isEditable() && Random(4) == 0) {
        // Typing into the text part of a list that has one.
        QTest::mouseClick(&list, Qt::LeftButton, Qt::NoModifier, QPoint(4, list.height() / 2));
        const int keys = 1 + Random(4);
        // Focus is not tested between keys here, so whatever follows a Tab goes to the control
        // that has the focus by then.
        for (int k = 0; k < keys; ++k) {
            const Key& key = kFieldKeys[Random(static_cast<int>(std::size(kFieldKeys)))];
            action_ += std::string(k == 0 ? ", typed " : " ") + key.name;
            Press(list, key);
        }
        return;
    }
    if (Random(3) != 0) {
        // The keyboard, on the list with the focus.
        list.setFocus(Qt::TabFocusReason);
        const Key& key = kListKeys[Random(static_cast<int>(std::size(kListKeys)))];
        action_ += std::string(", key ") + key.name;
        Press(list, key);
        return;
    }
    // The mouse opens the list at its arrow; then the keys pick an entry, or let it close again.
    // (A click on an entry so soon after opening would be taken for the opening click's release.)
    QTest::mouseClick(&list, Qt::LeftButton, Qt::NoModifier, QPoint(list.width() - 4, list.height() / 2));
    QAbstractItemView* view = list.view();
    if (!view->isVisible()) {
        action_ += ", which did not open";
        return;
    }
    // The empty list is tested first, which also keeps Random below from being called with zero.
    if (list.count() == 0 || Random(8) == 0) {
        action_ += ", closed without a choice";
        Press(*view, Key{Qt::Key_Escape, Qt::NoModifier, "Escape"});
        return;
    }
    const int entry = Random(list.count());
    action_ += ", entry \"" + list.itemText(entry).toStdString() + "\"";
    // The list may open on any entry, so Home first goes to entry 0 and the Downs count from
    // there: entry 3 takes Home, three Downs and Enter. The keys go through the view because the
    // open list is a window of its own.
    Press(*view, Key{Qt::Key_Home, Qt::NoModifier, "Home"});
    for (int i = 0; i < entry; ++i) Press(*view, Key{Qt::Key_Down, Qt::NoModifier, "Down"});
    Press(*view, Key{Qt::Key_Return, Qt::NoModifier, "Enter"});
    // A list left open would take the input meant for the next action.
    if (view->isVisible()) {
        action_ += " (the list stayed open)";
        Press(*view, Key{Qt::Key_Escape, Qt::NoModifier, "Escape"});
    }
}

void Walk::MoveOver(QWidget& widget, const std::string& name) {
    action_ = "move over " + name;
    if (!widget.isVisible()) return;
    // The maximum keeps Random from being called with zero when a widget has no width or height.
    // The point lies inside the widget, from 0 to its size less 1.
    QTest::mouseMove(&widget, QPoint(Random(std::max(1, widget.width())), Random(std::max(1, widget.height()))));
}

void Walk::Close(QWidget& window, const std::string& name) {
    action_ = "close box of " + name;
    window.close();
}

void Walk::OpenPickerDirectly() {
    testing::FakeText box(kCallerTexts[Random(static_cast<int>(std::size(kCallerTexts)))]);
    const bool showTime = Random(2), showYear = Random(2), showWeeks = Random(2);
    DateValue first;
    switch (Random(3)) {
        case 0: break;
        // Years run from 1900 to 2100. Days stop at 28 so that every month has the day drawn.
        case 1: first = DateValue::FromDayNumber(DayNumberFromCivil(1900 + Random(201), 1 + Random(12), 1 + Random(28))); break;
        // A negative value with a fraction tries a first day below zero that also carries a time.
        default: first = DateValue::FromLinear(-5.5); break;
    }
    // Kept in a local because actions run inside the picker overwrite action_, and the message
    // after the call must still tell how the picker was opened.
    const std::string opened = "ShowCalendar(\"" + box.Text() + "\", ShowTime " + std::to_string(showTime) +
                               ", ShowYear " + std::to_string(showYear) + ", ShowWeeks " + std::to_string(showWeeks) +
                               ", first day " + DateToText(first) + ")";
    action_ = opened;
    cfCalendar::ShowCalendar(box, showTime, showYear, showWeeks, first);
    if (!IsDate(box.Text())) Fail(opened + " wrote \"" + box.Text() + "\" into the caller's box, no date");
}

// Stops at the first thing found broken: errors from handlers come before the state of the main
// window, and that before the state of a shown picker.
void Walk::Check() {
    if (auto errors = handlerErrors_.Since()) return Fail(*errors);
    if (!kalendo_) return;
    if (auto broken = CheckKalendo(*kalendo_)) return Fail(*broken);
    if (frmCalendar* picker = ShownPicker()) {
        if (auto broken = CheckPicker(*picker, lockedYear_)) return Fail(*broken);
    }
}

// Only the first failure is kept, since the actions still unwinding run their own checks and could
// report consequences of it. It neither throws nor leaves the loop: callers carry on, and the next
// Step sees failure_ and begins to finish. With nested actions, action_ and done_ describe the
// latest one begun, which need not be the one whose check failed.
void Walk::Fail(const std::string& broken) {
    if (failure_) return;
    failure_ = "walk with seed " + std::to_string(seed_) + " broke at action " + std::to_string(done_) + " (" +
               action_ + "): " + broken + "\nreplay it with KALENDO_WALK_SEED=" + std::to_string(seed_) +
               " KALENDO_WALK_ACTIONS=" + std::to_string(done_);
}

}  // namespace kalendo::walk
