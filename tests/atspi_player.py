# SPDX-License-Identifier: LicenseRef-Zahlomat
"""Plays one task of the running game over AT-SPI alone, as an assistive
tool without a keyboard would: presses "neue Aufgabe" by its action, reads
the task from the task label's name-change event, writes the answer into
the answer field through its editable text, presses "Check", expects the
right verdict to be announced, and ends the game with "Ende".
  atspi_player.py"""
import re
import sys
import time

import pyatspi
from gi.repository import GLib

heard = []  # (description of the source, new name)


def listen(event):
    try:
        heard.append((event.source.description, event.source.name))
    except Exception:  # the source may be gone already
        pass


def pump_until(condition, seconds=10.0):
    end = time.monotonic() + seconds
    context = GLib.MainContext.default()
    while time.monotonic() < end:
        while context.iteration(False):
            pass
        found = condition()
        if found:
            return found
        time.sleep(0.02)
    return None


def fail(message):
    print("FAIL (AT-SPI player):", message)
    print("heard:", heard[-12:])
    sys.exit(1)


def game():
    desktop = pyatspi.Registry.getDesktop(0)
    for i in range(desktop.childCount):
        app = desktop.getChildAtIndex(i)
        if app is not None and "zahlomat" in (app.name or "").lower():
            return app
    return None


def control(app, role, name):
    found = pyatspi.findDescendant(app, lambda a: a.getRole() == role and a.name == name)
    if found is None:
        fail(f"no {name} on the accessibility bus")
    return found


def press(button):
    action = button.queryAction()
    for i in range(action.nActions):
        if action.getName(i) in ("Press", "press", "click", "SetFocus"):
            action.doAction(i)
            return
    fail(f"{button.name} has no press action")


app = pump_until(game)
if not app:
    fail("the game is not on the accessibility bus")
pyatspi.Registry.registerEventListener(listen, "object:property-change:accessible-name")

task_pattern = r"(\d+) ([+\-·:]) (\d+) ="
press(control(app, pyatspi.ROLE_PUSH_BUTTON, "neue Aufgabe"))
task = pump_until(lambda: next((n for d, n in reversed(heard) if d == "Aufgabe" and re.fullmatch(task_pattern, n or "")), None))
if not task:
    fail("no task announced")
a, op, b = re.fullmatch(task_pattern, task).groups()
a, b = int(a), int(b)
answer = {"+": a + b, "-": a - b, "·": a * b, ":": a // b}[op]
field = control(app, pyatspi.ROLE_TEXT, "Lösung")
field.queryEditableText().setTextContents(str(answer))
press(control(app, pyatspi.ROLE_PUSH_BUTTON, "Check"))
if not pump_until(lambda: ("Rückmeldung", "Jawohl, diese Lösung ist richtig!") in heard):
    fail(f"no right verdict announced for {task} {answer}")
print(f"PASS: heard '{task}', answered {answer} through AT-SPI, heard the right verdict")
press(control(app, pyatspi.ROLE_PUSH_BUTTON, "Ende"))
