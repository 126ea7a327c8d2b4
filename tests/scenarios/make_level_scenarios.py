#!/usr/bin/env python3
"""Writes two scenario scripts per authored level from its records: one that wins it with the
right items from Play to the level-complete panel, and one that fails once in each kind of
situation the level has (the first situation replays; a later one opens the end-of-game popup);
the journey through every level, once plainly and once counting failed advert loads around it;
the framing of the moments the player chooses on the paths and screens that once lost the story;
and screenshots of every choice moment of every level on the screen shapes the game is made for.

Run it again after changing a level's items or situation count:
    tests/scenarios/make_level_scenarios.py
"""
import json
import pathlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
ASSETS = ROOT / "assets" / "GameData"
OUT = pathlib.Path(__file__).resolve().parent
LAST_LEVEL = 10
WIN_PICTURE = {"Male": "BoyWin", "Female": "GirlWin", "Both": "BothWin"}
# Long stories (level 2's first win runs several parts) need more than the default 30 s.
TIMEOUT = 90
# Failed interstitial loads in 100 s of idle play from just after one: that one and one every
# 8.5 s (the 8 s retry and a load's 0.5 s) after it.
IDLE_FAILURES = 12


def level_items(level):
    record = json.loads((ASSETS / "LevelData" / f"Level{level}.json").read_text())
    correct = {path.rsplit("/", 1)[-1] for path in record["listAnswerCorrect"]}
    folder = ASSETS / "ItemData" / f"Level{level}"
    by_situation = {}
    for file in sorted(folder.glob("*.json"), key=lambda p: p.name.encode()):
        situation = json.loads(file.read_text())["situationNumber"]
        by_situation.setdefault(situation, []).append(file.stem)
    situations = []
    for number in range(1, record["numberOfSituation"] + 1):
        offered = by_situation[number][:2]  # the bar offers the first two of a situation
        right = next(name for name in offered if name in correct)
        wrong = next(name for name in offered if name not in correct)
        situations.append((right, wrong))
    return record, situations


def start(level, what):
    return [
        f"# Level {level}: {what}",
        "# options: --ads fill=0",
        f"pref-set CurrentLevel {level}",
        "wait-until scene Gameplay",
        f"wait-until level {level}",
        "wait 0.1",
        f"wait-until tappable ButtonPlay {TIMEOUT}",
        "tap ButtonPlay",
    ]


def pick(name):
    return [f"wait-until tappable {name} {TIMEOUT}", f"tap {name}"]


def win_script(level, record, situations):
    lines = start(level, "won with the right item in every situation, up to the level-complete panel.")
    lines.insert(2, f"# state: level {level}")
    for number, (right, _) in enumerate(situations, start=1):
        lines += [f"wait-until tappable {right} {TIMEOUT}", f"expect situation {number}", f"tap {right}"]
    title = "\"Comming Soon\"" if level == LAST_LEVEL else "Completed!"
    next_button = "ButtonBackToLevel1" if level == LAST_LEVEL else "ButtonNextLevel"
    lines += [
        f"wait-until active PanelLevelComplete {TIMEOUT}",
        f"expect text TextTitle {title}",
        f"expect active {WIN_PICTURE[record['sex']]}",
        f"wait-until tappable {next_button}",
    ]
    return lines


def fail_script(level, situations):
    what = "a wrong item in the first situation replays the level"
    if len(situations) > 1:
        what += "; a wrong item in the second opens the end-of-game popup"
    lines = start(level, what + ".")
    lines += pick(situations[0][1])
    lines += [f"wait-until tappable ButtonPlay {TIMEOUT}", "expect situation 1", "expect inactive PopupEndGame"]
    if len(situations) > 1:
        lines += ["tap ButtonPlay"] + pick(situations[0][0]) + pick(situations[1][1])
        lines += [f"wait-until active PopupEndGame {TIMEOUT}", "expect situation 2", "wait-until tappable ButtonSave"]
    return lines


def journey_steps():
    """From the first Gameplay scene, every level won in turn through the Next button, up to the
    last panel."""
    lines = []
    for level in range(1, LAST_LEVEL + 1):
        _, situations = level_items(level)
        # The Play button stands until the controller's first frame hides it: let that pass.
        lines += [f"wait-until level {level}", "wait 0.1", f"wait-until tappable ButtonPlay {TIMEOUT}", "tap ButtonPlay"]
        for right, _ in situations:
            lines += pick(right)
        lines += [f"wait-until active PanelLevelComplete {TIMEOUT}"]
        if level < LAST_LEVEL:
            lines += pick("ButtonNextLevel")
    lines += ["expect text TextTitle \"Comming Soon\"", "wait-until tappable ButtonBackToLevel1"]
    return lines


def journey_script():
    """A fresh player wins every level in turn through the Next button, up to the last panel."""
    return [
        "# A fresh player goes from level 1 to the last level's panel, each level won and Next tapped.",
        "# options: --ads fill=0",
        "# state: level 10",
        "# state: prefs.LevelUnlock10 1",
        "wait-until scene Gameplay",
    ] + journey_steps()


def idle_window(error):
    """100 s of idle play whose failed interstitial loads report `error`, from just after the
    first of them, so that the window's count does not hang on where the retries fall in it."""
    return [f"ads interstitial.error={error}", f"wait-until log \"error code: {error}\"", "wait 100",
            "ads interstitial.error=NoFill"]


def no_fill_journey_script():
    """The same journey with adverts never filling, counting the interstitial's failed loads in
    100 s of idle play before it and after it: the requests of play join the one retry chain."""
    lines = [
        "# With adverts never filling, the interstitial fails to load as often in 100 s of idle play",
        "# after all ten levels as before any play: every show request of play joins the one retry",
        "# chain. The idle windows tell their failures apart by the error they report.",
        "# options: --ads fill=0,interstitial.latency=0.5",
        f"# count: {IDLE_FAILURES} Interstitial failed to load with error code: Timeout",
        f"# count: {IDLE_FAILURES} Interstitial failed to load with error code: InternalError",
        "wait-until scene Gameplay",
        "# Past the first retries (2 and 4 s) the chain waits 8 s between loads.",
        "wait 20",
    ]
    lines += idle_window("Timeout") + journey_steps() + idle_window("InternalError")
    return lines


# Framing: while the items are offered the frame keeps the framing rules (`framed`), over the
# first idle cycle; after a continue or a replay on past it too, as the camera may stop following
# then. (Level 2's second offer is covered by the fade to its second part 4 s on.) The moment a
# scenario ends on is the one its snapshot reports.
WATCH = ["expect framed", "wait 0.5", "expect framed", "wait 1", "expect framed"]
WATCH_AGAIN = WATCH + ["wait 1.5", "expect framed"]
# Adverts: a rewarded one ready for every continue, none in the way of play.
FRAMING_ADS = "--ads appopen.fill=0,interstitial.fill=0,rewarded.length=1"
# A continue: the rewarded advert plays to its end and the failed situation is offered again.
CONTINUE = [f"wait-until tappable ButtonSave {TIMEOUT}", "tap ButtonSave", "wait-until active ButtonCloseAd", "close-ad"]


def framing_steps(level, picks):
    """Play `level` taking `picks` in turn, one a situation ("right", "wrong" or "continue": the
    wrong item, then the continue; "replay": the wrong item in the first, then Play again),
    watching every offer."""
    _, situations = level_items(level)
    lines = [f"pref-set CurrentLevel {level}", "wait-until scene Gameplay", f"wait-until level {level}", "wait 0.1",
             f"wait-until tappable ButtonPlay {TIMEOUT}", "tap ButtonPlay"]
    number = 1
    watch = WATCH
    for pick_kind in picks:
        right, wrong = situations[number - 1]
        lines += [f"wait-until tappable {right} {TIMEOUT}", f"expect situation {number}"] + watch
        watch = WATCH if pick_kind == "right" else WATCH_AGAIN
        if pick_kind == "right":
            lines += [f"tap {right}"]
            number += 1
        elif pick_kind == "replay":
            lines += [f"tap {wrong}", f"wait-until tappable ButtonPlay {TIMEOUT}", "tap ButtonPlay"]
        else:
            lines += [f"tap {wrong}"] + CONTINUE
    right, _ = situations[number - 1]
    return lines + [f"wait-until tappable {right} {TIMEOUT}", f"expect situation {number}"] + watch


def framing_script(what, level, picks, size=None, checks=()):
    """A scenario that plays `picks` in `level` and watches every offer, ending on the last."""
    options = FRAMING_ADS + (f" --size {size}" if size else "")
    width, height = size.split("x") if size else ("1080", "1920")
    _, situations = level_items(level)
    header = [f"# {line}" for line in what] + [f"# options: {options}", f"# state: level {level}",
                                               f"# state: screen.width {width}", f"# state: screen.height {height}"]
    header += [f"# state: {check}" for check in checks]
    return header + framing_steps(level, picks)


BOTH = ("cast.0.name girl", "cast.1.name boy")
FRAMING_SCENARIOS = {
    "framing_continue_l2s2": (["Level 2, situation 2: after the rewarded continue the friends stand whole above the",
                               "item shelf."], 2, ["right", "continue"], None, BOTH),
    "framing_continue_l2s3": (["Level 2, situation 3: after the rewarded continue the camera finds both friends, in",
                               "view and clear of the HUD."], 2, ["right", "right", "continue"], None, BOTH),
    "framing_continue_l7s2": (["Level 7, situation 2: after the rewarded continue the coop that carries the problem",
                               "is in view with the boy."], 7, ["right", "continue"], None, ("cast.0.name boy",)),
    "framing_continue_l7s3": (["Level 7, situation 3: after the rewarded continue the camera finds the boy and the",
                               "scarecrow's field."], 7, ["right", "right", "continue"], None, ("cast.0.name boy",)),
    "framing_narrow_phone": (["On a 9:20 phone (450 x 1000) the bedroom's girl is whole, her head clear of the left",
                              "edge: the frame keeps the width of the reference 9:16 one and shows more sky and",
                              "ground; the HUD keeps to its edges."], 1, ["right", "right"], "450x1000",
                             ("cast.0.name girl", "hud.banner.1 933", "hud.topBar.1 29")),
    "framing_sun_l8s2": (["Level 8, situation 2: the sun that carries the story is clear of the settings button",
                          "and the top bar."], 8, ["right"], None, ("cast.0.name girl",)),
    "framing_cast_l2s1": (["Level 2, situation 1 (and the replay after a failure there): the boy stands beside the",
                           "girl, neither hiding more than 15% of the other."], 2, ["replay"], None, BOTH),
    "framing_l9_sun_and_cast": (["Level 9: the sun that carries situation 1 is clear of the settings button and the",
                                 "top bar, and in situation 3 the friends stand apart."], 9, ["right", "right"],
                                None, BOTH),
    "framing_cast_l10_failures": (["Level 10: after each failure (the replay of situation 1, the continues of 2 and",
                                   "3) the friends are apart and in view as the items are offered again."], 10,
                                  ["replay", "right", "continue", "right", "continue"], None, BOTH),
}


# The screen shapes the game is made for, from the reference phone to a tablet, and a landscape
# desktop window (the portrait frame with a calm border beside it).
SHOT_SIZES = ["1080x1920", "1080x2400", "1536x2048"]
LANDSCAPE = "1920x1080"


def shots(level, number):
    """The choice moment as it stands, on every shape: framed on each portrait one, and drawn."""
    lines = []
    for size in SHOT_SIZES + [LANDSCAPE]:
        lines += [f"size {size}"] + (["expect framed"] if size != LANDSCAPE else [])
        lines += [f"screenshot level{level:02d}_situation{number}_{size}.png"]
    return lines + [f"size {SHOT_SIZES[0]}"]


def screenshots_script():
    """Every level won in turn, each choice moment drawn on every shape a second after its offer."""
    lines = [
        "# Every level's choice moments, a second after the items are offered, drawn at 1080x1920,",
        "# 1080x2400 and 1536x2048 (each framed) and in a 1920x1080 landscape window, for a person",
        "# to look at: levelNN_situationS_WxH.png in the scenario's folder. The banner is up.",
        f"# options: {FRAMING_ADS}",
    ]
    steps = ["wait-until scene Gameplay"]
    for level in range(1, LAST_LEVEL + 1):
        _, situations = level_items(level)
        lines += [f"# file: level{level:02d}_situation{n}_{size}.png" for n in range(1, len(situations) + 1)
                  for size in SHOT_SIZES]
        steps += [f"wait-until level {level}", "wait 0.1", f"wait-until tappable ButtonPlay {TIMEOUT}", "tap ButtonPlay"]
        for number, (right, _) in enumerate(situations, start=1):
            steps += [f"wait-until tappable {right} {TIMEOUT}", "wait 1"] + shots(level, number) + [f"tap {right}"]
        steps += [f"wait-until active PanelLevelComplete {TIMEOUT}"]
        if level < LAST_LEVEL:
            steps += pick("ButtonNextLevel")
    return lines + steps


def main():
    for level in range(1, LAST_LEVEL + 1):
        record, situations = level_items(level)
        for kind, lines in (("win", win_script(level, record, situations)), ("fail", fail_script(level, situations))):
            path = OUT / f"level_{level:02d}_{kind}.script"
            path.write_text("\n".join(lines) + "\n")
    (OUT / "level_journey.script").write_text("\n".join(journey_script()) + "\n")
    (OUT / "ads_no_fill_journey.script").write_text("\n".join(no_fill_journey_script()) + "\n")
    (OUT / "framing_screenshots.script").write_text("\n".join(screenshots_script()) + "\n")
    for name, (what, level, picks, size, checks) in FRAMING_SCENARIOS.items():
        (OUT / f"{name}.script").write_text("\n".join(framing_script(what, level, picks, size, checks)) + "\n")


if __name__ == "__main__":
    main()
