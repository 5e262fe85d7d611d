# What the checks over AT-SPI share: failed checks collected and said, a walk over the tree,
# waiting for something to appear on the bus, and a program found there by its name.
import sys
import time

import pyatspi

failures = []


def check(holds, what):
    if not holds:
        failures.append(what)
        print("a11y: FAILED: " + what)


def walk(acc, depth=0):
    yield acc
    if depth < 30:
        for i in range(acc.childCount):
            child = acc.getChildAtIndex(i)
            if child is not None:
                yield from walk(child, depth + 1)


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
