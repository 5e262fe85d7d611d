/*
 * Compares what the two widgets show and announce with a table of literal texts, one row per
 * locale. Each test walks the same table: it installs the row's catalogue, builds a widget, gives
 * it the row's locale, and flattens its accessible tree into a list of strings to search. The
 * catalogue's holder is declared before the widget in each pass, so it is there while the widget
 * is built and is destroyed after it.
 */
#include <QAccessible>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QStringList>
#include <gtest/gtest.h>

#include "Installed.h"
#include "kalendo/CalendarWidget.h"
#include "kalendo/DateEdit.h"

// Under each catalogue, the widgets made with that language's locale show and say their texts in
// it: what a screen reader reads of a day reads as the language writes it, its week number in the
// date's digits (Arabic-Indic ones in Egyptian Arabic), and a refused text is explained in it.

namespace {

// One row of expectations. The texts are UTF-8 and are decoded with fromUtf8 before a QString
// comparison; only the locale name is plain enough for fromLatin1.
struct WidgetTexts {
    const char* locale;
    const char* nextMonth;     // the button's accessible name and tooltip
    const char* title;         // the navigation bar, June 2025
    const char* june5;         // the cell of Thursday 5 June 2025, ISO week 23
    // Monday 30 December 2024 shares its week with Thursday 2 January 2025, so ISO counts it in
    // 2025. The week's year differs from the date's here, and the text must name it; june5 has no
    // such year.
    const char* december30;    // Monday 30 December 2024, ISO week 1 of 2025
    const char* field;         // DateEdit's field
    const char* openCalendar;  // DateEdit's button
    const char* notADate;      // how the tooltip and description of the refused text "abc" begin
};

// Apart from notADate, these are compared whole, so punctuation and spacing count as much as the
// words.
const WidgetTexts kTexts[] = {
    {"de_DE", "Nächster Monat", "Juni 2025", "Donnerstag, 5. Juni 2025, Woche 23",
     "Montag, 30. Dezember 2024, Woche 1 des Jahres 2025",
     "Datum", "Kalender öffnen", "„abc“ ist kein Datum."},
    {"fr_FR", "Mois suivant", "juin 2025", "jeudi 5 juin 2025, semaine 23", "lundi 30 décembre 2024, semaine 1 de 2025",
     "Date", "Ouvrir le calendrier", "« abc » n’est pas une date."},
    {"es_ES", "Mes siguiente", "junio de 2025", "jueves, 5 de junio de 2025, semana 23",
     "lunes, 30 de diciembre de 2024, semana 1 de 2025",
     "Fecha", "Abrir el calendario", "«abc» no es una fecha."},
    {"it_IT", "Mese successivo", "giugno 2025", "giovedì 5 giugno 2025, settimana 23",
     "lunedì 30 dicembre 2024, settimana 1 del 2025",
     "Data", "Apri il calendario", "«abc» non è una data."},
    {"pt_BR", "Próximo mês", "junho de 2025", "quinta-feira, 5 de junho de 2025, semana 23",
     "segunda-feira, 30 de dezembro de 2024, semana 1 de 2025",
     "Data", "Abrir o calendário", "“abc” não é uma data."},
    {"ru_RU", "Следующий месяц", "июнь 2025", "четверг, 5 июня 2025 г., неделя 23",
     "понедельник, 30 декабря 2024 г., 1-я неделя 2025 года",
     "Дата", "Открыть календарь", "«abc» — не дата."},
    {"ja_JP", "次の月", "2025年6月", "2025年6月5日木曜日、第23週", "2024年12月30日月曜日、2025年第1週",
     "日付", "カレンダーを開く", "「abc」は日付ではありません。"},
    {"zh_CN", "下个月", "2025年六月", "2025年6月5日星期四，第23周", "2024年12月30日星期一，2025年第1周",
     "日期", "打开日历", "“abc”不是日期。"},
    {"ar_EG", "الشهر التالي", "يونيو ٢٠٢٥", "الخميس، ٥ يونيو ٢٠٢٥، الأسبوع ٢٣", "الاثنين، ٣٠ ديسمبر ٢٠٢٤، الأسبوع ١ من ٢٠٢٥",
     "التاريخ", "فتح التقويم", "«abc» ليس تاريخًا."},
    {"he_IL", "החודש הבא", "יוני 2025", "יום חמישי, 5 ביוני 2025, שבוע 23", "יום שני, 30 בדצמבר 2024, שבוע 1 של 2025",
     "תאריך", "פתיחת לוח השנה", "„abc” אינו תאריך."},
};

// Every name and description in a widget's accessible tree.
void Collect(QAccessibleInterface* node, QStringList& texts, int depth = 0) {
    // The widget itself is depth 0, so five levels are read, 0 to 4; a missing interface just ends
    // its branch.
    if (!node || depth > 4) return;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
        const QString text = node->text(kind);
        if (!text.isEmpty()) texts << text;
    }
    for (int i = 0; i < node->childCount(); ++i) Collect(node->child(i), texts, depth + 1);
}

QStringList AccessibleTexts(QWidget& widget) {
    QStringList texts;
    // Qt's accessibility cache owns the interface, so nothing is deleted here.
    Collect(QAccessible::queryAccessibleInterface(&widget), texts);
    return texts;
}

}  // namespace

TEST(WidgetTexts, CalendarWidgetInEachLanguage) {
    for (const WidgetTexts& expected : kTexts) {
        SCOPED_TRACE(expected.locale);
        const Installed installed(expected.locale);
        // ASSERT leaves the whole test, so a locale without a catalogue also ends the run for the
        // rows after it.
        ASSERT_NE(installed.translator, nullptr);
        kalendo::CalendarWidget calendar;
        calendar.setLocale(QLocale(QString::fromLatin1(expected.locale)));
        // The table's 23 and 1 are ISO week numbers, so the rule is set explicitly for every
        // locale, wherever its own weeks start.
        calendar.setWeekRule(kalendo::WeekRule::Iso());
        calendar.setSelectedDate(QDate(2025, 6, 5));
        calendar.show();
        QStringList texts = AccessibleTexts(calendar);
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected.nextMonth))) << texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected.june5))) << texts.join(QStringLiteral(" | ")).toStdString();
        // The title is looked for among the label widgets, while June is still the selected month.
        QStringList labels;
        for (const QLabel* label : calendar.findChildren<QLabel*>()) labels << label->text();
        EXPECT_TRUE(labels.contains(QString::fromUtf8(expected.title))) << labels.join(QStringLiteral(" | ")).toStdString();
        calendar.setSelectedDate(QDate(2024, 12, 30));
        // The earlier list holds copies of the June strings, so the tree has to be read again
        // after the selection moves.
        texts = AccessibleTexts(calendar);
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected.december30))) << texts.join(QStringLiteral(" | ")).toStdString();
    }
}

TEST(WidgetTexts, DateEditInEachLanguage) {
    for (const WidgetTexts& expected : kTexts) {
        SCOPED_TRACE(expected.locale);
        const Installed installed(expected.locale);
        kalendo::DateEdit edit;
        edit.setLocale(QLocale(QString::fromLatin1(expected.locale)));
        edit.show();
        const QStringList texts = AccessibleTexts(edit);
        // Both sides are UTF-8 and compared by content. In French the field's name equals the
        // source word "Date", so that row relies on the button and the refusal to show the
        // translation.
        EXPECT_EQ(edit.lineEdit()->accessibleName().toStdString(), expected.field);
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected.openCalendar))) << texts.join(QStringLiteral(" | ")).toStdString();
        // With everything selected, the typed keys replace the field's content, so the refused
        // text is exactly the "abc" that the expected message quotes.
        edit.lineEdit()->selectAll();
        QTest::keyClicks(edit.lineEdit(), QStringLiteral("abc"));
        // Return submits the text; the explanation is read from the field only after that.
        QTest::keyClick(edit.lineEdit(), Qt::Key_Return);
        const QString why = QString::fromUtf8(expected.notADate);
        EXPECT_TRUE(edit.lineEdit()->toolTip().startsWith(why)) << edit.lineEdit()->toolTip().toStdString();
        EXPECT_TRUE(edit.lineEdit()->accessibleDescription().startsWith(why))
            << edit.lineEdit()->accessibleDescription().toStdString();
    }
}
