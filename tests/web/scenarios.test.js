// Scenario scripts of tests/scenarios, unchanged, run by the page through ?script= on a phone with
// an empty profile (the headless runs' fresh data folder), each checked as its header says. The
// page runs them on the real clock: their waits take real seconds.
"use strict";

const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { Site } = require("./support/Site");
const { Phone } = require("./support/Phone");
const { GamePage } = require("./support/GamePage");
const { ScenarioScript } = require("./support/ScenarioScript");

// The first run, a win, a failure with its popup, the map, and the continue with no network.
// Scripts that check a moment within a frame or two of a change (game_fail_later.script reads
// the popup's count 0.1 s before it turns) hold only on the headless fixed step: a page's frame
// on a loaded machine takes longer than that.
const SCRIPTS = ["game_first_run.script", "game_win_next.script", "level_01_fail.script", "game_map.script",
  "game_save_offline.script"];
// A script's run ends by itself; this is only a backstop against a run that never ends.
const RUN_TIMEOUT_MS = 240000;

let site;

before(async () => {
  site = await Site.start({ scripts: SCRIPTS });
});

after(async () => {
  if (site) await site.remove();
});

for (const name of SCRIPTS) {
  test(name, { timeout: RUN_TIMEOUT_MS + 60000 }, async () => {
    const script = new ScenarioScript(name);
    const phone = await Phone.open(Phone.newProfile());
    try {
      const game = new GamePage(await phone.page());
      await game.open(site, script.query());
      const result = await game.waitForResult({ timeout: RUN_TIMEOUT_MS });
      const report = `\n  ${game.lines.slice(-20).join("\n  ")}`;
      assert.deepEqual(result, { done: true, ok: true, line: 0, message: "" }, report);
      const { state } = await game.read();
      assert.deepEqual(script.unmet(game.lines, state), [], report);
      assert.deepEqual(game.pageErrors, []);
    } finally {
      await phone.discard();
    }
  });
}
