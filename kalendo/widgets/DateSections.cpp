/*
 * Finds the field of a shown date that the cursor is in, and steps a date by such a field.
 * SectionAt cuts the format into pieces, renders each in the locale and adds up the lengths, so
 * that sections are placed in the shown text, not in the format. StepDate needs only the section's
 * kind and clamps its result.
 */
#include "kalendo/widgets/DateSections.h"

#include <QLocale>
#include <algorithm>
#include <vector>

namespace kalendo::widgets {

namespace {

// The pieces of a date format: runs of one field letter, and the literal text between them.
struct Piece {
    QString format;  // what QLocale::toString renders this piece from
    std::optional<DateSection::Kind> kind;
};

std::vector<Piece> Pieces(const QString& format) {
    std::vector<Piece> pieces;
    for (qsizetype i = 0; i < format.size();) {
        const QChar c = format[i];
        if (c == QLatin1Char('\'')) {
            // A quoted literal, quote marks and all, so that QLocale renders it as in the whole.
            qsizetype end = format.indexOf(QLatin1Char('\''), i + 1);
            end = end < 0 ? format.size() : end + 1;
            pieces.push_back({format.mid(i, end - i), std::nullopt});
            i = end;
            continue;
        }
        qsizetype end = i + 1;
        while (end < format.size() && format[end] == c) ++end;
        std::optional<DateSection::Kind> kind;
        if (c == QLatin1Char('d')) kind = DateSection::Kind::Day;
        else if (c == QLatin1Char('M')) kind = DateSection::Kind::Month;
        else if (c == QLatin1Char('y')) kind = DateSection::Kind::Year;
        pieces.push_back({format.mid(i, end - i), kind});
        i = end;
    }
    return pieces;
}

}  // namespace

std::optional<DateSection> SectionAt(const QString& format, const QLocale& locale, QDate date, int cursor) {
    std::vector<DateSection> sections;
    int at = 0;
    for (const Piece& piece : Pieces(format)) {
        // 5 June 2025 in "d.M.yyyy" shows as "5.6.2025": day at 0, month at 2, year at 4 with
        // length 4.
        const int length = static_cast<int>(locale.toString(date, piece.format).size());
        if (piece.kind) sections.push_back({*piece.kind, at, length});
        at += length;
    }
    if (sections.empty()) return std::nullopt;
    for (const DateSection& s : sections) {
        // The end counts as inside; where two sections touch, the earlier one wins.
        if (cursor >= s.start && cursor <= s.start + s.length) return s;
    }
    // The cursor is in literal text here. Searching from the back finds the nearest section before
    // it.
    const auto before = std::find_if(sections.rbegin(), sections.rend(), [&](const DateSection& s) { return s.start < cursor; });
    return before != sections.rend() ? *before : sections.front();
}

QDate StepDate(QDate date, DateSection::Kind section, int steps, int wantedDay) {
    int year = date.year(), month = date.month(), day = date.day();
    switch (section) {
        case DateSection::Kind::Day:
            return QDate(year, month, std::clamp(day + steps, 1, date.daysInMonth()));
        case DateSection::Kind::Month: month = std::clamp(month + steps, 1, 12); break;
        case DateSection::Kind::Year: year = std::clamp(year + steps, 100, 9999); break;
    }
    // With wantedDay 31, a month step from 31 January 2025 gives 28 February, and the next one 31
    // March, as long as the caller still passes 31.
    return QDate(year, month, std::min(wantedDay, QDate(year, month, 1).daysInMonth()));
}

}  // namespace kalendo::widgets
