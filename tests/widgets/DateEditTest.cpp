/*
 * Drives a real DateEdit in a shown window through key, mouse and wheel events, setters and the
 * property system, then compares its date, text, tooltip, accessible state, popup and signal
 * counts. The fixture pins today before it builds the window, so a new field starts on a known day
 * and tests may count on 15 March 2003 without setting it. Typed input goes through one helper
 * that replaces the whole text and commits it with Return. Two parameterised suites run tables of
 * typed texts and of stepping keys; the other tests each follow one field through a sequence in
 * which later checks build on the state left by earlier ones.
 */
#include <gtest/gtest.h>

#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QLocale>
#include <QMetaProperty>
#include <QSignalSpy>
#include <QTest>
#include <QToolButton>
#include <optional>
#include <stdexcept>

#include "kalendo/CalendarWidget.h"
#include "kalendo/DateEdit.h"
#include "kalendo/widgets/MonthView.h"
#include "kalendo/calendar/Contrast.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/Environment.h"

namespace kalendo {
namespace {

// A date field on 15 March 2003 (today, pinned) in a window with a second field to leave to.
class DateEditTest : public ::testing::Test {
protected:
    // The window owns both fields as their parent, so nothing is deleted by hand. A fatal failure
    // here makes GoogleTest skip the test body, which therefore can rely on an active window.
    void SetUp() override {
        edit = new DateEdit(&window);
        // Fixed here so that the texts the tests type and expect, such as "3/15/2003", don't
        // depend on the locale of the machine that runs them.
        edit->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        other = new QLineEdit(&window);
        other->move(0, 60);
        window.resize(300, 120);
        window.show();
        // Focus needs an active window: without the wait, the focus checks and the editing that
        // ends when focus leaves would depend on timing.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        edit->setFocus();
    }

    // Replaces the field's text as a user does and commits it with Return. Selecting everything
    // first lets the first character overwrite the old text; an empty text has no first character,
    // so Delete removes the selection instead.
    void Type(const QString& text) {
        edit->lineEdit()->selectAll();
        if (text.isEmpty()) QTest::keyClick(edit->lineEdit(), Qt::Key_Delete);
        // Characters beyond ASCII come as the keyboard gives them: key events with their text.
        for (const QChar c : text) {
            // keyClick maps a char to a key code and so serves ASCII only; an Arabic-Indic digit,
            // for example, goes out as an unknown key that carries its text.
            if (c.unicode() < 0x80) QTest::keyClick(edit->lineEdit(), c.toLatin1());
            else QTest::sendKeyEvent(QTest::Click, edit->lineEdit(), Qt::Key_unknown, QString(c), Qt::NoModifier);
        }
        // Return makes the field read the text; until then the typed characters are only an
        // unfinished edit.
        QTest::keyClick(edit->lineEdit(), Qt::Key_Return);
    }
    // Asks the accessibility interface rather than the field, so the tests check what a screen
    // reader is told.
    bool InvalidState() const {
        return QAccessible::queryAccessibleInterface(edit->lineEdit())->state().invalid;
    }
    // The grid inside the popup's calendar, which takes its keys and clicks. It is reached through
    // the focus proxy, which must be a MonthView, since the result of the cast is dereferenced at
    // once.
    widgets::MonthView& Grid() { return *dynamic_cast<widgets::MonthView*>(edit->calendar()->focusProxy()); }

    // Declared before the window, so it is destroyed after it: the pinned day holds for the whole
    // life of the field.
    environment::ScopedPin today{DateFromText("03/15/2003") + 0.5};
    QWidget window;
    DateEdit* edit = nullptr;
    QLineEdit* other = nullptr;
};

// The locale's short date with a four-digit year, as the field shows its date.
QString Shown(const QLocale& locale, QDate date) {
    // A format such as "M/d/yy" becomes "M/d/yyyy". The check comes first because replacing "yy"
    // inside an existing "yyyy" would double it to eight letters.
    QString format = locale.dateFormat(QLocale::ShortFormat);
    if (!format.contains(QStringLiteral("yyyy"))) format.replace(QStringLiteral("yy"), QStringLiteral("yyyy"));
    return locale.toString(date, format);
}

// One typed text under one locale, with the date it must give. The text is UTF-8, so cases can
// hold digits and marks of other scripts.
struct TypedCase {
    QLocale::Language language;
    QLocale::Territory territory;
    const char* text;
    QDate expected;  // invalid: the text is refused
};

// GoogleTest finds this by argument-dependent lookup and prints a failing case as its locale and
// text, such as de_DE "5.6.2025", instead of its raw bytes.
void PrintTo(const TypedCase& c, std::ostream* os) {
    *os << QLocale(c.language, c.territory).name().toStdString() << " \"" << c.text << "\"";
}

// Joins the fixture with the table, so each row runs in a window and field of its own.
class TypedTexts : public DateEditTest, public ::testing::WithParamInterface<TypedCase> {};

// The locale's order wins, whatever the digits and separators; a refused text stays, marked
// by the invalid state and a tooltip that names the range, and the date stays.
TEST_P(TypedTexts, ReadInTheLocalesOrder) {
    const TypedCase& c = GetParam();
    edit->setLocale(QLocale(c.language, c.territory));
    // A start that no row expects, so an accepted text always changes the date and gives exactly
    // one signal. The spy is made afterwards and doesn't count this call.
    edit->setDate(QDate(2001, 1, 1));
    QSignalSpy changed(edit, &DateEdit::dateChanged);
    Type(QString::fromUtf8(c.text));
    if (c.expected.isValid()) {
        EXPECT_EQ(edit->date(), c.expected);
        EXPECT_TRUE(edit->hasAcceptableInput());
        EXPECT_FALSE(InvalidState());
        // An accepted text is rewritten in the field's own format: "5/6/2025" typed under de_DE
        // shows as "05.06.2025".
        EXPECT_EQ(edit->text(), Shown(edit->locale(), c.expected));
        EXPECT_EQ(changed.count(), 1);
    } else {
        EXPECT_EQ(edit->date(), QDate(2001, 1, 1));
        // The refused text must stay as typed, so that the user can correct it instead of starting
        // again.
        EXPECT_EQ(edit->text(), QString::fromUtf8(c.text));
        EXPECT_FALSE(edit->hasAcceptableInput());
        EXPECT_TRUE(InvalidState());
        // The range was never set here, so the tooltip must name the default ends, 1 January 100
        // and 31 December 9999, written as the field writes dates.
        const QString why = edit->lineEdit()->toolTip();
        EXPECT_TRUE(why.contains(Shown(edit->locale(), QDate(100, 1, 1))) && why.contains(Shown(edit->locale(), QDate(9999, 12, 31))))
            << why.toStdString();
        // The same reason must reach users who can't see a tooltip.
        EXPECT_EQ(edit->lineEdit()->accessibleDescription(), why);
        EXPECT_EQ(changed.count(), 0);
    }
}

// One auto declaration must deduce a single type for all its names, so the languages and the
// territories stand in two declarations.
constexpr auto de = QLocale::German, en = QLocale::English, fr = QLocale::French, ja = QLocale::Japanese;
constexpr auto DE = QLocale::Germany, GB = QLocale::UnitedKingdom, FR = QLocale::France, US = QLocale::UnitedStates,
               JP = QLocale::Japan;

// The rows pair readings with near misses. Two-digit years turn over between 29 and 30: "5.6.29"
// gives 2029, "5.6.30" gives 1930. Three digits are refused both as a year ("5.6.202") and as a
// day ("005.6.2025"), and so are two different separators in one text ("5.6/2025"). The year-first
// ISO form is read under day-first and month-first locales as well.
INSTANTIATE_TEST_SUITE_P(
    Locales, TypedTexts,
    ::testing::Values(
        // Day first: one and two digits, each separator, two-digit years by the date library's window.
        TypedCase{de, DE, "5.6.2025", QDate(2025, 6, 5)}, TypedCase{de, DE, "5/6/2025", QDate(2025, 6, 5)},
        TypedCase{de, DE, "05.06.2025", QDate(2025, 6, 5)}, TypedCase{de, DE, "5-6-2025", QDate(2025, 6, 5)},
        TypedCase{de, DE, "5 6 2025", QDate(2025, 6, 5)}, TypedCase{de, DE, "5. 6. 2025", QDate(2025, 6, 5)},
        TypedCase{de, DE, "1.4.2003", QDate(2003, 4, 1)}, TypedCase{de, DE, "5.6.25", QDate(2025, 6, 5)},
        TypedCase{de, DE, "5.6.29", QDate(2029, 6, 5)}, TypedCase{de, DE, "5.6.30", QDate(1930, 6, 5)},
        TypedCase{de, DE, "2025-06-05", QDate(2025, 6, 5)},
        // The month-first form is not read under a day-first locale; impossible and mixed texts.
        TypedCase{de, DE, "3/21/2003", QDate()}, TypedCase{de, DE, "31.2.2025", QDate()},
        TypedCase{de, DE, "5.6/2025", QDate()}, TypedCase{de, DE, "5.6.202", QDate()},
        TypedCase{de, DE, "5.6.", QDate()}, TypedCase{de, DE, "Zzz", QDate()}, TypedCase{de, DE, "005.6.2025", QDate()},
        TypedCase{en, GB, "1/4/2003", QDate(2003, 4, 1)}, TypedCase{en, GB, "01/04/2003", QDate(2003, 4, 1)},
        TypedCase{en, GB, "1.4.03", QDate(2003, 4, 1)}, TypedCase{en, GB, "4/13/2003", QDate()},
        TypedCase{fr, FR, "1/4/2003", QDate(2003, 4, 1)}, TypedCase{fr, FR, "1-4-2003", QDate(2003, 4, 1)},
        TypedCase{fr, FR, "01 04 2003", QDate(2003, 4, 1)},
        // Month first.
        TypedCase{en, US, "4/1/2003", QDate(2003, 4, 1)}, TypedCase{en, US, "04/01/2003", QDate(2003, 4, 1)},
        TypedCase{en, US, "4.1.03", QDate(2003, 4, 1)}, TypedCase{en, US, "2003-04-01", QDate(2003, 4, 1)},
        TypedCase{en, US, "13/4/2003", QDate()},
        // Year first.
        TypedCase{ja, JP, "2003/4/1", QDate(2003, 4, 1)}, TypedCase{ja, JP, "2003/04/01", QDate(2003, 4, 1)},
        TypedCase{ja, JP, "03/4/1", QDate(2003, 4, 1)}, TypedCase{ja, JP, "2003-4-1", QDate(2003, 4, 1)},
        TypedCase{ja, JP, "1/4/2003", QDate()},
        // Digits of another script, direction marks and the text some locales put around the fields.
        TypedCase{QLocale::Arabic, QLocale::Egypt, "\u0665\u200f/\u0666\u200f/\u0662\u0660\u0662\u0665", QDate(2025, 6, 5)},
        TypedCase{QLocale::Arabic, QLocale::Egypt, "5/6/2025", QDate(2025, 6, 5)},
        TypedCase{QLocale::Hungarian, QLocale::Hungary, "2025. 06. 05.", QDate(2025, 6, 5)},
        TypedCase{QLocale::Hungarian, QLocale::Hungary, "2025.6.5", QDate(2025, 6, 5)},
        TypedCase{QLocale::Bulgarian, QLocale::Bulgaria, "5.06.2025 \u0433.", QDate(2025, 6, 5)}),
    [](const auto& info) {
        // Test names must be unique, and a locale has several rows, so the index is added: the
        // first row is "de_DE_0".
        return QLocale(info.param.language, info.param.territory).name().toStdString() + "_" + std::to_string(info.index);
    });

// Asked for, the month-first order is read beside the locale's; a text that names two
// different dates then is refused, and the tooltip names both.
TEST_F(DateEditTest, MonthFirstWhenAskedAndAmbiguousTexts) {
    edit->setLocale(QLocale(QLocale::German, QLocale::Germany));
    edit->setMonthFirstAccepted(true);
    // No month 21 exists, so the day-first reading fails and only 21 March remains.
    Type(QStringLiteral("3/21/2003"));
    EXPECT_EQ(edit->date(), QDate(2003, 3, 21));
    // Both orders give 5 May, so two readings alone don't make a text ambiguous; they must name
    // different dates.
    Type(QStringLiteral("5/5/2025"));
    EXPECT_EQ(edit->date(), QDate(2025, 5, 5));
    // 5 June by the locale's order, 6 May by the other: the text is refused and the date stays at
    // 5 May from the step before.
    Type(QStringLiteral("5/6/2025"));
    EXPECT_EQ(edit->date(), QDate(2025, 5, 5));
    EXPECT_FALSE(edit->hasAcceptableInput());
    EXPECT_TRUE(InvalidState());
    // Besides both dates in words, the tooltip offers the ISO form, which the next step types to
    // settle the question.
    const QString why = edit->lineEdit()->toolTip();
    EXPECT_TRUE(why.contains(QStringLiteral("5. Juni 2025")) && why.contains(QStringLiteral("6. Mai 2025")) &&
                why.contains(QStringLiteral("2025-06-05")))
        << why.toStdString();
    // ISO order has only one reading even with month-first accepted, and taking it also clears the
    // invalid state.
    Type(QStringLiteral("2025-06-05"));
    EXPECT_EQ(edit->date(), QDate(2025, 6, 5));
    EXPECT_TRUE(edit->hasAcceptableInput());
    EXPECT_FALSE(InvalidState());
}

// Outside the range a typed date is refused (and says so), where setDate brings a date in.
TEST_F(DateEditTest, ATypedDateOutsideTheRangeIsRefused) {
    // The range holds the pinned 15 March, so setting it leaves the date alone, and the later
    // check can expect that day.
    edit->setDateRange(QDate(2003, 1, 1), QDate(2003, 12, 31));
    // One day past the maximum. The field neither takes it nor moves it to 31 December.
    Type(QStringLiteral("1/1/2004"));
    EXPECT_EQ(edit->date(), QDate(2003, 3, 15));
    EXPECT_TRUE(InvalidState());
    EXPECT_TRUE(edit->lineEdit()->toolTip().contains(QStringLiteral("1/1/2003 to 12/31/2003")))
        << edit->lineEdit()->toolTip().toStdString();
    // The ends belong to the range, so its last day is accepted; the tooltip with the earlier
    // refusal must then go away.
    Type(QStringLiteral("12/31/2003"));
    EXPECT_TRUE(edit->hasAcceptableInput());
    EXPECT_TRUE(edit->lineEdit()->toolTip().isEmpty());
}

// The mark is painted by the field over what a style sheet draws: a field that takes away
// every frame and colour still shows it, red that stands out from the background the style
// sheet gives, light or dark.
TEST_F(DateEditTest, AStyleSheetCannotRemoveTheMark) {
    // One light and one dark sheet, since one fixed red might stand out from white and yet be lost
    // on dark grey, or the reverse.
    for (const char* sheet : {"QLineEdit { border: none; background: white; color: black; }",
                              "QLineEdit { border: none; background: #202020; color: #e0e0e0; }"}) {
        window.setStyleSheet(QString::fromLatin1(sheet));
        // In the second round the refused "Zzz" of the first is still in the field. Setting the
        // date, even to the day it already holds, must bring back a valid text, or the picture
        // taken next would already show the mark.
        edit->setDate(QDate(2003, 3, 15));
        const QImage clean = edit->lineEdit()->grab().toImage();
        Type(QStringLiteral("Zzz"));
        const QImage marked = edit->lineEdit()->grab().toImage();
        // One pixel in from the left edge at half height, where the mark runs but no text is
        // drawn. The same pixel of the unmarked picture gives the background to compare with.
        const QPoint edge(1, marked.height() / 2);
        const QColor background = clean.pixelColor(edge), mark = marked.pixelColor(edge);
        EXPECT_GE(picker::ContrastRatio(mark, background), picker::kMarkContrast) << sheet;
        // Contrast alone would accept black on white, so the hue is checked too: red must be more
        // than twice the stronger of green and blue, as in 200 against 40.
        EXPECT_GT(mark.red(), 2 * std::max(mark.green(), mark.blue())) << sheet;
    }
}

// Setters never throw: invalid dates are ignored, dates are brought into the range, a
// reversed range collapses to its first date, one end set past the other moves it, as
// QDateEdit does; each end has its signal and its reset, also through the property system.
TEST_F(DateEditTest, SettersFollowQDateEdit) {
    QSignalSpy changed(edit, &DateEdit::dateChanged), user(edit, &DateEdit::userDateChanged),
        minimum(edit, &DateEdit::minimumDateChanged), maximum(edit, &DateEdit::maximumDateChanged);
    // A null date given to a setter is ignored; only the user's clearing of the field yields one.
    edit->setDate(QDate());
    // setProperty answers true because the property exists and the type fits, although the setter
    // then leaves the minimum as it was.
    EXPECT_TRUE(edit->setProperty("minimumDate", QDate()));
    EXPECT_EQ(edit->date(), QDate(2003, 3, 15));
    EXPECT_EQ(edit->minimumDate(), QDate(100, 1, 1));
    EXPECT_EQ(changed.count() + minimum.count(), 0);

    // The later date comes first, so both ends become 1 May, and the date, 15 March, is lifted to
    // it. Each of the three values changes once, hence one signal each.
    edit->setDateRange(QDate(2003, 5, 1), QDate(2003, 1, 1));
    EXPECT_EQ(edit->minimumDate(), QDate(2003, 5, 1));
    EXPECT_EQ(edit->maximumDate(), QDate(2003, 5, 1));
    EXPECT_EQ(edit->date(), QDate(2003, 5, 1));
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(user.count(), 1);  // QDateEdit's userDateChanged comes with every change
    EXPECT_EQ(minimum.count(), 1);
    EXPECT_EQ(maximum.count(), 1);

    // One call on the field and the range and date it must leave behind.
    struct Step {
        const char* what;
        std::function<void()> run;
        QDate min, max, date;
    };
    // The order of the rows matters: each starts from the state the previous one left. After the
    // two ends have met at 1 January 1999, for instance, resetting the maximum opens only the
    // upper end, and the date stays in 1999 until a later row sets it.
    const Step steps[] = {
        {"a range", [&] { edit->setDateRange(QDate(2000, 1, 1), QDate(2010, 1, 1)); }, {2000, 1, 1}, {2010, 1, 1}, {2003, 5, 1}},
        {"a date above", [&] { edit->setDate(QDate(2020, 1, 1)); }, {2000, 1, 1}, {2010, 1, 1}, {2010, 1, 1}},
        {"a date below", [&] { edit->setDate(QDate(1990, 1, 1)); }, {2000, 1, 1}, {2010, 1, 1}, {2000, 1, 1}},
        {"a minimum past the maximum", [&] { edit->setMinimumDate(QDate(2012, 1, 1)); }, {2012, 1, 1}, {2012, 1, 1}, {2012, 1, 1}},
        {"a maximum before the minimum", [&] { edit->setMaximumDate(QDate(1999, 1, 1)); }, {1999, 1, 1}, {1999, 1, 1}, {1999, 1, 1}},
        {"the maximum reset", [&] { edit->metaObject()->property(edit->metaObject()->indexOfProperty("maximumDate")).reset(edit); },
         {1999, 1, 1}, {9999, 12, 31}, {1999, 1, 1}},
        {"the minimum reset", [&] { edit->metaObject()->property(edit->metaObject()->indexOfProperty("minimumDate")).reset(edit); },
         {100, 1, 1}, {9999, 12, 31}, {1999, 1, 1}},
        {"a range beyond the years", [&] { edit->setDateRange(QDate(50, 1, 1), QDate(12000, 1, 1)); }, {100, 1, 1}, {9999, 12, 31}, {1999, 1, 1}},
        {"setDate as a slot", [&] { QMetaObject::invokeMethod(edit, "setDate", Q_ARG(QDate, QDate(2004, 2, 29))); }, {100, 1, 1}, {9999, 12, 31}, {2004, 2, 29}},
        {"setDateRange as a slot",
         [&] { QMetaObject::invokeMethod(edit, "setDateRange", Q_ARG(QDate, QDate(2005, 1, 1)), Q_ARG(QDate, QDate(2005, 2, 1))); },
         {2005, 1, 1}, {2005, 2, 1}, {2005, 1, 1}},
        {"setProperty with a reversed range end", [&] { edit->setProperty("maximumDate", QDate(2004, 1, 1)); }, {2004, 1, 1}, {2004, 1, 1}, {2004, 1, 1}},
    };
    for (const Step& s : steps) {
        // Each call runs through its closure here, so an exception is reported with the name of
        // its step and the remaining steps still run.
        EXPECT_NO_THROW(s.run()) << s.what;
        EXPECT_EQ(edit->minimumDate(), s.min) << s.what;
        EXPECT_EQ(edit->maximumDate(), s.max) << s.what;
        EXPECT_EQ(edit->date(), s.date) << s.what;
        // The popup's calendar must follow each change of range at once, even though the popup is
        // never opened in this test.
        EXPECT_EQ(edit->calendar()->minimumDate(), s.min) << s.what;
        EXPECT_EQ(edit->calendar()->maximumDate(), s.max) << s.what;
        EXPECT_EQ(edit->lineEdit()->text(), edit->locale().toString(s.date, QStringLiteral("M/d/yyyy"))) << s.what;
    }
    // Only real changes emit. With the reversed range above as the first, the minimum then moves
    // to 2000, 2012, 1999, 100, 2005 and 2004, which makes seven; the maximum moves to 2010, 2012,
    // 1999, 9999, 2005 and 2004, again seven. The range beyond the years adds nothing, as it is
    // cut to the ends already set.
    EXPECT_EQ(minimum.count(), 7);
    EXPECT_EQ(maximum.count(), 7);
    const QMetaObject& meta = *edit->metaObject();
    // Bindings and other users of the property system learn of changes only through a notify
    // signal, so each date property must declare one.
    for (const char* name : {"date", "minimumDate", "maximumDate"}) {
        EXPECT_TRUE(meta.property(meta.indexOfProperty(name)).hasNotifySignal()) << name;
    }
}

// An exception from a user's slot reaches the caller: the field swallows nothing.
TEST_F(DateEditTest, ExceptionsFromSlotsAreNotSwallowed) {
    // The connection is direct, as both ends live in one thread, so the throw passes up through
    // the emit into the setter's caller.
    QObject::connect(edit, &DateEdit::dateChanged, edit, [](QDate) { throw std::runtime_error("from the user's slot"); });
    EXPECT_THROW(edit->setDate(QDate(2004, 1, 1)), std::runtime_error);
    // Another date than before, so there is a change to signal even if the first call had stored
    // its date before it threw.
    EXPECT_THROW(QMetaObject::invokeMethod(edit, "setDate", Q_ARG(QDate, QDate(2005, 1, 1))), std::runtime_error);
}

// A start date, a cursor position and a key pressed a number of times, with the date and selection
// that must result.
struct StepCase {
    const char* name;
    QDate date;
    // An index into "dd.MM.yyyy": 0 to 2 is the day, 3 to 5 the month, 6 to 10 the year. A cursor
    // at a section's end still belongs to it, as the rows with 2 and 10 check.
    int cursor;
    Qt::Key key;
    int times;
    QDate expected;
    const char* selected;  // the section selected after the steps
};

void PrintTo(const StepCase& c, std::ostream* os) { *os << c.name; }

class Steps : public DateEditTest, public ::testing::WithParamInterface<StepCase> {};

// Up/Down and PageUp/PageDown step the section under the cursor, in the locale's order, as
// QDateEdit steps it (here under de_DE, "dd.MM.yyyy").
TEST_P(Steps, StepTheSectionUnderTheCursor) {
    const StepCase& c = GetParam();
    edit->setLocale(QLocale(QLocale::German, QLocale::Germany));
    edit->setDate(c.date);
    // Set after the date, because QLineEdit moves the cursor to the end when its text is replaced.
    edit->lineEdit()->setCursorPosition(c.cursor);
    // The cursor isn't placed again between presses, so the field itself must stay in the section
    // it steps.
    for (int i = 0; i < c.times; ++i) QTest::keyClick(edit->lineEdit(), c.key);
    EXPECT_EQ(edit->date(), c.expected);
    EXPECT_EQ(edit->lineEdit()->selectedText().toStdString(), c.selected);
}

// Sections stop at their ends and don't carry over: three Ups from 30 January end on the 31st, and
// Up in December changes nothing. Page keys step by ten, so December goes down to February. The
// wanted day outlives a short month: 31 January stepped twice passes through February and lands on
// 31 March, not on the 28th.
INSTANTIATE_TEST_SUITE_P(
    Keys, Steps,
    ::testing::Values(StepCase{"DayUp", {2003, 1, 29}, 0, Qt::Key_Up, 1, {2003, 1, 30}, "30"},
                      StepCase{"DayStopsAtTheMonthsEnd", {2003, 1, 30}, 1, Qt::Key_Up, 3, {2003, 1, 31}, "31"},
                      StepCase{"DayStopsAtOne", {2003, 1, 1}, 2, Qt::Key_Down, 1, {2003, 1, 1}, "01"},
                      StepCase{"DayPageUp", {2003, 1, 5}, 0, Qt::Key_PageUp, 1, {2003, 1, 15}, "15"},
                      StepCase{"MonthKeepsTheWantedDay", {2003, 1, 31}, 4, Qt::Key_Up, 2, {2003, 3, 31}, "03"},
                      StepCase{"MonthStopsAtDecember", {2003, 12, 31}, 3, Qt::Key_Up, 1, {2003, 12, 31}, "12"},
                      StepCase{"MonthPageDown", {2003, 12, 15}, 4, Qt::Key_PageDown, 1, {2003, 2, 15}, "02"},
                      StepCase{"YearUpFromALeapDay", {2004, 2, 29}, 8, Qt::Key_Up, 1, {2005, 2, 28}, "2005"},
                      StepCase{"YearPageDown", {2004, 2, 29}, 10, Qt::Key_PageDown, 1, {1994, 2, 28}, "1994"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DateEditTest, TheWheelStepsAndStepsStayInTheRangeAndOutOfReadOnly) {
    edit->setDateRange(QDate(2003, 1, 10), QDate(2003, 2, 5));
    edit->setDate(QDate(2003, 1, 20));
    // Up would give 20 February, past the maximum of 5 February. The step is dropped whole; the
    // date isn't moved to the nearest allowed day.
    edit->lineEdit()->setCursorPosition(0);  // "1/20/2003": the month
    QTest::keyClick(edit->lineEdit(), Qt::Key_Up);
    EXPECT_EQ(edit->date(), QDate(2003, 1, 20));
    // Inside "20", so the wheel now steps the day.
    edit->lineEdit()->setCursorPosition(3);
    // An angle delta of 240 is two notches of the usual 120, which takes the 20th to the 22nd.
    QWheelEvent wheel(QPointF(5, 5), edit->lineEdit()->mapToGlobal(QPointF(5, 5)), {}, QPoint(0, 240), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(edit->lineEdit(), &wheel);
    EXPECT_EQ(edit->date(), QDate(2003, 1, 22));
    // Read-only must stop both ways in: the stepping key leaves the date alone and F4 opens no
    // popup.
    edit->setReadOnly(true);
    QTest::keyClick(edit->lineEdit(), Qt::Key_Up);
    QTest::keyClick(edit->lineEdit(), Qt::Key_F4);
    EXPECT_EQ(edit->date(), QDate(2003, 1, 22));
    EXPECT_FALSE(edit->isPopupVisible());
}

// The null date: the clear button or an emptied field gives it, shown as specialValueText.
TEST_F(DateEditTest, ClearButtonAndTheNullDate) {
    QSignalSpy changed(edit, &DateEdit::dateChanged);
    edit->setSpecialValueText(QStringLiteral("No date"));
    // Counts visible buttons only, since the line edit may hold buttons that are hidden for now.
    const auto shownButtons = [&] {
        int shown = 0;
        for (QToolButton* b : edit->lineEdit()->findChildren<QToolButton*>()) shown += b->isVisible() ? 1 : 0;
        return shown;
    };
    EXPECT_EQ(shownButtons(), 0);
    edit->setClearButtonEnabled(true);
    EXPECT_EQ(shownButtons(), 1);
    QToolButton* clear = nullptr;
    for (QToolButton* b : edit->lineEdit()->findChildren<QToolButton*>()) {
        if (b->isVisible()) clear = b;
    }
    ASSERT_NE(clear, nullptr);
    // Clearing gives the null date with an empty text; "No date" appears only as the placeholder,
    // so it never has to be read back as input. The null date counts as acceptable, and the button
    // hides because nothing is left to clear.
    QTest::mouseClick(clear, Qt::LeftButton);
    EXPECT_EQ(edit->date(), QDate());
    EXPECT_EQ(edit->text(), QString());
    EXPECT_EQ(edit->lineEdit()->placeholderText(), QStringLiteral("No date"));
    EXPECT_TRUE(edit->hasAcceptableInput());
    ASSERT_EQ(changed.count(), 1);
    EXPECT_EQ(changed.at(0).at(0).toDate(), QDate());
    EXPECT_FALSE(clear->isVisible());
    Type(QStringLiteral("4/1/2003"));
    EXPECT_EQ(edit->date(), QDate(2003, 4, 1));
    // Emptying the text and pressing Return must do the same as the button.
    Type(QString());
    EXPECT_EQ(edit->date(), QDate());
    edit->setDate(QDate(2003, 4, 2));
    // Null by the button, 1 April, null by the emptied text, 2 April: four changes, one signal
    // each.
    EXPECT_EQ(changed.count(), 4);
}

TEST_F(DateEditTest, DisplayFormatAndEditingFinished) {
    QSignalSpy finished(edit, &DateEdit::editingFinished);
    edit->setDisplayFormat(QStringLiteral("d MMM yyyy"));
    EXPECT_EQ(edit->text(), QStringLiteral("15 Mar 2003"));
    Type(QStringLiteral("2 Apr 2003"));
    EXPECT_EQ(edit->date(), QDate(2003, 4, 2));
    EXPECT_EQ(finished.count(), 1);
    // Position 3 of "2 Apr 2003" lies in the month's name, so Up must step a section shown as text
    // too.
    edit->lineEdit()->setCursorPosition(3);
    QTest::keyClick(edit->lineEdit(), Qt::Key_Up);
    EXPECT_EQ(edit->date(), QDate(2003, 5, 2));
    // All-number dates are read in the order the field shows, here day first under en_US.
    Type(QStringLiteral("4/3/2003"));
    EXPECT_EQ(edit->text(), QStringLiteral("4 Mar 2003"));
    other->setFocus();
    // Return after each of the two typed texts and the loss of focus make three; stepping the
    // month with Up added none.
    EXPECT_EQ(finished.count(), 3);
    edit->clearDisplayFormat();
    // Without a format of its own the field goes back to the locale's, so 4 March is written month
    // first again.
    EXPECT_EQ(edit->text(), QStringLiteral("3/4/2003"));
}

TEST_F(DateEditTest, ThePopupOpensByKeyAndClosesByEscape) {
    for (const auto& [key, modifiers] : {std::pair{Qt::Key_F4, Qt::KeyboardModifiers(Qt::NoModifier)},
                                         std::pair{Qt::Key_Down, Qt::KeyboardModifiers(Qt::AltModifier)}}) {
        QTest::keyClick(edit->lineEdit(), key, modifiers);
        ASSERT_TRUE(edit->isPopupVisible());
        EXPECT_EQ(edit->calendar()->selectedDate(), QDate(2003, 3, 15));
        // Moves the grid's selection to the 16th so that Escape has something to discard. The
        // second round opens on the 15th again, which shows that the move never reached the field.
        QTest::keyClick(&Grid(), Qt::Key_Right);
        QTest::keyClick(&Grid(), Qt::Key_Escape);
        EXPECT_FALSE(edit->isPopupVisible());
        EXPECT_EQ(QApplication::focusWidget(), edit->lineEdit());
    }
}

TEST_F(DateEditTest, ThePopupGivesTheChosenDayAndTheFocusBack) {
    QSignalSpy changed(edit, &DateEdit::dateChanged);
    edit->showPopup();
    ASSERT_TRUE(edit->isPopupVisible());
    // Below the field.
    EXPECT_GE(edit->calendar()->window()->geometry().top(), edit->mapToGlobal(QPoint(0, edit->height())).y());
    // Down moves one week, from the 15th to the 22nd, and Return both chooses the day and closes
    // the popup.
    QTest::keyClick(&Grid(), Qt::Key_Down);
    QTest::keyClick(&Grid(), Qt::Key_Return);
    EXPECT_FALSE(edit->isPopupVisible());
    EXPECT_EQ(edit->date(), QDate(2003, 3, 22));
    EXPECT_EQ(QApplication::focusWidget(), edit->lineEdit());
    edit->showPopup();
    // The lookup gives a cell only for a day the grid shows. The popup reopens on March 2003, so 4
    // March has one and the result can be dereferenced.
    const auto cell = Grid().month()->CellOf(std::chrono::sys_days{std::chrono::year{2003} / 3 / 4});
    QTest::mouseClick(&Grid(), Qt::LeftButton, {}, Grid().cellRect(*cell).center());
    EXPECT_FALSE(edit->isPopupVisible());
    EXPECT_EQ(edit->date(), QDate(2003, 3, 4));
    EXPECT_EQ(changed.count(), 2);
}

// The popup shows week numbers by the field's rule, with the field's range.
TEST_F(DateEditTest, ThePopupHasTheFieldsRuleAndRange) {
    // Rule and range are set before the popup is opened, so it must take them over from the field.
    edit->setWeekRule(WeekRule::Iso());
    edit->setDateRange(QDate(2003, 3, 1), QDate(2003, 3, 31));
    edit->showPopup();
    EXPECT_TRUE(edit->calendar()->weekNumbersVisible());
    EXPECT_EQ(edit->calendar()->weekRule(), WeekRule::Iso());
    EXPECT_EQ(edit->calendar()->minimumDate(), QDate(2003, 3, 1));
    edit->hidePopup();
}

// Right to left: the button stands on the field's left, the popup at its right edge.
TEST_F(DateEditTest, RightToLeftMirrorsTheButtonAndThePopup) {
    // Set on the window, from which the field inherits it, as no direction was set on the field
    // itself.
    window.setLayoutDirection(Qt::RightToLeft);
    window.resize(600, 120);
    // A popup that ends at the field's right edge extends to the left, so the field is moved away
    // from the window's left side.
    edit->move(400, 0);
    // Lets pending layout and move events run before geometry is read.
    QApplication::processEvents();
    // Direct children only, which leaves out the buttons inside the line edit, such as the one
    // that clears it.
    auto* button = edit->findChild<QToolButton*>(QString(), Qt::FindDirectChildrenOnly);
    ASSERT_NE(button, nullptr);
    EXPECT_LT(button->geometry().right(), edit->lineEdit()->geometry().left());
    edit->showPopup();
    // QRect::right() is the last column inside the rectangle, so the field's matching edge is
    // width minus one.
    EXPECT_EQ(edit->calendar()->window()->geometry().right(), edit->mapToGlobal(QPoint(edit->width() - 1, 0)).x());
    edit->hidePopup();
}

// Deleting the field at any moment is safe: with an edited text and the focus in it (Qt's focus
// cleanup then finishes the editing), and with its popup open; no signal comes from it then.
TEST_F(DateEditTest, DeletingItAtAnyMomentIsSafe) {
    int emitted = 0;
    const auto count = [&] { ++emitted; };
    for (const bool popup : {false, true}) {
        auto* page = new QWidget(&window);
        auto* field = new DateEdit(page);
        page->show();
        field->setFocus();
        QObject::connect(field, &DateEdit::dateChanged, count);
        QObject::connect(field, &DateEdit::editingFinished, count);
        field->setLocale(QLocale(QLocale::English, QLocale::UnitedStates));
        field->lineEdit()->selectAll();
        // No Return follows, so the field is left with an edit in progress.
        QTest::keyClicks(field->lineEdit(), QStringLiteral("4/1/2003"));
        if (popup) {
            // Opening the popup must read the unfinished text first; otherwise the calendar would
            // still stand on the old date.
            field->showPopup();
            ASSERT_EQ(field->calendar()->selectedDate(), QDate(2003, 4, 1));  // the typed text, read
        }
        ASSERT_EQ(field->isPopupVisible(), popup);
        emitted = 0;
        // The field alone, or the page that holds it.
        if (popup) {
            delete page;
        } else {
            // Deleting the field takes it out of its page's children, so the page doesn't delete
            // it a second time.
            delete field;
            delete page;
        }
        // Runs whatever the deletion left in the event queue, so that a late call into the deleted
        // field would show up here.
        QApplication::processEvents();
    }
    EXPECT_EQ(emitted, 0);
}

TEST_F(DateEditTest, TheFieldIsAnEditableTextForScreenReaders) {
    // QAccessible caches and owns the interface, so it isn't deleted here.
    QAccessibleInterface* field = QAccessible::queryAccessibleInterface(edit->lineEdit());
    ASSERT_NE(field, nullptr);
    EXPECT_EQ(field->role(), QAccessible::EditableText);
    EXPECT_EQ(field->text(QAccessible::Name), QStringLiteral("Date"));
    EXPECT_TRUE(field->state().editable);
    QAccessibleTextInterface* text = field->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), QStringLiteral("3/15/2003"));
    // Offsets 0 to 4 with the end excluded: "3/15" of "3/15/2003". Replacing the same span with
    // "4/1" below gives "4/1/2003", so an assistive tool can edit part of the text.
    text->setSelection(0, 0, 4);
    EXPECT_EQ(edit->lineEdit()->selectedText(), QStringLiteral("3/15"));
    field->editableTextInterface()->replaceText(0, 4, QStringLiteral("4/1"));
    EXPECT_EQ(edit->text(), QStringLiteral("4/1/2003"));
}

}  // namespace
}  // namespace kalendo
