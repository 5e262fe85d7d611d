<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru">
<context>
    <name>kalendo::CalendarWidget</name>
    <message>
        <source>Previous year</source>
        <translation>Предыдущий год</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Следующий год</translation>
    </message>
    <message>
        <source>Selected %1 to %2</source>
        <translation>Выбрано: %1 — %2</translation>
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
        <translation>Дата</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>Открыть календарь</translation>
    </message>
    <message>
        <source>Calendar (Alt+Down)</source>
        <translation>Календарь (Alt+Стрелка вниз)</translation>
    </message>
    <message>
        <source>Clear the date</source>
        <translation>Очистить дату</translation>
    </message>
    <message>
        <source>%1 is outside the dates that can be chosen, %2 to %3.</source>
        <extracomment>%1 the typed date in words; %2 and %3 the first and last date that can be chosen</extracomment>
        <translation>%1 — вне дат, которые можно выбрать: с %2 по %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2 or %3: type the year first, as %4, to say which. Dates from %5 to %6 can be chosen.</source>
        <extracomment>%1 the typed text; %2 and %3 its two readings in words; %4 the first as yyyy-mm-dd; %5 and %6 the range</extracomment>
        <translation>«%1» может означать %2 или %3: введите сначала год, как в %4, чтобы уточнить. Можно выбрать даты с %5 по %6.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Type a date from %2 to %3, such as %4.</source>
        <extracomment>%1 the typed text; %2 and %3 the first and last date that can be chosen; %4 an example</extracomment>
        <translation>«%1» — не дата. Введите дату с %2 по %3, например %4.</translation>
    </message>
</context>
<context>
    <name>kalendo::demo</name>
    <message>
        <source>Date, limited to a year</source>
        <translation>Дата в пределах одного года</translation>
    </message>
    <message>
        <source>Calendar for the date limited to a year</source>
        <translation>Календарь для даты в пределах одного года</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Дата</translation>
    </message>
    <message>
        <source>Calendar for the date</source>
        <translation>Календарь для даты</translation>
    </message>
    <message>
        <source>Shows the week number of the second date, weeks from Monday</source>
        <translation>Показывает номер недели второй даты, недели с понедельника</translation>
    </message>
    <message>
        <source>Shows the day of the year of the second date, counted from the first day of its week-year</source>
        <translation>Показывает день года второй даты, считая от первого дня её недельного года</translation>
    </message>
    <message>
        <source>Shows the age from the second date to today, in years and months</source>
        <translation>Показывает возраст от второй даты до сегодняшнего дня в годах и месяцах</translation>
    </message>
    <message>
        <source>Shows the last day of the second date&apos;s month</source>
        <translation>Показывает последний день месяца второй даты</translation>
    </message>
    <message>
        <source>Shows how many Mondays the second date&apos;s month has</source>
        <translation>Показывает, сколько понедельников в месяце второй даты</translation>
    </message>
    <message>
        <source>Shows the first day of the second date&apos;s week-year, weeks from Monday</source>
        <translation>Показывает первый день недельного года второй даты, недели с понедельника</translation>
    </message>
    <message>
        <source>Shows the Monday that begins the second date&apos;s week</source>
        <translation>Показывает понедельник, с которого начинается неделя второй даты</translation>
    </message>
    <message>
        <source>Shows the Sunday that ends the second date&apos;s week</source>
        <translation>Показывает воскресенье, которым заканчивается неделя второй даты</translation>
    </message>
    <message>
        <source>Shows whether the second date&apos;s year is a leap year</source>
        <translation>Показывает, является ли год второй даты високосным</translation>
    </message>
    <message>
        <source>Fills the list beside it with the weeks of the second date&apos;s year</source>
        <translation>Заполняет соседний список неделями года второй даты</translation>
    </message>
    <message>
        <source>Weeks of the year</source>
        <translation>Недели года</translation>
    </message>
    <message>
        <source>%1 weeks; %2</source>
        <translation>Недель: %1; %2</translation>
    </message>
</context>
<context>
    <name>kalendo::picker</name>
    <message>
        <source>Shows %1</source>
        <translation>Показано: %1</translation>
    </message>
    <message>
        <source>Go to today; shown: %1</source>
        <translation>Перейти к сегодняшнему дню; показано: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Предыдущий месяц</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Следующий месяц</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Месяц</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Предыдущий год</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Следующий год</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Год</translation>
    </message>
    <message>
        <source>Click to go to today</source>
        <translation>Щёлкните, чтобы перейти к сегодняшнему дню</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Часы</translation>
    </message>
    <message>
        <source>Increase hours</source>
        <translation>Увеличить часы</translation>
    </message>
    <message>
        <source>Decrease hours</source>
        <translation>Уменьшить часы</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Минуты</translation>
    </message>
    <message>
        <source>Increase minutes</source>
        <translation>Увеличить минуты</translation>
    </message>
    <message>
        <source>Decrease minutes</source>
        <translation>Уменьшить минуты</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Секунды</translation>
    </message>
    <message>
        <source>Increase seconds</source>
        <translation>Увеличить секунды</translation>
    </message>
    <message>
        <source>Decrease seconds</source>
        <translation>Уменьшить секунды</translation>
    </message>
    <message>
        <source>Not a time of day: hours run from 00 to %1</source>
        <translation>Недопустимое время: часы — от 00 до %1</translation>
    </message>
    <message>
        <source>Not a time of day: minutes run from 00 to %1</source>
        <translation>Недопустимое время: минуты — от 00 до %1</translation>
    </message>
    <message>
        <source>Not a time of day: seconds run from 00 to %1</source>
        <translation>Недопустимое время: секунды — от 00 до %1</translation>
    </message>
</context>
<context>
    <name>kalendo::widgets::MonthView</name>
    <message>
        <source>Wk</source>
        <comment>the header of the week-number column</comment>
        <translation>Нед.</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the shown month&apos;s name, its year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No date</source>
        <comment>a cell beside the first or last date there is</comment>
        <translation>Нет даты</translation>
    </message>
    <message>
        <source>%1, week %2</source>
        <comment>a day&apos;s date, its week number</comment>
        <translation>%1, неделя %2</translation>
    </message>
    <message>
        <source>%1, week %2 of %3</source>
        <comment>a day&apos;s date, its week number, the week&apos;s year</comment>
        <translation>%1, %2-я неделя %3 года</translation>
    </message>
    <message>
        <source>Week %1</source>
        <comment>a row&apos;s week number</comment>
        <translation>Неделя %1</translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <comment>a row&apos;s week number, the week&apos;s year</comment>
        <translation>%1-я неделя %2 года</translation>
    </message>
    <message>
        <source>Week</source>
        <comment>the week-number column, to a screen reader</comment>
        <translation>Неделя</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>the cell of today&apos;s date</comment>
        <translation>Сегодня</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a day&apos;s date, the name of its holiday</comment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
