# What a screen reader is told of a month view (kalendo_month_view_probe --show, 10 February
# 2026 selected), over the real accessibility bus: Tab into it focuses the selected day; a day
# step focuses that day alone; a page step from February to March 2026 (both begin on a Sunday,
# so the 10th stays in its cell) renames the list and the day and focuses the new day as a new
# object; a week step focuses one day, not its row; the focused day offers an action; the
# working calendar's holiday is named with its day.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from atspi_checks import application, check, failures, wait_for, walk
from atspi_steps import listen


def find_list(app):
    for acc in walk(app):
        if acc.getRoleName() == "list" and acc.name == "February 2026":
            return acc
    return None


app = wait_for("the month view program on the accessibility bus", lambda: application("kalendo_month_view_probe"))
days = wait_for("the month as a list of days", lambda: find_list(app))
items = [acc for acc in walk(days) if acc.getRoleName() == "list item"]
check(len(items) == 42, "the list has %d days, not 42" % len(items))
check("Table" in pyatspi.listInterfaces(days), "the list of days offers no table interface")
holiday = "Friday, 27 February 2026, Founders' Day, week 9"
check(any(item.name == holiday for item in items), "no day is named %r" % holiday)

# Without a window manager nothing gives the window the keyboard: a click into its line edit does.
field = wait_for("the line edit before the month", lambda: next(acc for acc in walk(app) if acc.name == "Before the month"))
x, y, width, height = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"], check=True)
time.sleep(0.3)

events = listen(lambda e: (e.type, e.detail1, e.source.name, e.source.getRoleName(), e.source),
                "object:state-changed:focused", "object:property-change:accessible-name")

steps = []  # (key, the events it caused)


def run_keys(names):
    def press(rest):
        if steps:
            steps[-1] = (steps[-1][0], list(events))
        events.clear()
        if not rest:
            pyatspi.Registry.stop()
            return False
        subprocess.run(["xdotool", "key", rest[0]], check=True)
        steps.append((rest[0], []))
        GLib.timeout_add(700, press, rest[1:])
        return False

    GLib.timeout_add(300, press, names)
    pyatspi.Registry.start()


run_keys(["Tab", "Right", "Left", "Next", "Down"])


def focused(step):
    return [(name, source) for kind, on, name, role, source in step[1]
            if kind.endswith("focused") and on == 1 and role == "list item"]


def renamed(step, role):
    return [name for kind, on, name, role_, source in step[1] if kind.endswith("accessible-name") and role_ == role]


tab, right, left, page, down = steps
check([n for n, _ in focused(tab)][-1:] == ["Tuesday, 10 February 2026, week 7"],
      "entering did not focus the selected day: %r" % [n for n, _ in focused(tab)])
check([n for n, _ in focused(right)] == ["Wednesday, 11 February 2026, week 7"],
      "a day step focused %r, not the next day alone" % [n for n, _ in focused(right)])
check([n for n, _ in focused(down)] == ["Tuesday, 17 March 2026, week 12"],
      "a week step focused %r, not one day" % [n for n, _ in focused(down)])
check(renamed(page, "list") == ["March 2026"], "a page step renamed the list %r" % renamed(page, "list"))
check(renamed(page, "list item") == ["Tuesday, 10 March 2026, week 11"],
      "a page step into the same cell renamed the day %r" % renamed(page, "list item"))
march = focused(page)
check([n for n, _ in march] == ["Tuesday, 10 March 2026, week 11"], "a page step focused %r" % [n for n, _ in march])
february = focused(left)
if march and february:
    check(march[0][1] != february[0][1], "the 10 March is the same object as the 10 February: a screen reader says nothing")

day = wait_for("the focused day", lambda: next(acc for acc in walk(days)
                                                 if acc.getRoleName() == "list item" and acc.getState().contains(pyatspi.STATE_FOCUSED)))
check(day.name == "Tuesday, 17 March 2026, week 12", "the focused day is %r" % day.name)
action = day.queryAction()
check(action.nActions >= 1 and action.getName(0).lower() == "press", "the focused day offers no press action")

if failures:
    sys.exit(1)
print("a11y: the month view says one day per key and every month change, entering says the selected day")
