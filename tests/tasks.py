# SPDX-License-Identifier: LicenseRef-Zahlomat
"""A task as the game shows it ("17 + 25 =", "37 · 3 =", "84 ÷ 7 ="), and its
answer, for the players of the tests that read the task as a screen reader
does."""
import re

TASK = re.compile(r"(\d+) ([+\-·:×÷]) (\d+) =")


def answer_of(task):
    a, op, b = TASK.fullmatch(task).groups()
    times, divided = int(a) * int(b), int(a) // int(b)
    return {"+": int(a) + int(b), "-": int(a) - int(b), "·": times, "×": times, ":": divided, "÷": divided}[op]
