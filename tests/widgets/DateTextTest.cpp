#include <gtest/gtest.h>

#include <QLocale>

#include "kalendo/widgets/DateText.h"

namespace kalendo::widgets {
namespace {

// The short date of every locale Qt knows, with its year in four digits as DateEdit shows it,
// reads back as the same day in that locale's order: whatever the digits (Arabic-Indic,
// Persian), the direction marks between the fields (ar) and a closing mark (hu, ko).
TEST(DateText, EveryLocalesShortDateReadsBack) {
    const QDate days[] = {QDate(2025, 6, 5), QDate(2003, 12, 31), QDate(100, 1, 1), QDate(9999, 12, 31)};
    int locales = 0;
    for (const QLocale& locale : QLocale::matchingLocales(QLocale::AnyLanguage, QLocale::AnyScript, QLocale::AnyTerritory)) {
        QString format = locale.dateFormat(QLocale::ShortFormat);
        if (format.contains(QLatin1String("MMM"))) continue;  // names, which DateEdit reads through QLocale
        if (!format.contains(QLatin1String("yyyy"))) format.replace(QLatin1String("yy"), QLatin1String("yyyy"));
        ++locales;
        for (const QDate day : days) {
            const QString text = locale.toString(day, format);
            const DateReading read = ReadDateText(text, format, false);
            EXPECT_TRUE(read.kind == DateReading::Kind::Date && read.date == day)
                << locale.name().toStdString() << " \"" << text.toStdString() << "\" (" << format.toStdString() << ") reads as "
                << read.date.toString(Qt::ISODate).toStdString();
        }
    }
    EXPECT_GT(locales, 300);
}

}  // namespace
}  // namespace kalendo::widgets
