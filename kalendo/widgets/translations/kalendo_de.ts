<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de">
<context>
    <name>kalendo::CalendarWidget</name>
    <message>
        <source>Previous year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Selected %1 to %2</source>
        <translation>Ausgewählt: %1 bis %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the navigation bar&apos;s title: the month&apos;s name, the year</comment>
        <translation>%1 %2</translation>
    </message>
</context>
<context>
    <name>kalendo::DateEdit</name>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>Kalender öffnen</translation>
    </message>
    <message>
        <source>Calendar (Alt+Down)</source>
        <translation>Kalender (Alt+Pfeil nach unten)</translation>
    </message>
    <message>
        <source>Clear the date</source>
        <translation>Datum löschen</translation>
    </message>
    <message>
        <source>%1 is outside the dates that can be chosen, %2 to %3.</source>
        <extracomment>%1 the typed date in words; %2 and %3 the first and last date that can be chosen</extracomment>
        <translation>%1 liegt außerhalb der wählbaren Daten, %2 bis %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2 or %3: type the year first, as %4, to say which. Dates from %5 to %6 can be chosen.</source>
        <extracomment>%1 the typed text; %2 and %3 its two readings in words; %4 the first as yyyy-mm-dd; %5 and %6 the range</extracomment>
        <translation>„%1“ kann %2 oder %3 sein: Geben Sie das Jahr zuerst ein, wie in %4, um es eindeutig zu machen. Wählbar sind Daten von %5 bis %6.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Type a date from %2 to %3, such as %4.</source>
        <extracomment>%1 the typed text; %2 and %3 the first and last date that can be chosen; %4 an example</extracomment>
        <translation>„%1“ ist kein Datum. Geben Sie ein Datum von %2 bis %3 ein, etwa %4.</translation>
    </message>
</context>
<context>
    <name>kalendo::demo</name>
    <message>
        <source>Date, limited to a year</source>
        <translation>Datum, auf ein Jahr beschränkt</translation>
    </message>
    <message>
        <source>Calendar for the date limited to a year</source>
        <translation>Kalender für das auf ein Jahr beschränkte Datum</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <source>Calendar for the date</source>
        <translation>Kalender für das Datum</translation>
    </message>
    <message>
        <source>Shows the week number of the second date, weeks from Monday</source>
        <translation>Zeigt die Kalenderwoche des zweiten Datums, Wochen ab Montag</translation>
    </message>
    <message>
        <source>Shows the day of the year of the second date, counted from the first day of its week-year</source>
        <translation>Zeigt den Tag im Jahr des zweiten Datums, gezählt ab dem ersten Tag seines Wochenjahres</translation>
    </message>
    <message>
        <source>Shows the age from the second date to today, in years and months</source>
        <translation>Zeigt das Alter vom zweiten Datum bis heute, in Jahren und Monaten</translation>
    </message>
    <message>
        <source>Shows the last day of the second date&apos;s month</source>
        <translation>Zeigt den letzten Tag des Monats des zweiten Datums</translation>
    </message>
    <message>
        <source>Shows how many Mondays the second date&apos;s month has</source>
        <translation>Zeigt, wie viele Montage der Monat des zweiten Datums hat</translation>
    </message>
    <message>
        <source>Shows the first day of the second date&apos;s week-year, weeks from Monday</source>
        <translation>Zeigt den ersten Tag des Wochenjahres des zweiten Datums, Wochen ab Montag</translation>
    </message>
    <message>
        <source>Shows the Monday that begins the second date&apos;s week</source>
        <translation>Zeigt den Montag, mit dem die Woche des zweiten Datums beginnt</translation>
    </message>
    <message>
        <source>Shows the Sunday that ends the second date&apos;s week</source>
        <translation>Zeigt den Sonntag, mit dem die Woche des zweiten Datums endet</translation>
    </message>
    <message>
        <source>Shows whether the second date&apos;s year is a leap year</source>
        <translation>Zeigt, ob das Jahr des zweiten Datums ein Schaltjahr ist</translation>
    </message>
    <message>
        <source>Fills the list beside it with the weeks of the second date&apos;s year</source>
        <translation>Füllt die Liste daneben mit den Wochen des Jahres des zweiten Datums</translation>
    </message>
    <message>
        <source>Weeks of the year</source>
        <translation>Wochen des Jahres</translation>
    </message>
    <message>
        <source>%1 weeks; %2</source>
        <translation>%1 Wochen; %2</translation>
    </message>
</context>
<context>
    <name>kalendo::picker</name>
    <message>
        <source>Shows %1</source>
        <translation>Zeigt %1</translation>
    </message>
    <message>
        <source>Go to today; shown: %1</source>
        <translation>Zu heute wechseln; angezeigt: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Vorheriger Monat</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Nächster Monat</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Monat</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Vorheriges Jahr</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Nächstes Jahr</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Jahr</translation>
    </message>
    <message>
        <source>Click to go to today</source>
        <translation>Klicken, um zu heute zu wechseln</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Increase hours</source>
        <translation>Stunden erhöhen</translation>
    </message>
    <message>
        <source>Decrease hours</source>
        <translation>Stunden verringern</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuten</translation>
    </message>
    <message>
        <source>Increase minutes</source>
        <translation>Minuten erhöhen</translation>
    </message>
    <message>
        <source>Decrease minutes</source>
        <translation>Minuten verringern</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Sekunden</translation>
    </message>
    <message>
        <source>Increase seconds</source>
        <translation>Sekunden erhöhen</translation>
    </message>
    <message>
        <source>Decrease seconds</source>
        <translation>Sekunden verringern</translation>
    </message>
    <message>
        <source>Not a time of day: hours run from 00 to %1</source>
        <translation>Keine Uhrzeit: Stunden reichen von 00 bis %1</translation>
    </message>
    <message>
        <source>Not a time of day: minutes run from 00 to %1</source>
        <translation>Keine Uhrzeit: Minuten reichen von 00 bis %1</translation>
    </message>
    <message>
        <source>Not a time of day: seconds run from 00 to %1</source>
        <translation>Keine Uhrzeit: Sekunden reichen von 00 bis %1</translation>
    </message>
</context>
<context>
    <name>kalendo::widgets::MonthView</name>
    <message>
        <source>Wk</source>
        <comment>the header of the week-number column</comment>
        <translation>KW</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the shown month&apos;s name, its year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No date</source>
        <comment>a cell beside the first or last date there is</comment>
        <translation>Kein Datum</translation>
    </message>
    <message>
        <source>%1, week %2</source>
        <comment>a day&apos;s date, its week number</comment>
        <translation>%1, Woche %2</translation>
    </message>
    <message>
        <source>%1, week %2 of %3</source>
        <comment>a day&apos;s date, its week number, the week&apos;s year</comment>
        <translation>%1, Woche %2 des Jahres %3</translation>
    </message>
    <message>
        <source>Week %1</source>
        <comment>a row&apos;s week number</comment>
        <translation>Woche %1</translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <comment>a row&apos;s week number, the week&apos;s year</comment>
        <translation>Woche %1 des Jahres %2</translation>
    </message>
    <message>
        <source>Week</source>
        <comment>the week-number column, to a screen reader</comment>
        <translation>Woche</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>the cell of today&apos;s date</comment>
        <translation>Heute</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a day&apos;s date, the name of its holiday</comment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
