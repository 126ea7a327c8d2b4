// The game on a phone-sized page, played by touch, and the progress it saves: kept across a reload
// and across a restart of the browser with the same profile. The tests run in order and build on
// each other: what the first plays is what the last ones look for.
"use strict";

const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { Site } = require("./support/Site");
const { Phone } = require("./support/Phone");
const { GamePage } = require("./support/GamePage");

// The page's backdrop, the loading screen's pink: what shows where the game has drawn nothing.
const BACKDROP = [0xff, 0xd6, 0xe0];

let site;
let phone;
let game;
let saved = null;

before(async () => {
  site = await Site.start();
  phone = await Phone.open(Phone.newProfile());
  game = new GamePage(await phone.page());
});

after(async () => {
  if (phone) await phone.discard();
  if (site) await site.remove();
});

// Everything the game saved, once the browser's storage has it: the game saves the data folder
// to IndexedDB right after a write, and the save takes a few frames.
async function savedPrefs() {
  await game.page.waitForFunction(() => {
    const saver = window.Module && Module.storypickSaver;
    return !saver || (!saver.timer && !saver.saving);
  }, null, { timeout: 60000, polling: 100 });
  return (await game.read()).state.prefs;
}

test("the first frame fills the canvas at the device's pixels", async () => {
  await game.open(site, "ads=fill=0");
  const state = await game.waitFor((s) => s.rects.TextGameName && s.rects.TextLoading, "the loading screen");
  assert.deepEqual(state.screen, { width: 390 * 3, height: 844 * 3 });
  // The title at the top and the loading line below the middle are drawn where the game says they
  // are: a frame drawn into part of the canvas, or not at all, leaves the backdrop there.
  for (const name of ["TextGameName", "TextLoading"]) {
    const region = await game.look(state.rects[name]);
    assert.ok(region.shareUnlike(BACKDROP) > 0.02, `${name}: nothing drawn over the backdrop`);
  }
  assert.deepEqual(game.pageErrors, []);
});

test("level 1 plays by touch to its level-complete panel", async () => {
  const panel = await game.playLevelOne();
  assert.ok(panel.active.includes("TextTitle"), "the panel has its title");
  assert.equal(game.count("] Correct"), 3);
  assert.equal(game.count("] Wrong"), 0);
  // Next unlocks level 2 and makes it the current one.
  await game.tap("ButtonNextLevel", (s) => s.prefs.LevelUnlock2 === 1, "level 2 unlocked");
  saved = await savedPrefs();
  assert.deepEqual(saved, { CurrentLevel: 2, CurrentLevelSelect: 2, HintShown: 1, LevelUnlock2: 1, SkinFemale: "vay2" });
  assert.deepEqual(game.pageErrors, []);
});

test("a reload keeps every saved key", async () => {
  assert.ok(saved, "needs the level played by the test before");
  await game.reload();
  const state = await game.waitFor(() => true, "the game after the reload");
  assert.deepEqual(state.prefs, saved);
  await game.waitFor((s) => s.scene === "Gameplay" && s.level === 2, "level 2, the saved one");
});

test("a browser restart with the same profile keeps every saved key", async () => {
  assert.ok(saved, "needs the level played by the tests before");
  await phone.close();
  phone = await Phone.open(phone.profile);
  game = new GamePage(await phone.page());
  await game.open(site, "ads=fill=0");
  const state = await game.waitFor(() => true, "the game after the restart");
  assert.deepEqual(state.prefs, saved);
  await game.waitFor((s) => s.scene === "Gameplay" && s.level === 2, "level 2, the saved one");
});
