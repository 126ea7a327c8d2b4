"""Level 1, "Rainy morning": the girl oversleeps, gets dressed, is caught in the rain and
splashed by a car on her way to a party.

Situations: 1 dress up (Dress1 right, Pillow wrong), 2 rain (Umbrella right, Sunglasses wrong),
3 mud (Dress2 right, Hairdryer wrong). The bedroom is around x 0, the rainy street around
x 12, the puddle around x 24 and the party around x 34; the camera slides between them.
"""

from storykit import motions as m
from storykit import props
from storykit import cast
from storykit.cast import Character
from storykit.clip import State
from storykit.draw import Drawing, band, circle, ellipse, inked, lighter, moved, poly, rect, rrect, star
from storykit.level import Level

CAM_Y = 3.2
STAGE = {1: -0.35, 2: 12.0, 3: 24.0, "outro": 34.0}
SCENE = "Sprites/Scenery/Level1/"
DOOR_X = 5.45  # the left edge of the bedroom's door and of the house wall it is in


def scenery_back(L):
    L.piece("sky", rect(-20, -8, 80, 40, "#a8dcf7"), bone=False, parent="root")
    L.piece("hills", Drawing(SCENE + "Hills", [ellipse(10, 0, 7, 2.6, "#9fd88a"), ellipse(22, 0, 8, 3.2, "#8fcf7c"),
                                                ellipse(34, 0, 7, 2.4, "#9fd88a"), ellipse(44, 0, 6, 2.8, "#8fcf7c")]),
            bone=False, parent="root")
    L.piece("clouds", Drawing(SCENE + "SkyClouds", [circle(x + dx, y + dy, r, "#ffffff") for x, y in
                                                    ((9, 8.6), (19, 9.0), (29, 8.4), (38, 8.9))
                                                    for dx, dy, r in ((0, 0, 0.8), (-0.9, -0.2, 0.6), (0.9, -0.2, 0.65))]),
            bone=False, parent="root")
    # The street: grass behind, pavement in front, trees and lamps along it.
    L.piece("grass", rect(5, 0, 50, 0.5, "#7ccf5a"), bone=False, parent="root")
    L.piece("pavement", Drawing(SCENE + "Pavement", [rect(5, -8, 50, 8, "#c4c4c8"), rect(5, -0.25, 50, 0.25, "#a4a4ac")] +
                                [rect(x, -8, 0.08, 7.75, "#b2b2b8") for x in range(7, 55, 3)]), bone=False, parent="root")
    for i, x in enumerate((8.0, 17.5, 29.5, 40.0)):
        L.piece("tree%d" % i, props.tree(), x, 0.3)
    for i, x in enumerate((14.8, 26.8)):
        L.piece("lamp%d" % i, props.lamp_post(), x, 0)
    for i, x in enumerate((10.5, 20.5, 36.5)):
        L.piece("bush%d" % i, props.bush(), x, 0.2)
    # The party: a banner between two poles and a table with a cake.
    L.piece("party", Drawing(SCENE + "Party", inked([rect(-3.2, 0, 0.15, 5.5, "#8a5a3a"), rect(3.05, 0, 0.15, 5.5, "#8a5a3a")]) +
                             [poly([(-3.1, 5.3), (-3.1 + 0.7 * i + 0.35, 4.6), (-3.1 + 0.7 * (i + 1), 5.3)],
                                   ("#ff5a7a", "#ffd23a", "#3a8fe0", "#5fc04a")[i % 4]) for i in range(9)] +
                             [band([(-3.1, 5.3), (3.1, 5.3)], 0.05, "#5a4a3a")]), STAGE["outro"] + 0.5, 0)
    L.piece("table", Drawing(SCENE + "Table", inked([rect(-1.3, 0, 0.15, 1.3, "#b07a4a"), rect(1.15, 0, 0.15, 1.3, "#b07a4a"),
                                                      rrect(-1.5, 1.2, 3.0, 0.25, 0.08, "#ffffff")]) +
                             [rect(-1.5, 1.2, 3.0, 0.12, "#ff8fa8")] +
                             inked([rrect(-0.6, 1.45, 1.2, 0.7, 0.12, "#fff0f5"), rrect(-0.6, 1.45, 1.2, 0.2, 0.08, "#ff8fa8"),
                                    rect(-0.04, 2.15, 0.08, 0.35, "#ffe070")]) + [ellipse(0, 2.58, 0.08, 0.13, "#ff9a3a")]),
            STAGE["outro"] + 2.2, 0)
    L.piece("balloons", {"balloons": Drawing(SCENE + "Balloons", [
        d for colour, dx, dy in (("#ff5a7a", -0.5, 0.2), ("#ffd23a", 0.1, 0.6), ("#3a8fe0", 0.6, 0.1))
        for d in [band([(0, 0), (dx * 0.6, 1.4 + dy), (dx, 2.4 + dy)], 0.04, "#5a5a5a")] +
        inked([ellipse(dx, 3.0 + dy, 0.5, 0.62, colour)], 0.04) + [ellipse(dx - 0.17, 3.25 + dy, 0.11, 0.18, lighter(colour, 0.45))]])},
            STAGE["outro"] - 1.8, 1.3)

    # The bedroom, cut open: wall, window, shelf with the alarm clock, wardrobe and bed. The
    # house's side wall and its door stand just past the right edge of a 3:4 tablet's view.
    L.piece("wall", rect(-7, 0, 12.6, 16, "#f6dce8"), bone=False, parent="root")
    L.piece("wallpaper", Drawing(SCENE + "Wallpaper", [star(x, y, 0.18, 0.08, "#f9c7dc") for x in range(-6, 5, 2)
                                                        for y in (2.2, 5.2, 8.2, 11.2)] +
                                 [star(x + 1, y + 1.5, 0.14, 0.06, "#f9c7dc") for x in range(-6, 4, 2) for y in (2.2, 5.2, 8.2)]),
            bone=False, parent="root")
    L.piece("floor", rect(-7, -8, 12.6, 8, "#dba676"), bone=False, parent="root")
    L.piece("planks", Drawing(SCENE + "Planks", [rect(-7, -y, 12.6, 0.06, "#c48e5e") for y in (0.9, 2.0, 3.2)] +
                              [rect(-7, -0.12, 12.6, 0.12, "#b9824f"), rect(-7, 0, 12.6, 0.3, "#ffffff")]),
            bone=False, parent="root")
    L.piece("sidewall", Drawing(SCENE + "HouseWall", inked([rect(DOOR_X, 3.4, 0.9, 13, "#d98b6a")]) +
                                [rect(DOOR_X, 3.4 + 0.6 * i, 0.9, 0.05, "#c27554") for i in range(18)]), bone=False, parent="root")
    L.piece("door", Drawing(SCENE + "Door", inked([rrect(0, 0, 0.9, 3.4, 0.06, "#a8703e")]) +
                            [circle(0.7, 1.7, 0.07, "#ffd040"), rect(0.15, 0.3, 0.6, 1.2, "#98642f"), rect(0.15, 1.9, 0.6, 1.2, "#98642f")]),
            DOOR_X, 0)
    L.piece("window", Drawing(SCENE + "WindowFrame", inked([rrect(-1.5, -1.4, 3.0, 2.8, 0.15, "#ffffff")])), 0.9, 6.3)
    L.piece("glass", rrect(-1.3, -1.2, 2.6, 2.4, 0.1, "#ffffff"), bone=False, parent="window")
    L.rig.slot_entry("glass")["color"] = "#3a4a8aff"
    L.piece("moon", props.moon(), 0.4, 0.3, parent="window")
    L.piece("windowbars", Drawing(SCENE + "WindowBars", [rect(-0.05, -1.2, 0.1, 2.4, "#ffffff"), rect(-1.3, -0.05, 2.6, 0.1, "#ffffff")]),
            bone=False, parent="window")
    L.piece("shelf", Drawing(SCENE + "Shelf", inked([rect(-0.9, -0.12, 1.8, 0.16, "#b07a4a")])), -3.1, 4.3)
    L.piece("clock", {"clock": props.alarm_clock()}, -3.1, 4.34)
    L.piece("rings", {"rings": props.ring_lines()}, 0, 0, parent="clock", shown=False)
    L.piece("wardrobe", Drawing(SCENE + "Wardrobe", inked([rrect(0, 0, 2.3, 4.4, 0.12, "#c98f5a")]) +
                                [rect(1.12, 0.2, 0.06, 4.0, "#9c6a3a"), circle(0.95, 2.3, 0.08, "#ffd040"), circle(1.35, 2.3, 0.08, "#ffd040"),
                                 rect(0.1, 4.1, 2.1, 0.15, "#e0a870")]), 2.3, 0)
    L.piece("bed", Drawing(SCENE + "Bed", inked([rrect(-4.2, 0, 0.35, 2.8, 0.1, "#8fb8e8"), rrect(-0.05, 0, 0.3, 1.7, 0.1, "#8fb8e8"),
                                                rect(-4.0, 0.5, 4.1, 0.45, "#7aa4d8"), rrect(-3.95, 0.9, 4.05, 0.45, 0.15, "#ffffff")])),
            0, 0)
    L.piece("pillowBed", props.pillow(), -3.15, 1.65)


def build():
    L = Level(1, "Female", 3, "Rainy morning")
    rig = L.rig
    scenery_back(L)
    L.piece("rain", {"rain": props.rain_sheet()}, STAGE[2], 0, shown=False)
    L.piece("car", {"car": props.car("#e8463a")}, STAGE[3], 0.05, shown=False)
    L.piece("pillowBack", {"pillow": props.pillow()}, 0, 0, shown=False)
    girl = Character(rig, "girl", "girl", "g")
    L.characters.append(girl)
    # In front of her: the blanket, props she holds, effects.
    L.piece("blanket", Drawing(SCENE + "Blanket", inked([rrect(-2.7, -0.2, 2.95, 1.25, 0.3, "#ffb0c8")]) +
                               [rect(-2.7, 0.75, 2.95, 0.3, "#ffffff")] +
                               [circle(x, 0.3, 0.12, "#ff8fb0") for x in (-2.2, -1.5, -0.8, -0.1)]), 0.0, 1.3)
    L.piece("pillowFront", {"pillow": props.pillow()}, 0, 0, parent="pillowBack", bone=False, shown=False)
    L.piece("mud", {"mud": props.mud_spots()}, 0, 0, parent=girl.torso, bone=False, shown=False)
    girl.add(girl.fx, "sunglasses", props.sunglasses())
    girl.add(girl.fx, "mudface", props.mud_face())
    girl.add(girl.fx, "tears", props.tears())
    L.piece("umbrella", {"umbrella": props.umbrella()}, 0.49, 2.87, parent=girl.root, shown=False)
    L.piece("dryer", {"dryer": props.hairdryer()}, 1.3, 2.0, parent=girl.root, shown=False)
    rig.find_bone("dryer").sx = -1
    L.piece("wind", {"wind": props.wind()}, -0.2, 0.45, parent="dryer", shown=False)
    L.piece("drips", {"drips": props.drips()}, 0, 0, parent=girl.root, shown=False)
    # Low enough to stay clear of the progress bar and the settings button above the street.
    L.piece("cloud", {"cloud": props.rain_cloud()}, STAGE[2] - 0.3, 6.5, shown=False)
    rig.find_bone("cloud").sx = rig.find_bone("cloud").sy = 0.85
    L.piece("sun", {"sun": props.sun()}, STAGE[2] + 1.2, 7.0, shown=False)
    L.piece("splash", {"splash": props.splash()}, STAGE[3] + 1.2, 0, shown=False)
    L.piece("puddle", props.puddle("MudPuddle", "#8a6a4a", 1.4), STAGE[3] + 1.2, 0.02)
    L.piece("poof", {"poof": props.poof()}, 0, 0, parent=girl.root, shown=False)
    L.piece("sparkles", {"sparkles": props.sparkles()}, 0, 0, parent=girl.root, shown=False)
    L.piece("bubble", {"question": props.question()}, 1.2, 4.4, parent=girl.root, shown=False)
    L.piece("zzz", {"zzz": props.zzz()}, -2.2, 2.9, shown=False)
    L.piece("hearts", {"hearts": props.hearts()}, 0.2, 4.5, parent=girl.root, shown=False)
    # What each situation is about, kept in view and clear of the controls while the player chooses.
    L.focus(1, "clock")  # the alarm clock she slept through
    L.focus(2, "cloud")  # the rain cloud
    L.focus(3, "mud")  # the mud on her dress
    rig.bone("camera", "root")
    rig.bone("ket", girl.torso, 0, 0.7)

    L.item("Dress1", 1, True, cast.red_dress()[0].shapes)
    L.item("Pillow", 1, False, props.pillow().shapes + [moved(s, 0.5, 0.55) for s in props.zzz().shapes])
    L.item("Umbrella", 2, True, props.umbrella().shapes)
    L.item("Sunglasses", 2, False, props.sunglasses().shapes)
    L.item("Dress2", 3, True, cast.yellow_dress()[0].shapes)
    L.item("Hairdryer", 3, False, props.hairdryer().shapes + [moved(s, 1.05, 0.05) for s in props.wind().shapes])
    # She leaves the bedroom through the door before the camera follows her out.
    L.offscreen_ok += [("win1", 2.5, 3.6), ("intro2", 0, 1.2)]

    L.set_camera(offSetX=0, offSetY=0, sizeCamera=7.5,
                 movePos1=STAGE[1], timeDelayCameraMove1=0, speedSituation1=0.5,
                 movePos2=STAGE[2], timeDelayCameraMove2=0.1, speedSituation2=2.2,
                 movePos3=STAGE[3], timeDelayCameraMove3=0.2, speedSituation3=2.3,
                 movePosFinish=STAGE["outro"], timeDelayCameraMoveFinish=0.3, speedOutroFinish=2.5)

    g = girl
    asleep = State({(g.root, "x"): 0.0, (g.root, "y"): 1.8, (g.root, "rot"): 90,
                    ("slot", g.eyes): "closed", ("slot", g.mouth): "flat",
                    ("slot", g.clothes): "pyjama", ("slot", g.hat): "nightcap",
                    ("slot", "zzz"): "zzz", ("camera", "x"): STAGE[1], ("camera", "y"): CAM_Y})

    # Pre-play: asleep under the blanket at night, dreaming.
    def sleeping(clip, slow):
        m.breathe(clip, g, 0, clip.duration, period=clip.duration / (1 if slow else 2), amount=0.03)
        clip.key(0, "zzz", y=0).key(clip.duration, "zzz", "out", y=1.0, x=0.3)
        clip.colour(0, "zzz", "#ffffff00").colour(0.4, "zzz", "#ffffffff")
        clip.colour(clip.duration - 0.5, "zzz", "#ffffffff").colour(clip.duration, "zzz", "#ffffff00")
        clip.key(0, "moon", rot=0).key(clip.duration, "moon", rot=0)

    intro = L.clip("intro", 3.0, asleep, loop=True)
    sleeping(intro, False)
    idle = L.clip("idle", 2.4, asleep, loop=True)
    sleeping(idle, True)

    # Situation 1: the alarm rings; she gets up and has nothing to wear.
    c = L.clip("intro1", 3.8, asleep)
    c.attach(0, "rings", "rings").attach(1.3, "rings", None)
    m.wobble(c, "clock", 0, 1.3, angle=12, period=0.12)
    c.colour(0, "glass", "#3a4a8aff").colour(1.0, "glass", "#cdeeffff")
    c.colour(0, "moon", "#ffffffff").colour(0.8, "moon", "#ffffff00")
    c.attach(0.2, "zzz", None)
    m.face(c, g, 0.4, eyes="wide", mouth="o")
    c.move(0.7, 1.3, g.root, "inout", rot=40, x=0.5, y=1.2)
    c.move(0.7, 1.3, "blanket", "inout", sy=0.45, y=-0.2)
    c.key(1.9, g.root, "inout", rot=0, x=1.15, y=0)
    m.face(c, g, 1.9, eyes="closed", mouth="yawn")
    m.pose(c, g, 2.3, armL=-165, armR=165)
    m.pose(c, g, 2.8, armL=0, armR=-40)
    m.face(c, g, 2.8, eyes="open", mouth="wavy")
    c.move(2.8, 3.1, g.head, "inout", rot=10)
    c.attach(3.0, "bubble", "question")
    m.pop(c, "bubble", 3.0)
    m.pose(c, g, 3.2, armR=-150, ease="out")

    s1 = c.end_state(rig)
    c = L.clip("idle1", 2.0, s1, loop=True)
    m.tap_foot(c, g, 0, 2.0, rate=0.5)
    m.bob(c, "bubble", 0, 2.0, amount=0.15, period=1.0)
    m.blink(c, g, 1.2)
    c.move(0.0, 1.0, g.head, "inout", rot=-6).key(2.0, g.head, "inout", rot=10)

    # Right: a red dress. A puff of smoke covers the change, she twirls and heads out.
    c = L.clip("win1", 3.6, s1)
    c.attach(0, g.clothes, "dress").attach(0, g.hat, "hat")
    c.attach(0, "poof", "poof")
    m.pop(c, "poof", 0, 1.0, 0.15)
    m.vanish(c, "poof", 0.35, 0.25)
    c.attach(0.6, "poof", None)
    c.attach(0, "bubble", None)
    m.pose(c, g, 0.3, armR=0, head=0)
    c.key(0.3, g.head, rot=0)
    m.face(c, g, 0.45, eyes="happy", mouth="grin")
    m.spin(c, g, 0.5, 0.6)
    c.attach(0.5, "sparkles", "sparkles")
    m.pop(c, "sparkles", 0.5)
    c.attach(1.6, "sparkles", None)
    m.hop(c, g, 1.2, 0.6, 0.5)
    m.face(c, g, 1.9, eyes="open", mouth="smile")
    m.walk(c, g, 2.0, 3.6, DOOR_X + 0.5)
    c.move(2.6, 3.0, "door", "inout", sx=0.15)

    # Wrong: the pillow. She hugs it, yawns and goes straight back to bed.
    c = L.clip("lose1", 3.6, s1)
    c.attach(0, "bubble", None)
    c.attach(0.0, "pillowFront", "pillow")
    c.cut(0, "pillowBack", x=1.15, y=2.0)
    m.pop(c, "pillowBack", 0.0, 0.7, 0.3)
    m.pose(c, g, 0.3, armL=-25, armR=25, head=0)
    m.face(c, g, 0.5, eyes="closed", mouth="yawn")
    m.walk(c, g, 0.8, 1.5, 0.5, stride=0.35)
    c.move(1.5, 2.1, g.root, "inout", rot=90, x=0.0, y=1.8)
    c.move(1.5, 2.1, "pillowBack", "inout", x=-2.0, y=2.1, sx=0.55, sy=0.55)
    m.face(c, g, 2.0, eyes="closed", mouth="flat")
    c.move(2.0, 2.5, "blanket", "inout", sy=1.0, y=0)
    c.attach(2.6, "zzz", "zzz")
    c.cut(2.6, "zzz", y=0)
    c.key(3.6, "zzz", "out", y=0.6, x=0.2)

    s = c.end_state(rig)
    s[("zzz", "x")] = 0
    s[("zzz", "y")] = 0
    c = L.clip("lose1_loop", 2.4, s, loop=True)
    sleeping(c, True)

    # Situation 2: out on the street, a cloud rolls in and it pours.
    won1 = L.clips["win1"].end_state(rig)
    c = L.clip("intro2", 3.0, won1)
    c.move(0, 0.1, "camera", "linear", x=STAGE[1]).key(2.3, "camera", x=STAGE[2])
    m.walk(c, g, 0, 2.5, STAGE[2] - 0.5)
    c.move(1.0, 1.6, "door", "inout", sx=1.0)
    c.attach(1.2, "cloud", "cloud")
    c.cut(1.2, "cloud", x=7.0)
    c.key(2.2, "cloud", "out", x=0)
    c.attach(2.1, "rain", "rain")
    c.key(2.1, "rain", y=0).key(3.0, "rain", y=-1.0)
    m.face(c, g, 2.4, eyes="wide", mouth="o")
    m.pose(c, g, 2.6, armL=-150, armR=150, head=0)

    s2 = c.end_state(rig)
    s2[("rain", "y")] = 0
    c = L.clip("idle2", 1.6, s2, loop=True)
    c.key(0, "rain", y=0).key(1.6, "rain", y=-1.6)
    m.shiver(c, g, 0, 1.6, amount=0.03)
    m.blink(c, g, 0.8, eyes="wide")
    m.bob(c, "cloud", 0, 1.6, amount=0.12, period=1.6)

    # Right: the umbrella keeps her dry until the sun comes out.
    c = L.clip("win2", 3.6, s2)
    c.attach(0, "umbrella", "umbrella")
    m.pop(c, "umbrella", 0, 1.0, 0.35)
    m.pose(c, g, 0.3, armL=0, armR=175)
    c.key(0, "rain", y=0).key(2.0, "rain", y=-2.0)
    m.face(c, g, 0.5, eyes="happy", mouth="smile")
    m.sway(c, g, 0.5, 2.1, angle=4, period=1.6)
    c.move(1.6, 2.6, "cloud", "in", x=-9, y=0.5)
    c.attach(2.0, "rain", None)
    c.attach(2.0, "sun", "sun")
    m.pop(c, "sun", 2.0, 1.0, 0.4)
    m.vanish(c, "umbrella", 2.5, 0.25)
    c.attach(2.8, "umbrella", None)
    c.attach(2.7, "cloud", None)
    m.pose(c, g, 2.6, armR=0)
    m.face(c, g, 2.7, eyes="happy", mouth="grin")
    m.wave(c, g, 2.75, 3.6, arm="L")

    # Wrong: sunglasses in the rain. She poses, then the cloud empties on her.
    c = L.clip("lose2", 3.2, s2)
    c.attach(0, g.fx, "sunglasses")
    m.pose(c, g, 0.3, armL=-35, armR=35, head=-8)
    m.face(c, g, 0.3, mouth="smile")
    c.key(0, "rain", y=0).key(3.2, "rain", y=-3.2)
    c.move(1.1, 1.3, "cloud", "in", y=-1.0)
    c.colour(1.3, g.face, "#ffffffff").colour(1.6, g.face, "#dfe9ffff")
    c.colour(1.3, g.clothes, "#ffffffff").colour(1.6, g.clothes, "#b8c8e8ff")
    c.attach(1.4, "drips", "drips")
    m.face(c, g, 1.4, eyes="sad", mouth="frown")
    c.move(1.4, 1.8, g.fx + "Pin", "in", y=-0.25, rot=-12)
    m.pose(c, g, 1.5, armL=0, armR=0, head=0)
    m.shiver(c, g, 1.6, 3.2, amount=0.05)

    s = c.end_state(rig)
    c = L.clip("lose2_loop", 1.6, s, loop=True)
    c.key(0, "rain", y=0).key(1.6, "rain", y=-1.6)
    m.shiver(c, g, 0, 1.6, amount=0.04)
    c.key(0, "drips", y=0).key(1.6, "drips", "in", y=-0.4)
    m.blink(c, g, 1.0, eyes="sad")

    # Situation 3: further on, a car drives through a puddle and splashes her dress.
    won2 = L.clips["win2"].end_state(rig)
    c = L.clip("intro3", 3.2, won2)
    c.move(0, 0.2, "camera", "linear", x=STAGE[2]).key(2.5, "camera", x=STAGE[3])
    m.walk(c, g, 0, 2.2, STAGE[3] - 0.6)
    c.attach(0, "sun", None)
    c.attach(1.6, "car", "car")
    c.cut(1.6, "car", x=14)
    c.key(3.2, "car", "linear", x=-10)
    c.attach(2.45, "splash", "splash")
    m.pop(c, "splash", 2.45, 1.0, 0.2)
    c.move(2.45, 2.7, "splash", "out", x=-1.0)
    m.vanish(c, "splash", 2.75, 0.3)
    c.attach(2.5, "mud", "mud")
    c.attach(2.5, g.fx, "tears")
    m.face(c, g, 2.5, eyes="wide", mouth="o")
    m.pose(c, g, 2.6, armL=-60, armR=60, head=0)
    m.face(c, g, 3.0, eyes="sad", mouth="frown")

    s3 = c.end_state(rig)
    s3[("slot", "splash")] = None
    s3[("slot", "car")] = None
    c = L.clip("idle3", 1.8, s3, loop=True)
    m.tap_foot(c, g, 0, 1.8, rate=0.45)
    m.shake_head(c, g, 0.3, 1.5, angle=8, rate=0.3)
    m.blink(c, g, 1.5, eyes="sad")

    # Right: a yellow dress, fresh and clean.
    c = L.clip("win3", 3.2, s3)
    c.attach(0, "poof", "poof")
    m.pop(c, "poof", 0, 1.0, 0.15)
    c.attach(0.2, "mud", None).attach(0.2, g.fx, None)
    m.vanish(c, "poof", 0.35, 0.25)
    c.attach(0.6, "poof", None)
    m.pose(c, g, 0.3, armL=0, armR=0)
    m.face(c, g, 0.45, eyes="happy", mouth="grin")
    m.spin(c, g, 0.5, 0.6)
    c.attach(0.5, "sparkles", "sparkles")
    m.pop(c, "sparkles", 0.5)
    c.attach(1.6, "sparkles", None)
    m.hop(c, g, 1.3, 0.6, 0.5)
    m.wave(c, g, 2.0, 3.2, arm="R")

    # Wrong: the hairdryer blows the mud all over her face (and leaves the dress as muddy).
    c = L.clip("lose3", 3.2, s3)
    c.attach(0, "dryer", "dryer")
    m.pop(c, "dryer", 0, 1.0, 0.25)
    m.pose(c, g, 0.25, armR=90, armL=0)
    c.attach(0.4, "wind", "wind")
    m.bob(c, "wind", 0.4, 1.6, amount=-0.3, period=0.3, comp="x")
    m.face(c, g, 0.5, eyes="closed", mouth="flat")
    c.move(0.5, 1.0, g.head, "inout", rot=-8)
    c.attach(1.1, g.fx, "mudface")
    m.face(c, g, 1.1, eyes="dizzy", mouth="wavy")
    c.attach(1.6, "wind", None)
    m.pose(c, g, 1.7, armR=20, head=0)
    m.vanish(c, "dryer", 1.7, 0.25)
    c.attach(2.0, "dryer", None)
    m.shake_head(c, g, 2.0, 3.2, angle=10, rate=0.2)

    s = c.end_state(rig)
    c = L.clip("lose3_loop", 1.6, s, loop=True)
    m.blink(c, g, 0.6, eyes="dizzy")
    m.sway(c, g, 0, 1.6, angle=3, period=1.6)

    # The party: she walks on and celebrates.
    won3 = L.clips["win3"].end_state(rig)
    c = L.clip("outro", 4.0, won3)
    c.move(0, 0.3, "camera", "linear", x=STAGE[3]).key(2.8, "camera", x=STAGE["outro"])
    m.face(c, g, 0, eyes="open", mouth="smile")
    m.walk(c, g, 0, 2.6, STAGE["outro"] - 0.9)
    m.face(c, g, 2.6, eyes="happy", mouth="grin")
    m.hop(c, g, 2.6, 0.8, 0.55)
    c.attach(2.8, "hearts", "hearts")
    m.pop(c, "hearts", 2.8)
    m.bob(c, "balloons", 0, 4.0, amount=0.2, period=2.0)
    m.pose(c, g, 3.0, armL=-150, armR=150)
    return L
