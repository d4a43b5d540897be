// Serves build/web on 127.0.0.1 and drives Debian's chromium through playwright-core, as a
// phone would: touch, a landscape screen with a device pixel ratio of 2, sound that starts only
// after a press. Scripts and dumps go through the page (src/app/web/page.js).
import { execFileSync } from "node:child_process";
import { createReadStream, existsSync, mkdtempSync, rmSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve } from "node:path";
import { chromium } from "playwright-core";

export const webDir = resolve(process.env.EPOCH_WEB_DIR || new URL("../../build/web", import.meta.url).pathname);

const types = {
  ".html": "text/html; charset=utf-8",
  ".js": "text/javascript",
  ".wasm": "application/wasm",
  ".data": "application/octet-stream",
  ".script": "text/plain; charset=utf-8",
};

const fixtures = resolve(new URL("fixtures", import.meta.url).pathname);

// A static file server of the folder, as any phone's browser would meet one; /tests/ holds the
// tests' own files.
export async function serve(folder = webDir) {
  const server = createServer((request, response) => {
    const path = normalize(decodeURIComponent(new URL(request.url, "http://x").pathname));
    const [base, rest] = path.startsWith("/tests/") ? [fixtures, path.slice(7)] : [folder, path];
    const file = join(base, rest === "/" ? "index.html" : rest);
    if (!file.startsWith(base) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      "Content-Type": types[extname(file)] || "application/octet-stream",
      "Content-Length": statSync(file).size,
      "Cache-Control": "no-store",
    });
    createReadStream(file).pipe(response);
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  return { url: `http://127.0.0.1:${server.address().port}/`, close: () => server.close() };
}

// The chromium on PATH (Debian's), or CHROMIUM.
export function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try {
      return execFileSync("which", [name], { encoding: "utf8" }).trim();
    } catch {}
  }
  throw new Error("no chromium on PATH (scripts/setup --web installs Debian's)");
}

// A browser with a profile of its own (so IndexedDB lasts across reloads and restarts of it),
// kept off the network.
export async function launch(profile) {
  const args = [
    "--disable-background-networking",
    "--disable-component-update",
    "--disable-sync",
    "--no-first-run",
    "--disable-quic",
    // A phone's rule: sound starts only after the player presses something.
    "--autoplay-policy=user-gesture-required",
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return chromium.launchPersistentContext(profile, {
    executablePath: chromiumPath(),
    headless: true,
    args,
    // Playwright's own default lets any page play sound at once.
    ignoreDefaultArgs: ["--autoplay-policy=no-user-gesture-required"],
    viewport: { width: 844, height: 390 },
    deviceScaleFactor: 2,
    hasTouch: true,
    isMobile: true,
  });
}

export function freshProfile() {
  const folder = mkdtempSync(join(tmpdir(), "epoch-web-"));
  return { folder, remove: () => rmSync(folder, { recursive: true, force: true }) };
}

// Opens the game and waits until it takes presses; collects what the console shows as errors.
export async function openGame(context, url, { query = "" } = {}) {
  const page = context.pages()[0] || (await context.newPage());
  const errors = [];
  page.on("console", (message) => {
    if (message.type() === "error") errors.push(message.text());
  });
  page.on("pageerror", (error) => errors.push(String(error)));
  await page.goto(url + query);
  await waitUntilReady(page);
  return { page, errors };
}

export async function waitUntilReady(page) {
  await page.waitForFunction(() => window.Module?.page?.startup.ready !== null, null, {
    timeout: 90_000,
  });
}

// Runs a script in the page and waits for its end; throws with the script's reason on failure.
export async function runScript(page, text, timeout = 60_000) {
  await page.evaluate((script) => Module.page.postScript(script), text);
  const handle = await page.waitForFunction(
    () => {
      const { state, error } = Module.page.scriptState();
      return state === "finished" || state === "failed" ? { state, error } : null;
    },
    null,
    { timeout, polling: 50 },
  );
  const { state, error } = await handle.jsonValue();
  if (state === "failed") throw new Error(error);
}

// The game's state dump, as the desktop's end-to-end tests read it.
export async function dump(page) {
  await runScript(page, "dump /tmp/page-dump.json\n");
  return JSON.parse(await page.evaluate(() => Module.FS.readFile("/tmp/page-dump.json", { encoding: "utf8" })));
}

// Waits until the widget is there, visible and pressable, and returns where it is on the page.
export async function widget(page, name, timeout = 30_000) {
  const handle = await page.waitForFunction(
    (widgetName) => {
      const found = Module.page.findWidget(widgetName);
      return found && found.visible && found.pressable ? found : null;
    },
    name,
    { timeout, polling: 50 },
  );
  return handle.jsonValue();
}

// A finger's tap at the widget's centre.
export async function tap(page, name) {
  const { x, y } = await widget(page, name);
  await page.touchscreen.tap(x, y);
}

export async function storageIdle(page) {
  await page.evaluate(() => Module.page.storageIdle());
}

export async function dataFiles(page) {
  return page.evaluate(() => Module.FS.readdir("/data").filter((name) => !name.startsWith(".")));
}
