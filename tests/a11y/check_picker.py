# What a screen reader is told of the demo and its picker, over the real accessibility bus:
# the picker opened from the demo is a dialog named "Select Date" whose table has 42 named day
# cells under weekday headers; no button of it is unnamed; the focus moves onto a day and with
# it, and a month step renames the table; week row headers name a week-year of another year.
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_checks import application, check, failures, wait_for, walk
from atspi_steps import find, keys, listen


def focused_cell(table):
    for acc in walk(table):
        if acc.getRoleName() == "table cell" and acc.getState().contains(pyatspi.STATE_FOCUSED):
            return acc.name
    return None


app = wait_for("the kalendo program on the accessibility bus", lambda: application("kalendo"))
button = wait_for("the demo's calendar button", lambda: find(app, "push button", "Calendar for the date"))
x, y, width, height = button.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"], check=True)

dialog = wait_for("the picker", lambda: find(app, "dialog", "Select Date"))
table = wait_for("the day grid", lambda: find(dialog, "table"))
cells = [acc for acc in walk(table) if acc.getRoleName() == "table cell"]
check(len(cells) == 42, "the table has %d day cells, not 42" % len(cells))
check(all(cell.name for cell in cells), "a day cell has no name")
headers = [acc.name for acc in walk(table) if acc.getRoleName() == "table column header"]
# The second date field's weeks begin on Monday.
check(headers[:7] == ["Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday", "Sunday"],
      "the column headers are %r" % headers)
check("Week" in headers, "no column header 'Week' beside the week numbers")
unnamed = [acc for acc in walk(dialog) if acc.getRoleName() == "push button" and not acc.name]
check(not unnamed, "%d buttons of the picker have no name" % len(unnamed))

# The keyboard user's way: Tab from the month list over the arrows and the year list to the grid, then a day on
# and a month on, listening to what the bus is told.
events = listen(lambda e: (e.type, e.detail1, e.source.name, e.source.getRoleName()),
                "object:state-changed:focused", "object:property-change:accessible-name")


def press_then_stop():
    keys("Tab", "Tab", "Tab", "Tab", "Tab")
    time.sleep(0.5)
    keys("Right")
    time.sleep(0.5)
    keys("Next")
    GLib.timeout_add(1500, lambda: pyatspi.Registry.stop())
    return False


GLib.timeout_add(300, press_then_stop)
pyatspi.Registry.start()

focused = [name for kind, on, name, role in events if kind.endswith("focused") and on == 1 and role == "table cell"]
check(len(focused) >= 2, "the focus was announced on %d day cells, expected the first and the next: %r" % (len(focused), events))
if len(focused) >= 2:
    check(focused[0] != focused[1], "the focus stayed on %r after Right" % focused[0])
renamed = [name for kind, on, name, role in events if kind.endswith("accessible-name") and role == "table"]
check(bool(renamed), "a month step did not rename the table: %r" % events)
check(focused_cell(table) is not None, "no day cell is focused after the keys")

# Week row headers name their week, and the week-year too where it is not the shown year: month
# steps back reach such a row within 13 months (a December's last rows or a January's first).
def row_headers():
    return [acc.name for acc in walk(table) if acc.getRoleName() == "table row header"]


for _ in range(13):
    rows = row_headers()
    check(len(rows) == 6, "the table %r has %d week row headers, not 6: %r" % (table.name, len(rows), rows))
    other = [name for name in rows if " of " in name]
    if other:
        break
    keys("Prior")
    time.sleep(0.5)
shown = int(re.search(r"\d+$", table.name).group(0))
check(all(re.fullmatch(r"Week \d+( of \d+)?", name) for name in rows), "week row headers are named %r" % rows)
check(bool(other), "no row header named another week-year in 13 months back to %r" % table.name)
check(all(abs(int(name.split(" of ")[1]) - shown) == 1 for name in other),
      "in %r the row headers %r name a week-year that is not a neighbour of the shown year" % (table.name, other))

keys("Escape")
if failures:
    sys.exit(1)
print("a11y: the picker is a dialog with 42 named day cells, named buttons, announced moves, and weeks of other years named")
