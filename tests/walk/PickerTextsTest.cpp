// Arbitrary texts where the picker reads texts: the text of the box that ShowCalendar opens on
// (random bytes, near-dates, huge numbers, the ends of the date range, dates with times, UTF-8)
// and the time fields, typed into before their "+" and "-" buttons and Ok. In every case no
// error but the date library's leaves an event handler; the picker opens on the box's date
// when the text is a date, else on today, with the start's time of day in the time fields; a
// time button on a field that holds no number changes nothing and fails in nothing; the picker
// closes; and afterwards the box holds a date text that reads back as the date its way of
// closing chose. Every case follows from its own seed, which a failure names:
// KALENDO_PICKER_TEXTS_SEED and KALENDO_PICKER_TEXTS_CASES replay it.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <initializer_list>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "kalendo/calendar/cfCalendar.h"
#include "kalendo/calendar/frmCalendar.h"
#include "kalendo/platform/datelib/Conversions.h"
#include "kalendo/platform/datelib/DateError.h"
#include "kalendo/platform/datelib/DateFunctions.h"
#include "kalendo/platform/environment/Environment.h"
#include "tests/support/ControlDoubles.h"
#include "tests/walk/HandlerErrors.h"
#include "tests/walk/Invariants.h"

namespace kalendo::walk {
namespace {

// The sanitizers slow the windows down many times; there fewer cases run.
#ifdef KALENDO_WALK_SHORT
constexpr uint64_t kCases = 400;
#else
constexpr uint64_t kCases = 3000;
#endif

uint64_t FromEnvironment(const char* name, uint64_t fallback) {
    const char* value = std::getenv(name);
    return value != nullptr && *value != '\0' ? std::strtoull(value, nullptr, 10) : fallback;
}

std::string Two(int n) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%02d", n);
    return buffer;
}

std::string MonthDayYear(int64_t day) {
    const CivilDate c = CivilFromDayNumber(day);
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", c.month, c.day, c.year);
    return buffer;
}

// A text as a report shows it: bytes outside printable ASCII as \xNN.
std::string Shown(const std::string& text) {
    std::string shown = "\"";
    for (const char c : text) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7f && c != '"' && c != '\\') {
            shown += c;
        } else {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\x%02X", byte);
            shown += buffer;
        }
    }
    return shown + "\"";
}

void AppendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// The texts of one case, drawn from its seed.
class Texts {
public:
    explicit Texts(uint64_t seed) : random_(seed) {}

    int Below(int n) { return static_cast<int>(random_() % static_cast<uint64_t>(n)); }
    bool Chance(int percent) { return Below(100) < percent; }

    std::string BoxText() {
        switch (Below(9)) {
            case 0: return Bytes(24);
            case 1: return NearDate();
            case 2: return HugeNumber();
            case 3: return RangeEnd();
            case 4: return DateText() + " " + TimeText();
            case 5: return Utf8();
            case 6: return TimeText();
            case 7: return Pick({"", " ", "\t", "0", "-1", "1/1", "/", "::", "12/30/1899", "12/30/1899 00:00:00"});
            default: return DateText();
        }
    }

    std::string FieldText() {
        switch (Below(7)) {
            case 0: return std::to_string(Below(301) - 100);
            case 1: return Two(Below(60));
            case 2: return Bytes(8);
            case 3: return HugeNumber();
            case 4: return Utf8();
            default:
                return Pick({"",    " ",    "abc", "0.5",  "2.5", "23.5", "59.0", "+7",  " 9 ", "-0", "1,5",  "9e0",
                             ".5",  "5.",   "0x10", "nan", "inf", "--1",  "1e1",  "٣",   "３",  "😀", "12:30", "-59"});
        }
    }

private:
    std::string Pick(std::initializer_list<const char*> texts) {
        return *(texts.begin() + Below(static_cast<int>(texts.size())));
    }

    std::string Bytes(int most) {
        std::string bytes;
        const int n = Below(most + 1);
        for (int i = 0; i < n; ++i) bytes += static_cast<char>(Below(256));
        return bytes;
    }

    int64_t Day() {
        const int64_t first = DateValue::kFirstDay, last = DateValue::kLastDay;
        switch (Below(4)) {
            case 0: return first + Below(400);
            case 1: return last - Below(400);
            case 2: return first + Below(static_cast<int>(last - first + 1));
            default: return DayNumberFromCivil(1900, 1, 1) + Below(73415);  // 1900 to 2100
        }
    }

    std::string DateText() {
        const CivilDate c = CivilFromDayNumber(Day());
        char buffer[32];
        switch (Below(5)) {
            case 0: std::snprintf(buffer, sizeof buffer, "%02d/%02d/%04d", c.month, c.day, c.year); break;
            case 1: std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02d", c.year, c.month, c.day); break;
            case 2: std::snprintf(buffer, sizeof buffer, "%d.%d.%d", c.month, c.day, c.year); break;
            case 3: std::snprintf(buffer, sizeof buffer, "%d/%d/%02d", c.month, c.day, c.year % 100); break;
            default: std::snprintf(buffer, sizeof buffer, "%d/%d/%d", c.month, c.day, c.year); break;
        }
        return buffer;
    }

    std::string TimeText() {
        const int h = Chance(90) ? Below(24) : 24 + Below(76);
        const int m = Chance(90) ? Below(60) : 60 + Below(40);
        std::string t = std::to_string(h) + ":" + Two(m);
        if (Chance(60)) t += ":" + Two(Chance(90) ? Below(60) : 60 + Below(40));
        if (Chance(20)) t += Chance(50) ? " AM" : " pm";
        return t;
    }

    std::string NearDate() {
        std::string t = DateText();
        static constexpr char kNoise[] = "0123456789/-.: aApPmM";
        const auto noise = [&] { return kNoise[Below(static_cast<int>(sizeof kNoise - 1))]; };
        switch (Below(5)) {
            case 0: t[static_cast<size_t>(Below(static_cast<int>(t.size())))] = noise(); break;
            case 1: t.insert(static_cast<size_t>(Below(static_cast<int>(t.size()) + 1)), 1, noise()); break;
            case 2: t.erase(static_cast<size_t>(Below(static_cast<int>(t.size()))), 1); break;
            case 3:
                return Pick({"2/29/2003", "2/30/2004", "4/31/2003", "13/1/2003", "0/10/2003", "1/0/2003", "1/32/2003",
                             "12/31/10000", "1/1/99999", "1/1/0099", "15.03.2003", "2003/03/15", "3 15 2003",
                             "3/15-2003", "3//15/2003", "03/15/2003/", "3/15/2003 ", " 3/15/2003x"});
            default: t = (Chance(50) ? " " : "\t") + t + (Chance(50) ? "  " : "x"); break;
        }
        return t;
    }

    std::string HugeNumber() {
        if (Chance(50)) {
            std::string digits = Chance(30) ? "-" : "";
            const int n = 1 + Below(30);
            for (int i = 0; i < n; ++i) digits += static_cast<char>('0' + Below(10));
            return digits;
        }
        return Pick({"1e308", "-1e308", "1e309", "1E+300", "4294967296", "2147483648", "32768", "-32769", "2958466",
                     "-657435", "1.7976931348623157e308", "4.9e-324", "99999999999999999999.5"});
    }

    std::string RangeEnd() {
        return Pick({"12/31/9999", "1/1/100", "12/31/9999 23:59:59", "1/1/100 00:00:00", "01/01/0100", "9999-12-31",
                     "0100-01-01", "12/30/9999", "1/2/100", "12/31/9999 11:59:59 PM", "12/31/9999 0:00",
                     "1/1/100 23:59:59", "12/31/99", "1/1/00"});
    }

    std::string Utf8() {
        static constexpr char32_t kRanges[][2] = {
            {0xA0, 0xFF}, {0x660, 0x669}, {0x2000, 0x200F}, {0x2215, 0x2215}, {0xFEFF, 0xFEFF}, {0xFF10, 0xFF1A},
            {0x1F600, 0x1F64F}, {'0', '9'}, {'/', '/'}, {':', ':'}};
        std::string text = Chance(30) ? DateText() : "";
        const int n = 1 + Below(8);
        for (int i = 0; i < n; ++i) {
            const auto& range = kRanges[Below(static_cast<int>(std::size(kRanges)))];
            AppendUtf8(text, range[0] + static_cast<char32_t>(Below(static_cast<int>(range[1] - range[0] + 1))));
        }
        return text;
    }

    std::mt19937_64 random_;
};

// One key for each character, as a keyboard gives it: the key's own code for ASCII, and for
// any other character (a surrogate pair's two halves together) only its text.
void TypeCharacters(QWidget& field, const QString& characters) {
    for (qsizetype i = 0; i < characters.size(); ++i) {
        const QChar c = characters.at(i);
        if (c.unicode() < 0x80) {
            QTest::keyClick(&field, static_cast<char>(c.unicode()));
            continue;
        }
        const qsizetype length = c.isHighSurrogate() && i + 1 < characters.size() ? 2 : 1;
        QTest::sendKeyEvent(QTest::Click, &field, Qt::Key_unknown, characters.mid(i, length), Qt::NoModifier);
        i += length - 1;
    }
}

// The time of day the three fields form when each holds a whole number in its range.
std::optional<int> FieldSeconds(const frmCalendar& p) {
    struct Field {
        const forms::TextBox& box;
        int last, unit;
    };
    int seconds = 0;
    for (const Field& f : {Field{p.txtHours, 23, 3600}, Field{p.txtMin, 59, 60}, Field{p.txtSec, 59, 1}}) {
        const std::optional<double> value = TryNumberFromText(f.box.Text());
        if (!value || *value < 0 || *value > f.last || *value != static_cast<int>(*value)) return std::nullopt;
        seconds += static_cast<int>(*value) * f.unit;
    }
    return seconds;
}

std::string Fields(const frmCalendar& p) {
    return Shown(p.txtHours.Text()) + ":" + Shown(p.txtMin.Text()) + ":" + Shown(p.txtSec.Text());
}

// Whether a line the forms layer wrote about a failed handler is about the date library's error,
// whose messages begin with the name of its kind.
bool IsDateErrorReport(const std::string& line) {
    static const std::string kLead = "an event handler failed and was left: ";
    const size_t at = line.find(kLead);
    if (at == std::string::npos) return false;
    const std::string what = line.substr(at + kLead.size());
    for (DateErrorKind kind : {DateErrorKind::Conversion, DateErrorKind::Range, DateErrorKind::InvalidArgument,
                               DateErrorKind::Overflow, DateErrorKind::InvalidUseOfNull}) {
        if (what.rfind(std::string(DateErrorKindName(kind)) + ": ", 0) == 0) return true;
    }
    return false;
}

enum class Ending { Ok, Enter, Escape, CloseBox, DoubleClick };

// One case: a box text, options, typing and buttons, and a way to close the picker.
class Case {
public:
    explicit Case(uint64_t seed) : seed_(seed), texts_(seed) {}

    // What broke, if anything. Handler failures of the date library's own are added to `dateErrors`.
    std::optional<std::string> Run(std::vector<std::string>& dateErrors);

private:
    void Inside(frmCalendar& p);
    void CheckOpened(const frmCalendar& p);
    void TypeIntoField(frmCalendar& p);
    void PressTimeButton(frmCalendar& p);
    void End(frmCalendar& p);
    void CheckBox(const testing::FakeText& box);
    // Takes in the handler failures since the last look; returns the first of them, if any.
    std::optional<std::string> LookAtHandlers();
    void Fail(const std::string& what) {
        if (!broken_) broken_ = what;
    }

    uint64_t seed_;
    Texts texts_;
    std::string text_;
    bool showTime_ = false, showYear_ = false;
    DateValue start_;
    int lockedYear_ = 0;
    std::string done_;  // the actions so far, for the report
    std::optional<HandlerErrors> handlerErrors_;
    std::vector<std::string>* dateErrors_ = nullptr;
    bool handlerFailed_ = false;
    // What the box must read as afterwards: the whole moment, or only its day.
    DateValue expected_;
    bool expectedWithTime_ = false;
    std::optional<std::string> expectedText_;
    std::optional<std::string> broken_;
};

std::optional<std::string> Case::Run(std::vector<std::string>& dateErrors) {
    dateErrors_ = &dateErrors;
    // Today: any second of a day from 1950 to 2090, midnight now and then; any regional week start.
    const int64_t today = DayNumberFromCivil(1950, 1, 1) + texts_.Below(51500);
    const int second = texts_.Chance(10) ? 0 : texts_.Below(86400);
    environment::ScopedPin pin(DateValue::FromDayNumber(today, second / 86400.0), 1 + texts_.Below(7));

    text_ = texts_.BoxText();
    showTime_ = texts_.Chance(70);
    showYear_ = texts_.Chance(50);
    const bool showWeeks = texts_.Chance(50);
    DateValue first;
    if (texts_.Chance(30)) {
        first = DateValue::FromDayNumber(DayNumberFromCivil(1900 + texts_.Below(201), 1 + texts_.Below(12), 1 + texts_.Below(28)));
    }
    done_ = "ShowCalendar(" + Shown(text_) + ", ShowTime " + std::to_string(showTime_) + ", ShowYear " +
            std::to_string(showYear_) + ", ShowWeeks " + std::to_string(showWeeks) + ", first day " + DateToText(first) +
            ") at " + DateToText(Now());

    // The start: the box's date when it holds one, with the current time of day unless its text
    // carries a time (a colon marks one); otherwise, or for day 0 at midnight, now.
    const std::optional<DateValue> boxDate = text_.empty() ? std::nullopt : TryDateFromText(text_);
    start_ = boxDate ? (text_.find(':') != std::string::npos ? *boxDate : *boxDate + Time().Linear()) : Now();
    if (start_ == DateValue{}) start_ = Now();
    lockedYear_ = Year(start_);

    testing::FakeText box(text_);
    handlerErrors_.emplace();
    QTimer::singleShot(0, [this] { Inside(*SharedCalendar().Get()); });
    cfCalendar::ShowCalendar(box, showTime_, showYear_, showWeeks, first);
    LookAtHandlers();
    handlerErrors_.reset();
    CheckBox(box);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);

    if (!broken_) return std::nullopt;
    return "case with seed " + std::to_string(seed_) + ": " + done_ + ": " + *broken_ +
           "\nreplay it with KALENDO_PICKER_TEXTS_SEED=" + std::to_string(seed_) + " KALENDO_PICKER_TEXTS_CASES=1";
}

std::optional<std::string> Case::LookAtHandlers() {
    const std::optional<std::string> reports = handlerErrors_->Since();
    if (!reports) return std::nullopt;
    std::optional<std::string> first;
    size_t from = 0;
    while (from < reports->size()) {
        const size_t end = std::min(reports->find('\n', from), reports->size());
        const std::string line = reports->substr(from, end - from);
        from = end + 1;
        if (line.find("event handler failed") == std::string::npos) continue;
        handlerFailed_ = true;
        if (!first) first = line;
        if (!IsDateErrorReport(line)) Fail("an error that is not the date library's left a handler: " + line);
        else dateErrors_->push_back(done_ + ": " + line);
    }
    return first;
}

void Case::Inside(frmCalendar& p) {
    CheckOpened(p);
    if (showTime_) {
        const int actions = texts_.Below(10);
        for (int i = 0; i < actions && !broken_; ++i) {
            if (texts_.Chance(40)) TypeIntoField(p);
            else PressTimeButton(p);
        }
    }
    if (!broken_) End(p);
    // The modal show returns only once the picker is hidden: one that stays open would hang the caller.
    if (p.isVisible()) {
        QTest::keyClick(p.windowHandle(), Qt::Key_Escape);
        if (p.isVisible()) {
            Fail("the picker is still open after " + done_ + " and Escape");
            p.Hide();
        }
    }
}

void Case::CheckOpened(const frmCalendar& p) {
    LookAtHandlers();
    const std::string shown = p.txtCurDate.Text();
    const std::optional<DateValue> day = TryDateFromText(shown);
    const bool boxIsDate = !text_.empty() && IsDate(text_);
    if (!day || day->DayNumber() != start_.DayNumber()) {
        return Fail("the picker opens on " + Shown(shown) + ", not on " + MonthDayYear(start_.DayNumber()) +
                    (boxIsDate ? ", the box's date" : ", today: the box holds no date"));
    }
    const std::string time = Two(Hour(start_)) + ":" + Two(Minute(start_)) + ":" + Two(Second(start_));
    if (p.txtHours.Text() + ":" + p.txtMin.Text() + ":" + p.txtSec.Text() != time) {
        return Fail("the time fields show " + Fields(p) + " for a start at " + time);
    }
    if (auto broken = CheckPicker(p, lockedYear_)) Fail("on opening: " + *broken);
}

void Case::TypeIntoField(frmCalendar& p) {
    forms::TextBox* const fields[] = {&p.txtHours, &p.txtMin, &p.txtSec};
    const char* const names[] = {"txtHours", "txtMin", "txtSec"};
    const int i = texts_.Below(3);
    forms::TextBox& field = *fields[i];
    const std::string typed = texts_.FieldText();
    if (texts_.Chance(50)) {
        // Typed key by key: the characters a key can give, without Tab, Enter and Escape, which leave the field.
        std::string keys;
        for (const char c : typed) {
            if (static_cast<unsigned char>(c) >= 0x20 && c != 0x7f) keys += c;
        }
        done_ += ", typed " + Shown(keys) + " into " + names[i];
        QTest::mouseClick(&field, Qt::LeftButton, Qt::NoModifier, field.rect().center());
        field.selectAll();
        TypeCharacters(field, QString::fromStdString(keys));
    } else {
        done_ += ", pasted " + Shown(typed) + " into " + names[i];
        field.SetText(typed);
    }
    LookAtHandlers();
}

void Case::PressTimeButton(frmCalendar& p) {
    struct Button {
        forms::CommandButton* button;
        forms::TextBox* field;
        const char* name;
    };
    const Button buttons[] = {{&p.cmdUpHrs, &p.txtHours, "cmdUpHrs"}, {&p.cmdDownHrs, &p.txtHours, "cmdDownHrs"},
                              {&p.cmdUpMin, &p.txtMin, "cmdUpMin"},   {&p.cmdDownMin, &p.txtMin, "cmdDownMin"},
                              {&p.cmdUpSec, &p.txtSec, "cmdUpSec"},   {&p.cmdDownSec, &p.txtSec, "cmdDownSec"}};
    const Button& b = buttons[texts_.Below(6)];
    const std::string before = b.field->Text(), fieldsBefore = Fields(p), shownBefore = p.txtCurDate.Text();
    done_ += ", " + std::string(b.name);
    QTest::mouseClick(b.button, Qt::LeftButton, Qt::NoModifier, b.button->rect().center());
    const std::optional<std::string> failed = LookAtHandlers();
    if (!IsNumeric(before)) {
        // Such a field stops its button at once: nothing changes, and nothing fails.
        if (failed) return Fail(std::string(b.name) + " on a field that holds no number failed: " + *failed);
        if (Fields(p) != fieldsBefore || p.txtCurDate.Text() != shownBefore) {
            return Fail(std::string(b.name) + " on a field that holds no number changed the fields from " + fieldsBefore +
                        " to " + Fields(p) + " and the date from " + Shown(shownBefore) + " to " +
                        Shown(p.txtCurDate.Text()));
        }
    } else if (!handlerFailed_ && !IsNumeric(b.field->Text())) {
        return Fail(std::string(b.name) + " stepped the number " + Shown(before) + " to " + Shown(b.field->Text()));
    }
    if (auto broken = CheckPicker(p, lockedYear_)) Fail("after " + std::string(b.name) + ": " + *broken);
}

void Case::End(frmCalendar& p) {
    const Ending ending = static_cast<Ending>(texts_.Below(5));
    // Enter and Escape go to the window from the month list, where the focus starts; Enter on a
    // focused button would click it.
    const auto press = [&](Qt::Key key) {
        p.cmbMonth.setFocus(Qt::OtherFocusReason);
        QTest::keyClick(p.windowHandle(), key);
    };
    // Ok on the shown date, refused while the time fields form no time of day.
    const auto expectOk = [&] {
        const int64_t day = DateFromText(p.txtCurDate.Text()).DayNumber();
        const std::optional<int> seconds = showTime_ ? FieldSeconds(p) : std::optional<int>(0);
        if (!seconds) return false;
        expected_ = DateValue::FromDayNumber(day, *seconds / 86400.0);
        expectedWithTime_ = showTime_;
        return true;
    };
    expected_ = start_;
    expectedWithTime_ = showTime_;
    switch (ending) {
        case Ending::Ok:
        case Ending::DoubleClick: {
            // A double click's first click selects the cell (where the date range and the year lock allow).
            const int cell = static_cast<int>(texts_.Below(42));
            const QPoint at = p.grdDays.CellRect(cell).center();
            if (ending == Ending::DoubleClick) {
                done_ += ", double-click on the cell " + Shown(p.grdDays.CellCaption(cell));
                QTest::mouseClick(&p.grdDays, Qt::LeftButton, Qt::NoModifier, at);
                LookAtHandlers();
                if (auto broken = CheckPicker(p, lockedYear_)) return Fail("after a click on a cell: " + *broken);
            } else {
                done_ += ", Ok with the fields at " + Fields(p);
            }
            const bool accepted = expectOk();
            if (!accepted) expected_ = start_;
            const std::string fields = Fields(p);
            if (ending == Ending::DoubleClick) {
                QTest::mouseDClick(&p.grdDays, Qt::LeftButton, Qt::NoModifier, at);
            } else {
                QTest::mouseClick(&p.cmdSelect, Qt::LeftButton, Qt::NoModifier, p.cmdSelect.rect().center());
            }
            LookAtHandlers();
            if (!handlerFailed_ && p.isVisible() == accepted) {
                return Fail(accepted ? "Ok left the picker open" : "Ok closed the picker on the time fields " + fields);
            }
            break;
        }
        case Ending::Enter:
            done_ += ", Enter on " + Shown(p.txtCurDate.Text());
            expected_ = DateFromText(p.txtCurDate.Text());
            expectedWithTime_ = false;
            if (showTime_) expectedText_ = p.txtCurDate.Text();
            press(Qt::Key_Return);
            break;
        case Ending::Escape:
            done_ += ", Escape";
            press(Qt::Key_Escape);
            break;
        case Ending::CloseBox:
            done_ += ", the close box";
            p.close();
            break;
    }
    LookAtHandlers();
}

void Case::CheckBox(const testing::FakeText& box) {
    const std::string text = box.Text();
    const std::optional<DateValue> value = TryDateFromText(text);
    if (!value) return Fail("the box holds " + Shown(text) + " afterwards, no date");
    const std::optional<DateValue> again = TryDateFromText(DateToText(*value));
    if (again != value) return Fail("the box's date " + Shown(text) + " does not read back through its own text");
    if (handlerFailed_) return;
    if (expectedText_) {
        if (text != *expectedText_) Fail("the box holds " + Shown(text) + ", not " + Shown(*expectedText_));
    } else if (expectedWithTime_) {
        if (*value != expected_) Fail("the box holds " + Shown(text) + ", not " + DateToText(expected_));
    } else if (text != MonthDayYear(expected_.DayNumber())) {
        Fail("the box holds " + Shown(text) + ", not " + MonthDayYear(expected_.DayNumber()));
    }
}

TEST(PickerTexts, ArbitraryTextsInTheBoxAndTheTimeFields) {
    const uint64_t seed = FromEnvironment("KALENDO_PICKER_TEXTS_SEED", 20260107);
    const uint64_t cases = FromEnvironment("KALENDO_PICKER_TEXTS_CASES", kCases);
    std::vector<std::string> dateErrors;
    for (uint64_t i = 0; i < cases; ++i) {
        const std::optional<std::string> broken = Case(seed + i).Run(dateErrors);
        if (broken) {
            ADD_FAILURE() << *broken;
            break;
        }
    }
    if (!dateErrors.empty()) {
        std::printf("%zu handlers left with the date library's error; the first: %s\n", dateErrors.size(),
                    dateErrors.front().c_str());
    }
}

}  // namespace
}  // namespace kalendo::walk
