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
    <name>kalendo::demo</name>
    <message>
        <source>Date, limited to a year</source>
        <translation>日付（1年以内）</translation>
    </message>
    <message>
        <source>Calendar for the date limited to a year</source>
        <translation>1年以内の日付のカレンダー</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日付</translation>
    </message>
    <message>
        <source>Calendar for the date</source>
        <translation>日付のカレンダー</translation>
    </message>
    <message>
        <source>Shows the week number of the second date, weeks from Monday</source>
        <translation>2番目の日付の週番号を表示します（週は月曜日から）</translation>
    </message>
    <message>
        <source>Shows the day of the year of the second date, counted from the first day of its week-year</source>
        <translation>2番目の日付の年内通算日を表示します（その週年の最初の日から数えます）</translation>
    </message>
    <message>
        <source>Shows the age from the second date to today, in years and months</source>
        <translation>2番目の日付から今日までの年齢を年と月で表示します</translation>
    </message>
    <message>
        <source>Shows the last day of the second date&apos;s month</source>
        <translation>2番目の日付の月の最終日を表示します</translation>
    </message>
    <message>
        <source>Shows how many Mondays the second date&apos;s month has</source>
        <translation>2番目の日付の月に月曜日が何日あるかを表示します</translation>
    </message>
    <message>
        <source>Shows the first day of the second date&apos;s week-year, weeks from Monday</source>
        <translation>2番目の日付の週年の最初の日を表示します（週は月曜日から）</translation>
    </message>
    <message>
        <source>Shows the Monday that begins the second date&apos;s week</source>
        <translation>2番目の日付の週が始まる月曜日を表示します</translation>
    </message>
    <message>
        <source>Shows the Sunday that ends the second date&apos;s week</source>
        <translation>2番目の日付の週が終わる日曜日を表示します</translation>
    </message>
    <message>
        <source>Shows whether the second date&apos;s year is a leap year</source>
        <translation>2番目の日付の年がうるう年かどうかを表示します</translation>
    </message>
    <message>
        <source>Fills the list beside it with the weeks of the second date&apos;s year</source>
        <translation>隣のリストに2番目の日付の年の週を入れます</translation>
    </message>
    <message>
        <source>Weeks of the year</source>
        <translation>年の週</translation>
    </message>
    <message>
        <source>%1 weeks; %2</source>
        <translation>%1週；%2</translation>
    </message>
</context>
<context>
    <name>kalendo::picker</name>
    <message>
        <source>Shows %1</source>
        <translation>表示中：%1</translation>
    </message>
    <message>
        <source>Go to today; shown: %1</source>
        <translation>今日へ移動、表示中：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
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
        <source>Month</source>
        <translation>月</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>前の年</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>次の年</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年</translation>
    </message>
    <message>
        <source>Click to go to today</source>
        <translation>クリックすると今日へ移動します</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>時</translation>
    </message>
    <message>
        <source>Increase hours</source>
        <translation>時を増やす</translation>
    </message>
    <message>
        <source>Decrease hours</source>
        <translation>時を減らす</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分</translation>
    </message>
    <message>
        <source>Increase minutes</source>
        <translation>分を増やす</translation>
    </message>
    <message>
        <source>Decrease minutes</source>
        <translation>分を減らす</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Increase seconds</source>
        <translation>秒を増やす</translation>
    </message>
    <message>
        <source>Decrease seconds</source>
        <translation>秒を減らす</translation>
    </message>
    <message>
        <source>Not a time of day: hours run from 00 to %1</source>
        <translation>時刻ではありません：時は00から%1までです</translation>
    </message>
    <message>
        <source>Not a time of day: minutes run from 00 to %1</source>
        <translation>時刻ではありません：分は00から%1までです</translation>
    </message>
    <message>
        <source>Not a time of day: seconds run from 00 to %1</source>
        <translation>時刻ではありません：秒は00から%1までです</translation>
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
    <message>
        <source>%1, %2</source>
        <comment>a day&apos;s date, the name of its holiday</comment>
        <translation>%1、%2</translation>
    </message>
</context>
</TS>
