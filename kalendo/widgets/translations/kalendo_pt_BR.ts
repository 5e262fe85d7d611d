<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>kalendo::CalendarWidget</name>
    <message>
        <source>Previous year</source>
        <translation>Ano anterior</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Próximo ano</translation>
    </message>
    <message>
        <source>Selected %1 to %2</source>
        <translation>Selecionado: de %1 a %2</translation>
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
        <translation>Data</translation>
    </message>
    <message>
        <source>Open the calendar</source>
        <translation>Abrir o calendário</translation>
    </message>
    <message>
        <source>Calendar (Alt+Down)</source>
        <translation>Calendário (Alt+Seta para baixo)</translation>
    </message>
    <message>
        <source>Clear the date</source>
        <translation>Limpar a data</translation>
    </message>
    <message>
        <source>%1 is outside the dates that can be chosen, %2 to %3.</source>
        <extracomment>%1 the typed date in words; %2 and %3 the first and last date that can be chosen</extracomment>
        <translation>%1 está fora das datas que podem ser escolhidas, de %2 a %3.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; could be %2 or %3: type the year first, as %4, to say which. Dates from %5 to %6 can be chosen.</source>
        <extracomment>%1 the typed text; %2 and %3 its two readings in words; %4 the first as yyyy-mm-dd; %5 and %6 the range</extracomment>
        <translation>“%1” pode ser %2 ou %3: digite o ano primeiro, como %4, para indicar qual. Podem ser escolhidas datas de %5 a %6.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a date. Type a date from %2 to %3, such as %4.</source>
        <extracomment>%1 the typed text; %2 and %3 the first and last date that can be chosen; %4 an example</extracomment>
        <translation>“%1” não é uma data. Digite uma data de %2 a %3, por exemplo %4.</translation>
    </message>
</context>
<context>
    <name>kalendo::demo</name>
    <message>
        <source>Date, limited to a year</source>
        <translation>Data, limitada a um ano</translation>
    </message>
    <message>
        <source>Calendar for the date limited to a year</source>
        <translation>Calendário da data limitada a um ano</translation>
    </message>
    <message>
        <source>Date</source>
        <translation>Data</translation>
    </message>
    <message>
        <source>Calendar for the date</source>
        <translation>Calendário da data</translation>
    </message>
    <message>
        <source>Shows the week number of the second date, weeks from Monday</source>
        <translation>Mostra o número da semana da segunda data, semanas a partir de segunda-feira</translation>
    </message>
    <message>
        <source>Shows the day of the year of the second date, counted from the first day of its week-year</source>
        <translation>Mostra o dia do ano da segunda data, contado a partir do primeiro dia do seu ano de semanas</translation>
    </message>
    <message>
        <source>Shows the age from the second date to today, in years and months</source>
        <translation>Mostra a idade da segunda data até hoje, em anos e meses</translation>
    </message>
    <message>
        <source>Shows the last day of the second date&apos;s month</source>
        <translation>Mostra o último dia do mês da segunda data</translation>
    </message>
    <message>
        <source>Shows how many Mondays the second date&apos;s month has</source>
        <translation>Mostra quantas segundas-feiras tem o mês da segunda data</translation>
    </message>
    <message>
        <source>Shows the first day of the second date&apos;s week-year, weeks from Monday</source>
        <translation>Mostra o primeiro dia do ano de semanas da segunda data, semanas a partir de segunda-feira</translation>
    </message>
    <message>
        <source>Shows the Monday that begins the second date&apos;s week</source>
        <translation>Mostra a segunda-feira que inicia a semana da segunda data</translation>
    </message>
    <message>
        <source>Shows the Sunday that ends the second date&apos;s week</source>
        <translation>Mostra o domingo que encerra a semana da segunda data</translation>
    </message>
    <message>
        <source>Shows whether the second date&apos;s year is a leap year</source>
        <translation>Mostra se o ano da segunda data é bissexto</translation>
    </message>
    <message>
        <source>Fills the list beside it with the weeks of the second date&apos;s year</source>
        <translation>Preenche a lista ao lado com as semanas do ano da segunda data</translation>
    </message>
    <message>
        <source>Weeks of the year</source>
        <translation>Semanas do ano</translation>
    </message>
    <message>
        <source>%1 weeks; %2</source>
        <translation>%1 semanas; %2</translation>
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
        <translation>Ir para hoje; mostrado: %1</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <translation>%1: %2</translation>
    </message>
    <message>
        <source>Previous month</source>
        <translation>Mês anterior</translation>
    </message>
    <message>
        <source>Next month</source>
        <translation>Próximo mês</translation>
    </message>
    <message>
        <source>Month</source>
        <translation>Mês</translation>
    </message>
    <message>
        <source>Previous year</source>
        <translation>Ano anterior</translation>
    </message>
    <message>
        <source>Next year</source>
        <translation>Próximo ano</translation>
    </message>
    <message>
        <source>Year</source>
        <translation>Ano</translation>
    </message>
    <message>
        <source>Click to go to today</source>
        <translation>Clique para ir para hoje</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Horas</translation>
    </message>
    <message>
        <source>Increase hours</source>
        <translation>Aumentar as horas</translation>
    </message>
    <message>
        <source>Decrease hours</source>
        <translation>Diminuir as horas</translation>
    </message>
    <message>
        <source>Minutes</source>
        <translation>Minutos</translation>
    </message>
    <message>
        <source>Increase minutes</source>
        <translation>Aumentar os minutos</translation>
    </message>
    <message>
        <source>Decrease minutes</source>
        <translation>Diminuir os minutos</translation>
    </message>
    <message>
        <source>Seconds</source>
        <translation>Segundos</translation>
    </message>
    <message>
        <source>Increase seconds</source>
        <translation>Aumentar os segundos</translation>
    </message>
    <message>
        <source>Decrease seconds</source>
        <translation>Diminuir os segundos</translation>
    </message>
    <message>
        <source>Not a time of day: hours run from 00 to %1</source>
        <translation>Horário inválido: as horas vão de 00 a %1</translation>
    </message>
    <message>
        <source>Not a time of day: minutes run from 00 to %1</source>
        <translation>Horário inválido: os minutos vão de 00 a %1</translation>
    </message>
    <message>
        <source>Not a time of day: seconds run from 00 to %1</source>
        <translation>Horário inválido: os segundos vão de 00 a %1</translation>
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
        <translation>Sem data</translation>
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
        <translation>Hoje</translation>
    </message>
    <message>
        <source>%1, %2</source>
        <comment>a day&apos;s date, the name of its holiday</comment>
        <translation>%1, %2</translation>
    </message>
</context>
</TS>
