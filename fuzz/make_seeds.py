#!/usr/bin/env python3
"""Writes the fuzz targets' seed corpora and dictionaries from the shipped content.

    fuzz/make_seeds.py OUT

OUT/seeds/NAME/ gets the inputs a target starts from and OUT/dicts/NAME.dict the words it may
splice into them (libFuzzer's dictionary format): the keys and short strings of the seeds,
JSON's own tokens, the script words and the program's options. Records, sprites, settings and
scripts are copied as shipped. The shipped skeletons are 60 to 170 KB, too large to mutate
quickly, so each gives a few small skeletons cut from it: a prefix of its bones, the slots on
them with their skins, and a few of its animations with their first keys; each cut is still
a valid skeleton.
"""

import json
import re
import shutil
import sys
from pathlib import Path

ROOT = Path(__file__).resolve().parent.parent
ASSETS = ROOT / "assets"
SCENARIOS = ROOT / "tests" / "scenarios"

# Vector sprites past this size only slow the target down; the smaller ones hold every shape kind.
MAX_SPRITE_BYTES = 8192
# (bones, slots, first animation, animations, keys per timeline) of each cut of a skeleton.
SKELETON_CUTS = [(3, 2, 0, 1, 2), (6, 4, 1, 2, 3), (12, 8, 2, 2, 3)]
JSON_TOKENS = ["{", "}", "[", "]", ":", ",", '"', "true", "false", "null", "-", "0", "1", "0.5", "1e", "E-",
               "\\u00", "\\\\", "\\\""]
LONGEST_WORD = 40


def cut_skeleton(skeleton, bones, slots, first_animation, animations, keys):
    kept_bones = skeleton["bones"][:bones]
    bone_names = {bone["name"] for bone in kept_bones}
    kept_slots = [slot for slot in skeleton.get("slots", []) if slot["bone"] in bone_names][:slots]
    slot_names = {slot["name"] for slot in kept_slots}
    skins = {name: {slot: attachments for slot, attachments in entries.items() if slot in slot_names}
             for name, entries in skeleton.get("skins", {}).items()}
    chosen = list(skeleton.get("animations", {}).items())[first_animation:first_animation + animations]
    kept_animations = {name: cut_animation(animation, bone_names, slot_names, keys) for name, animation in chosen}
    mix = dict(skeleton.get("mix", {}))
    mix["pairs"] = [pair for pair in mix.get("pairs", [])
                    if pair["from"] in kept_animations and pair["to"] in kept_animations]
    return {"bones": kept_bones, "slots": kept_slots, "skins": skins, "mix": mix, "animations": kept_animations}


def cut_animation(animation, bone_names, slot_names, keys):
    cut = {}
    if "duration" in animation:
        cut["duration"] = animation["duration"]
    cut["bones"] = {bone: {kind: timeline[:keys] for kind, timeline in timelines.items()}
                    for bone, timelines in animation.get("bones", {}).items() if bone in bone_names}
    cut["slots"] = {slot: {kind: timeline[:keys] for kind, timeline in timelines.items()}
                    for slot, timelines in animation.get("slots", {}).items() if slot in slot_names}
    return cut


def json_words(value, words):
    if isinstance(value, dict):
        for key, item in value.items():
            words.add(key)
            json_words(item, words)
    elif isinstance(value, list):
        for item in value:
            json_words(item, words)
    elif isinstance(value, str) and len(value) <= LONGEST_WORD:
        words.add(value)


def write_dict(file, words):
    def quoted(word):
        text = "".join(c if 32 <= ord(c) < 127 and c not in '"\\' else "\\x%02x" % ord(c)
                       for c in word.encode("utf-8").decode("latin-1"))
        return '"' + text + '"'
    file.write_text("".join(quoted(word) + "\n" for word in sorted(words) if word))


class Corpus:
    def __init__(self, out, name):
        self.folder = out / "seeds" / name
        self.dict = out / "dicts" / (name + ".dict")
        self.words = set()
        shutil.rmtree(self.folder, ignore_errors=True)
        self.folder.mkdir(parents=True)
        self.dict.parent.mkdir(parents=True, exist_ok=True)

    def add(self, name, data):
        (self.folder / name).write_bytes(data)

    def add_json(self, name, value):
        self.add(name, json.dumps(value, separators=(",", ":")).encode())
        json_words(value, self.words)

    def add_json_files(self, files):
        for file in files:
            self.add(seed_name(file), file.read_bytes())
            json_words(json.loads(file.read_text()), self.words)

    def finish(self, extra_words=()):
        write_dict(self.dict, self.words | set(extra_words))


def seed_name(file):
    return "_".join(file.relative_to(ROOT).parts)


def scenario_words():
    words = set()
    for script in SCENARIOS.glob("*.script"):
        for line in script.read_text(errors="replace").splitlines():
            words.update(word for word in re.split(r"[ \t]+", line.split("#")[0].strip()) if word)
    return words


def option_lines():
    """The command lines of the scenarios: their own options, as the scenario runner adds them."""
    lines = []
    for script in sorted(SCENARIOS.glob("*.script")):
        options = [line.split(":", 1)[1].split() for line in script.read_text(errors="replace").splitlines()
                   if line.startswith("# options:")]
        lines.append(["--headless", "--script", script.name, "--data-dir", "data"] + sum(options, []))
    return lines


def main(out):
    json_tokens = set(JSON_TOKENS)

    levels = Corpus(out, "level_record")
    levels.add_json_files(sorted((ASSETS / "GameData" / "LevelData").glob("*.json")))
    levels.finish(json_tokens)

    items = Corpus(out, "item_record")
    items.add_json_files(sorted((ASSETS / "GameData" / "ItemData").rglob("*.json")))
    items.finish(json_tokens)

    sprites = Corpus(out, "vector_sprite")
    sprites.add_json_files(sorted(file for file in (ASSETS / "Sprites").rglob("*.json")
                                  if file.stat().st_size <= MAX_SPRITE_BYTES))
    sprites.finish(json_tokens)

    skeletons = Corpus(out, "skeleton")
    for file in sorted((ASSETS / "Skeletons").glob("*.json")):
        skeleton = json.loads(file.read_text())
        for number, cut in enumerate(SKELETON_CUTS):
            skeletons.add_json("%s_cut%d.json" % (file.stem, number), cut_skeleton(skeleton, *cut))
    skeletons.finish(json_tokens | {"linear", "stepped", "translate", "rotate", "scale", "attachment", "color"})

    for name, file in [("sdk_config", "sdk.json"), ("ads_config", "ads.json")]:
        config = Corpus(out, name)
        config.add_json_files([ASSETS / "config" / file])
        config.finish(json_tokens)

    scripts = Corpus(out, "script")
    for script in sorted(SCENARIOS.glob("*.script")):
        scripts.add(script.name, script.read_bytes())
    scripts.finish(scenario_words() | {'"', "\\\"", "#"})

    options = Corpus(out, "options")
    words = set()
    for number, line in enumerate(option_lines()):
        options.add("line%02d" % number, "\0".join(line).encode())
        words.update(line)
    options.finish(words | set(re.findall(r'"(--?[a-z-]+)"', (ROOT / "src" / "main" / "Options.cpp").read_text())))


if __name__ == "__main__":
    if len(sys.argv) != 2:
        sys.exit(__doc__)
    main(Path(sys.argv[1]))
