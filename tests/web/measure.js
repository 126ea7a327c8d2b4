#!/usr/bin/env node
// The web build's figures, measured on the built site (build/web/site) served on 127.0.0.1 and
// played in headless Chromium as a 390 x 844 phone: run by hand, not a test.
//
//   node tests/web/measure.js [--runs N]     (N loads for each timing; 5 by default)
//
// - over the wire: every file of the site gzipped (level 9, as a static host sends them);
// - first frame: from the navigation's start to the first frame the game has drawn, on a first
//   visit (an empty profile each time), the median of N;
// - offline reload: the same, reloading a page the service worker serves, with no network;
// - frame time while level 1 plays by touch, at device pixel ratio 3 and 1: the intervals between
//   the browser's animation frames from the Play button to the level-complete panel.
// Headless Chromium draws WebGL with SwiftShader, on the CPU, which a phone's GPU does not: the
// frame times here are an upper bound of the drawing's cost, not a phone's.
"use strict";

const fs = require("node:fs");
const path = require("node:path");
const zlib = require("node:zlib");
const { Site } = require("./support/Site");
const { Phone } = require("./support/Phone");
const { GamePage } = require("./support/GamePage");

const LIMITS = { wireBytes: 2.0e6, firstFrameMs: 1500, offlineReloadMs: 1000 };

// Runs in the page from its first script on: the time of the first frame the game has drawn (the
// animation frame after the one in which its clock first moved on), and, while `recording`, the
// intervals between animation frames.
function watchFrames() {
  const watch = (window.storypickMeasure = { firstFrame: null, intervals: [], recording: false });
  let startTime = null;
  let last = null;
  function tick(now) {
    const api = window.storypick;
    if (watch.firstFrame === null && api && typeof api.state === "function") {
      const state = api.state();
      if (state && startTime === null) startTime = state.time;
      else if (state && state.time !== startTime) watch.firstFrame = now;
    }
    if (watch.recording && last !== null) watch.intervals.push(now - last);
    last = now;
    requestAnimationFrame(tick);
  }
  requestAnimationFrame(tick);
}

function median(values) {
  return percentile(values, 50);
}

function percentile(values, share) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.ceil((share / 100) * sorted.length) - 1)];
}

function verdict(value, limit) {
  return value <= limit ? "ok" : `OVER the limit of ${limit}`;
}

function wireSize(folder) {
  const sizes = fs.readdirSync(folder, { recursive: true })
    .filter((file) => fs.statSync(path.join(folder, file)).isFile())
    .map((file) => ({ file, gzip: zlib.gzipSync(fs.readFileSync(path.join(folder, file)), { level: 9 }).length }))
    .sort((a, b) => b.gzip - a.gzip);
  return { sizes, total: sizes.reduce((sum, entry) => sum + entry.gzip, 0) };
}

async function firstFrame(game) {
  const watch = await game.page.waitForFunction(() => window.storypickMeasure && window.storypickMeasure.firstFrame,
    null, { timeout: 120000, polling: 50 });
  return watch.jsonValue();
}

async function openPhone(options) {
  const phone = await Phone.open(Phone.newProfile(), options);
  const page = await phone.page();
  await page.addInitScript(watchFrames);
  return { phone, game: new GamePage(page) };
}

async function firstVisits(site, runs) {
  const times = [];
  for (let run = 0; run < runs; run++) {
    const { phone, game } = await openPhone();
    await game.open(site, "ads=fill=0");
    times.push(await firstFrame(game));
    await phone.discard();
  }
  return times;
}

async function offlineReloads(site, runs) {
  const { phone, game } = await openPhone();
  await game.open(site, "ads=fill=0");
  await game.page.evaluate(() => navigator.serviceWorker.ready);
  await game.reload();
  await game.page.waitForFunction(() => navigator.serviceWorker.controller !== null);
  // No network at all: the browser offline and the server gone, so only the worker's cache serves.
  await phone.context.setOffline(true);
  await site.stopServing();
  const times = [];
  for (let run = 0; run < runs; run++) {
    await game.reload();
    times.push(await firstFrame(game));
  }
  await phone.discard();
  await site.serve();
  return times;
}

async function levelOneFrames(site, scale) {
  const { phone, game } = await openPhone({ scale });
  await game.open(site, "ads=fill=0");
  const state = await game.waitFor(() => true, "the game");
  await game.page.evaluate(() => (window.storypickMeasure.recording = true));
  await game.playLevelOne();
  const intervals = await game.page.evaluate(() => {
    window.storypickMeasure.recording = false;
    return window.storypickMeasure.intervals;
  });
  const renderer = await game.page.evaluate(() => {
    const gl = document.createElement("canvas").getContext("webgl");
    const info = gl && gl.getExtension("WEBGL_debug_renderer_info");
    return info ? gl.getParameter(info.UNMASKED_RENDERER_WEBGL) : "unknown";
  });
  await phone.discard();
  return { intervals, screen: state.screen, renderer };
}

function describeTimes(times) {
  return `median ${median(times).toFixed(0)} ms (${times.map((time) => time.toFixed(0)).join(", ")})`;
}

async function main() {
  const runsAt = process.argv.indexOf("--runs");
  const runs = runsAt > 0 ? Number(process.argv[runsAt + 1]) : 5;
  if (!(runs >= 1)) throw new Error("usage: node tests/web/measure.js [--runs N]");
  const site = await Site.start();
  try {
    const wire = wireSize(site.folder);
    console.log(`over the wire (gzip -9): ${(wire.total / 1e6).toFixed(2)} MB, ${verdict(wire.total, LIMITS.wireBytes)}`);
    for (const { file, gzip } of wire.sizes) console.log(`  ${file}: ${(gzip / 1e3).toFixed(1)} KB`);

    const visits = await firstVisits(site, runs);
    console.log(`first frame after navigation, first visit: ${describeTimes(visits)}, ${verdict(median(visits), LIMITS.firstFrameMs)}`);
    const reloads = await offlineReloads(site, runs);
    console.log(`first frame after an offline reload: ${describeTimes(reloads)}, ${verdict(median(reloads), LIMITS.offlineReloadMs)}`);

    for (const scale of [3, 1]) {
      const { intervals, screen, renderer } = await levelOneFrames(site, scale);
      console.log(`frame time while level 1 plays at 390 x 844 x ${scale} (${screen.width} x ${screen.height} pixels, ${renderer}): ` +
        `median ${median(intervals).toFixed(1)} ms, 95th percentile ${percentile(intervals, 95).toFixed(1)} ms, ` +
        `${intervals.length} frames`);
    }
  } finally {
    await site.remove();
  }
}

main().catch((error) => {
  console.error(`measure: ${error.stack || error}`);
  process.exit(1);
});
