#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>
#include <gtest/gtest.h>

#include "Installed.h"

// kalendo::installTranslator finds the catalogue built into the widgets library for a locale,
// falls back from a territory to its language, and installs nothing where no catalogue fits.

namespace {

// The texts a catalogue must give: a cell's accessible name, with its arguments, and DateEdit's
// field name.
struct Catalogue {
    const char* locale;
    const char* language;  // as the catalogue names itself
    const char* cellName;  // "%1, week %2"
    const char* fieldName;  // "Date"
};

const Catalogue kCatalogues[] = {
    {"de_DE", "de", "%1, Woche %2", "Datum"},
    {"de_AT", "de", "%1, Woche %2", "Datum"},
    {"fr_FR", "fr", "%1, semaine %2", "Date"},
    {"fr_CA", "fr", "%1, semaine %2", "Date"},
    {"es_ES", "es", "%1, semana %2", "Fecha"},
    {"es_MX", "es", "%1, semana %2", "Fecha"},
    {"it_IT", "it", "%1, settimana %2", "Data"},
    {"pt_BR", "pt_BR", "%1, semana %2", "Data"},
    {"ru_RU", "ru", "%1, неделя %2", "Дата"},
    {"ja_JP", "ja", "%1、第%2週", "日付"},
    {"zh_CN", "zh_CN", "%1，第%2周", "日期"},
    {"ar_EG", "ar", "%1، الأسبوع %2", "التاريخ"},
    {"ar_SA", "ar", "%1، الأسبوع %2", "التاريخ"},
    {"he_IL", "he", "%1, שבוע %2", "תאריך"},
};

QString CellName() {
    return QCoreApplication::translate("kalendo::widgets::MonthView", "%1, week %2", "a day's date, its week number");
}
QString FieldName() { return QCoreApplication::translate("kalendo::DateEdit", "Date"); }

}  // namespace

TEST(InstallTranslator, LoadsTheLocalesCatalogue) {
    for (const Catalogue& expected : kCatalogues) {
        SCOPED_TRACE(expected.locale);
        const Installed installed(expected.locale);
        ASSERT_NE(installed.translator, nullptr);
        EXPECT_EQ(installed.translator->parent(), QCoreApplication::instance());
        EXPECT_EQ(installed.translator->language(), QString::fromLatin1(expected.language));
        EXPECT_EQ(CellName(), QString::fromUtf8(expected.cellName));
        EXPECT_EQ(FieldName(), QString::fromUtf8(expected.fieldName));
    }
    EXPECT_EQ(FieldName(), QStringLiteral("Date"));
}

// English needs none; Traditional Chinese and European Portuguese are not given the catalogues
// of Simplified Chinese and of Brazil.
TEST(InstallTranslator, InstallsNothingWhereNoCatalogueFits) {
    for (const char* locale : {"C", "en_US", "en_GB", "zh_TW", "pt_PT"}) {
        SCOPED_TRACE(locale);
        const Installed installed(locale);
        EXPECT_EQ(installed.translator, nullptr);
        EXPECT_EQ(FieldName(), QStringLiteral("Date"));
    }
}
