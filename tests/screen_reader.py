# SPDX-License-Identifier: LicenseRef-Zahlomat
"""Listens to the running game as a screen reader does, over AT-SPI, and
plays by what it hears: it reads the task from the task label's name-change
event, types the right answer, and expects the verdicts to be announced.
Screenshots show the tile that the right answer uncovers and the wrong
answer covers again in maroon.
  screen_reader.py XGRAB WINDOW_X WINDOW_Y"""
import os
import subprocess
import sys
import time

import pyatspi

from hearing import TASK, answer_of, failing, game, heard, keys, last_heard, last_task, pump_until, start_listening, type_text

xgrab, wx, wy = sys.argv[1], int(sys.argv[2]), int(sys.argv[3])


fail = failing("screen reader")


def count(rgb):
    # The picture panel inside the window: 968 x 666 at (7, 6).
    out = subprocess.run([xgrab, str(wx + 7), str(wy + 6), "968", "666", *rgb.split()],
                         check=True, capture_output=True, text=True).stdout
    return int(out)


if not pump_until(game):
    fail("the game is not on the accessibility bus")
start_listening()

blue_before = count("0 0 255")
keys("Return")
task = pump_until(last_task)
if not task:
    fail("no task announced")
answer = answer_of(task)
type_text(str(answer))
keys("Return")
if not pump_until(lambda: last_heard("Rückmeldung", r"Jawohl, diese Lösung ist richtig!")):
    fail(f"no right verdict announced for {task} {answer}")
if not pump_until(lambda: last_heard("Erfolge", r"1")):
    fail("no success counted")
if not pump_until(lambda: count("0 0 255") < blue_before - 10000):
    fail("no tile uncovered on the screen")
print(f"PASS: heard '{task}', answered {answer}, heard the right verdict, saw a tile uncovered")

time.sleep(float(os.environ.get("ZAHLOMAT_PAUSE_BETWEEN", "0")))  # lets a recording tell the verdicts apart
heard.clear()
keys("Return")  # "neue Aufgabe"
# The prompt is announced with every task; the task itself only when its
# text differs from the one before, so a repeated task is read from its label.
if not pump_until(lambda: last_heard("Rückmeldung", r'Tippe die Lösung ein und klicke danach auf "Check" oder drücke die Eingabetaste!')):
    fail("no prompt announced for the second task")
task_label = pyatspi.utils.findDescendant(game(), lambda o: o is not None and o.description == "Aufgabe", True)
task = last_task() or (TASK.fullmatch(task_label.name or "") and task_label.name)
if not task:
    fail(f"the second task is not readable: '{task_label.name}'")
type_text(str(answer_of(task) + 1))
keys("Return")
if not pump_until(lambda: last_heard("Rückmeldung", r"Nein, das ist leider falsch! Probier´s nochmal!")):
    fail("no wrong verdict announced")
if not pump_until(lambda: count("128 0 0") > 5000):
    fail("the uncovered tile is not covered again in maroon")
print("PASS: heard the wrong verdict, saw the tile covered again in maroon")
