# What the AT-SPI checks share: finding objects over the bus, keys and clicks on the X server,
# steps run between the bus's events, and failures collected and reported.
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

failures = []


def check(holds, what):
    if not holds:
        failures.append(what)
        print("a11y: FAILED: " + what)


def finish(passed):
    if failures:
        sys.exit(1)
    print("a11y: " + passed)


def walk(acc, depth=0):
    yield acc
    if depth < 30:
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                yield from walk(child, depth + 1)


def find(root, role, name=None):
    for acc in walk(root):
        try:
            if acc.getRoleName() == role and (name is None or acc.name == name):
                return acc
        except Exception:
            pass
    return None


def wait_for(what, look, seconds=15):
    deadline = time.time() + seconds
    while time.time() < deadline:
        found = look()
        if found is not None:
            return found
        time.sleep(0.2)
    print("a11y: gave up waiting for " + what)
    sys.exit(1)


def application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and app.name == name:
            return app
    return None


def text_of(acc):
    text = acc.queryText()
    return text.getText(0, text.characterCount)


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
