// The built site served on 127.0.0.1 for one test file: a copy of build/web/site with the scenario
// scripts a test asks for in its scripts/ folder (where the page fetches ?script=scripts/NAME.script
// from), served by scripts/serve-site on a free port. The copy keeps the build's folder what a
// publisher uploads; the scripts are not part of the service worker's list, so they come from the
// server, as any file added after the build would.
"use strict";

const { spawn } = require("node:child_process");
const fs = require("node:fs");
const os = require("node:os");
const path = require("node:path");

const ROOT = path.resolve(__dirname, "../../..");
const BUILT_SITE = process.env.STORYPICK_SITE || path.join(ROOT, "build/web/site");
const SCENARIOS = path.join(ROOT, "tests/scenarios");
// The server prints its address first; waiting for it allows for a busy machine.
const START_TIMEOUT_MS = 30000;

class Site {
  // Copies the site (with the named scenario scripts) and starts serving it.
  static async start({ scripts = [] } = {}) {
    if (!fs.existsSync(path.join(BUILT_SITE, "index.html"))) {
      throw new Error(`no built site in ${BUILT_SITE}: cmake --preset web && cmake --build --preset web`);
    }
    const folder = fs.mkdtempSync(path.join(os.tmpdir(), "storypick-site-"));
    fs.cpSync(BUILT_SITE, folder, { recursive: true });
    fs.mkdirSync(path.join(folder, "scripts"));
    for (const name of scripts) fs.copyFileSync(path.join(SCENARIOS, name), path.join(folder, "scripts", name));
    const site = new Site(folder);
    await site.serve();
    return site;
  }

  constructor(folder) {
    this.folder = folder;
    this.server = null;
    this.origin = null;
    this.serverLog = "";
  }

  // The address of a path of the site ("" for the page itself).
  url(relative = "") {
    return new URL(relative, this.origin + "/").href;
  }

  serve() {
    this.server = spawn(path.join(ROOT, "scripts/serve-site"), [this.folder, "0"], { stdio: ["ignore", "pipe", "pipe"] });
    this.server.stderr.on("data", (chunk) => (this.serverLog = (this.serverLog + chunk).slice(-20000)));
    return new Promise((resolve, reject) => {
      const timer = setTimeout(() => reject(new Error("scripts/serve-site printed no address")), START_TIMEOUT_MS);
      let printed = "";
      this.server.stdout.on("data", (chunk) => {
        printed += chunk;
        const address = /http:\/\/127\.0\.0\.1:(\d+)\//.exec(printed);
        if (!address) return;
        clearTimeout(timer);
        this.origin = `http://127.0.0.1:${address[1]}`;
        resolve();
      });
      this.server.on("exit", (code) => {
        clearTimeout(timer);
        reject(new Error(`scripts/serve-site ended (${code}): ${this.serverLog}`));
      });
    });
  }

  // Stops the server and waits until it has gone.
  async stopServing() {
    const server = this.server;
    this.server = null;
    if (!server || server.exitCode !== null) return;
    const gone = new Promise((resolve) => server.once("exit", resolve));
    server.kill("SIGTERM");
    await gone;
  }

  // Stops the server and removes the copy.
  async remove() {
    await this.stopServing();
    fs.rmSync(this.folder, { recursive: true, force: true });
  }
}

module.exports = { Site, ROOT };
