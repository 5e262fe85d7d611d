// Lists the public holidays of the date-holidays package that fall on a weekday (Monday to
// Friday), one "calendar<TAB>YYYY-MM-DD<TAB>name" a line, for the named calendars it has.
// Usage: node list-date-holidays.js FIRST_YEAR LAST_YEAR
'use strict';
const Holidays = require('date-holidays');

const calendars = [
  ['United States', ['US']],
  ['United Kingdom', ['GB', 'ENG']],
  ['Germany', ['DE']],
];

const [first, last] = process.argv.slice(2).map(Number);
if (!Number.isInteger(first) || !Number.isInteger(last) || first > last) {
  console.error('usage: node list-date-holidays.js FIRST_YEAR LAST_YEAR');
  process.exit(2);
}

const lines = [];
for (const [calendar, region] of calendars) {
  const holidays = new Holidays(...region, { languages: ['en'], types: ['public'] });
  for (let year = first; year <= last; ++year) {
    const byDay = new Map();
    for (const holiday of holidays.getHolidays(year)) {
      if (holiday.type !== 'public') continue;
      const day = holiday.date.slice(0, 10);
      // The weekday of the civil date, independent of the time zone the package works in.
      const weekday = new Date(day + 'T00:00:00Z').getUTCDay();
      if (weekday === 0 || weekday === 6) continue;
      byDay.set(day, byDay.has(day) ? byDay.get(day) + ', ' + holiday.name : holiday.name);
    }
    for (const [day, name] of [...byDay].sort()) lines.push(`${calendar}\t${day}\t${name}`);
  }
}
process.stdout.write(lines.join('\n') + '\n');
