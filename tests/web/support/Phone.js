// Headless Chromium as a phone: a 390 x 844 CSS-pixel portrait viewport at device pixel ratio 3
// (a 1170 x 2532 canvas), touch and a mobile viewport. Each phone keeps its browser profile in a
// folder of its own, so closing it and opening another on the same folder is a browser restart
// that keeps the site's storage (IndexedDB, the service worker and its cache).
"use strict";

const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");
const { chromium } = require("playwright-core");

const PHONE = { viewport: { width: 390, height: 844 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
// Playwright adds --no-sandbox and --headless itself. The others keep Chromium from reaching out
// to the network on its own (there is none but loopback here) or doing work beside the test.
const FLAGS = ["--disable-gpu", "--disable-quic", "--no-first-run", "--disable-background-networking",
  "--disable-component-update", "--disable-sync"];

// CHROMIUM names the browser to drive; otherwise the first `chromium` on PATH (Debian's package).
function chromiumPath() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser"]) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch {
        // not in this folder
      }
    }
  }
  throw new Error("no chromium on PATH: scripts/setup --web installs it, or set CHROMIUM=/path/to/chromium");
}

class Phone {
  // A new phone with an empty profile.
  static newProfile() {
    return fs.mkdtempSync(path.join(os.tmpdir(), "storypick-profile-"));
  }

  // Starts the browser on `profile` (a folder from newProfile, or one a closed phone used).
  // `scale` changes the device pixel ratio (the frame-time figure compares 3 with 1).
  static async open(profile, { scale = PHONE.deviceScaleFactor } = {}) {
    const context = await chromium.launchPersistentContext(profile, {
      executablePath: chromiumPath(),
      headless: true,
      args: FLAGS,
      ...PHONE,
      deviceScaleFactor: scale,
    });
    return new Phone(profile, context);
  }

  constructor(profile, context) {
    this.profile = profile;
    this.context = context;
  }

  // The one tab a persistent context starts with.
  async page() {
    return this.context.pages()[0] || this.context.newPage();
  }

  async close() {
    await this.context.close();
  }

  // Closes the browser and deletes its profile.
  async discard() {
    await this.close();
    fs.rmSync(this.profile, { recursive: true, force: true });
  }
}

module.exports = { Phone };
