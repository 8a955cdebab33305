# SPDX-License-Identifier: LicenseRef-Zahlomat
"""Plays one task of the running game over AT-SPI alone, as an assistive
tool without a keyboard would: presses "neue Aufgabe" by its action, reads
the task from the task label's name-change event, writes the answer into
the answer field through its editable text, presses "Check", expects the
right verdict to be announced, and ends the game with "Ende".
  atspi_player.py"""

import pyatspi

from hearing import answer_of, failing, game, heard, last_task, pump_until, start_listening


fail = failing("AT-SPI player")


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
start_listening()

press(control(app, pyatspi.ROLE_PUSH_BUTTON, "neue Aufgabe"))
task = pump_until(last_task)
if not task:
    fail("no task announced")
answer = answer_of(task)
field = control(app, pyatspi.ROLE_TEXT, "Lösung")
field.queryEditableText().setTextContents(str(answer))
press(control(app, pyatspi.ROLE_PUSH_BUTTON, "Check"))
if not pump_until(lambda: ("Rückmeldung", "Jawohl, diese Lösung ist richtig!") in heard):
    fail(f"no right verdict announced for {task} {answer}")
print(f"PASS: heard '{task}', answered {answer} through AT-SPI, heard the right verdict")
press(control(app, pyatspi.ROLE_PUSH_BUTTON, "Ende"))
