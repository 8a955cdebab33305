# SPDX-License-Identifier: LicenseRef-Zahlomat
"""The site in a real browser for the tests: the site served as a server
would (web/serve.py), and a session of Debian's chromium (headless, through
chromedriver) or of WebKitGTK's MiniBrowser (the iPad's engine, through
WebKitWebDriver on an Xvfb of its own). A test reads the game as the page
shows it: the screenshot's pixels, and the accessibility tree that Qt puts
into the page for screen readers.
  with Browser("chromium", site, shots) as browser: ..."""

import io
import os
import shutil
import subprocess
import tempfile
import time

from PIL import Image
from selenium import webdriver
from selenium.common.exceptions import WebDriverException
from selenium.webdriver.chrome.service import Service as ChromeService
from selenium.webdriver.common.action_chains import ActionChains
from selenium.webdriver.common.actions import interaction
from selenium.webdriver.common.actions.action_builder import ActionBuilder
from selenium.webdriver.common.actions.pointer_input import PointerInput
from selenium.webdriver.common.keys import Keys

HERE = os.path.dirname(os.path.abspath(__file__))
SERVE = os.path.join(HERE, "..", "..", "web", "serve.py")
STALLING_SERVE = os.path.join(HERE, "stalling_serve.py")
MINIBROWSER = "/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser"

# The Qt window's shadow root, where the game's canvas and its accessibility
# tree lie.
SHADOW = "const root = document.querySelector('#screen > div'); const shadow = root && root.shadowRoot;"

KEY_NAMES = {"Enter": Keys.ENTER, "Tab": Keys.TAB, "Up": Keys.ARROW_UP, "Down": Keys.ARROW_DOWN, "End": Keys.END,
             "Space": Keys.SPACE, "Backspace": Keys.BACKSPACE}


class Failed(Exception):
    pass


class Server:
    """web/serve.py on a free port of 127.0.0.1, ended by its id; with a
    `stall` file, the server whose program download stalls while it exists."""

    def __init__(self, site, stall=None):
        command = [SERVE, site] if stall is None else [STALLING_SERVE, site, stall]
        self.process = subprocess.Popen(["/usr/bin/python3", *command], stdout=subprocess.PIPE, text=True)
        self.url = self.process.stdout.readline().strip()

    def close(self):
        self.process.kill()
        self.process.wait()


class Browser:
    """A session of one engine. `languages` are the browser's own (as a
    child's tablet is set up), `webassembly` False switches WebAssembly off.
    With `own_copy` the server serves a copy of the site (self.site), which a
    case may change as a new version; with `stalling` the program's download
    stalls until let_download_through()."""

    def __init__(self, engine, site, shots, languages=("de",), webassembly=True, network_log=False,
                 own_copy=False, stalling=False):
        self.engine, self.shots, self.network_log = engine, shots, network_log
        self.helpers = []
        self.profile = tempfile.mkdtemp(prefix="zahlomat-browser-")
        self.site = site
        if own_copy:
            self.site = os.path.join(self.profile, "site")
            shutil.copytree(site, self.site)
        self.stall_flag = os.path.join(self.profile, "stall")
        if stalling:
            open(self.stall_flag, "w").close()
        self.server = Server(self.site, self.stall_flag if stalling else None)
        try:
            self.driver = self._chromium(languages, webassembly) if engine == "chromium" \
                else self._webkit(languages, webassembly)
        except BaseException:
            self._end_helpers()
            raise
        self.driver.set_script_timeout(30)

    def _chromium(self, languages, webassembly):
        options = webdriver.ChromeOptions()
        options.binary_location = shutil.which("chromium") or "/usr/bin/chromium"
        arguments = ["--headless=new", "--disable-gpu", "--no-first-run", "--disable-background-networking",
                     "--disable-component-update", "--disable-sync", f"--user-data-dir={self.profile}",
                     f"--lang={languages[0]}"]
        if os.geteuid() == 0:
            arguments.append("--no-sandbox")
        if not webassembly:
            arguments.append("--js-flags=--jitless")  # V8 without its compilers has no WebAssembly
        for argument in arguments:
            options.add_argument(argument)
        options.add_experimental_option("prefs", {"intl.accept_languages": ",".join(languages)})
        logs = {"browser": "ALL", **({"performance": "ALL"} if self.network_log else {})}
        options.set_capability("goog:loggingPrefs", logs)
        return webdriver.Chrome(service=ChromeService(shutil.which("chromedriver") or "/usr/bin/chromedriver"),
                                options=options)

    def _webkit(self, languages, webassembly):
        display = self._xvfb()
        # WebKit's languages are those of the locale it runs in, made by
        # scripts/setup.sh into the cache.
        region = f"{languages[0]}_{languages[0].upper()}.UTF-8"
        locales = os.environ.get("ZAHLOMAT_LOCALES", os.path.expanduser("~/.cache/zahlomat/locales"))
        environment = {**os.environ, "DISPLAY": display, "LANGUAGE": ":".join(languages), "LANG": region,
                       "LC_ALL": region, "LOCPATH": locales, "HOME": self.profile, "XDG_RUNTIME_DIR": self.profile}
        if not webassembly:
            environment["JSC_useWasm"] = "false"  # JavaScriptCore without WebAssembly
        options = webdriver.WebKitGTKOptions()
        options.binary_location = MINIBROWSER
        options.add_argument("--automation")
        # WebKitWebDriver passes its own environment on to the browser it starts.
        saved = dict(os.environ)
        os.environ.clear()
        os.environ.update(environment)
        try:
            return webdriver.WebKitGTK(executable_path="/usr/bin/WebKitWebDriver", options=options,
                                       service_log_path=os.devnull)
        finally:
            os.environ.clear()
            os.environ.update(saved)

    def _xvfb(self):
        """An X server of its own for WebKit's window, which picks a free display."""
        reading, writing = os.pipe()
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(writing), "-screen", "0", "2200x1600x24", "-nolisten",
                                 "tcp", "-noreset"], pass_fds=(writing,), stdout=subprocess.DEVNULL,
                                stderr=subprocess.DEVNULL)
        os.close(writing)
        self.helpers.append(xvfb)
        with os.fdopen(reading) as display:
            number = display.readline().strip()
        if not number:
            raise Failed("Xvfb did not start")
        return ":" + number

    # The page.

    def size(self, width, height):
        """The page's own size in CSS pixels, as a device of that screen has it."""
        if self.engine == "chromium":
            self.driver.execute_cdp_cmd("Emulation.setDeviceMetricsOverride",
                                        {"width": width, "height": height, "deviceScaleFactor": 1, "mobile": False})
            return
        # MiniBrowser's own bars take the difference, measured once.
        self.driver.set_window_size(width, height)
        inner = self.driver.execute_script("return [innerWidth, innerHeight]")
        self.driver.set_window_size(2 * width - inner[0], 2 * height - inner[1])

    def open(self, query=""):
        self.driver.get(self.server.url + query)

    def run(self, script, *arguments):
        return self.driver.execute_script(script, *arguments)

    def wait(self, what, test, seconds=60):
        deadline = time.time() + seconds
        while time.time() < deadline:
            try:
                value = test()
            except WebDriverException as reason:
                # A page that loads anew while the script runs answers nothing a
                # driver can parse (WebKit): not there yet.
                if "Could not parse script result" not in str(reason):
                    raise
                value = None
            if value:
                return value
            time.sleep(0.1)
        raise Failed(f"waited {seconds} s for {what}")

    def wait_for_window(self, seconds=120):
        """A Qt window shown in the page."""
        self.wait("the program's window",
                  lambda: self.run(SHADOW + "return !!(shadow && shadow.querySelector('.qt-window'))"), seconds)

    def wait_for_game(self, seconds=120):
        """The game's window shown in the page, and its first frame painted."""
        self.wait_for_window(seconds)
        self.wait("the first frame", lambda: self.pixel(3, 3) == (0, 0, 128), 30)

    def panel(self, name):
        """Whether the page shows its panel of that id (loading, message, end)."""
        return self.run("return !document.getElementById(arguments[0]).hidden", name)

    def text(self, element_id):
        return self.run("return document.getElementById(arguments[0]).textContent", element_id)

    def keys(self, *names):
        # WebKit hands keys on to the page in their own time: one sent before
        # the last has reached the game may overtake it.
        pause = 0.05 if self.engine == "chromium" else 0.25
        for name in names:
            ActionChains(self.driver).send_keys(KEY_NAMES.get(name, name)).perform()
            time.sleep(pause)

    def let_download_through(self):
        os.remove(self.stall_flag)

    def kept_for_offline(self):
        """Whether the service worker is active and its cache holds the program."""
        return self.run("""return (async () => {
            const registration = await navigator.serviceWorker.getRegistration();
            if (!registration || !registration.active || registration.active.state !== 'activated')
              return false;
            const names = (await caches.keys()).filter((name) => name.startsWith('zahlomat-'));
            return names.length === 1 && !!(await caches.match('zahlomat.wasm', {cacheName: names[0]})) && names[0];
          })();""")

    # A tablet's hands: a finger, and the on-screen keyboard, which types into
    # the focused element of the page without keys of its own (Enter aside).

    def emulate_touch(self):
        """A touch screen, as chromium's device emulation has it. WebKitGTK's
        driver has none, and hands a finger's taps to the page as a mouse's."""
        if self.engine == "chromium":
            self.driver.execute_cdp_cmd("Emulation.setTouchEmulationEnabled", {"enabled": True, "maxTouchPoints": 5})

    def tap(self, x, y):
        """A finger's tap at a point of the window's layout."""
        left, top = self.window()[:2]
        actions = ActionBuilder(self.driver, mouse=PointerInput(interaction.POINTER_TOUCH, "finger"))
        actions.pointer_action.move_to_location(left + self.at(x), top + self.at(y)).pointer_down().pointer_up()
        actions.perform()

    def type_on_screen(self, text):
        if self.engine == "chromium":
            self.driver.execute_cdp_cmd("Input.insertText", {"text": text})
        else:
            self.driver.switch_to.active_element.send_keys(text)

    def enter_on_screen(self):
        if self.engine == "chromium":
            for kind in ("keyDown", "keyUp"):
                self.driver.execute_cdp_cmd("Input.dispatchKeyEvent", {
                    "type": kind, "key": "Enter", "code": "Enter", "windowsVirtualKeyCode": 13,
                    **({"text": "\r"} if kind == "keyDown" else {})})
        else:
            self.driver.switch_to.active_element.send_keys(Keys.ENTER)

    def input_mode(self):
        """The inputmode of the page's focused element, which chooses the
        on-screen keyboard."""
        return self.run("const e = document.activeElement; return e && e.tagName + ' ' + e.getAttribute('inputmode')")

    # The game as it is drawn: where its client area lies, and its pixels.

    def window(self):
        """The game's client area in the page: left, top, width, height."""
        return self.run(SHADOW + """
            const r = shadow.querySelector('.qt-window-canvas-container').getBoundingClientRect();
            return [Math.round(r.left), Math.round(r.top), Math.round(r.width), Math.round(r.height)];""")

    def scale(self):
        return self.window()[2] / 979

    def screenshot(self):
        return Image.open(io.BytesIO(self.driver.get_screenshot_as_png())).convert("RGB")

    def at(self, value):
        """A layout coordinate in the page's pixels, rounded as the layout rounds."""
        return int(value * self.scale() + 0.5)

    def pixel(self, x, y):
        left, top = self.window()[:2]
        return self.screenshot().getpixel((left + self.at(x), top + self.at(y)))

    def count(self, rect, colour, near=0, shot=None):
        """Pixels in a layout rectangle of the colour, or within `near` of it in each channel."""
        shot = shot or self.screenshot()
        left, top = self.window()[:2]
        x, y, w, h = rect
        box = (left + self.at(x), top + self.at(y), left + self.at(x + w), top + self.at(y + h))
        return sum(1 for p in shot.crop(box).getdata()
                   if all(abs(a - b) <= near for a, b in zip(p, colour)))

    # The game as a screen reader reads it.

    def enable_screen_reader(self):
        """Qt's button that a screen reader's user presses to have the
        accessibility tree put into the page."""
        self.run(SHADOW + "shadow.querySelector('.hidden-visually-read-by-screen-reader').click();")
        self.wait("the accessibility tree", lambda: self.controls(), 10)

    def controls(self):
        """Every control shown, as [kind, text, left, top, width, height] in
        the window's pixels."""
        return self.run(SHADOW + """
            const tree = shadow.querySelector('.qt-window-a11y-container');
            const found = [];
            for (const e of tree ? tree.querySelectorAll('*') : []) {
              if (e.style.width === '0px' || e.getAttribute('aria-hidden') === 'true' || e.ariaHidden === 'true')
                continue;
              const text = e.tagName === 'TEXTAREA' || e.tagName === 'INPUT' ? e.value : e.textContent;
              found.push([e.tagName, text, parseInt(e.style.left), parseInt(e.style.top),
                          parseInt(e.style.width), parseInt(e.style.height)]);
            }
            return found;""")

    def read(self, kind, rect):
        """The text of the control of that kind at that rectangle of the
        layout (scaled with the window, as the tree has it), or None."""
        factor = round(self.scale() * 16) / 16
        scaled = [int(value * factor + 0.5) for value in rect]
        for control in self.controls():
            if control[0] == kind and control[2:] == scaled:
                return control[1]
        return None

    # Failures and the end.

    def keep_screenshot(self, case):
        os.makedirs(self.shots, exist_ok=True)
        path = os.path.join(self.shots, f"{self.engine}-{case}.png")
        try:
            self.driver.save_screenshot(path)
            return path
        except WebDriverException:
            return None

    def _end_helpers(self):
        self.server.close()
        for helper in self.helpers:
            helper.kill()
            helper.wait()
        shutil.rmtree(self.profile, ignore_errors=True)

    def close(self):
        try:
            self.driver.quit()
        finally:
            self._end_helpers()

    def __enter__(self):
        return self

    def __exit__(self, *_):
        self.close()
