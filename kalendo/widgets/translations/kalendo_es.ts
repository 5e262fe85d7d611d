<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>kalendo::CalendarWidget</name>
    <message>
        <source>Previous year</source>
        <translation>Año anterior</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mes anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Mes siguiente</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Año siguiente</translation>
    </message>
    <message>
        <source>Selected %1 to %2</source>
        <translation>Seleccionado: del %1 al %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the navigation bar&apos;s title: the month&apos;s name, the year</comment>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>kalendo::DateEdit</name>
    <message>
        <source>Date</source>
        <translation>Fecha</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>Abrir el calendario</translation>
    </message>
    <message>
        <source>Calendar (Alt+Down)</source>
        <translation>Calendario (Alt+Abajo)</translation>
    </message>
    <message>
        <source>Clear the date</source>
        <translation>Borrar la fecha</translation>
    </message>
    <message>
        <source>%1 is outside the dates that can be chosen, %2 to %3.</source>
        <extracomment>%1 the typed date in words; %2 and %3 the first and last date that can be chosen</extracomment>
        <translation>%1 está fuera de las fechas que se pueden elegir, del %2 al %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2 or %3: type the year first, as %4, to say which. Dates from %5 to %6 can be chosen.</source>
        <extracomment>%1 the typed text; %2 and %3 its two readings in words; %4 the first as yyyy-mm-dd; %5 and %6 the range</extracomment>
        <translation>«%1» puede ser %2 o %3: escriba primero el año, como en %4, para indicar cuál. Se pueden elegir fechas del %5 al %6.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Type a date from %2 to %3, such as %4.</source>
        <extracomment>%1 the typed text; %2 and %3 the first and last date that can be chosen; %4 an example</extracomment>
        <translation>«%1» no es una fecha. Escriba una fecha del %2 al %3, por ejemplo %4.</translation>
    </message>
</context>
<context>
    <name>kalendo::widgets::MonthView</name>
    <message>
        <source>Wk</source>
        <comment>the header of the week-number column</comment>
        <translation>Sem.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the shown month&apos;s name, its year</comment>
        <translation>%1 de %2</translation>
    </message>
    <message>
        <source>No date</source>
        <comment>a cell beside the first or last date there is</comment>
        <translation>Sin fecha</translation>
    </message>
    <message>
        <source>%1, week %2</source>
        <comment>a day&apos;s date, its week number</comment>
        <translation>%1, semana %2</translation>
    </message>
    <message>
        <source>%1, week %2 of %3</source>
        <comment>a day&apos;s date, its week number, the week&apos;s year</comment>
        <translation>%1, semana %2 de %3</translation>
    </message>
    <message>
        <source>Week %1</source>
        <comment>a row&apos;s week number</comment>
        <translation>Semana %1</translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <comment>a row&apos;s week number, the week&apos;s year</comment>
        <translation>Semana %1 de %2</translation>
    </message>
    <message>
        <source>Week</source>
        <comment>the week-number column, to a screen reader</comment>
        <translation>Semana</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>the cell of today&apos;s date</comment>
        <translation>Hoy</translation>
    </message>
</context>
</TS>
