<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ar">
<context>
    <name>kalendo::CalendarWidget</name>
    <message>
        <source>Previous year</source>
        <translation>السنة السابقة</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>الشهر السابق</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>الشهر التالي</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>السنة التالية</translation>
    </message>
    <message>
        <source>Selected %1 to %2</source>
        <translation>المحدد: من %1 إلى %2</translation>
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
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>فتح التقويم</translation>
    </message>
    <message>
        <source>Calendar (Alt+Down)</source>
        <translation>التقويم (Alt+السهم لأسفل)</translation>
    </message>
    <message>
        <source>Clear the date</source>
        <translation>مسح التاريخ</translation>
    </message>
    <message>
        <source>%1 is outside the dates that can be chosen, %2 to %3.</source>
        <extracomment>%1 the typed date in words; %2 and %3 the first and last date that can be chosen</extracomment>
        <translation>%1 خارج التواريخ التي يمكن اختيارها، من %2 إلى %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2 or %3: type the year first, as %4, to say which. Dates from %5 to %6 can be chosen.</source>
        <extracomment>%1 the typed text; %2 and %3 its two readings in words; %4 the first as yyyy-mm-dd; %5 and %6 the range</extracomment>
        <translation>قد يعني «%1» %2 أو %3: اكتب السنة أولًا، مثل %4، لتحديد المقصود. يمكن اختيار التواريخ من %5 إلى %6.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Type a date from %2 to %3, such as %4.</source>
        <extracomment>%1 the typed text; %2 and %3 the first and last date that can be chosen; %4 an example</extracomment>
        <translation>«%1» ليس تاريخًا. اكتب تاريخًا من %2 إلى %3، مثل %4.</translation>
    </message>
</context>
<context>
    <name>kalendo::widgets::MonthView</name>
    <message>
        <source>Wk</source>
        <comment>the header of the week-number column</comment>
        <translation>أسبوع</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the shown month&apos;s name, its year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No date</source>
        <comment>a cell beside the first or last date there is</comment>
        <translation>لا يوجد تاريخ</translation>
    </message>
    <message>
        <source>%1, week %2</source>
        <comment>a day&apos;s date, its week number</comment>
        <translation>%1، الأسبوع %2</translation>
    </message>
    <message>
        <source>%1, week %2 of %3</source>
        <comment>a day&apos;s date, its week number, the week&apos;s year</comment>
        <translation>%1، الأسبوع %2 من %3</translation>
    </message>
    <message>
        <source>Week %1</source>
        <comment>a row&apos;s week number</comment>
        <translation>الأسبوع %1</translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <comment>a row&apos;s week number, the week&apos;s year</comment>
        <translation>الأسبوع %1 من %2</translation>
    </message>
    <message>
        <source>Week</source>
        <comment>the week-number column, to a screen reader</comment>
        <translation>الأسبوع</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>the cell of today&apos;s date</comment>
        <translation>اليوم</translation>
    </message>
</context>
</TS>
