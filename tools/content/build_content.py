#!/usr/bin/env python3
"""Writes the game's authored content from the level scripts in levels/.

    python3 tools/content/build_content.py            # every level, the win pictures
    python3 tools/content/build_content.py 1 3        # only levels 1 and 3
    python3 tools/content/build_content.py --check    # write nothing; report problems only

Output goes below assets/ (skeletons, sprites, level and item records). The game never runs
this tool: its output is committed with it.
"""

import argparse
import importlib
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)

from storykit import camera, pictures  # noqa: E402

ASSETS = os.path.normpath(os.path.join(HERE, "..", "..", "assets"))
LEVELS = range(1, 11)


def load(number):
    try:
        module = importlib.import_module("levels.level%02d" % number)
    except ModuleNotFoundError:
        return None
    return module.build()


def main():
    parser = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    parser.add_argument("levels", nargs="*", type=int, help="level numbers (default: all)")
    parser.add_argument("--check", action="store_true", help="report problems without writing")
    parser.add_argument("--shots", metavar="FILE", help="also write a shot list for the preview program")
    args = parser.parse_args()
    numbers = args.levels or list(LEVELS)
    problems = 0
    shots = []
    for number in numbers:
        level = load(number)
        if level is None:
            print("level %d: no script" % number)
            continue
        issues = level.problems() + camera.check(level, shots)
        for issue in issues:
            print(issue)
        problems += len(issues)
        if not args.check:
            written = level.write(ASSETS)
            print("level %d, %s: %d files" % (number, level.title, len(written)))
    if not args.check and not args.levels:
        print("pictures: %d files" % len(pictures.write(ASSETS)))
    if args.shots:
        camera.write_shots(shots, args.shots)
    print("%d problem(s)" % problems)
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
