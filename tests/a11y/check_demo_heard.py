# What a screen reader is told of the demo window over the real accessibility bus: each frame is
# a group named by its caption that holds its date field, every calculation button says what it
# computes and is renamed by its result after a click, and the date a picker writes back is told
# as the field's new text.
import subprocess

import pyatspi

from atspi_steps import application, check, click, find, finish, keys, listen, run_steps, text_of, wait_for

app = wait_for("the demo on the accessibility bus", lambda: application("kalendo"))
window = wait_for("the demo window", lambda: find(app, "filler", "Kalendo") or find(app, "frame", "Kalendo"))
frames = {name: find(window, "panel", name) for name in ["Limit Year - First Day of week is Sunday",
                                                          "No Limit - First day of Week begins on Monday"]}
for name, frame in frames.items():
    check(frame is not None, "no group named %r" % name)
first, second = frames.values()
if first is not None and second is not None:
    check(find(first, "text", "Date, limited to a year") is not None, "the first date field is not in the first group")
    check(find(second, "text", "Date") is not None, "the second date field is not in the second group")
    check(find(second, "text", "Date, limited to a year") is None, "the first date field is in the second group")
    check(find(first, "check box", "Show Week Numbers") is not None, "the first group lost its check box caption")

captions = ["Week Number", "Date2Julian", "Age: YY.MM", "EndOfMonth", "WeekDaysInMonth", "First Day of Year",
            "Beginning of Week", "End Of Week", "Is Leap Year?", "Fill Combobox"]
for caption in captions:
    button = find(window, "push button", caption)
    check(button is not None and button.description.startswith(("Shows", "Fills")),
          "the button %r says %r" % (caption, button.description if button else None))
weeks = find(window, "combo box", "Weeks of the year")
check(weeks is not None, "the weeks list is not named")

events = listen(lambda e: (e.type, e.source.name, e.source.getRoleName(), str(e.any_data)),
                "object:property-change:accessible-name", "object:text-changed:insert")
seen = {}


def point_at_picker():
    picker = find(app, "dialog", "Select Date")
    x, y, width, height = picker.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + 5)], check=True)


date = find(second, "text", "Date") if second is not None else None
before = text_of(date) if date is not None else ""
# A click of "Is Leap Year?", then a day on in the second field's picker and Enter, which writes it back.
run_steps(lambda: click(find(window, "push button", "Is Leap Year?")),
          lambda: click(find(window, "push button", "Calendar for the date")),
          point_at_picker, lambda: keys("Right", "Return"), lambda: None, pause=1500)

leap = [e for e in events if e[0].endswith("accessible-name") and e[2] == "push button"]
check(leap, "the leap-year button's result was not told: %r" % events)
check(find(window, "push button", "True") is not None or find(window, "push button", "False") is not None,
      "the leap-year button is not named by its result")
if date is not None:
    check(text_of(date) != before, "the picker wrote nothing back: %r" % text_of(date))
    check([e for e in events if e[0].startswith("object:text-changed:insert") and e[1] == "Date" and e[3] == text_of(date)],
          "the field's new date %r was not told: %r" % (text_of(date), events))
finish("the demo's groups, buttons and results are named, and the picked date is told")
