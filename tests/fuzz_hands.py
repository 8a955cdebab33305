# SPDX-License-Identifier: LicenseRef-Zahlomat
"""Hostile hands on the real program in a real X window: a seeded stream of
weighted random keys (with modifiers, paste and undo keys, function and
keypad keys), clicks, wheel turns and drags on the controls, in every phase
of the game: the start screen briefly, mostly with a task shown and in the
finale, which it reaches by answering right as it hears the tasks over
AT-SPI. A clean exit starts the program again.

It fails on a crash, on a hang (part of the window covered and uncovered is
not painted again within 1.5 s), on a second top-level window other than a
popup, a tooltip or a drag icon (an error box), on a sanitizer's report, and
on a run that reaches neither a task nor the finale.
  fuzz_hands.py ZAHLOMAT XGRAB FOLDER SECONDS SEED"""
import os
import random
import signal
import subprocess
import sys
import time

from hearing import answer_of, heard, last_task, pump, pump_until, start_listening

zahlomat, xgrab, folder = sys.argv[1], sys.argv[2], sys.argv[3]
seconds, seed = float(sys.argv[4]), int(sys.argv[5])
rng = random.Random(seed)
log_path = os.path.join(folder, "..", "fuzz-app.log")

FINALE_PIXEL = (240, 440)  # inside the end panel, red once the game has ended
COVER = "1 254 3"

heard = []  # (description, name) of every name change
stats = {"runs": 0, "tasks": 0, "finales": 0, "actions": 0, "restarts after a clean exit": 0}
recent = []  # the last actions, for the report


start_listening()


class Failure(Exception):
    pass


def fail(message):
    raise Failure(message)


def run(*args):
    return subprocess.run(list(args), capture_output=True, text=True).stdout.strip()


class Game:
    def __init__(self):
        self.log = open(log_path, "w")
        self.proc = subprocess.Popen([zahlomat], cwd=folder, stdout=self.log, stderr=subprocess.STDOUT)
        self.window = None
        end = time.monotonic() + 10
        while time.monotonic() < end and not self.window:
            if self.proc.poll() is not None:
                fail(f"the program ended at start with {self.proc.returncode}")
            ids = run("xdotool", "search", "--onlyvisible", "--name", "^Zahlomat$").split()
            self.window = ids[0] if ids else None
            time.sleep(0.05)
        if not self.window:
            fail("no window at start")
        geometry = dict(line.split("=") for line in run("xdotool", "getwindowgeometry", "--shell", self.window).split())
        self.x, self.y = int(geometry["X"]), int(geometry["Y"])
        self.task = None
        self.reached_task = False
        self.reached_finale = False
        self.wait_pixel(3, 3, "0 0 128")
        run("xdotool", "windowfocus", self.window)

    def pixel(self, x, y):
        return run(xgrab, str(self.x + x), str(self.y + y))

    def wait_pixel(self, x, y, rgb, limit=10.0):
        end = time.monotonic() + limit
        while time.monotonic() < end:
            if self.pixel(x, y) == rgb:
                return True
            time.sleep(0.05)
        fail(f"pixel {x},{y} never showed {rgb}")

    def alive(self):
        return self.proc.poll() is None

    def ended_cleanly(self):
        """Nothing when it still runs; True after exit code 0; a failure for anything else."""
        code = self.proc.poll()
        if code is None:
            return False
        if code != 0:
            fail(f"the program ended with {code}" + (f" (signal {-code})" if code < 0 else ""))
        return True

    def note_phases(self):
        pump()
        task = last_task()
        if task and task != self.task:
            self.task = task
            self.reached_task = True
            stats["tasks"] += 1
        if not self.reached_finale and self.alive() and self.pixel(*FINALE_PIXEL) == "255 0 0" \
                and self.pixel(240, 300) == "255 0 0":
            self.reached_finale = True
            stats["finales"] += 1

    def check(self):
        """Crash, second top-level window, sanitizer report."""
        if self.ended_cleanly():
            return
        for window in run("xdotool", "search", "--onlyvisible", "--pid", str(self.proc.pid)).split():
            if window == self.window:
                continue
            # Popups, tooltips and drag icons bypass the window manager; an error box does not.
            info = run("xwininfo", "-id", window)
            if "Override Redirect State: yes" not in info:
                fail(f"a second top-level window appeared: {run('xprop', '-id', window, 'WM_NAME', 'WM_CLASS')} "
                     + info.replace("\n", " "))
        self.log.flush()
        with open(log_path, errors="replace") as text:
            report = [line for line in text if "Sanitizer" in line or "runtime error:" in line]
        if report:
            fail("sanitizer report: " + "".join(report[:5]))

    def check_repaint(self):
        """Covers part of the window for a moment: it must be painted again within 1.5 s."""
        if not self.alive():
            return
        w, h = rng.randint(60, 400), rng.randint(60, 300)
        x, y = rng.randint(0, 979 - w), rng.randint(0, 675 - h)
        subprocess.run([xgrab, "cover", str(self.x + x), str(self.y + y), str(w), str(h), "150"], check=True)
        end = time.monotonic() + 1.5
        while time.monotonic() < end:
            left = run(xgrab, str(self.x + x), str(self.y + y), str(w), str(h), *COVER.split())
            if left == "0":
                return
            if not self.alive():
                return
            time.sleep(0.05)
        fail(f"hang: the window did not paint {x},{y} {w}x{h} again within 1.5 s")

    def stop(self):
        if self.alive():
            self.proc.send_signal(signal.SIGTERM)
            try:
                self.proc.wait(5)
            except subprocess.TimeoutExpired:
                fail("the program does not end on SIGTERM: hung")
        self.log.close()


KEYS = (["0", "1", "2", "3", "4", "5", "6", "7", "8", "9"] * 3
        + ["Return"] * 6 + ["KP_Enter"] * 2 + ["Tab"] * 3 + ["shift+Tab"] * 2 + ["space"] * 2
        + ["a", "x", "minus", "plus", "period", "comma", "BackSpace", "Delete", "Escape", "Insert"]
        + ["Up", "Down", "Left", "Right", "Home", "End", "Prior", "Next", "Menu"]
        + [f"F{n}" for n in range(1, 13)]
        + ["KP_0", "KP_5", "KP_9", "KP_Add", "KP_Subtract", "KP_Multiply", "KP_Divide", "KP_Decimal"]
        + ["ctrl+v"] * 3 + ["shift+Insert"] * 2 + ["ctrl+z"] * 2 + ["ctrl+y", "ctrl+shift+z", "ctrl+a", "ctrl+c",
                                                                   "ctrl+x", "ctrl+Return", "shift+Return",
                                                                   "alt+Return", "ctrl+Tab", "alt+F4", "ctrl+q"])
# Where the controls are, in the window's own pixels: the mouse aims at them mostly.
TARGETS = [(287, 492), (415, 492), (543, 492), (671, 492),  # the four buttons
           (360, 400), (430, 320),                          # answer field, task
           (330, 235), (330, 330), (520, 200), (520, 232), (520, 264), (520, 296),  # settings
           (480, 300), (880, 640), (100, 60), (900, 300)]   # help area, "Programmende", tiles


ENDE = (615, 468, 113, 49)  # "Ende" in the window's pixels
START_KEYS = [key for key in KEYS if key not in ("Return", "KP_Enter", "space", "ctrl+Return", "shift+Return",
                                                 "alt+Return")]


def on_ende(x, y):
    return ENDE[0] <= x < ENDE[0] + ENDE[2] and ENDE[1] <= y < ENDE[1] + ENDE[3]


def action(game, start):
    """One random action; returns its description. On the start screen
    nothing that could end the program before a task: the run must reach one."""
    roll = rng.random()
    if roll < 0.70:
        keys = [rng.choice(START_KEYS if start else KEYS) for _ in range(rng.randint(1, 6))]
        subprocess.run(["xdotool", "key", "--delay", "15", *keys])
        return "keys " + " ".join(keys)
    x, y = rng.choice(TARGETS) if rng.random() < 0.8 else (rng.randint(0, 978), rng.randint(0, 674))
    x, y = x + rng.randint(-20, 20), y + rng.randint(-10, 10)
    if start and on_ende(x, y):
        x, y = 100, 60
    sx, sy = str(game.x + x), str(game.y + y)
    if roll < 0.85:
        button = rng.choice(["1", "1", "1", "2", "3"])
        subprocess.run(["xdotool", "mousemove", sx, sy, "click", button])
        return f"click {button} at {x},{y}"
    if roll < 0.93:
        button = rng.choice(["4", "5"])
        subprocess.run(["xdotool", "mousemove", sx, sy, "click", "--repeat", str(rng.randint(1, 5)), button])
        return f"wheel {button} at {x},{y}"
    tx, ty = game.x + rng.randint(0, 978), game.y + rng.randint(0, 674)
    subprocess.run(["xdotool", "mousemove", sx, sy, "mousedown", "1", "mousemove", str(tx), str(ty),
                    "mousemove", str(tx + 3), str(ty + 3), "mouseup", "1"])
    return f"drag from {x},{y}"


def fuzz(game, duration, start=False):
    end = time.monotonic() + duration
    steps = 0
    next_repaint_check = time.monotonic() + 2.0
    while time.monotonic() < end:
        if game.ended_cleanly():
            return
        recent.append(action(game, start))
        del recent[:-20]
        stats["actions"] += 1
        steps += 1
        game.note_phases()
        if steps % 8 == 0:
            game.check()
        if time.monotonic() >= next_repaint_check:
            game.check_repaint()
            next_repaint_check = time.monotonic() + 2.0
    game.check()


def start_task(game):
    """A click on "neue Aufgabe" (Enter might hit "Ende", where the focus may
    have gone); Escape first closes a popup that would swallow the click."""
    for _ in range(3):
        subprocess.run(["xdotool", "key", "Escape", "mousemove", str(game.x + 287), str(game.y + 492), "click", "1"])
        if pump_until(last_task, 2.0):
            break
    game.note_phases()


def answer_right(game):
    task = pump_until(last_task, 3.0)
    if not task:
        return False
    answer = answer_of(task)
    subprocess.run(["xdotool", "key", "ctrl+a", "BackSpace"])
    subprocess.run(["xdotool", "type", "--delay", "10", str(answer)])
    subprocess.run(["xdotool", "key", "Return"])  # judged: "neue Aufgabe" has the focus again
    time.sleep(0.05)
    heard.clear()
    subprocess.run(["xdotool", "key", "Return"])  # the next task, or the end of the game
    return True


def to_the_finale(game):
    for answered in range(60):
        game.note_phases()
        if answered % 10 == 9:
            game.check_repaint()
        if game.reached_finale or not game.alive():
            return
        if not answer_right(game):
            return


print(f"fuzzing for {seconds:.0f} s with seed {seed} (ZAHLOMAT_FUZZ_SEED={seed} replays it)", flush=True)
began = time.monotonic()
try:
    finale_next = True
    while time.monotonic() - began < seconds:
        stats["runs"] += 1
        heard.clear()
        game = Game()
        recent.clear()
        left = seconds - (time.monotonic() - began)
        fuzz(game, min(1.0, left), start=True)  # the start screen, briefly
        if game.alive() and not game.reached_task:
            start_task(game)
        if finale_next and game.alive():
            to_the_finale(game)
            fuzz(game, max(1.0, min(23.0, seconds - (time.monotonic() - began))))  # the whole finale
        elif game.alive():
            fuzz(game, max(1.0, min(rng.uniform(6.0, 12.0), seconds - (time.monotonic() - began))))
        finale_next = not finale_next
        clean = game.ended_cleanly()
        if clean:
            stats["restarts after a clean exit"] += 1
        game.note_phases() if game.alive() else None
        print(f"run {stats['runs']}: task {game.reached_task}, finale {game.reached_finale}, "
              f"{'ended' if clean else 'stopped'}, {len(heard)} names heard", flush=True)
        if not game.reached_task and not game.reached_finale:
            fail("the run reached neither a task nor the finale")
        game.stop()
except Failure as failure:
    print(f"FAIL (fuzz, seed {seed}): {failure}")
    print("last actions:", "; ".join(recent[-12:]))
    try:
        with open(log_path, errors="replace") as text:
            print("program output:", text.read()[-2000:])
    except OSError:
        pass
    sys.exit(1)
minutes = (time.monotonic() - began) / 60
print("PASS: " + ", ".join(f"{name} {count}" for name, count in stats.items())
      + f"; per minute: {stats['tasks'] / minutes:.1f} tasks, {stats['finales'] / minutes:.1f} finales")
