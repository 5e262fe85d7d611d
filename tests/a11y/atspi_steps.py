# What the step-by-step AT-SPI checks add to atspi_checks: objects found by role and name, keys
# and clicks on the X server, steps run between the bus's events, and the verdict at the end.
import subprocess
import sys

import pyatspi
from gi.repository import GLib

from atspi_checks import application, check, failures, wait_for, walk  # noqa: F401 (the checks import them from here too)


def finish(passed):
    if failures:
        sys.exit(1)
    print("a11y: " + passed)


def find(root, role, name=None):
    for acc in walk(root):
        try:
            if acc.getRoleName() == role and (name is None or acc.name == name):
                return acc
        except Exception:
            pass
    return None


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


def listen(record, *kinds):
    """Keeps what `record` takes of every event of these kinds, from now on, in the list returned."""
    events = []

    def heard(event):
        try:
            events.append(record(event))
        except Exception:  # its source has gone meanwhile
            pass

    pyatspi.Registry.registerEventListener(heard, *kinds)
    return events


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "150", *names], check=True)


def click(acc):
    # Without a window manager the keys go to the window under the pointer.
    x, y, width, height = acc.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    subprocess.run(["xdotool", "mousemove", str(x + width // 2), str(y + height // 2), "click", "1"], check=True)


def run_steps(*steps, pause=1200):
    """Runs each step after the bus's events of the one before have been heard (and the cached
    names and descriptions updated), listening meanwhile; returns when the last has run."""
    def next_step(index):
        if index == len(steps):
            pyatspi.Registry.stop()
            return False
        steps[index]()
        GLib.timeout_add(pause, next_step, index + 1)
        return False

    GLib.timeout_add(300, next_step, 0)
    pyatspi.Registry.start()
