// The page around the game: loading progress, the data folder in IndexedDB, sound unlocking,
// touch without scrolling, log lines, and what automation reaches through the address or from a
// test driving the page (see docs/automation.md, "In the browser").
"use strict";

(function () {
  const params = new URLSearchParams(location.search);
  const $ = (id) => document.getElementById(id);
  const canvas = $("canvas");
  const started = performance.now();

  // --- loading progress: the wasm and the asset package, as one bar ---------------------------
  const parts = { wasm: { loaded: 0, total: 0 }, data: { loaded: 0, total: 0 } };
  function showProgress() {
    const loaded = parts.wasm.loaded + parts.data.loaded;
    const total = parts.wasm.total + parts.data.total;
    const fraction = total > 0 ? Math.min(1, loaded / total) : 0;
    $("loading-bar").style.width = (fraction * 100).toFixed(1) + "%";
    $("loading-text").textContent =
      total > 0 ? `Loading… ${(loaded / 1048576).toFixed(1)} of ${(total / 1048576).toFixed(1)} MB` : "Loading…";
  }
  function loadFailed(what) {
    const box = $("load-failed");
    box.textContent = `The game could not load (${what}). Reload the page to try again.`;
    box.hidden = false;
  }

  // Reads a response to its end, counting the bytes as they come.
  async function readCounted(response, part) {
    if (!response.ok) throw new Error(`${response.url}: HTTP ${response.status}`);
    part.total = Number(response.headers.get("Content-Length")) || part.total;
    const reader = response.body.getReader();
    const chunks = [];
    for (;;) {
      const { done, value } = await reader.read();
      if (done) break;
      chunks.push(value);
      part.loaded += value.length;
      if (part.loaded > part.total) part.total = part.loaded;
      showProgress();
    }
    const bytes = new Uint8Array(part.loaded);
    let at = 0;
    for (const chunk of chunks) {
      bytes.set(chunk, at);
      at += chunk.length;
    }
    return bytes;
  }

  // --- the data folder: IndexedDB, flushed after every write ----------------------------------
  const storage = { persistent: false, flushing: false, again: false, waiters: [], flushes: 0 };
  function flushDone(error) {
    storage.flushing = false;
    if (error) console.warn("Saving to IndexedDB failed:", error);
    else storage.flushes++;
    if (storage.again) {
      storage.again = false;
      flushStorage();
      return;
    }
    for (const resolve of storage.waiters.splice(0)) resolve();
  }
  // Called by the game after every change in the data folder (engine/platform/storage_flush).
  function flushStorage() {
    if (!storage.persistent) return;
    if (storage.flushing) {
      storage.again = true;
      return;
    }
    storage.flushing = true;
    Module.FS.syncfs(false, flushDone);
  }
  function storageRefused(why) {
    storage.persistent = false;
    console.warn("Progress will not be kept:", why);
    $("storage-notice").hidden = false;
  }
  function mountDataFolder() {
    const FS = Module.FS;
    FS.mkdir("/data");
    if (!self.indexedDB) {
      storageRefused("this browser has no IndexedDB");
      return;
    }
    try {
      FS.mount(FS.filesystems.IDBFS, {}, "/data");
    } catch (error) {
      storageRefused(error);
      return;
    }
    Module.addRunDependency("data-folder");
    FS.syncfs(true, (error) => {
      if (error) {
        // The game still runs, on a folder in memory.
        try {
          FS.unmount("/data");
        } catch (ignored) {}
        storageRefused(error);
      } else {
        storage.persistent = true;
      }
      Module.removeRunDependency("data-folder");
    });
  }

  // --- log lines: only errors show as errors --------------------------------------------------
  const logLines = [];
  const startup = { firstFrame: null, ready: null };
  function logLine(line) {
    logLines.push(line);
    if (logLines.length > 2000) logLines.shift();
    if (startup.firstFrame === null && line.includes("Start-up: first frame shown")) {
      startup.firstFrame = performance.now() - started;
      $("loading").hidden = true;
    }
    if (startup.ready === null && line.includes("Start-up: ready for presses")) {
      startup.ready = performance.now() - started;
    }
    if (/^\[(error|critical)\]/.test(line)) console.error(line);
    else if (/^\[warn/.test(line)) console.warn(line);
    else console.log(line);
  }

  // --- sound: browsers start audio only from a press ------------------------------------------
  // Chromium refuses to resume on touchstart; these events count as the player's activation.
  function unlockAudio() {
    const context = Module.SDL2 && Module.SDL2.audioContext;
    if (context && context.state !== "running") context.resume();
  }
  for (const type of ["touchend", "pointerup", "click", "keydown"]) {
    document.addEventListener(type, unlockAudio, { capture: true });
  }

  // --- touch: the page never scrolls, zooms or opens menus under a finger ---------------------
  document.addEventListener("touchmove", (event) => event.preventDefault(), { passive: false });
  document.addEventListener("gesturestart", (event) => event.preventDefault());
  document.addEventListener("dblclick", (event) => event.preventDefault());
  canvas.addEventListener("contextmenu", (event) => event.preventDefault());
  canvas.addEventListener("pointerdown", () => canvas.focus());

  // --- out of sight: the game pauses and saves before the animation frames stop --------------
  function pageHidden() {
    if (Module.calledRun && document.visibilityState === "hidden") Module.ccall("epoch_page_hidden", null, [], []);
  }
  document.addEventListener("visibilitychange", pageHidden);
  window.addEventListener("pagehide", pageHidden);

  // --- main-thread time of every animation frame, when asked for (?frame-times) ---------------
  const frameTimes = [];
  if (params.has("frame-times")) {
    const request = window.requestAnimationFrame.bind(window);
    window.requestAnimationFrame = (callback) =>
      request((time) => {
        const start = performance.now();
        callback(time);
        frameTimes.push(performance.now() - start);
      });
  }

  // --- automation: scripts from the address (?script=URL) or from the page --------------------
  const scriptStates = ["idle", "running", "finished", "failed"];
  function postScript(text) {
    Module.ccall("epoch_post_script", null, ["string"], [text]);
  }
  function scriptState() {
    const state = scriptStates[Module.ccall("epoch_script_state", "number", [], [])];
    const error = Module.ccall("epoch_script_error", "string", [], []);
    return { state, error };
  }
  function findWidget(name) {
    const found = JSON.parse(Module.ccall("epoch_find_widget", "string", ["string"], [name]));
    if (!found) return null;
    const box = canvas.getBoundingClientRect();
    // Drawable pixels to the page's CSS pixels.
    return {
      x: box.left + (found.x * box.width) / found.width,
      y: box.top + (found.y * box.height) / found.height,
      visible: found.visible,
      pressable: found.pressable,
    };
  }
  async function postScriptFromAddress() {
    const url = params.get("script");
    if (!url) return;
    try {
      const response = await fetch(url);
      if (!response.ok) throw new Error(`HTTP ${response.status}`);
      postScript(await response.text());
    } catch (error) {
      console.error(`script: cannot read ${url}: ${error.message}`);
    }
  }

  const gameArguments = ["--data-dir", "/data"].concat(params.getAll("arg"));

  window.Module = {
    canvas,
    arguments: gameArguments,
    print: logLine,
    printErr: logLine,
    preRun: [
      () => {
        if (params.get("renderer") === "software") Module.ENV.SDL_RENDER_DRIVER = "software";
        mountDataFolder();
      },
    ],
    postRun: [postScriptFromAddress],
    setStatus: (text) => {
      // "Downloading data... (loaded/total)" while the asset package comes in.
      const counts = /\((\d+(?:\.\d+)?)\/(\d+)\)/.exec(text || "");
      if (counts) {
        parts.data.loaded = Number(counts[1]);
        parts.data.total = Number(counts[2]);
        showProgress();
      }
    },
    // The wasm comes through here so its bytes count on the bar too.
    instantiateWasm: (imports, receive) => {
      fetch(Module.locateFile ? Module.locateFile("epoch-lanes.wasm") : "epoch-lanes.wasm")
        .then((response) => readCounted(response, parts.wasm))
        .then((bytes) => WebAssembly.instantiate(bytes, imports))
        .then((result) => receive(result.instance, result.module))
        .catch((error) => {
          console.error("Loading the game failed:", error);
          loadFailed(error.message);
        });
      return {};
    },
    onAbort: (what) => loadFailed(String(what)),
    flushStorage,
    // For tests and measurements.
    page: {
      postScript,
      scriptState,
      findWidget,
      logLines,
      startup,
      frameTimes,
      storage,
      storageIdle: () =>
        storage.flushing ? new Promise((resolve) => storage.waiters.push(resolve)) : Promise.resolve(),
      loadedAt: started,
    },
  };
})();
