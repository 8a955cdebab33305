# SPDX-License-Identifier: LicenseRef-Zahlomat
"""What the AT-SPI players of the tests share: a listener that records every
accessible-name change the game announces, the main loop pumped until a
condition holds, the game found on the accessibility bus, the arithmetic
of an announced task, keys pressed and text typed, and a failure told with
what was heard last."""
import re
import subprocess
import sys
import time

import pyatspi
from gi.repository import GLib

from tasks import TASK, answer_of  # noqa: F401 (the players take them from here)

heard = []  # (description of the source, new name)


def _listen(event):
    try:
        heard.append((event.source.description, event.source.name))
    except Exception:  # the source may be gone already
        pass


def start_listening():
    pyatspi.Registry.registerEventListener(_listen, "object:property-change:accessible-name")


def pump():
    context = GLib.MainContext.default()
    while context.iteration(False):
        pass


def pump_until(condition, seconds=10.0):
    end = time.monotonic() + seconds
    while time.monotonic() < end:
        pump()
        found = condition()
        if found:
            return found
        time.sleep(0.01)
    return None


def last_heard(description, pattern):
    for source, name in reversed(heard):
        if source == description and re.fullmatch(pattern, name or ""):
            return name
    return None


def last_task(description="Aufgabe"):
    return last_heard(description, TASK.pattern)


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and "zahlomat" in (app.name or "").lower():
            return app
    return None


def failing(case):
    """fail(message) for the case: says the message and the last twelve
    announcements, and ends the player with 1."""
    def fail(message):
        print(f"FAIL ({case}):", message)
        print("heard:", heard[-12:])
        sys.exit(1)
    return fail


def keys(*names):
    subprocess.run(["xdotool", "key", "--delay", "40", *names], check=True)


def type_text(text):
    subprocess.run(["xdotool", "type", "--delay", "40", text], check=True)
