<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>kalendo::CalendarWidget</name>
    <message>
        <source>Previous year</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>上个月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>下个月</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>下一年</translation>
    </message>
    <message>
        <source>Selected %1 to %2</source>
        <translation>已选择 %1 至 %2</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the navigation bar&apos;s title: the month&apos;s name, the year</comment>
        <translation>%2年%1</translation>
    </message>
</context>
<context>
    <name>kalendo::DateEdit</name>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>打开日历</translation>
    </message>
    <message>
        <source>Calendar (Alt+Down)</source>
        <translation>日历 (Alt+↓)</translation>
    </message>
    <message>
        <source>Clear the date</source>
        <translation>清除日期</translation>
    </message>
    <message>
        <source>%1 is outside the dates that can be chosen, %2 to %3.</source>
        <extracomment>%1 the typed date in words; %2 and %3 the first and last date that can be chosen</extracomment>
        <translation>%1 不在可选日期范围内（%2 至 %3）。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2 or %3: type the year first, as %4, to say which. Dates from %5 to %6 can be chosen.</source>
        <extracomment>%1 the typed text; %2 and %3 its two readings in words; %4 the first as yyyy-mm-dd; %5 and %6 the range</extracomment>
        <translation>“%1”可能是 %2，也可能是 %3：请先输入年份（如 %4）以明确。可选日期为 %5 至 %6。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Type a date from %2 to %3, such as %4.</source>
        <extracomment>%1 the typed text; %2 and %3 the first and last date that can be chosen; %4 an example</extracomment>
        <translation>“%1”不是日期。请输入 %2 至 %3 之间的日期，例如 %4。</translation>
    </message>
</context>
<context>
    <name>kalendo::widgets::MonthView</name>
    <message>
        <source>Wk</source>
        <comment>the header of the week-number column</comment>
        <translation>周</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the shown month&apos;s name, its year</comment>
        <translation>%2年%1</translation>
    </message>
    <message>
        <source>No date</source>
        <comment>a cell beside the first or last date there is</comment>
        <translation>无日期</translation>
    </message>
    <message>
        <source>%1, week %2</source>
        <comment>a day&apos;s date, its week number</comment>
        <translation>%1，第%2周</translation>
    </message>
    <message>
        <source>%1, week %2 of %3</source>
        <comment>a day&apos;s date, its week number, the week&apos;s year</comment>
        <translation>%1，%3年第%2周</translation>
    </message>
    <message>
        <source>Week %1</source>
        <comment>a row&apos;s week number</comment>
        <translation>第%1周</translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <comment>a row&apos;s week number, the week&apos;s year</comment>
        <translation>%2年第%1周</translation>
    </message>
    <message>
        <source>Week</source>
        <comment>the week-number column, to a screen reader</comment>
        <translation>周</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>the cell of today&apos;s date</comment>
        <translation>今天</translation>
    </message>
</context>
</TS>
