// A scenario script of tests/scenarios as the page runs it: its header's options become the page's
// address query, and what the header expects of a headless run (see RunScenario.cmake) is checked
// against the page's console (a headless run's standard output) and its last state.
"use strict";

const fs = require("node:fs");
const path = require("node:path");
const { ROOT } = require("./Site");

// The header's lines, as RunScenario.cmake reads them.
const VALUED = /^# *(exit|stdout|stderr|count|lacks|options|after|state|file): *(.*)$/;
const FLAG = /^# *(stdin|no-script|windowed|read-only-data) *$/;
// Options the page's address takes, by their command-line names.
const QUERY_OF_OPTION = { "--ads": "ads", "--net": "net" };
// What a page run can be checked for; a header asking anything else is for the desktop only.
const CHECKED = ["options", "stdout", "count", "state"];

// Milliseconds of a number, so that 1, 1.0 and 1.0004 compare equal, as RunScenario.cmake does.
function sameValue(actual, wanted) {
  const number = Number(wanted);
  if (typeof actual === "number" && wanted.trim() !== "" && !Number.isNaN(number)) {
    return Math.round(actual * 1000) === Math.round(number * 1000);
  }
  return String(actual) === wanted;
}

class ScenarioScript {
  constructor(name) {
    this.name = name;
    this.header = {};
    for (const line of fs.readFileSync(path.join(ROOT, "tests/scenarios", name), "utf8").split("\n")) {
      if (!line.startsWith("#")) break;
      const entry = VALUED.exec(line) || FLAG.exec(line);
      if (entry) (this.header[entry[1]] = this.header[entry[1]] || []).push(entry[2] || "");
    }
    const unchecked = Object.keys(this.header).filter((key) => !CHECKED.includes(key));
    if (unchecked.length) throw new Error(`${name}: the page cannot run a script that asks for ${unchecked.join(", ")}`);
  }

  // The page's address query: the script and its options.
  query() {
    const parts = [`script=scripts/${this.name}`];
    const words = (this.header.options || []).join(" ").split(/\s+/).filter(Boolean);
    for (let i = 0; i < words.length; i += 2) {
      const key = QUERY_OF_OPTION[words[i]];
      if (!key || i + 1 >= words.length) throw new Error(`${this.name}: the page takes no option ${words[i]}`);
      parts.push(`${key}=${encodeURIComponent(words[i + 1])}`);
    }
    return parts.join("&");
  }

  // The header's expectations that the run's console lines and last state do not meet.
  unmet(lines, state) {
    const output = lines.filter((line) => /^\[\d/.test(line)).join("\n");
    const problems = [];
    for (const text of this.header.stdout || []) {
      if (!output.includes(text)) problems.push(`the console has no "${text}"`);
    }
    for (const expectation of this.header.count || []) {
      const [, times, text] = /^(\d+) +(.*)$/.exec(expectation);
      const seen = output.split(text).length - 1;
      if (seen !== Number(times)) problems.push(`the console has "${text}" ${seen} times, not ${times}`);
    }
    for (const expectation of this.header.state || []) {
      const [, at, wanted] = /^(\S+) +(.*)$/.exec(expectation);
      const actual = at.split(".").reduce((value, key) => (value === undefined || value === null ? undefined : value[key]), state);
      if (!sameValue(actual, wanted)) problems.push(`state ${at} is ${JSON.stringify(actual)}, not ${wanted}`);
    }
    return problems;
  }
}

module.exports = { ScenarioScript };
