// SPDX-License-Identifier: LicenseRef-Zahlomat
// The page around the game: it chooses the child's language, downloads the
// program with a progress bar (and a retry where the download stalls),
// starts it in the page, plays its beeps, shows the end screen once the
// game has ended, starts new games with the child's own photos (photos.js),
// and keeps the site for visits without the network. Its texts (texts.js)
// are the catalogues' ("WebPage"), which the build writes into site.js with
// the languages and the program's size.
"use strict";

const element = (id) => document.getElementById(id);

function showOnly(id) {
  for (const panel of ["loading", "message", "end"])
    element(panel).hidden = panel !== id;
}

function showMessage(text) {
  element("message-text").textContent = text;
  showOnly("message");
}

// The game: the compiled program, the files every game reads (the faces)
// and the demo photos, the child's own photos once chosen, the running
// game's module, and what to start once it has ended.
const games = { program: null, faces: [], demo: [], own: null, running: null, next: null };

// What the program calls: its end, after "Ende" or "Programmende" (or the
// page's own end of it for another game); a beep by the desktop's sound
// name. A browser refuses sound before the page has had a key or a tap;
// that beep is skipped, as is one of a game that has ended.
window.zahlomatPage = {
  ended() {
    games.running = null;
    const next = games.next;
    games.next = null;
    if (next) {
      next();
      return;
    }
    element("screen").hidden = true;
    showOnly("end");
    element("again").focus();
  },
  beep(name) {
    const sound = element(name);
    if (!sound || !games.running)
      return;
    sound.currentTime = 0;
    const playing = sound.play();
    if (playing)
      playing.catch(() => {});
  },
};

// The program, compiled while it downloads. No byte for `stallSeconds`
// cancels the download, and the page offers to try again.
const stallSeconds = 15;

function compileWithProgress(url, bytes, onProgress) {
  const controller = new AbortController();
  let watchdog;
  const stalled = () => {
    clearTimeout(watchdog);
    watchdog = setTimeout(() => controller.abort(), stallSeconds * 1000);
  };
  stalled();
  const compiled = fetch(url, { signal: controller.signal }).then((response) => {
    if (!response.ok)
      throw new Error(`${url}: ${response.status}`);
    let received = 0;
    const counted = response.body.pipeThrough(new TransformStream({
      transform(chunk, stream) {
        received += chunk.byteLength;
        onProgress(Math.min(1, received / bytes));
        stalled();
        stream.enqueue(chunk);
      },
    }));
    const program = new Response(counted, { headers: { "Content-Type": "application/wasm" } });
    return WebAssembly.compileStreaming ? WebAssembly.compileStreaming(program)
                                        : program.arrayBuffer().then((data) => WebAssembly.compile(data));
  });
  return compiled.finally(() => clearTimeout(watchdog));
}

async function fetchOk(url) {
  const response = await fetch(url);
  if (!response.ok)
    throw new Error(`${url}: ${response.status}`);
  return response;
}

// The files the program reads (preload.json: the demo folder and the faces,
// those of a script only for a language written in it), downloaded while the
// program downloads, and written into its in-memory file system before it
// starts.
async function downloadFiles() {
  const entries = (await (await fetchOk("preload.json")).json())
    .filter((entry) => !entry.script || entry.script === scriptOf(language));
  return Promise.all(entries.map(async (entry) => ({
    destination: entry.destination,
    bytes: new Uint8Array(await (await fetchOk(entry.source)).arrayBuffer()),
  })));
}

// The beeps, held in memory like the rest of a running game, so that a new
// version of the site never swaps them under it.
function downloadSounds() {
  return Promise.all(["dialog-information", "dialog-error"].map(async (name) => {
    const sound = await (await fetchOk(`sounds/${name}.wav`)).blob();
    element(name).src = URL.createObjectURL(sound);
  }));
}

// From the second visit on, the site plays without the network.
function keepForOffline() {
  if ("serviceWorker" in navigator)
    navigator.serviceWorker.register("sw.js", { updateViaCache: "none" }).catch(console.error);
}

function writeFiles(fileSystem, files) {
  for (const file of files) {
    const folder = file.destination.slice(0, file.destination.lastIndexOf("/"));
    fileSystem.mkdirTree(folder || "/");
    fileSystem.writeFile(file.destination, file.bytes);
  }
}

// The game's window takes the keyboard as soon as it shows, so that Enter
// alone starts the first task.
function focusTheGame() {
  const host = element("screen").firstElementChild;
  const game = host && host.shadowRoot && host.shadowRoot.querySelector(".qt-window");
  if (game) {
    game.focus();
    return;
  }
  requestAnimationFrame(focusTheGame);
}

// A game in a module of its own, its folder and photos written into its
// file system: the demo folder, or the child's own photos.
async function play(folder, photos) {
  // An ended game's window, and the hidden input through which Qt typed
  // into it, which would otherwise take keys from the new one.
  for (const input of document.querySelectorAll("body > input"))
    if (input["data-qinputcontext"] !== undefined)
      input.remove();
  element("screen").replaceChildren();
  element("screen").hidden = false;
  games.running = await qtLoad({
    arguments: ["--language", languageCode, folder],
    preRun: [(instance) => writeFiles(instance.FS, [...games.faces, ...photos])],
    qt: {
      module: Promise.resolve(games.program),
      entryFunction: window.createZahlomat,
      containerElements: [element("screen")],
      onLoaded: () => {
        showOnly(null);
        element("bar").hidden = false;
        focusTheGame();
      },
      onExit: (exit) => {
        showMessage(pageText.crashed.replace("%1", exit.text || String(exit.code)));
      },
    },
  });
}

// A new game with the child's own photos, once the running one has ended.
async function playOwnPhotos(fileList) {
  const photos = await ownPhotos(fileList, games.demo);
  if (photos === null)
    return;
  games.own = photos;
  const next = () => play(ownFolder, games.own);
  if (games.running) {
    games.next = next;
    games.running.endTheGame();
  } else {
    next();
  }
}

async function start() {
  if (typeof WebAssembly !== "object") {
    showMessage(pageText.noWebAssembly);
    return;
  }
  showOnly("loading");
  element("stalled").hidden = element("retry").hidden = true;
  element("progress-bar").style.width = "0";
  let files;
  try {
    [games.program, files] = await Promise.all([
      compileWithProgress("zahlomat.wasm", site.programBytes,
                          (share) => { element("progress-bar").style.width = `${share * 100}%`; }),
      downloadFiles(),
      downloadSounds(),
    ]);
  } catch (failure) {
    console.error(failure);
    element("stalled").hidden = element("retry").hidden = false;
    return;
  }
  games.faces = files.filter((file) => file.destination.startsWith("/fonts/"));
  games.demo = files.filter((file) => !file.destination.startsWith("/fonts/"));
  await play("/demo", games.demo);
  // After the first frame, which it should not delay.
  requestAnimationFrame(() => requestAnimationFrame(keepForOffline));
}

document.documentElement.lang = language.replace("_", "-"); // a tag: "pt-BR"
document.documentElement.dir = textDirectionOf(document.documentElement.lang);
element("loading-text").textContent = pageText.loading;
element("stalled").textContent = pageText.stalled;
element("retry").textContent = pageText.retry;
element("end-text").textContent = pageText.ended;
element("again").textContent = pageText.again;
element("retry").addEventListener("click", start);
element("again").addEventListener("click", () => {
  if (games.own)
    play(ownFolder, games.own);
  else
    window.location.reload();
});
// The pickers for the child's own photos: files, or a whole folder where the
// browser can choose one.
element("own-photos").textContent = pageText.ownPhotos;
element("own-folder").textContent = pageText.ownFolder;
element("own-folder").hidden = !("webkitdirectory" in element("photo-folder"));
for (const [button, picker] of [["own-photos", "photo-files"], ["own-folder", "photo-folder"]]) {
  element(button).addEventListener("click", () => element(picker).click());
  element(picker).addEventListener("change", () => {
    const chosen = [...element(picker).files];
    element(picker).value = "";
    playOwnPhotos(chosen);
  });
}
start();
