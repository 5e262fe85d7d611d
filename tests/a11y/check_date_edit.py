# What a screen reader is told of DateEdit over the real accessibility bus: its field is an
# editable text named "Date" holding the date; a typed text that is no date stays in it, and
# the field's description then says why and names the range. (Qt 6.4's AT-SPI bridge passes no
# state for an invalid entry on, so the description is what Orca reads.)
import subprocess
import sys

import pyatspi

from atspi_checks import application, check, failures, wait_for, walk
from atspi_steps import text_of


def field_of(app):
    for acc in walk(app):
        if acc.getRoleName() == "text" and acc.name == "Date":
            return acc
    return None


app = wait_for("the program on the accessibility bus", lambda: application("kalendo-date-edit"))
field = wait_for("the date field", lambda: field_of(app))
check(text_of(field) == "15/03/2003", "the field holds %r, not 15/03/2003" % text_of(field))
check(field.getState().contains(pyatspi.STATE_EDITABLE), "the field is not editable")
check(field.description == "", "the field has the description %r before any typing" % field.description)

x, y, width, height = field.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"], check=True)
subprocess.run(["xdotool", "key", "--delay", "100", "ctrl+a", "z", "z", "Tab"], check=True)
why = wait_for("the field's description", lambda: field.description or None)
check(text_of(field) == "zz", "the refused text did not stay: the field holds %r" % text_of(field))
check("not a date" in why and "01/01/0100" in why and "31/12/9999" in why,
      "the description %r does not say why and name the range" % why)

print("a11y: the date field says: " + why)
sys.exit(1 if failures else 0)
