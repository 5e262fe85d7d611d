<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ja">
<context>
    <name>kalendo::CalendarWidget</name>
    <message>
        <source>Previous year</source>
        <translation>前の年</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>前の月</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>次の月</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>次の年</translation>
    </message>
    <message>
        <source>Selected %1 to %2</source>
        <translation>%1～%2 を選択</translation>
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
        <translation>日付</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>カレンダーを開く</translation>
    </message>
    <message>
        <source>Calendar (Alt+Down)</source>
        <translation>カレンダー (Alt+↓)</translation>
    </message>
    <message>
        <source>Clear the date</source>
        <translation>日付を消去</translation>
    </message>
    <message>
        <source>%1 is outside the dates that can be chosen, %2 to %3.</source>
        <extracomment>%1 the typed date in words; %2 and %3 the first and last date that can be chosen</extracomment>
        <translation>%1 は選択できる日付 (%2～%3) の範囲外です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2 or %3: type the year first, as %4, to say which. Dates from %5 to %6 can be chosen.</source>
        <extracomment>%1 the typed text; %2 and %3 its two readings in words; %4 the first as yyyy-mm-dd; %5 and %6 the range</extracomment>
        <translation>「%1」は %2 とも %3 とも読めます。どちらかを示すには、%4 のように年を先に入力してください。選択できる日付は %5～%6 です。</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Type a date from %2 to %3, such as %4.</source>
        <extracomment>%1 the typed text; %2 and %3 the first and last date that can be chosen; %4 an example</extracomment>
        <translation>「%1」は日付ではありません。%2～%3 の日付を %4 のように入力してください。</translation>
    </message>
</context>
<context>
    <name>kalendo::widgets::MonthView</name>
    <message>
        <source>Wk</source>
        <comment>the header of the week-number column</comment>
        <translation>週</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the shown month&apos;s name, its year</comment>
        <translation>%2年%1</translation>
    </message>
    <message>
        <source>No date</source>
        <comment>a cell beside the first or last date there is</comment>
        <translation>日付なし</translation>
    </message>
    <message>
        <source>%1, week %2</source>
        <comment>a day&apos;s date, its week number</comment>
        <translation>%1、第%2週</translation>
    </message>
    <message>
        <source>%1, week %2 of %3</source>
        <comment>a day&apos;s date, its week number, the week&apos;s year</comment>
        <translation>%1、%3年第%2週</translation>
    </message>
    <message>
        <source>Week %1</source>
        <comment>a row&apos;s week number</comment>
        <translation>第%1週</translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <comment>a row&apos;s week number, the week&apos;s year</comment>
        <translation>%2年第%1週</translation>
    </message>
    <message>
        <source>Week</source>
        <comment>the week-number column, to a screen reader</comment>
        <translation>週</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>the cell of today&apos;s date</comment>
        <translation>今日</translation>
    </message>
</context>
</TS>
