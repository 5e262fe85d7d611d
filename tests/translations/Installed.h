#pragma once

#include <QCoreApplication>
#include <QLocale>
#include <QTranslator>

#include "kalendo/Translations.h"

// The widgets' translator for one locale, installed for one case and taken away after it.
struct Installed {
    explicit Installed(const char* locale)
        : translator(kalendo::installTranslator(*QCoreApplication::instance(), QLocale(QString::fromLatin1(locale)))) {}
    ~Installed() {
        if (translator) QCoreApplication::removeTranslator(translator);
        delete translator;
    }
    Installed(const Installed&) = delete;
    Installed& operator=(const Installed&) = delete;
    QTranslator* translator;
};
