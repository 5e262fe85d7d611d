#pragma once

#include <QDate>
#include <QString>
#include <optional>

class QLocale;

namespace kalendo::widgets {

// A part of a shown date that the step keys change.
struct DateSection {
    enum class Kind { Day, Month, Year };
    Kind kind = Kind::Day;
    int start = 0;  // where it stands in the shown text
    int length = 0;
};

// The section of `date`, shown in `format` under `locale`, that the cursor at `cursor` is in
// or at the end of; else the last one before it, else the first. Nothing where the format
// shows no day, month or year.
std::optional<DateSection> SectionAt(const QString& format, const QLocale& locale, QDate date, int cursor);

// `date` stepped `steps` times in `section`, as QDateEdit steps it: the day stays in its month
// and the month in its year (each stops at its ends); a month or year step keeps
// `wantedDay` where the new month has it, else takes the month's last day.
QDate StepDate(QDate date, DateSection::Kind section, int steps, int wantedDay);

}  // namespace kalendo::widgets
