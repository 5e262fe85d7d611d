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
    <name>kalendo::demo</name>
    <message>
        <source>Date, limited to a year</source>
        <translation>التاريخ، ضمن سنة واحدة</translation>
    </message>
    <message>
        <source>Calendar for the date limited to a year</source>
        <translation>تقويم التاريخ الذي ضمن سنة واحدة</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>التاريخ</translation>
    </message>
    <message>
        <source>Calendar for the date</source>
        <translation>تقويم التاريخ</translation>
    </message>
    <message>
        <source>Shows the week number of the second date, weeks from Monday</source>
        <translation>يعرض رقم أسبوع التاريخ الثاني، والأسابيع تبدأ يوم الاثنين</translation>
    </message>
    <message>
        <source>Shows the day of the year of the second date, counted from the first day of its week-year</source>
        <translation>يعرض ترتيب يوم التاريخ الثاني في السنة، محسوبًا من أول يوم في سنة أسابيعه</translation>
    </message>
    <message>
        <source>Shows the age from the second date to today, in years and months</source>
        <translation>يعرض العمر من التاريخ الثاني حتى اليوم، بالسنوات والأشهر</translation>
    </message>
    <message>
        <source>Shows the last day of the second date&apos;s month</source>
        <translation>يعرض آخر يوم في شهر التاريخ الثاني</translation>
    </message>
    <message>
        <source>Shows how many Mondays the second date&apos;s month has</source>
        <translation>يعرض عدد أيام الاثنين في شهر التاريخ الثاني</translation>
    </message>
    <message>
        <source>Shows the first day of the second date&apos;s week-year, weeks from Monday</source>
        <translation>يعرض أول يوم في سنة أسابيع التاريخ الثاني، والأسابيع تبدأ يوم الاثنين</translation>
    </message>
    <message>
        <source>Shows the Monday that begins the second date&apos;s week</source>
        <translation>يعرض يوم الاثنين الذي يبدأ به أسبوع التاريخ الثاني</translation>
    </message>
    <message>
        <source>Shows the Sunday that ends the second date&apos;s week</source>
        <translation>يعرض يوم الأحد الذي ينتهي به أسبوع التاريخ الثاني</translation>
    </message>
    <message>
        <source>Shows whether the second date&apos;s year is a leap year</source>
        <translation>يعرض ما إذا كانت سنة التاريخ الثاني كبيسة</translation>
    </message>
    <message>
        <source>Fills the list beside it with the weeks of the second date&apos;s year</source>
        <translation>يملأ القائمة المجاورة بأسابيع سنة التاريخ الثاني</translation>
    </message>
    <message>
        <source>Weeks of the year</source>
        <translation>أسابيع السنة</translation>
    </message>
    <message>
        <source>%1 weeks; %2</source>
        <translation>عدد الأسابيع: %1؛ %2</translation>
    </message>
</context>
<context>
    <name>kalendo::picker</name>
    <message>
        <source>Shows %1</source>
        <translation>يعرض %1</translation>
    </message>
    <message>
        <source>Go to today; shown: %1</source>
        <translation>الانتقال إلى اليوم؛ المعروض: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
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
        <source>Month</source>
        <translation>الشهر</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>السنة السابقة</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>السنة التالية</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>السنة</translation>
    </message>
    <message>
        <source>Click to go to today</source>
        <translation>انقر للانتقال إلى اليوم</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>الساعات</translation>
    </message>
    <message>
        <source>Increase hours</source>
        <translation>زيادة الساعات</translation>
    </message>
    <message>
        <source>Decrease hours</source>
        <translation>إنقاص الساعات</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>الدقائق</translation>
    </message>
    <message>
        <source>Increase minutes</source>
        <translation>زيادة الدقائق</translation>
    </message>
    <message>
        <source>Decrease minutes</source>
        <translation>إنقاص الدقائق</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>الثواني</translation>
    </message>
    <message>
        <source>Increase seconds</source>
        <translation>زيادة الثواني</translation>
    </message>
    <message>
        <source>Decrease seconds</source>
        <translation>إنقاص الثواني</translation>
    </message>
    <message>
        <source>Not a time of day: hours run from 00 to %1</source>
        <translation>ليس وقتًا صحيحًا: الساعات من 00 إلى %1</translation>
    </message>
    <message>
        <source>Not a time of day: minutes run from 00 to %1</source>
        <translation>ليس وقتًا صحيحًا: الدقائق من 00 إلى %1</translation>
    </message>
    <message>
        <source>Not a time of day: seconds run from 00 to %1</source>
        <translation>ليس وقتًا صحيحًا: الثواني من 00 إلى %1</translation>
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
    <message>
        <source>%1, %2</source>
        <comment>a day&apos;s date, the name of its holiday</comment>
        <translation>%1، %2</translation>
    </message>
</context>
</TS>
