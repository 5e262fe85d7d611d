<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it">
<context>
    <name>kalendo::CalendarWidget</name>
    <message>
        <source>Previous year</source>
        <translation>Anno precedente</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Anno successivo</translation>
    </message>
    <message>
        <source>Selected %1 to %2</source>
        <translation>Selezionato: dal %1 al %2</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>Apri il calendario</translation>
    </message>
    <message>
        <source>Calendar (Alt+Down)</source>
        <translation>Calendario (Alt+Giù)</translation>
    </message>
    <message>
        <source>Clear the date</source>
        <translation>Cancella la data</translation>
    </message>
    <message>
        <source>%1 is outside the dates that can be chosen, %2 to %3.</source>
        <extracomment>%1 the typed date in words; %2 and %3 the first and last date that can be chosen</extracomment>
        <translation>%1 è al di fuori delle date selezionabili, dal %2 al %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2 or %3: type the year first, as %4, to say which. Dates from %5 to %6 can be chosen.</source>
        <extracomment>%1 the typed text; %2 and %3 its two readings in words; %4 the first as yyyy-mm-dd; %5 and %6 the range</extracomment>
        <translation>«%1» può essere %2 o %3: digitare prima l’anno, come %4, per indicare quale. Si possono scegliere date dal %5 al %6.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Type a date from %2 to %3, such as %4.</source>
        <extracomment>%1 the typed text; %2 and %3 the first and last date that can be chosen; %4 an example</extracomment>
        <translation>«%1» non è una data. Digitare una data dal %2 al %3, ad esempio %4.</translation>
    </message>
</context>
<context>
    <name>kalendo::demo</name>
    <message>
        <source>Date, limited to a year</source>
        <translation>Data, limitata a un anno</translation>
    </message>
    <message>
        <source>Calendar for the date limited to a year</source>
        <translation>Calendario per la data limitata a un anno</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Calendar for the date</source>
        <translation>Calendario per la data</translation>
    </message>
    <message>
        <source>Shows the week number of the second date, weeks from Monday</source>
        <translation>Mostra il numero della settimana della seconda data, settimane dal lunedì</translation>
    </message>
    <message>
        <source>Shows the day of the year of the second date, counted from the first day of its week-year</source>
        <translation>Mostra il giorno dell’anno della seconda data, contato dal primo giorno del suo anno di settimane</translation>
    </message>
    <message>
        <source>Shows the age from the second date to today, in years and months</source>
        <translation>Mostra l’età dalla seconda data a oggi, in anni e mesi</translation>
    </message>
    <message>
        <source>Shows the last day of the second date&apos;s month</source>
        <translation>Mostra l’ultimo giorno del mese della seconda data</translation>
    </message>
    <message>
        <source>Shows how many Mondays the second date&apos;s month has</source>
        <translation>Mostra quanti lunedì ha il mese della seconda data</translation>
    </message>
    <message>
        <source>Shows the first day of the second date&apos;s week-year, weeks from Monday</source>
        <translation>Mostra il primo giorno dell’anno di settimane della seconda data, settimane dal lunedì</translation>
    </message>
    <message>
        <source>Shows the Monday that begins the second date&apos;s week</source>
        <translation>Mostra il lunedì con cui inizia la settimana della seconda data</translation>
    </message>
    <message>
        <source>Shows the Sunday that ends the second date&apos;s week</source>
        <translation>Mostra la domenica con cui finisce la settimana della seconda data</translation>
    </message>
    <message>
        <source>Shows whether the second date&apos;s year is a leap year</source>
        <translation>Mostra se l’anno della seconda data è bisestile</translation>
    </message>
    <message>
        <source>Fills the list beside it with the weeks of the second date&apos;s year</source>
        <translation>Riempie l’elenco accanto con le settimane dell’anno della seconda data</translation>
    </message>
    <message>
        <source>Weeks of the year</source>
        <translation>Settimane dell’anno</translation>
    </message>
    <message>
        <source>%1 weeks; %2</source>
        <translation>%1 settimane; %2</translation>
    </message>
</context>
<context>
    <name>kalendo::picker</name>
    <message>
        <source>Shows %1</source>
        <translation>Mostra %1</translation>
    </message>
    <message>
        <source>Go to today; shown: %1</source>
        <translation>Vai a oggi; mostrato: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mese precedente</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mese successivo</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mese</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Anno precedente</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Anno successivo</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Anno</translation>
    </message>
    <message>
        <source>Click to go to today</source>
        <translation>Fai clic per andare a oggi</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Ore</translation>
    </message>
    <message>
        <source>Increase hours</source>
        <translation>Aumenta le ore</translation>
    </message>
    <message>
        <source>Decrease hours</source>
        <translation>Diminuisci le ore</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minuti</translation>
    </message>
    <message>
        <source>Increase minutes</source>
        <translation>Aumenta i minuti</translation>
    </message>
    <message>
        <source>Decrease minutes</source>
        <translation>Diminuisci i minuti</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Secondi</translation>
    </message>
    <message>
        <source>Increase seconds</source>
        <translation>Aumenta i secondi</translation>
    </message>
    <message>
        <source>Decrease seconds</source>
        <translation>Diminuisci i secondi</translation>
    </message>
    <message>
        <source>Not a time of day: hours run from 00 to %1</source>
        <translation>Orario non valido: le ore vanno da 00 a %1</translation>
    </message>
    <message>
        <source>Not a time of day: minutes run from 00 to %1</source>
        <translation>Orario non valido: i minuti vanno da 00 a %1</translation>
    </message>
    <message>
        <source>Not a time of day: seconds run from 00 to %1</source>
        <translation>Orario non valido: i secondi vanno da 00 a %1</translation>
    </message>
</context>
<context>
    <name>kalendo::widgets::MonthView</name>
    <message>
        <source>Wk</source>
        <comment>the header of the week-number column</comment>
        <translation>Sett.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the shown month&apos;s name, its year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No date</source>
        <comment>a cell beside the first or last date there is</comment>
        <translation>Nessuna data</translation>
    </message>
    <message>
        <source>%1, week %2</source>
        <comment>a day&apos;s date, its week number</comment>
        <translation>%1, settimana %2</translation>
    </message>
    <message>
        <source>%1, week %2 of %3</source>
        <comment>a day&apos;s date, its week number, the week&apos;s year</comment>
        <translation>%1, settimana %2 del %3</translation>
    </message>
    <message>
        <source>Week %1</source>
        <comment>a row&apos;s week number</comment>
        <translation>Settimana %1</translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <comment>a row&apos;s week number, the week&apos;s year</comment>
        <translation>Settimana %1 del %2</translation>
    </message>
    <message>
        <source>Week</source>
        <comment>the week-number column, to a screen reader</comment>
        <translation>Settimana</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>the cell of today&apos;s date</comment>
        <translation>Oggi</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a day&apos;s date, the name of its holiday</comment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
