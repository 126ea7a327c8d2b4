// The game's page as a test drives it: window.storypick's state and result, the console's lines,
// and real touches on the objects' rectangles. Every wait is for a condition, with a generous
// limit (a loaded two-core machine rasterises WebGL on its CPU), and says what it waited for.
"use strict";

const { PngImage } = require("./PngImage");

// Level 1's right answers, one a situation.
const LEVEL_ONE_ANSWERS = ["Dress1", "Umbrella", "Dress2"];
const POLL_MS = 100;
const WAIT_MS = 120000;
// A tap that changed nothing after this much of the game's own time was not taken (the button did
// not take taps yet, or something covered it) and is made again.
const RETAP_AFTER_GAME_S = 1.5;

class GamePage {
  constructor(page) {
    this.page = page;
    this.lines = [];
    this.pageErrors = [];
    page.on("console", (message) => this.lines.push(message.text()));
    page.on("pageerror", (error) => this.pageErrors.push(String(error)));
  }

  // Opens the page with an address query ("ads=fill=0", "script=scripts/x.script&net=off").
  async open(site, query = "") {
    this.lines = [];
    await this.page.goto(site.url(query ? "?" + query : ""));
  }

  async reload() {
    this.lines = [];
    await this.page.reload();
  }

  // window.storypick's state() (null before the game has started) and result.
  async read() {
    return this.page.evaluate(() => {
      const api = window.storypick;
      if (!api || typeof api.state !== "function") return { state: null, result: null };
      return { state: api.state(), result: api.result };
    });
  }

  // Waits until condition(state) holds and returns that state. Fails when the run ends first.
  async waitFor(condition, what, { timeout = WAIT_MS, deadline = Date.now() + timeout } = {}) {
    let last = { state: null, result: null };
    while (Date.now() < deadline) {
      last = await this.read();
      if (last.state && condition(last.state)) return last.state;
      if (last.result && last.result.done) break;
      await this.page.waitForTimeout(POLL_MS);
    }
    const ended = last.result && last.result.done ? `the run ended (${JSON.stringify(last.result)})` : "timed out";
    throw new Error(`waiting for ${what}: ${ended}; ${this.describe(last.state)}`);
  }

  // Waits for the run that ?script= asked for to end, and returns its result.
  async waitForResult({ timeout = WAIT_MS } = {}) {
    try {
      await this.page.waitForFunction(() => window.storypick && window.storypick.result && window.storypick.result.done,
        null, { timeout, polling: POLL_MS });
    } catch (error) {
      throw new Error(`the run did not end: ${error.message}; ${this.describe((await this.read()).state)}`);
    }
    return (await this.read()).result;
  }

  // Touches the centre of NAME's rectangle with a finger until happened(state) holds, and returns
  // that state. A touch that changes nothing is repeated, as a player would.
  async tap(name, happened, what, { timeout = WAIT_MS } = {}) {
    const deadline = Date.now() + timeout;
    for (;;) {
      const shown = await this.waitFor((state) => state.rects && state.rects[name], `${name} on the page`, { deadline });
      const [x, y, width, height] = shown.rects[name];
      await this.page.touchscreen.tap(x + width / 2, y + height / 2);
      const after = await this.waitFor((state) => happened(state) || state.time - shown.time >= RETAP_AFTER_GAME_S,
        `${what} after a tap on ${name}`, { deadline });
      if (happened(after)) return after;
    }
  }

  // Plays level 1 by touch from its Play button, every answer right, to the level-complete panel.
  async playLevelOne() {
    await this.waitFor((state) => state.scene === "Gameplay" && state.level === 1, "level 1");
    await this.tap("ButtonPlay", (state) => !state.active.includes("ButtonMap"), "the story starting");
    for (const item of LEVEL_ONE_ANSWERS) {
      const right = this.count("] Correct");
      await this.tap(item, () => this.count("] Correct") > right, `the game taking ${item} as right`);
    }
    return this.waitFor((state) => state.active.includes("ButtonNextLevel"), "the level-complete panel");
  }

  // How many console lines contain `text`.
  count(text) {
    return this.lines.filter((line) => line.includes(text)).length;
  }

  // The PNG of a region of the page ([x, y, width, height] in CSS pixels), at the device's pixels.
  async look([x, y, width, height]) {
    return PngImage.read(await this.page.screenshot({ clip: { x, y, width, height } }));
  }

  // What a failure message needs to tell what the game was doing.
  describe(state) {
    const seen = state ? `scene ${state.scene}, level ${state.level}, situation ${state.situation}, time ${state.time}, ` +
      `active [${state.active.join(", ")}], prefs ${JSON.stringify(state.prefs)}` : "no state (the game has not started)";
    return `${seen}; last console lines:\n  ${this.lines.slice(-15).join("\n  ")}`;
  }
}

module.exports = { GamePage };
