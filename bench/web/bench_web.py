#!/usr/bin/env python3
# SPDX-License-Identifier: LicenseRef-Zahlomat
"""The browser's figures, each measured side by side in one run and printed
with its goal:
- the bytes a first visit transfers as served (Brotli where the browser
  takes it), by kind, against the bare Qt Widgets program;
- the time from navigation to the first whole frame (the first frame equal
  to the one that stands 4 s later), median of 11 runs each, alternating;
- the time-out's length at SternTakt 6 (tempo 10, numbers up to 10), from
  the Enter that sets the task to the verdict read as a screen reader reads
  it, in chromium and WebKit;
- the renderer's memory after the first frame, and after a 24-megapixel
  photo has been uncovered.
  bench_web.py SITE BARE_SITE PHOTO.jpg"""

import json
import os
import shutil
import statistics
import sys
import tempfile
import time

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests", "web"))
sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "tests"))

from browser import SHADOW, Browser  # noqa: E402
from tasks import TASK, answer_of  # noqa: E402

ROUNDS = 11

# Samples the game's canvas in every animation frame, at 48 x 32 points,
# and keeps each new look with its time since navigation.
SAMPLER = """
window.zahlomatFrames = [];
(function sample() {
  const host = document.querySelector('#screen > div');
  const canvas = host && host.shadowRoot && host.shadowRoot.querySelector('canvas');
  if (canvas && canvas.width > 0) {
    sample.small = sample.small || document.createElement('canvas');
    sample.small.width = 48; sample.small.height = 32;
    const context = sample.small.getContext('2d', {willReadFrequently: true});
    context.drawImage(canvas, 0, 0, 48, 32);
    const data = context.getImageData(0, 0, 48, 32).data;
    let hash = 0;
    for (let i = 0; i < data.length; i += 4) hash = (hash * 31 + data[i] + 7 * data[i + 1] + 13 * data[i + 2]) >>> 0;
    const frames = window.zahlomatFrames;
    if (!frames.length || frames[frames.length - 1][1] !== hash) frames.push([performance.now(), hash]);
  }
  requestAnimationFrame(sample);
})();
"""

# Takes the time of the Enter that sets the task (the program starts its
# clock while it handles that key), and watches the verdict as a screen
# reader reads it, every few ms.
TIME_OUT_WATCH = SHADOW + """
const tree = shadow.querySelector('.qt-window-a11y-container');
const at = (left, top) => [...tree.querySelectorAll('textarea')].find(
  e => e.style.left === left + 'px' && e.style.top === top + 'px');
window.zahlomatTimes = {};
window.addEventListener('keydown', (event) => {
  if (event.key === 'Enter' && !window.zahlomatTimes.task) window.zahlomatTimes.task = performance.now();
}, true);
const watch = setInterval(() => {
  const verdict = at(471, 364);
  if (window.zahlomatTimes.task && verdict && /Zeit ist um/.test(verdict.value)) {
    window.zahlomatTimes.timeOut = performance.now();
    clearInterval(watch);
  }
}, 2);
"""


def kind_of(url):
    path = url.split("?")[0]
    if "/demo/" in path:
        return "data (demo photos and logos)"
    if "/fonts/" in path:
        return "fonts"
    if "/sounds/" in path:
        return "sounds"
    if path.endswith(".wasm"):
        return "the program (wasm)"
    return "page and scripts"


def transfer(site, page):
    """The bytes received per kind while the page loads and shows its first frame."""
    with Browser("chromium", site, "", network_log=True) as browser:
        browser.size(1366, 900)
        browser.open(page)
        browser.wait_for_window()
        time.sleep(3)
        urls, sizes = {}, {}
        for entry in browser.driver.get_log("performance"):
            message = json.loads(entry["message"])["message"]
            parameters = message.get("params", {})
            if message["method"] == "Network.responseReceived":
                urls[parameters["requestId"]] = parameters["response"]["url"]
            elif message["method"] == "Network.loadingFinished":
                sizes[parameters["requestId"]] = parameters["encodedDataLength"]
        kinds = {}
        for request, size in sizes.items():
            url = urls.get(request, "")
            if not url.startswith(browser.server.url):
                continue  # the browser's own pages and data: addresses
            kind = kind_of(url)
            kinds[kind] = kinds.get(kind, 0) + size
        return kinds


def first_frame(site, page):
    """Milliseconds from navigation to the first whole frame, one run."""
    with Browser("chromium", site, "") as browser:
        browser.size(1366, 900)
        browser.driver.execute_cdp_cmd("Page.addScriptToEvaluateOnNewDocument", {"source": SAMPLER})
        browser.open(page)
        time.sleep(4)
        frames = browser.run("return window.zahlomatFrames")
    final = frames[-1][1]
    return next(t for t, h in frames if h == final)


def time_out(engine, site):
    """Seconds from the Enter that sets a task to its time-out's verdict."""
    with Browser(engine, site, "") as browser:
        browser.size(1366, 900)
        browser.open("?lang=de")
        browser.wait_for_game()
        browser.enable_screen_reader()
        browser.keys(*["Tab"] * 6, "End", "Backspace", "Backspace", "Backspace", "1", "0", "Tab", *["Up"] * 9,
                     *["Tab"] * 3)
        browser.run(TIME_OUT_WATCH)
        browser.keys("Enter")
        times = browser.wait("the time-out", lambda: browser.run(
            "return window.zahlomatTimes.timeOut && window.zahlomatTimes"), 20)
        return (times["timeOut"] - times["task"]) / 1000


def descendants(pid):
    """The ids of the processes below `pid`."""
    parents = {}
    for entry in os.listdir("/proc"):
        if entry.isdigit():
            try:
                with open(f"/proc/{entry}/stat") as stat:
                    parents[int(entry)] = int(stat.read().rsplit(")", 1)[1].split()[1])
            except OSError:
                continue
    found, todo = [], [pid]
    while todo:
        parent = todo.pop()
        children = [child for child, of in parents.items() if of == parent]
        found += children
        todo += children
    return found


def renderer_memory(browser):
    """The proportional set size of the page's renderer process (the largest
    renderer of this browser's processes), in MB."""
    sizes = []
    for pid in descendants(browser.driver.service.process.pid):
        try:
            with open(f"/proc/{pid}/cmdline") as cmdline:
                if "--type=renderer" not in cmdline.read():
                    continue
            with open(f"/proc/{pid}/smaps_rollup") as rollup:
                sizes.append(next(int(line.split()[1]) for line in rollup if line.startswith("Pss:")) / 1024)
        except OSError:
            continue
    return max(sizes)


def memory(site, page, photo_site=None):
    """The renderer's memory after the first frame; with a photo site, also
    after the first right answer has uncovered a tile onto its photo."""
    figures = []
    with Browser("chromium", site, "") as browser:
        browser.size(1366, 900)
        browser.open(page)
        browser.wait_for_window()
        time.sleep(2)
        figures.append(renderer_memory(browser))
    if photo_site:
        with Browser("chromium", photo_site, "") as browser:
            browser.size(1366, 900)
            browser.open("?lang=de")
            browser.wait_for_game()
            browser.enable_screen_reader()
            browser.keys("Enter")
            task = browser.wait("a task", lambda: TASK.search(browser.read("TEXTAREA", [279, 244, 409, 105]) or ""))
            browser.keys(*str(answer_of(task.group(0))), "Enter")
            browser.wait("the right verdict", lambda: "richtig" in (browser.read("TEXTAREA", [471, 364, 209, 73]) or ""))
            time.sleep(2)
            figures.append(renderer_memory(browser))
    return figures


def site_with_photo(site, photo):
    """A copy of the site whose demo folder holds the one photo and the logos."""
    copy = tempfile.mkdtemp(prefix="zahlomat-photo-site-")
    shutil.copytree(site, copy, dirs_exist_ok=True)
    demo = os.path.join(copy, "demo")
    for name in os.listdir(demo):
        if not name.startswith("quox"):
            os.remove(os.path.join(demo, name))
    shutil.copy(photo, os.path.join(demo, "Gross.jpg"))
    preload = os.path.join(copy, "preload.json")
    entries = [e for e in json.load(open(preload)) if not e["source"].startswith("demo/")]
    entries += [{"source": f"demo/{name}", "destination": f"/demo/{name}"} for name in sorted(os.listdir(demo))
                if not name.endswith((".br", ".gz"))]
    for compressed in (preload + ".br", preload + ".gz"):
        os.remove(compressed)
    with open(preload, "w") as out:
        json.dump(entries, out)
    return copy


def main(site, bare_site, photo):
    megabytes = lambda n: n / 1e6  # noqa: E731
    print("== the bytes a first visit transfers, as served (chromium)")
    game, bare = transfer(site, "?lang=de"), transfer(bare_site, "bare.html")
    for kind, size in sorted(game.items()):
        print(f"  {kind:32} {megabytes(size):6.3f} MB")
    game_total, bare_total = sum(game.values()), sum(bare.values())
    print(f"  game {megabytes(game_total):.3f} MB, bare Qt program {megabytes(bare_total):.3f} MB: "
          f"ratio {game_total / bare_total:.2f} (goals: <= 4.5 MB and <= 1.15)")

    print(f"== navigation to the first whole frame, median of {ROUNDS} runs each (headless chromium)")
    times = {"game": [], "bare": []}
    for _ in range(ROUNDS):
        times["game"].append(first_frame(site, "?lang=de"))
        times["bare"].append(first_frame(bare_site, "bare.html"))
    game_ms, bare_ms = statistics.median(times["game"]), statistics.median(times["bare"])
    print(f"  game {game_ms:.0f} ms (from {min(times['game']):.0f} to {max(times['game']):.0f}), "
          f"bare {bare_ms:.0f} ms (from {min(times['bare']):.0f} to {max(times['bare']):.0f}): "
          f"ratio {game_ms / bare_ms:.2f} (goal <= 1.15)")

    print("== the time-out at SternTakt 6, three runs each (goal 2.17 to 2.22 s)")
    for engine in ("chromium", "webkit"):
        lengths = [time_out(engine, site) for _ in range(3)]
        print(f"  {engine:8} " + ", ".join(f"{length:.3f} s" for length in lengths))

    print("== the renderer's memory (chromium, proportional set size)")
    photo_site = site_with_photo(site, photo)
    try:
        game_memory = memory(site, "?lang=de", photo_site)
    finally:
        shutil.rmtree(photo_site)
    bare_memory = memory(bare_site, "bare.html")
    print(f"  bare Qt program after its first frame     {bare_memory[0]:6.1f} MB")
    print(f"  game after its first frame                {game_memory[0]:6.1f} MB")
    print(f"  game after a 24-megapixel photo uncovered {game_memory[1]:6.1f} MB")


if __name__ == "__main__":
    main(*sys.argv[1:])
