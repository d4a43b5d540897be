// The web build in Debian's chromium, played by touch. Needs build/web (scripts/web).
import assert from "node:assert/strict";
import { after, before, describe, test } from "node:test";
import {
  dataFiles,
  dump,
  freshProfile,
  launch,
  openGame,
  serve,
  storageIdle,
  tap,
  waitUntilReady,
  widget,
} from "./harness.mjs";

let server;
before(async () => {
  server = await serve();
});
after(() => server.close());

// One browser profile per test: each starts on a fresh save.
async function withGame(run, options) {
  const profile = freshProfile();
  const context = await launch(profile.folder);
  try {
    const game = await openGame(context, server.url, options);
    await run({ ...game, context });
  } finally {
    await context.close();
    profile.remove();
  }
}

const player = (units) => units.filter((unit) => unit.side === "player");

describe("the page", () => {
  test("loads, sizes the canvas to the screen's pixels and shows the menu ready for a tap", async () => {
    await withGame(async ({ page, errors }) => {
      const battle = await widget(page, "BattleButton");
      assert.ok(battle.x > 0 && battle.y > 0);
      const canvas = await page.evaluate(() => {
        const c = document.getElementById("canvas");
        return { width: c.width, height: c.height, cssWidth: c.clientWidth, cssHeight: c.clientHeight };
      });
      assert.deepEqual(canvas, { width: 844 * 2, height: 390 * 2, cssWidth: 844, cssHeight: 390 });
      const state = await dump(page);
      assert.equal(state.scene, "Game");
      assert.equal(await page.isVisible("#loading"), false);
      assert.equal(await page.isVisible("#turn-phone"), false);
      assert.equal(await page.isVisible("#storage-notice"), false);
      // Log lines are not errors.
      assert.deepEqual(errors, []);
      const logged = await page.evaluate(() => Module.page.logLines.length);
      assert.ok(logged > 0);
    });
  });

  test("asks to turn the phone in portrait", async () => {
    await withGame(async ({ page }) => {
      await page.setViewportSize({ width: 390, height: 844 });
      assert.equal(await page.isVisible("#turn-phone"), true);
      await page.setViewportSize({ width: 844, height: 390 });
      assert.equal(await page.isVisible("#turn-phone"), false);
    });
  });
});

describe("touch", () => {
  test("a tap on BATTLE starts a battle and a tap on the first unit card spawns one unit", async () => {
    await withGame(async ({ page }) => {
      assert.equal((await dump(page)).level.battleStarted, false);
      await tap(page, "BattleButton");
      await widget(page, "UnitCard0", 60_000);
      const before = (await dump(page)).level;
      assert.equal(before.battleStarted, true);
      assert.equal(before.playerUnits, 0);
      const price = before.cards[0].foodPrice;
      let food = before;
      const deadline = Date.now() + 30_000;
      while (food.food < 2 * price && Date.now() < deadline) food = (await dump(page)).level;
      assert.ok(food.food >= 2 * price, `food ${food.food} never reached two prices (${price})`);
      await tap(page, "UnitCard0");
      await page.waitForTimeout(300);
      const afterTap = (await dump(page)).level;
      // One unit for one price, with food for two: the finger's synthetic mouse press is not a
      // second tap.
      assert.equal(afterTap.playerUnits, 1);
      const spent = food.foodCount - afterTap.foodCount;
      assert.ok(spent > 0 && spent <= price, `spent ${spent} food for a price of ${price}`);
    });
  });

  test("a held, moving finger is one press, and neither scrolls nor zooms the page", async () => {
    await withGame(async ({ page, context }) => {
      const { x, y } = await widget(page, "BattleButton");
      const cdp = await context.newCDPSession(page);
      const touch = (type, points) => cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points });
      await touch("touchStart", [{ x, y }]);
      for (let step = 1; step <= 10; step++) {
        await touch("touchMove", [{ x: x + step, y: y - step }]);
        await page.waitForTimeout(80);
      }
      await touch("touchEnd", []);
      await page.waitForTimeout(300);
      const level = (await dump(page)).level;
      assert.equal(level.battleStarted, true);
      assert.equal(level.battleCounter, 1);
      const view = await page.evaluate(() => ({ scrollX, scrollY, scale: visualViewport.scale }));
      assert.deepEqual(view, { scrollX: 0, scrollY: 0, scale: 1 });
    });
  });

  test("sound runs after a tap, however the context was stopped before", async () => {
    await withGame(async ({ page }) => {
      const state = () => page.evaluate(() => Module.SDL2?.audioContext?.state ?? "none");
      // A touch-only player's context waits for a press (headless chromium counts the page's
      // opening as one, so the test stops it first).
      await page.evaluate(() => Module.SDL2.audioContext.suspend());
      assert.equal(await state(), "suspended");
      await tap(page, "BattleButton");
      await page.waitForFunction(() => Module.SDL2.audioContext.state === "running", null, {
        timeout: 5_000,
      });
    });
  });
});

describe("saves in IndexedDB", () => {
  // Starts a battle and spawns a unit, then takes the tab out of sight, which saves.
  async function playABit(page) {
    await tap(page, "BattleButton");
    await widget(page, "UnitCard0", 60_000);
    await tap(page, "UnitCard0");
    await page.waitForTimeout(300);
    await setVisibility(page, "hidden");
    await storageIdle(page);
  }

  // As the browser does when the player switches tabs.
  async function setVisibility(page, state) {
    await page.evaluate((visibility) => {
      Object.defineProperty(document, "visibilityState", { value: visibility, configurable: true });
      Object.defineProperty(document, "hidden", { value: visibility === "hidden", configurable: true });
      document.dispatchEvent(new Event("visibilitychange"));
    }, state);
  }

  test("a tab going out of sight saves, and a reload keeps the save", async () => {
    await withGame(async ({ page }) => {
      const fresh = (await dump(page)).save;
      await playABit(page);
      const played = (await dump(page)).save;
      assert.equal(played.battleNumber, fresh.battleNumber + 1);
      const written = await page.evaluate(() =>
        JSON.parse(Module.FS.readFile("/data/general.json", { encoding: "utf8" })),
      );
      assert.equal(written.battleNumber, played.battleNumber);
      await page.reload();
      await waitUntilReady(page);
      const reloaded = (await dump(page)).save;
      assert.equal(reloaded.battleNumber, played.battleNumber);
      assert.equal(reloaded.tutorStepsCompleted, played.tutorStepsCompleted);
      assert.equal(await page.isVisible("#storage-notice"), false);
    });
  });

  test("a damaged save is kept aside and its backup read", async () => {
    await withGame(async ({ page }) => {
      const fresh = (await dump(page)).save;
      await playABit(page);
      // Back and out of sight again: a second save, so the backup holds the battle.
      await setVisibility(page, "visible");
      await page.waitForTimeout(200);
      await setVisibility(page, "hidden");
      await storageIdle(page);
      assert.ok((await dataFiles(page)).includes("general.json.bak"), "a backup to recover from");
      const backup = await page.evaluate(() =>
        JSON.parse(Module.FS.readFile("/data/general.json.bak", { encoding: "utf8" })),
      );
      assert.equal(backup.battleNumber, fresh.battleNumber + 1);
      // Cut short as a killed tab could leave it, and flushed as the game flushes.
      await page.evaluate(() => {
        Module.FS.writeFile("/data/general.json", '{"coins": 12');
        Module.flushStorage();
      });
      await storageIdle(page);
      await page.reload();
      await waitUntilReady(page);
      const files = await dataFiles(page);
      assert.ok(files.some((name) => name.startsWith("general.json.damaged-")), files.join(", "));
      const lines = await page.evaluate(() => Module.page.logLines.join("\n"));
      assert.match(lines, /general\.json is damaged .*reading the backup/);
      assert.match(lines, /Read general\.json from its backup/);
      const recovered = (await dump(page)).save;
      // What a start changes by itself (the keys' refill, coins for a battle left) aside, the
      // record is the backup's.
      for (const key of ["battleNumber", "ageBattleNumber", "tutorStepsCompleted", "lvl"]) {
        assert.ok(key in backup, key);
        assert.deepEqual(recovered[key], backup[key], key);
      }
    });
  });

  test("where storage is refused the game runs and says progress will not be kept", async () => {
    const profile = freshProfile();
    const context = await launch(profile.folder);
    try {
      // As a browser that blocks site data: opening a database throws.
      await context.addInitScript(() => {
        IDBFactory.prototype.open = () => {
          throw new DOMException("The user denied permission to access the database.", "SecurityError");
        };
      });
      const { page } = await openGame(context, server.url);
      assert.equal(await page.isVisible("#storage-notice"), true);
      await tap(page, "BattleButton");
      await widget(page, "UnitCard0", 60_000);
    } finally {
      await context.close();
      profile.remove();
    }
  });
});

describe("automation in the page", () => {
  test("a script named in the address runs in the running game", async () => {
    await withGame(
      async ({ page }) => {
        await page.waitForFunction(() => Module.page.scriptState().state === "finished", null, {
          timeout: 60_000,
        });
        const written = await page.evaluate(() => Module.FS.readFile("/tmp/from-address.json", { encoding: "utf8" }));
        assert.equal(JSON.parse(written).scene, "Game");
        // The game runs on after its script.
        await widget(page, "BattleButton");
      },
      { query: "?script=tests/page.script" },
    );
  });

  test("a faulty script is refused with its line and reason", async () => {
    await withGame(async ({ page }) => {
      await page.evaluate(() => Module.page.postScript("wait 0.1\nfly away\n"));
      const { state, error } = await page.evaluate(() => Module.page.scriptState());
      assert.equal(state, "failed");
      assert.match(error, /^script:2: /);
    });
  });
});
