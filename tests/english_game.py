# SPDX-License-Identifier: LicenseRef-Zahlomat
"""A whole game in English, by keys, as a screen reader hears it: the tempo
set to 10, a right answer, a wrong one, a time-out, the help's text, then
right answers until no tile is left, the finale and "Quit game". Every
announcement and every caption it meets must be the English one.
  english_game.py"""

import pyatspi

from hearing import answer_of, failing, game, heard, keys, last_heard, last_task, pump_until, start_listening, type_text


fail = failing("English game")


def find(app, name, role=None):
    return pyatspi.utils.findDescendant(
        app, lambda o: o is not None and o.name == name and (role is None or o.getRole() == role), True)


def showing(accessible):
    return accessible is not None and accessible.getState().contains(pyatspi.STATE_SHOWING)


app = pump_until(game)
if not app:
    fail("the game is not on the accessibility bus")
start_listening()

for caption in ("New question", "Check", "Quit", "Help", "+ (addition)", "- (subtraction)", "× (multiplication)",
                "÷ (division)", "Numbers up to...", "Speed:", "Right", "Tries"):
    if not find(app, caption):
        fail(f"no control says '{caption}'")
help_text = find(app, "Help", pyatspi.ROLE_TEXT)
if not help_text:
    fail("no help text")
text = help_text.queryText().getText(0, -1)
for words in ('"New question" button', '"Check" button', '"Help" button', "+, -, × and ÷"):
    if words not in text:
        fail(f"the help does not say {words}")
print("PASS: the settings and the help in English")

keys(*["Tab"] * 7, *["Up"] * 9, *["shift+Tab"] * 7)  # the tempo stepped up to 10, back on "New question"


def task_label():
    return pyatspi.utils.findDescendant(app, lambda o: o is not None and o.description == "Question", True)


def new_task(previous):
    heard.clear()
    keys("Return")
    if not pump_until(lambda: last_heard("Feedback", r'Type in the answer, then click "Check" or press Enter!')):
        fail("no English prompt")
    # A task is announced when its text differs from the one before.
    task = pump_until(lambda: last_task("Question"), 2) or (previous and task_label().name)
    if not task:
        fail("no task announced")
    return task


# At tempo 10 a busy machine may let the time run out while the answer is
# typed; the task then stays, and the answer is typed again.
def answer_right(task):
    for _ in range(3):
        heard.clear()
        keys("ctrl+a")
        type_text(str(answer_of(task)))
        keys("Return")
        if pump_until(lambda: last_heard("Feedback", r"Well done, that's the right answer!"), 5):
            return
    fail(f"no right verdict for {task}")


task = new_task(None)
answer_right(task)
if not pump_until(lambda: last_heard("Right", r"1")):
    fail("no right answer counted")
print(f"PASS: heard '{task}' and the right verdict")

task = new_task(task)
for _ in range(3):  # as above: the time may run out before the answer is typed
    heard.clear()
    keys("ctrl+a")
    type_text("0")
    keys("Return")
    if pump_until(lambda: last_heard("Feedback", r"Oops, that's not right! Have another go!"), 5):
        break
else:
    fail("no wrong verdict")
if not pump_until(lambda: last_heard("Feedback", r"Oh dear, time's up! Have another go!"), 20):
    fail("no time-out")
print("PASS: heard the wrong verdict and the time-out")


# Right answers until no tile is left: the end panel, then the finale.
def game_over():
    return showing(find(app, "Congratulations! I give up! The game is over!"))


end = None
answer_right(task)
for rounds in range(60):
    end = pump_until(game_over, 0.3)  # the last tile uncovered
    if end:
        break
    heard.clear()
    keys("Return")
    end = pump_until(game_over, 0.3)  # a new task with no tile left
    if end:
        break
    # The prompt is announced with every task; the task itself only when its
    # text differs from the one before.
    if not pump_until(lambda: last_heard("Feedback", r'Type in the answer, then click "Check" or press Enter!')):
        fail("no new task")
    task = last_task("Question") or task_label().name
    answer_right(task)
if not end:
    fail("the game did not end")
print(f"PASS: the end panel in English after {rounds + 1} more right answers")
if not pump_until(lambda: showing(find(app, "Quit game", pyatspi.ROLE_PUSH_BUTTON)), 40):
    fail("no 'Quit game' at the end of the finale")
keys("Return")
print("PASS: the finale ends on 'Quit game'")
