// The installable web app: its manifest and icons, the one service worker that keeps the build in
// its cache, and a reload with no network that plays. In order: the last test takes the network
// away for good.
"use strict";

const fs = require("node:fs");
const path = require("node:path");
const { test, before, after } = require("node:test");
const assert = require("node:assert/strict");
const { Site } = require("./support/Site");
const { Phone } = require("./support/Phone");
const { GamePage } = require("./support/GamePage");

let site;
let phone;
let game;

before(async () => {
  site = await Site.start();
  phone = await Phone.open(Phone.newProfile());
  game = new GamePage(await phone.page());
  await game.open(site, "ads=fill=0");
});

after(async () => {
  if (phone) await phone.discard();
  if (site) await site.remove();
});

// The build's name and files, as the service worker the build wrote lists them.
function workerList() {
  const worker = fs.readFileSync(path.join(site.folder, "service-worker.js"), "utf8");
  return { build: /const BUILD = "([0-9a-f]+)";/.exec(worker)[1], files: JSON.parse(/const FILES = (\{.*?\});/s.exec(worker)[1]) };
}

test("the manifest describes an installable portrait app whose icons load", async () => {
  const linked = await game.page.evaluate(() => document.querySelector('link[rel="manifest"]').href);
  assert.equal(linked, site.url("manifest.webmanifest"));
  const response = await game.page.request.get(linked);
  assert.equal(response.headers()["content-type"], "application/manifest+json");
  const manifest = await response.json();
  assert.equal(manifest.name, "StoryPick");
  assert.equal(manifest.short_name, "StoryPick");
  assert.ok(["fullscreen", "standalone"].includes(manifest.display), `display ${manifest.display}`);
  assert.equal(manifest.orientation, "portrait");
  assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/i);
  assert.match(manifest.background_color, /^#[0-9a-f]{6}$/i);
  assert.equal(new URL(manifest.start_url, linked).href, site.url(""));
  for (const size of [192, 512]) {
    const icons = manifest.icons.filter((icon) => icon.sizes === `${size}x${size}` && icon.type === "image/png");
    assert.ok(icons.some((icon) => (icon.purpose || "any").split(" ").includes("any")), `an icon of ${size} for any use`);
    for (const icon of icons) {
      const loaded = await game.page.evaluate((src) => new Promise((resolve) => {
        const image = new Image();
        image.onload = () => resolve([image.naturalWidth, image.naturalHeight]);
        image.onerror = () => resolve(null);
        image.src = src;
      }), new URL(icon.src, linked).href);
      assert.deepEqual(loaded, [size, size], `${icon.src} loads at ${size} x ${size}`);
    }
  }
});

test("one service worker keeps the whole build in its cache and serves the page after a reload", async () => {
  const { build, files } = workerList();
  const installed = await game.page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    const registrations = await navigator.serviceWorker.getRegistrations();
    const names = (await caches.keys()).filter((name) => name.startsWith("storypick-"));
    const kept = names.length === 1 ? (await (await caches.open(names[0])).keys()).map((request) => request.url) : [];
    return { count: registrations.length, script: registration.active.scriptURL, scope: registration.scope, names, kept };
  });
  assert.equal(installed.count, 1);
  assert.equal(installed.script, site.url("service-worker.js"));
  assert.equal(installed.scope, site.url(""));
  assert.deepEqual(installed.names, [`storypick-${build}`]);
  assert.deepEqual(installed.kept.sort(), Object.keys(files).map((file) => site.url(file)).sort());

  await game.reload();
  await game.waitFor((state) => state.scene === "Gameplay", "the game after the reload");
  const served = await game.page.evaluate(async () => ({
    controller: navigator.serviceWorker.controller && navigator.serviceWorker.controller.scriptURL,
    count: (await navigator.serviceWorker.getRegistrations()).length,
  }));
  assert.deepEqual(served, { controller: site.url("service-worker.js"), count: 1 });
});

test("with no network a reload plays, and a tap on Continue counts once", async () => {
  assert.ok(await game.page.evaluate(() => navigator.serviceWorker.controller !== null), "needs the page the worker serves (the test before)");
  await phone.context.setOffline(true);
  await site.stopServing();
  // Nothing the worker does not keep can come now.
  const reached = await game.page.evaluate(() => fetch("manifest.webmanifest?not-cached").then(() => true, () => false));
  assert.equal(reached, false, "the network is still there");

  await game.reload();
  await game.waitFor((state) => state.scene === "Gameplay" && state.level === 1, "level 1 with no network");
  await game.tap("ButtonPlay", (state) => !state.active.includes("ButtonMap"), "the story starting");
  await game.tap("Dress1", () => game.count("] Correct") === 1, "the game taking Dress1 as right");
  await game.tap("Sunglasses", () => game.count("] Wrong") === 1, "the game taking Sunglasses as wrong");
  // Continue needs a network for its advert; each touch on it says there is none, once.
  const noNetwork = "Error. Check internet connection!";
  const popup = await game.tap("ButtonSave", () => game.count(noNetwork) > 0, "the game saying there is no network");
  await game.waitFor((state) => state.time >= popup.time + 1, "a second of play");
  assert.equal(game.count(noNetwork), 1);
  assert.deepEqual(game.pageErrors, []);
});
