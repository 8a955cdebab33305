#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Zahlomat
"""The game in a real browser, case by case: the first frame's controls where
the layout puts them with every caption inside its control, a whole game by
keys to the finale and its title, a time-out, a wrong answer with its beep,
a language from the address and one from the browser, Arabic mirrored with
an answer in its digits, the end screen and a new game, the page at a
laptop's and at a portrait tablet's size, a whole game by taps and the
on-screen keyboard, a second visit without the network, a new version
served while a game runs, a download that stalls and its retry, the
child's own photos, and the message of a browser without WebAssembly. A failing case keeps its screenshot in SHOTS.
  cases.py chromium|webkit SITE SHOTS [CASE...]"""

import os
import signal
import sys
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))

from PIL import Image  # noqa: E402
from browser import Browser, Failed  # noqa: E402
from selenium.webdriver.common.by import By  # noqa: E402
from tasks import TASK, answer_of  # noqa: E402

NAVY, BLUE, ORANGE, GREEN = (0, 0, 128), (0, 0, 255), (255, 128, 0), (0, 128, 0)
YELLOW, BLACK, SILVER, RED, MAROON = (255, 255, 0), (0, 0, 0), (192, 192, 192), (255, 0, 0), (128, 0, 0)

# The controls of the first frame, in the window's layout pixels, as the
# desktop's layout has them: (kind, text, left, top, width, height).
FIRST_FRAME = [
    ("TEXTAREA", "v 1.3", 223, 148, 57, 17),
    ("TEXTAREA", "Erfolge", 223, 204, 57, 19),
    ("TEXTAREA", "Morvex", 679, 148, 57, 15),
    ("TEXTAREA", "Versuche", 679, 204, 57, 19),
    ("TEXTAREA", "Zahlbereich bis etwa...", 247, 260, 209, 24),
    ("TEXTAREA", "Tempo:", 251, 372, 77, 33),
    ("TEXTAREA", "* Zahlomat *", 295, 164, 369, 54),
    ("TEXTAREA", "Haldenau-Ribbacher", 311, 150, 337, 22),
    ("BUTTON", "neue Aufgabe", 231, 468, 113, 49),
    ("BUTTON", "Check", 359, 468, 113, 49),
    ("BUTTON", "Hilfe", 487, 468, 113, 49),
    ("BUTTON", "Ende", 615, 468, 113, 49),
    ("INPUT", "", 247, 292, 169, 57),  # the number range
    ("INPUT", "", 351, 372, 65, 57),   # the tempo
]

# Each caption's rectangle and colour: its ink lies inside, and none of its
# solid ink in the rectangle's outer columns (the right one only, for a
# caption aligned left), where a caption cut off by its control would end.
CAPTIONS = [
    ("ZahlbereichsL", (247, 260, 209, 24), YELLOW, "right"),
    ("TempoL", (251, 372, 77, 33), YELLOW, "right"),
    ("RechenartCB1", (495, 296, 185, 25), YELLOW, "right"),
    ("RechenartCB2", (495, 328, 185, 25), YELLOW, "right"),
    ("RechenartCB3", (495, 360, 185, 25), YELLOW, "right"),
    ("RechenartCB4", (495, 392, 185, 25), YELLOW, "right"),
    ("newB", (235, 472, 105, 41), BLACK, "both"),
    ("HilfeBB", (491, 472, 105, 41), BLACK, "both"),
    ("EndeB", (619, 472, 105, 41), BLACK, "both"),
    ("ErfolgeL", (223, 204, 57, 19), SILVER, "both"),
    ("VersucheL", (679, 204, 57, 19), SILVER, "both"),
    ("Titel1L", (311, 150, 337, 22), YELLOW, "both"),
    ("Titel2L", (295, 172, 369, 46), YELLOW, "both"),
]

# Panels whose colour fills their rectangle to its corners.
PANELS = [("VorgabenP", (231, 236, 497, 225), ORANGE), ("TitelP", (295, 148, 369, 73), GREEN),
          ("tile 0", (8, 7, 242, 74), BLUE)]

# The demo photos' titles, one of which the finale shows.
DEMO_TITLES = ["„Mühle“ im Abendrot", "Haldenauer Höhe", "Über´m Ribbachsee", "Nacht – Haldenau",
               "Weinberge • Herbst", "Gänsebach – Winter"]

# The height of the page's own bar ("Eigene Fotos …") above the game's screen.
BAR = 40

# The end panel's text, shown over the task at the end of the game.
END_PANEL = [319, 252, 329, 161]


def fail(message):
    raise Failed(message)


def expect(condition, message):
    if not condition:
        fail(message)


def expect_whole_captions(browser, what):
    shot = browser.screenshot()
    for name, (x, y, w, h), colour, edges in CAPTIONS:
        ink = browser.count((x, y, w, h), colour, near=96, shot=shot)
        expect(ink >= 10, f"{what}: {ink} pixels of the caption of {name}")
        edge_columns = [(x + w - 1, y, 1, h)] + ([(x, y, 1, h)] if edges == "both" else [])
        for column in edge_columns:
            solid = browser.count(column, colour, near=32, shot=shot)
            expect(solid == 0, f"{what}: the caption of {name} reaches the edge of its control ({solid} pixels)")


def expect_panels(browser, what):
    shot = browser.screenshot()
    for name, (x, y, w, h), colour in PANELS:
        # Two pixels inside each corner, clear of the bevel.
        for cx, cy in ((x + 2, y + 2), (x + w - 3, y + 2), (x + 2, y + h - 3), (x + w - 3, y + h - 3)):
            left, top = browser.window()[:2]
            seen = shot.getpixel((left + browser.at(cx), top + browser.at(cy)))
            expect(seen == colour, f"{what}: {name} is {seen} at {cx},{cy}, not {colour}")


def start_task(browser):
    browser.keys("Enter")
    return browser.wait("a task", lambda: task_of(browser), 10)


def task_of(browser):
    text = browser.read("TEXTAREA", [279, 244, 409, 105]) or ""
    match = TASK.search(text)
    return match.group(0) if match else None


def verdict(browser):
    return (browser.read("TEXTAREA", [471, 364, 209, 73]) or "").replace("\r", "\n")


def type_answer(browser, text):
    browser.keys(*text)
    browser.keys("Enter")


# The cases.

def first_frame(browser):
    browser.size(1366, 900)
    browser.open("?lang=de")
    browser.wait_for_game()
    left, top, width, height = browser.window()
    expect((width, height) == (979, 675), f"the window is {width} x {height}, not the layout's 979 x 675")
    expect((left, top) == (193, 132), f"the window lies at {left},{top}, not in the middle below the bar (193,132)")
    expect_panels(browser, "the first frame")
    expect_whole_captions(browser, "the first frame")
    fetched = browser.run("return performance.getEntriesByType('resource').map((entry) => entry.name)")
    expect(not [url for url in fetched if "Arabic" in url], f"a German first visit fetched the Arabic faces: {fetched}")
    expect([url for url in fetched if "Liberation" in url], f"no face fetched: {fetched}")
    browser.enable_screen_reader()
    shown = [tuple(c) for c in browser.controls()]
    for control in FIRST_FRAME:
        expect(any(c[0] == control[0] and c[2:] == control[2:] and (not control[1] or c[1] == control[1])
                   for c in shown), f"no {control[0]} \"{control[1]}\" at {control[2:]}: {shown}")


def play_to_the_finale(browser, titles):
    """A whole game by keys from the first frame, to the finale and its
    title, one of `titles`."""
    browser.enable_screen_reader()
    # The tempo 0 (no time limit): seven Tabs from "neue Aufgabe" to its
    # field, its spinner's arrow key, and on past "Hilfe" and the answer field.
    browser.keys(*["Tab"] * 7, "Down", "Down", *["Tab"] * 3)
    rights = 0
    task = start_task(browser)
    while browser.read("TEXTAREA", END_PANEL) is None:
        expect(rights < 40, "no end after 40 right answers")
        type_answer(browser, str(answer_of(task)))
        browser.wait("the right verdict", lambda: "richtig" in verdict(browser), 10)
        rights += 1
        browser.keys("Enter")
        # The next task, or the end panel over it once no tile is left.
        browser.wait("the next task or the end panel", lambda: browser.read("TEXTAREA", END_PANEL) is not None
                     or "richtig" not in verdict(browser), 10)
        task = task_of(browser)
    expect(rights == 26, f"the game ended after {rights} right answers, not 26 (the outer tiles)")
    # The finale: the title from 8.9 s, "Programmende" at 21.3 s.
    browser.wait("the photo's title", lambda: any(c[1] in titles for c in browser.controls()), 20)
    browser.wait("\"Programmende\"", lambda: any(c[0] == "BUTTON" and c[1] == "Programmende"
                                                 for c in browser.controls()), 30)


def whole_game(browser):
    browser.size(1366, 900)
    browser.open("?lang=de")
    browser.wait_for_game()
    play_to_the_finale(browser, DEMO_TITLES)
    browser.keys("Enter")
    browser.wait("the end screen", lambda: browser.panel("end"), 10)


def time_out(browser):
    browser.size(1366, 900)
    browser.open("?lang=de")
    browser.wait_for_game()
    browser.enable_screen_reader()
    # The number range 10 (Tab 6) and the tempo 10 (Tab 7, its spinner's arrow key).
    browser.keys(*["Tab"] * 6, "End", "Backspace", "Backspace", "Backspace", "1", "0", "Tab", *["Up"] * 9,
                 *["Tab"] * 3)
    start_task(browser)
    browser.wait("the time-out's verdict", lambda: "die Zeit ist um" in verdict(browser), 15)
    expect(browser.count((471, 364, 209, 73), MAROON, near=64) > 50, "the time-out's verdict is not in maroon")


def wrong_answer(browser):
    browser.size(1366, 900)
    browser.open("?lang=de")
    browser.wait_for_game()
    browser.enable_screen_reader()
    start_task(browser)
    type_answer(browser, "0")
    browser.wait("the wrong verdict", lambda: "falsch" in verdict(browser), 10)
    expect(browser.count((471, 364, 209, 73), RED, near=64) > 50, "the wrong verdict is not in red")
    played = browser.wait("the error beep", lambda: browser.run(
        "const s = document.getElementById('dialog-error'); return s.played.length > 0 || !s.paused"), 5)
    expect(played, "the error beep was not played")
    expect(not browser.run("return document.getElementById('dialog-information').played.length > 0"),
           "the OK beep played for a wrong answer")


def language_from_address(browser):
    browser.size(1366, 900)
    browser.open("?lang=fr")
    browser.wait_for_game()
    browser.enable_screen_reader()
    expect(browser.run("return document.documentElement.lang") == "fr", "the page is not in French")
    expect(browser.read("BUTTON", [231, 468, 113, 49]) == "Nouveau calcul", "the game is not in French")


def language_from_browser(browser):
    browser.size(1366, 900)
    browser.open()
    browser.wait_for_game()
    browser.enable_screen_reader()
    expect(browser.run("return document.documentElement.lang") == "es", "the page is not in Spanish")
    expect(browser.read("BUTTON", [231, 468, 113, 49]) == "Nueva cuenta", "the game is not in Spanish")
    browser.keys("Tab", "Enter")  # "Ende"
    browser.wait("the end screen", lambda: browser.panel("end"), 10)
    expect(browser.text("end-text") == "El juego ha terminado. ¡Hasta pronto!", "the end screen is not in Spanish")


def right_to_left(browser):
    """The page and the game in Arabic: mirrored, the task in Arabic-Indic
    digits, and an answer typed in them judged right."""
    browser.size(1366, 900)
    browser.open("?lang=ar")
    browser.wait_for_game()
    browser.enable_screen_reader()
    expect(browser.run("return document.documentElement.lang") == "ar", "the page is not in Arabic")
    expect(browser.run("return document.documentElement.dir") == "rtl", "the page is not laid out right to left")
    # "neue Aufgabe" mirrored about the work panel's middle: 24 px from its
    # right edge, no longer from its left.
    expect(browser.read("BUTTON", [622, 468, 113, 49]), "no button where the mirrored \"neue Aufgabe\" stands")
    # Its caption drawn, in the Arabic face that only this page brings.
    ink = browser.count((626, 472, 105, 41), BLACK, near=96)
    expect(ink >= 30, f"{ink} pixels of the mirrored \"neue Aufgabe\"'s Arabic caption")
    # The task label, mirrored in its mirrored panel: a pixel further left.
    browser.keys("Enter")
    task = browser.wait("a task", lambda: TASK.search(browser.read("TEXTAREA", [278, 244, 409, 105]) or ""), 10)[0]
    expect(all("\u0660" <= c <= "\u0669" for c in task if c.isdigit()), f"the task {task!r} is not in Arabic-Indic digits")
    answer = "".join(chr(0x0660 + int(d)) for d in str(answer_of(task)))
    type_answer(browser, answer)
    browser.wait("the right verdict in green", lambda: browser.count((286, 364, 209, 73), GREEN, near=64) > 50, 10)
    successes = (browser.read("TEXTAREA", [686, 172, 57, 27]) or "").strip("\u200f")
    expect(successes == "\u0661", f"the right answers' counter shows {successes!r}, not \u0661")


def end_and_new_game(browser):
    browser.size(1366, 900)
    browser.open("?lang=de")
    browser.wait_for_game()
    browser.keys("Tab", "Enter")  # "Ende"
    browser.wait("the end screen", lambda: browser.panel("end"), 10)
    expect(browser.text("end-text") == "Das Spiel ist zu Ende. Bis bald!", "the end screen's text")
    expect(browser.run("return document.getElementById('screen').hidden"), "the game still shows behind the end")
    browser.keys("Enter")  # "Neues Spiel" has the focus
    browser.wait_for_game()
    browser.enable_screen_reader()
    expect(browser.read("BUTTON", [231, 468, 113, 49]) == "neue Aufgabe", "no new game after \"Neues Spiel\"")


def page_sizes(browser):
    for (width, height), scale in (((1366, 768), 1.0), ((768, 1024), 0.75)):
        browser.size(width, height)
        browser.open("?lang=de")
        browser.wait_for_game()
        left, top, w, h = browser.window()
        expect((w, h) == (round(979 * scale), round(675 * scale)),
               f"{width} x {height}: the window is {w} x {h}, not the layout at {scale}")
        expect(left == (width - w) // 2 and top == BAR + (height - BAR - h) // 2,
               f"{width} x {height}: the window lies at {left},{top}, not in the middle below the bar")
        expect_panels(browser, f"{width} x {height}")
        expect_whole_captions(browser, f"{width} x {height}")


def game_by_taps(browser):
    """A tablet's whole game, in landscape and in portrait: taps, and the
    on-screen keyboard's digits and Enter, which the answer field asks for
    as a numeric keyboard."""
    browser.emulate_touch()
    for width, height in ((1024, 768), (768, 1024)):
        browser.size(width, height)
        browser.open("?lang=de")
        browser.wait_for_game()
        browser.enable_screen_reader()
        play_by_taps(browser, f"{width} x {height}")


def play_by_taps(browser, what):
    for _ in range(2):
        browser.tap(428, 415)  # the tempo's lower arrow: 2, 1, 0 (no time limit)
        time.sleep(0.3)
    expect(browser.input_mode() != "INPUT numeric", f"{what}: a numeric keyboard before the answer field has the focus")
    ended = lambda: browser.read("TEXTAREA", END_PANEL) is not None  # noqa: E731
    rights = 0
    while True:
        expect(rights < 40, f"{what}: no end after 40 right answers")
        browser.tap(287, 492)  # "neue Aufgabe"
        browser.wait("the next task or the end panel",
                     lambda: ended() or ("richtig" not in verdict(browser) and task_of(browser)), 10)
        if ended():
            break
        # The tap has given the answer field the focus: the keyboard is back.
        expect(browser.input_mode() == "INPUT numeric",
               f"{what}: the answer field asks for the keyboard {browser.input_mode()!r}, not digits")
        browser.type_on_screen(str(answer_of(task_of(browser))))
        browser.enter_on_screen()
        # The right verdict, or after the last tile the end panel over it.
        browser.wait("the right verdict", lambda: ended() or "richtig" in verdict(browser), 10)
        rights += 1
    expect(rights == 26, f"{what}: the game ended after {rights} right answers, not 26 (the outer tiles)")
    browser.wait("the photo's title", lambda: any(c[1] in DEMO_TITLES for c in browser.controls()), 20)


def offline(browser):
    """Loaded once, the site plays again without its server."""
    browser.size(1366, 900)
    browser.open("?lang=de")
    browser.wait_for_game()
    browser.wait("the site kept for offline", browser.kept_for_offline, 60)
    browser.server.close()
    browser.driver.refresh()
    browser.wait_for_game()
    browser.enable_screen_reader()
    task = start_task(browser)
    type_answer(browser, str(answer_of(task)))
    browser.wait("the right verdict offline", lambda: "richtig" in verdict(browser), 10)


def update(browser):
    """A new version on the server: the running game plays on, a new tab
    gets the new version, and the old version's cache goes."""
    browser.size(1366, 900)
    browser.open("?lang=de")
    browser.wait_for_game()
    first_cache = browser.wait("the site kept for offline", browser.kept_for_offline, 60)
    browser.enable_screen_reader()
    task = start_task(browser)
    # The second build: another page and another version of the worker.
    for name, old, new in (("index.html", "<title>", '<meta name="zahlomat-build" content="second"><title>'),
                           ("sw.js", 'const version = "', 'const version = "second-')):
        path = os.path.join(browser.site, name)
        with open(path, encoding="utf-8") as source:
            text = source.read()
        with open(path, "w", encoding="utf-8") as out:
            out.write(text.replace(old, new, 1))
        for copy in (path + ".br", path + ".gz"):
            os.remove(copy)
    playing = browser.driver.current_window_handle
    browser.driver.switch_to.new_window("window")  # a tab in the background paints nothing in WebKit
    browser.size(1366, 900)
    browser.open("?lang=de")
    browser.wait_for_game()
    expect(browser.run("return !!document.querySelector('meta[name=zahlomat-build]')"),
           "the new tab shows the old version")

    def newer_cache():
        name = browser.kept_for_offline()
        return name if name and name != first_cache else None
    second_cache = browser.wait("the new version kept", newer_cache, 60)
    expect(second_cache.startswith("zahlomat-second-"), f"the cache kept is {second_cache}")
    browser.driver.switch_to.window(playing)
    type_answer(browser, str(answer_of(task)))
    browser.wait("the right verdict in the running game", lambda: "richtig" in verdict(browser), 10)
    browser.keys("Enter")
    task = browser.wait("its next task", lambda: "richtig" not in verdict(browser) and task_of(browser), 10)
    type_answer(browser, str(answer_of(task)))
    browser.wait("the next right verdict", lambda: "richtig" in verdict(browser), 10)


def stalled_download(browser):
    """A download that stalls shows its message, and the retry loads the game."""
    browser.size(1366, 900)
    browser.open("?lang=de")
    browser.wait("the stall's message", lambda: browser.run("return !document.getElementById('stalled').hidden"), 40)
    expect(browser.text("stalled") == "Das Laden stockt. Ist das Netz gerade weg?",
           f"the stall's message says {browser.text('stalled')!r}")
    expect(not browser.run("return document.getElementById('retry').hidden"), "no retry button")
    browser.let_download_through()
    browser.driver.find_element(By.ID, "retry").click()
    browser.wait_for_game()


# The child's own photos: three with titles in UTF-8 and UTF-16 (one named
# *.jpeg, one *.JPG), and a JPEG cut off after its first 3000 bytes.
OWN_TITLES = {"Sommer.jpg": ("Sommer in Köln – Grüße", "utf-8"), "Urlaub.jpeg": ("Urlaub am Bodensee", "utf-16"),
              "WINTER.JPG": ("Schnee über Haldenau", "utf-8"), "kaputt.jpg": ("Ein kaputtes Foto", "utf-8")}


def own_photo_files(folder):
    paths = []
    for number, (name, (title, encoding)) in enumerate(OWN_TITLES.items()):
        photo = os.path.join(folder, name)
        Image.new("RGB", (960, 600), (40 * number, 200, 255 - 40 * number)).save(photo, "JPEG", quality=90)
        if name == "kaputt.jpg":
            with open(photo, "rb") as whole:
                start = whole.read(3000)
            with open(photo, "wb") as cut:
                cut.write(start)
        stem = name.rsplit(".", 1)[0]
        with open(os.path.join(folder, stem + ".txt"), "w", encoding=encoding) as out:
            out.write(title + "\r\n")
        paths += [photo, os.path.join(folder, stem + ".txt")]
    return paths


def mark_the_game(browser):
    browser.run("window.markedGame = document.querySelector('#screen > div');")


def wait_for_another_game(browser):
    """A game in a module of its own in the place of the marked one."""
    browser.wait("another game", lambda: browser.run(
        "const host = document.querySelector('#screen > div'); return !!host && host !== window.markedGame"), 30)
    browser.wait_for_game()


def own_photos(browser):
    """The picker's photos end the running game, and a new one plays them to
    the finale with one of their titles; the end screen's new game plays
    them again."""
    browser.size(1366, 900)
    browser.open("?lang=de")
    browser.wait_for_game()
    browser.enable_screen_reader()
    start_task(browser)
    mark_the_game(browser)
    folder = os.path.join(browser.profile, "Fotos")
    os.makedirs(folder)
    browser.driver.find_element(By.ID, "photo-files").send_keys("\n".join(own_photo_files(folder)))
    wait_for_another_game(browser)
    play_to_the_finale(browser, [title for title, _ in OWN_TITLES.values()])
    browser.keys("Enter")  # "Programmende"
    browser.wait("the end screen", lambda: browser.panel("end"), 10)
    expect(not browser.run("return document.getElementById('bar').hidden"), "no \"Eigene Fotos …\" at the end")
    mark_the_game(browser)
    browser.keys("Enter")  # "Neues Spiel"
    wait_for_another_game(browser)
    # The same page (not reloaded), its game's folder the photos as the game finds them.
    found = browser.run("return window.markedGame !== undefined && games.running.FS.readdir('/fotos').sort()")
    expect(found == [".", "..", "Sommer.jpg", "Sommer.txt", "Urlaub.jpg", "Urlaub.txt", "WINTER.JPG", "WINTER.txt",
                     "kaputt.jpg", "kaputt.txt", "quox.bmp", "quoxx.bmp"], f"the new game's folder holds {found}")


def without_webassembly(browser):
    browser.open("?lang=de")
    browser.wait("the message", lambda: browser.panel("message"), 20)
    expect("WebAssembly" in browser.text("message-text"), f"the message says {browser.text('message-text')!r}")
    expect(not browser.panel("loading"), "the page still loads")


CASES = {case.__name__: case for case in (first_frame, whole_game, time_out, wrong_answer, language_from_address,
                                          language_from_browser, right_to_left, end_and_new_game, page_sizes, game_by_taps,
                                          offline, update, stalled_download, own_photos,
                                          without_webassembly)}
# How each case's browser is set up.
SETUP = {"language_from_browser": {"languages": ("es", "en")}, "without_webassembly": {"webassembly": False},
         "update": {"own_copy": True}, "stalled_download": {"stalling": True}}
# How long a case may take; the whole game's finale alone takes 21 s.
SECONDS = {"whole_game": 300, "game_by_taps": 300, "own_photos": 300}


def timed_out(signum, frame):
    raise Failed("the case took too long")


def ended(signum, frame):
    # Stopped from outside: the browsers and servers still end by their ids.
    raise SystemExit(1)


def main(engine, site, shots, *names):
    signal.signal(signal.SIGALRM, timed_out)
    signal.signal(signal.SIGTERM, ended)
    failed = 0
    for name in names or CASES:
        started = time.time()
        with Browser(engine, site, shots, **SETUP.get(name, {})) as browser:
            try:
                signal.alarm(SECONDS.get(name, 120))
                CASES[name](browser)
                signal.alarm(0)
                print(f"PASS: {engine} {name} ({time.time() - started:.1f} s)", flush=True)
            except Failed as failure:
                failed += 1
                # A browser that hangs may not take a screenshot either.
                signal.alarm(30)
                try:
                    shot = browser.keep_screenshot(name)
                except Failed:
                    shot = None
                signal.alarm(0)
                print(f"FAIL: {engine} {name}: {failure}" + (f" (screenshot: {shot})" if shot else ""), flush=True)
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
