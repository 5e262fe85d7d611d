#include <QAccessible>
#include <QLabel>
#include <QStringList>
#include <gtest/gtest.h>

#include "Installed.h"
#include "kalendo/CalendarWidget.h"

// Under each catalogue, the widgets made with that language's locale show and say their texts in
// it: what a screen reader reads of a day reads as the language writes it.

namespace {

struct WidgetTexts {
    const char* locale;
    const char* nextMonth;     // the button's accessible name and tooltip
    const char* title;         // the navigation bar, June 2025
    const char* june5;         // the cell of Thursday 5 June 2025, ISO week 23
    const char* december30;    // Monday 30 December 2024, ISO week 1 of 2025
};

const WidgetTexts kTexts[] = {
    {"de_DE", "Nächster Monat", "Juni 2025", "Donnerstag, 5. Juni 2025, Woche 23",
     "Montag, 30. Dezember 2024, Woche 1 des Jahres 2025"},
    {"fr_FR", "Mois suivant", "juin 2025", "jeudi 5 juin 2025, semaine 23", "lundi 30 décembre 2024, semaine 1 de 2025"},
    {"es_ES", "Mes siguiente", "junio de 2025", "jueves, 5 de junio de 2025, semana 23",
     "lunes, 30 de diciembre de 2024, semana 1 de 2025"},
    {"it_IT", "Mese successivo", "giugno 2025", "giovedì 5 giugno 2025, settimana 23",
     "lunedì 30 dicembre 2024, settimana 1 del 2025"},
    {"pt_BR", "Próximo mês", "junho de 2025", "quinta-feira, 5 de junho de 2025, semana 23",
     "segunda-feira, 30 de dezembro de 2024, semana 1 de 2025"},
    {"ru_RU", "Следующий месяц", "июнь 2025", "четверг, 5 июня 2025 г., неделя 23",
     "понедельник, 30 декабря 2024 г., 1-я неделя 2025 года"},
    {"ja_JP", "次の月", "2025年6月", "2025年6月5日木曜日、第23週", "2024年12月30日月曜日、2025年第1週"},
    {"zh_CN", "下个月", "2025年六月", "2025年6月5日星期四，第23周", "2024年12月30日星期一，2025年第1周"},
    {"ar_EG", "الشهر التالي", "يونيو ٢٠٢٥", "الخميس، ٥ يونيو ٢٠٢٥، الأسبوع 23", "الاثنين، ٣٠ ديسمبر ٢٠٢٤، الأسبوع 1 من 2025"},
    {"he_IL", "החודש הבא", "יוני 2025", "יום חמישי, 5 ביוני 2025, שבוע 23", "יום שני, 30 בדצמבר 2024, שבוע 1 של 2025"},
};

// Every name and description in a widget's accessible tree.
void Collect(QAccessibleInterface* node, QStringList& texts, int depth = 0) {
    if (!node || depth > 4) return;
    for (QAccessible::Text kind : {QAccessible::Name, QAccessible::Description}) {
        const QString text = node->text(kind);
        if (!text.isEmpty()) texts << text;
    }
    for (int i = 0; i < node->childCount(); ++i) Collect(node->child(i), texts, depth + 1);
}

QStringList AccessibleTexts(QWidget& widget) {
    QStringList texts;
    Collect(QAccessible::queryAccessibleInterface(&widget), texts);
    return texts;
}

}  // namespace

TEST(WidgetTexts, CalendarWidgetInEachLanguage) {
    for (const WidgetTexts& expected : kTexts) {
        SCOPED_TRACE(expected.locale);
        const Installed installed(expected.locale);
        ASSERT_NE(installed.translator, nullptr);
        kalendo::CalendarWidget calendar;
        calendar.setLocale(QLocale(QString::fromLatin1(expected.locale)));
        calendar.setWeekRule(kalendo::WeekRule::Iso());
        calendar.setSelectedDate(QDate(2025, 6, 5));
        calendar.show();
        QStringList texts = AccessibleTexts(calendar);
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected.nextMonth))) << texts.join(QStringLiteral(" | ")).toStdString();
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected.june5))) << texts.join(QStringLiteral(" | ")).toStdString();
        QStringList labels;
        for (const QLabel* label : calendar.findChildren<QLabel*>()) labels << label->text();
        EXPECT_TRUE(labels.contains(QString::fromUtf8(expected.title))) << labels.join(QStringLiteral(" | ")).toStdString();
        calendar.setSelectedDate(QDate(2024, 12, 30));
        texts = AccessibleTexts(calendar);
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected.december30))) << texts.join(QStringLiteral(" | ")).toStdString();
    }
}
