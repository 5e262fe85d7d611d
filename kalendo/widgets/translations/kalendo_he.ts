<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="he">
<context>
    <name>kalendo::CalendarWidget</name>
    <message>
        <source>Previous year</source>
        <translation>השנה הקודמת</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>החודש הקודם</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>החודש הבא</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>השנה הבאה</translation>
    </message>
    <message>
        <source>Selected %1 to %2</source>
        <translation>נבחר: %1 עד %2</translation>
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
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>פתיחת לוח השנה</translation>
    </message>
    <message>
        <source>Calendar (Alt+Down)</source>
        <translation>לוח שנה (Alt+חץ למטה)</translation>
    </message>
    <message>
        <source>Clear the date</source>
        <translation>ניקוי התאריך</translation>
    </message>
    <message>
        <source>%1 is outside the dates that can be chosen, %2 to %3.</source>
        <extracomment>%1 the typed date in words; %2 and %3 the first and last date that can be chosen</extracomment>
        <translation>%1 מחוץ לתאריכים שניתן לבחור, בין %2 לבין %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2 or %3: type the year first, as %4, to say which. Dates from %5 to %6 can be chosen.</source>
        <extracomment>%1 the typed text; %2 and %3 its two readings in words; %4 the first as yyyy-mm-dd; %5 and %6 the range</extracomment>
        <translation>„%1” יכול להיות %2 או %3: הקלידו קודם את השנה, כמו %4, כדי לציין איזה מהם. ניתן לבחור תאריכים בין %5 לבין %6.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Type a date from %2 to %3, such as %4.</source>
        <extracomment>%1 the typed text; %2 and %3 the first and last date that can be chosen; %4 an example</extracomment>
        <translation>„%1” אינו תאריך. הקלידו תאריך בין %2 לבין %3, למשל %4.</translation>
    </message>
</context>
<context>
    <name>kalendo::demo</name>
    <message>
        <source>Date, limited to a year</source>
        <translation>תאריך, מוגבל לשנה אחת</translation>
    </message>
    <message>
        <source>Calendar for the date limited to a year</source>
        <translation>לוח שנה לתאריך המוגבל לשנה אחת</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>תאריך</translation>
    </message>
    <message>
        <source>Calendar for the date</source>
        <translation>לוח שנה לתאריך</translation>
    </message>
    <message>
        <source>Shows the week number of the second date, weeks from Monday</source>
        <translation>מציג את מספר השבוע של התאריך השני, שבועות שמתחילים ביום שני</translation>
    </message>
    <message>
        <source>Shows the day of the year of the second date, counted from the first day of its week-year</source>
        <translation>מציג את היום בשנה של התאריך השני, בספירה מהיום הראשון של שנת השבועות שלו</translation>
    </message>
    <message>
        <source>Shows the age from the second date to today, in years and months</source>
        <translation>מציג את הגיל מהתאריך השני עד היום, בשנים ובחודשים</translation>
    </message>
    <message>
        <source>Shows the last day of the second date&apos;s month</source>
        <translation>מציג את היום האחרון בחודש של התאריך השני</translation>
    </message>
    <message>
        <source>Shows how many Mondays the second date&apos;s month has</source>
        <translation>מציג כמה ימי שני יש בחודש של התאריך השני</translation>
    </message>
    <message>
        <source>Shows the first day of the second date&apos;s week-year, weeks from Monday</source>
        <translation>מציג את היום הראשון בשנת השבועות של התאריך השני, שבועות שמתחילים ביום שני</translation>
    </message>
    <message>
        <source>Shows the Monday that begins the second date&apos;s week</source>
        <translation>מציג את יום שני שבו מתחיל השבוע של התאריך השני</translation>
    </message>
    <message>
        <source>Shows the Sunday that ends the second date&apos;s week</source>
        <translation>מציג את יום ראשון שבו מסתיים השבוע של התאריך השני</translation>
    </message>
    <message>
        <source>Shows whether the second date&apos;s year is a leap year</source>
        <translation>מציג אם השנה של התאריך השני היא שנה מעוברת</translation>
    </message>
    <message>
        <source>Fills the list beside it with the weeks of the second date&apos;s year</source>
        <translation>ממלא את הרשימה שלצידו בשבועות של השנה של התאריך השני</translation>
    </message>
    <message>
        <source>Weeks of the year</source>
        <translation>שבועות השנה</translation>
    </message>
    <message>
        <source>%1 weeks; %2</source>
        <translation>מספר שבועות: %1; %2</translation>
    </message>
</context>
<context>
    <name>kalendo::picker</name>
    <message>
        <source>Shows %1</source>
        <translation>מוצג: %1</translation>
    </message>
    <message>
        <source>Go to today; shown: %1</source>
        <translation>מעבר להיום; מוצג: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>החודש הקודם</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>החודש הבא</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>חודש</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>השנה הקודמת</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>השנה הבאה</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>שנה</translation>
    </message>
    <message>
        <source>Click to go to today</source>
        <translation>יש ללחוץ כדי לעבור להיום</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>שעות</translation>
    </message>
    <message>
        <source>Increase hours</source>
        <translation>הגדלת השעות</translation>
    </message>
    <message>
        <source>Decrease hours</source>
        <translation>הקטנת השעות</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>דקות</translation>
    </message>
    <message>
        <source>Increase minutes</source>
        <translation>הגדלת הדקות</translation>
    </message>
    <message>
        <source>Decrease minutes</source>
        <translation>הקטנת הדקות</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>שניות</translation>
    </message>
    <message>
        <source>Increase seconds</source>
        <translation>הגדלת השניות</translation>
    </message>
    <message>
        <source>Decrease seconds</source>
        <translation>הקטנת השניות</translation>
    </message>
    <message>
        <source>Not a time of day: hours run from 00 to %1</source>
        <translation>אין זו שעה תקינה: השעות הן מ-00 עד %1</translation>
    </message>
    <message>
        <source>Not a time of day: minutes run from 00 to %1</source>
        <translation>אין זו שעה תקינה: הדקות הן מ-00 עד %1</translation>
    </message>
    <message>
        <source>Not a time of day: seconds run from 00 to %1</source>
        <translation>אין זו שעה תקינה: השניות הן מ-00 עד %1</translation>
    </message>
</context>
<context>
    <name>kalendo::widgets::MonthView</name>
    <message>
        <source>Wk</source>
        <comment>the header of the week-number column</comment>
        <translation>שבוע</translation>
    </message>
    <message>
        <source>%1 %2</source>
        <comment>the shown month&apos;s name, its year</comment>
        <translation>%1 %2</translation>
    </message>
    <message>
        <source>No date</source>
        <comment>a cell beside the first or last date there is</comment>
        <translation>אין תאריך</translation>
    </message>
    <message>
        <source>%1, week %2</source>
        <comment>a day&apos;s date, its week number</comment>
        <translation>%1, שבוע %2</translation>
    </message>
    <message>
        <source>%1, week %2 of %3</source>
        <comment>a day&apos;s date, its week number, the week&apos;s year</comment>
        <translation>%1, שבוע %2 של %3</translation>
    </message>
    <message>
        <source>Week %1</source>
        <comment>a row&apos;s week number</comment>
        <translation>שבוע %1</translation>
    </message>
    <message>
        <source>Week %1 of %2</source>
        <comment>a row&apos;s week number, the week&apos;s year</comment>
        <translation>שבוע %1 של %2</translation>
    </message>
    <message>
        <source>Week</source>
        <comment>the week-number column, to a screen reader</comment>
        <translation>שבוע</translation>
    </message>
    <message>
        <source>Today</source>
        <comment>the cell of today&apos;s date</comment>
        <translation>היום</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a day&apos;s date, the name of its holiday</comment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
