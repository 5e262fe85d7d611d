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
    <name>kalendo::demo</name>
    <message>
        <source>Date, limited to a year</source>
        <translation>日期（限一年内）</translation>
    </message>
    <message>
        <source>Calendar for the date limited to a year</source>
        <translation>限一年内日期的日历</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>日期</translation>
    </message>
    <message>
        <source>Calendar for the date</source>
        <translation>日期的日历</translation>
    </message>
    <message>
        <source>Shows the week number of the second date, weeks from Monday</source>
        <translation>显示第二个日期的周数，每周从星期一开始</translation>
    </message>
    <message>
        <source>Shows the day of the year of the second date, counted from the first day of its week-year</source>
        <translation>显示第二个日期是一年中的第几天，从其周年的第一天算起</translation>
    </message>
    <message>
        <source>Shows the age from the second date to today, in years and months</source>
        <translation>显示从第二个日期到今天的年龄，以年和月计</translation>
    </message>
    <message>
        <source>Shows the last day of the second date&apos;s month</source>
        <translation>显示第二个日期所在月份的最后一天</translation>
    </message>
    <message>
        <source>Shows how many Mondays the second date&apos;s month has</source>
        <translation>显示第二个日期所在月份有几个星期一</translation>
    </message>
    <message>
        <source>Shows the first day of the second date&apos;s week-year, weeks from Monday</source>
        <translation>显示第二个日期所在周年的第一天，每周从星期一开始</translation>
    </message>
    <message>
        <source>Shows the Monday that begins the second date&apos;s week</source>
        <translation>显示第二个日期所在周开始的星期一</translation>
    </message>
    <message>
        <source>Shows the Sunday that ends the second date&apos;s week</source>
        <translation>显示第二个日期所在周结束的星期日</translation>
    </message>
    <message>
        <source>Shows whether the second date&apos;s year is a leap year</source>
        <translation>显示第二个日期所在年份是否为闰年</translation>
    </message>
    <message>
        <source>Fills the list beside it with the weeks of the second date&apos;s year</source>
        <translation>用第二个日期所在年份的各周填充旁边的列表</translation>
    </message>
    <message>
        <source>Weeks of the year</source>
        <translation>一年中的各周</translation>
    </message>
    <message>
        <source>%1 weeks; %2</source>
        <translation>%1周；%2</translation>
    </message>
</context>
<context>
    <name>kalendo::picker</name>
    <message>
        <source>Shows %1</source>
        <translation>显示：%1</translation>
    </message>
    <message>
        <source>Go to today; shown: %1</source>
        <translation>转到今天；显示：%1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1：%2</translation>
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
        <source>Month</source>
        <translation>月份</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>上一年</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>下一年</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>年份</translation>
    </message>
    <message>
        <source>Click to go to today</source>
        <translation>单击转到今天</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>小时</translation>
    </message>
    <message>
        <source>Increase hours</source>
        <translation>增加小时</translation>
    </message>
    <message>
        <source>Decrease hours</source>
        <translation>减少小时</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>分钟</translation>
    </message>
    <message>
        <source>Increase minutes</source>
        <translation>增加分钟</translation>
    </message>
    <message>
        <source>Decrease minutes</source>
        <translation>减少分钟</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>秒</translation>
    </message>
    <message>
        <source>Increase seconds</source>
        <translation>增加秒</translation>
    </message>
    <message>
        <source>Decrease seconds</source>
        <translation>减少秒</translation>
    </message>
    <message>
        <source>Not a time of day: hours run from 00 to %1</source>
        <translation>不是有效时间：小时的范围是00到%1</translation>
    </message>
    <message>
        <source>Not a time of day: minutes run from 00 to %1</source>
        <translation>不是有效时间：分钟的范围是00到%1</translation>
    </message>
    <message>
        <source>Not a time of day: seconds run from 00 to %1</source>
        <translation>不是有效时间：秒的范围是00到%1</translation>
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
    <message>
        <source>%1, %2</source>
        <comment>a day&apos;s date, the name of its holiday</comment>
        <translation>%1，%2</translation>
    </message>
</context>
</TS>
