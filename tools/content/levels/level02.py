"""Level 2, "Kite day": the boy and the girl cross a stream to the park, get their kite back
from a tree and find wind to fly it.

Situations: 1 the stream (Plank right, Balloon wrong), 2 the kite in the tree (Ladder right,
Trampoline wrong), 3 no wind (Fan right, Skateboard wrong).

The game's level-2 camera: from 11 s into win1 it follows the camera bone on X with offset
-1.8 (the record's offsets are -1.8 and 1.39, so the pre-play view is the same); the situation
fade covers the screen from 10 s to 11 s of win1, when the story cuts from the stream (camera
x 0) to the tree (camera x 20). In win2 it follows on Y from 3.8 s to 8 s (the boy climbs and
comes down); in lose2 from 5.2 s (he bounces up into the tree); in lose3 on X for 2.6 s (the
girl rolls away). A continue reloads offsets -1.8, 1.39 in situation 2 and -1.8, 0.17 in
situation 3, so the bone sits at camera + (1.8, -1.39), or (1.8, -0.17) in idle3.
"""

from storykit import motions as m
from storykit import props, scenes
from storykit.cast import Character
from storykit.clip import State
from storykit.draw import Drawing, band, circle, inked, moved, rect, rrect
from storykit.level import Level

CAM_Y = 3.2
OFF_X, OFF_Y = -1.8, 1.39
STAGE = {1: -0.4, 2: 20.0, 3: 30.0}
SCENE = "Sprites/Scenery/Level2/"


def bone_for(camera_x, off_y=OFF_Y):
    """Where the camera bone sits for the camera to be at (camera_x, CAM_Y)."""
    return camera_x - OFF_X, CAM_Y - off_y


def scenery(L):
    scenes.sky(L)
    scenes.hills(L, "Level2", [(-6, 5, 2.2), (4, 6, 3.0), (16, 7, 2.6), (27, 6, 3.2), (38, 6, 2.4)])
    scenes.clouds(L, "Level2", [(-3, 0), (6, 0.6), (17, 0.2), (27, 0.7), (36, 0.1)])
    scenes.ground(L, -30, 70, gaps=[(-1.0, 0.8)])
    L.piece("sign", Drawing(SCENE + "ParkSign", inked([rect(-0.07, 0, 0.14, 2.4, "#8a5a3a"),
                                                        rrect(-0.9, 1.8, 1.8, 0.9, 0.12, "#ffffff")]) +
                            [circle(-0.35, 2.3, 0.22, "#58a848"), rect(-0.38, 1.95, 0.06, 0.2, "#8a5a3a"),
                             band([(0.0, 2.25), (0.55, 2.25)], 0.09, "#e84a4a"), band([(0.4, 2.42), (0.6, 2.25), (0.4, 2.08)], 0.09, "#e84a4a")]),
            2.6, 0)
    for i, x in enumerate((6.5, 13.0, 27.0, 36.5)):
        L.piece("tree%d" % i, props.tree(), x, 0)
    for i, x in enumerate((-3.8, 10.0, 17.0, 25.0, 33.8)):
        L.piece("bush%d" % i, props.bush(), x, 0)
    L.piece("bigtree", props.big_tree(), STAGE[2] + 2.6, 0)


def build():
    L = Level(2, "Both", 3, "Kite day")
    rig = L.rig
    scenery(L)
    L.piece("ladder", {"ladder": props.ladder()}, STAGE[2] + 1.6, 0, shown=False, rotation=-9)
    L.piece("trampoline", {"trampoline": props.trampoline()}, STAGE[2] + 1.2, 0, shown=False)
    L.piece("fan", {"fan": props.fan()}, STAGE[3] - 3.0, 0, shown=False)
    L.piece("plank", {"plank": props.plank()}, 0, 0, shown=False)
    boy = Character(rig, "boy", "boy", "b")
    girl = Character(rig, "girl", "girl", "g")
    L.characters += [boy, girl]
    b, g = boy, girl
    scenes.water(L, "stream", "Level2/Stream", -1.0, 0.8, bottom=-2.0, surface=0.45)
    L.piece("board", {"skateboard": props.skateboard()}, 0, -0.05, parent=g.root, shown=False)
    L.piece("crashbush", props.bush("BushBig", "#4a9438"), STAGE[3] + 8.9, 0)
    rig.find_bone("crashbush").sx = rig.find_bone("crashbush").sy = 1.5
    L.piece("leaves", {"leaves": Drawing(SCENE + "Leaves", inked([circle(x, y, r, "#58a848") for x, y, r in
                                                                   ((-0.8, 0, 0.7), (0, 0.2, 0.85), (0.8, 0, 0.7), (0.3, -0.4, 0.6),
                                                                    (-0.4, -0.4, 0.6))], 0.05) +
                                          [circle(-0.2, 0.35, 0.3, "#6cbc5a")])}, STAGE[2] + 1.9, 5.9, shown=False)
    L.piece("kite", {"kite": props.kite()}, STAGE[2] + 1.7, 6.9, shown=False, rotation=20)
    L.piece("balloon", {"balloon": props.balloon("#ff5a7a", "BalloonRed")}, 0, 0, parent=b.handR, shown=False, rotation=180)
    L.piece("pop", {"pop": props.burst()}, 0, 0, shown=False)
    L.piece("splash", {"splash": props.splash("#5fb0e8")}, -0.1, -0.3, shown=False)
    L.piece("wind", {"wind": props.wind()}, STAGE[3] - 2.0, 2.0, shown=False)
    L.piece("sparkles", {"sparkles": props.sparkles()}, 0, 0, parent=g.root, shown=False)
    L.piece("hearts", {"hearts": props.hearts()}, 0, 0, shown=False)
    b.add(b.fx, "sweat", props.sweat())
    # What each situation is about, kept in view and clear of the controls while the player chooses.
    L.focus(1, "sign")  # the park sign across the stream
    L.focus(2, "kite")  # the kite in the tree
    L.focus(3, "kite")  # the kite that will not fly
    rig.bone("camera", "root")
    rig.bone("ket", "root", STAGE[3], 2.2)

    L.item("Plank", 1, True, props.plank().shapes)
    L.item("Balloon", 1, False, props.balloon("#ff5a7a", "BalloonRed").shapes)
    L.item("Ladder", 2, True, props.ladder().shapes)
    L.item("Trampoline", 2, False, props.trampoline().shapes)
    L.item("Fan", 3, True, props.fan().shapes + [moved(s, 1.3, 2.0) for s in props.wind().shapes])
    L.item("Skateboard", 3, False, props.skateboard().shapes)

    L.set_camera(offSetX=OFF_X, offSetY=OFF_Y, sizeCamera=7.5,
                 movePos1=STAGE[1], timeDelayCameraMove1=0, speedSituation1=0.5,
                 movePos2=STAGE[2], timeDelayCameraMove2=0, speedSituation2=0.5,
                 followCameraIntro2=True, followCameraSituation2=True,
                 movePos3=STAGE[3], timeDelayCameraMove3=0.2, speedSituation3=2.6,
                 followCameraIntro3=False, followCameraSituation3=False,
                 movePosFinish=STAGE[3], timeDelayCameraMoveFinish=0, speedOutroFinish=0.5)
    cx, cy = bone_for(STAGE[1])
    start = State({(b.root, "x"): -3.6, (g.root, "x"): -1.9, ("camera", "x"): cx, ("camera", "y"): cy})

    # Pre-play: at the stream, the park over the water.
    c = L.clip("intro", 3.0, start, loop=True)
    m.pose(c, g, 0.6, armR=95)
    c.key(0.6, g.head, "inout", rot=-8)
    m.pose(c, g, 2.4, armR=0)
    c.key(2.4, g.head, "inout", rot=0)
    m.breathe(c, b, 0, 3.0, 1.5)
    m.blink(c, b, 2.0)
    c.close_loop()
    c = L.clip("idle", 2.0, start, loop=True)
    m.breathe(c, b, 0, 2.0, 2.0)
    m.breathe(c, g, 0, 2.0, 1.0)
    m.blink(c, g, 1.2)

    # Situation 1: the boy tries to step over; the stream is too wide.
    c = L.clip("intro1", 3.2, start)
    m.walk(c, b, 0, 0.8, -1.5, stride=0.4)
    c.move(0.9, 1.3, b.legR, "inout", rot=60)
    c.move(0.9, 1.3, b.body, "inout", rot=-10)
    m.pose(c, b, 1.3, armL=-70, armR=70)
    m.face(c, b, 1.3, eyes="wide", mouth="o")
    m.wobble(c, b.body, 1.3, 2.1, angle=8, period=0.3)
    c.key(2.3, b.legR, "inout", rot=0).key(2.3, b.body, "inout", rot=0)
    m.pose(c, b, 2.3, armL=0, armR=0)
    m.face(c, b, 2.4, eyes="sad", mouth="frown")
    m.face(c, g, 2.4, eyes="sad", mouth="wavy")
    c.attach(2.4, b.fx, "sweat")
    s1 = c.end_state(rig)

    c = L.clip("idle1", 2.0, s1, loop=True)
    m.tap_foot(c, g, 0, 2.0, 0.5)
    m.breathe(c, b, 0, 2.0, 1.0)
    m.blink(c, b, 1.4, "sad")

    # Right: a plank makes a bridge. Then off to the park; under the fade, the tree with the kite.
    c = L.clip("win1", 13.0, s1)
    c.attach(0, b.fx, None)
    c.attach(0, "plank", "plank")
    c.cut(0, "plank", x=-1.5 + 1.0, y=1.7)
    m.pop(c, "plank", 0, 1.0, 0.3)
    m.face(c, b, 0.2, eyes="happy", mouth="grin")
    m.face(c, g, 0.2, eyes="open", mouth="smile")
    m.pose(c, b, 0.3, armL=-30, armR=30)
    c.move(0.5, 1.4, "plank", "inout", x=-0.1, y=0.05)
    m.pose(c, b, 1.4, armL=0, armR=0)
    m.walk(c, b, 1.6, 3.2, 1.1)
    m.walk(c, g, 2.2, 4.2, 2.6)
    m.face(c, b, 4.2, eyes="happy", mouth="grin")
    m.face(c, g, 4.2, eyes="happy", mouth="grin")
    m.hop(c, b, 4.3, 0.6, 0.5)
    m.hop(c, g, 4.4, 0.6, 0.5)
    m.pose(c, b, 4.5, armR=150)
    m.pose(c, g, 4.5, armL=-150)
    m.pose(c, b, 5.4, armR=0)
    m.pose(c, g, 5.4, armL=0)
    m.walk(c, b, 6.0, 8.6, 7.6)
    m.walk(c, g, 6.0, 8.6, 8.8)
    # The cut, under the fade (the screen is covered from 10 s to 11 s).
    c.cut(10.5, b.root, x=STAGE[2] - 1.7)
    c.cut(10.5, g.root, x=STAGE[2] + 0.2)
    c.cut(10.5, "camera", x=bone_for(STAGE[2])[0])
    c.attach(10.5, "kite", "kite")
    m.face(c, b, 10.5, eyes="sad", mouth="o")
    m.face(c, g, 10.5, eyes="sad", mouth="frown")
    c.cut(10.5, b.head, rot=-12)
    c.cut(10.5, g.head, rot=12)
    m.pose(c, g, 11.6, armL=-150)
    m.pose(c, b, 11.6, armR=120)
    c.key(11.6, b.head, rot=-12)
    m.wobble(c, "kite", 11.0, 13.0, angle=6, period=0.5)
    s2 = c.end_state(rig)
    L.offscreen_ok += [("win1", 6.0, 11.0)]

    c = L.clip("idle2", 1.6, s2, loop=True)
    m.wobble(c, "kite", 0, 1.6, angle=7, period=0.8)
    m.bob(c, b.handR, 0, 1.6, amount=0.12, period=0.8, comp="x")
    m.blink(c, g, 1.0, "sad")
    m.breathe(c, b, 0, 1.6, 1.6)

    # Right: the boy climbs the ladder to the kite and back down; the camera rises with him.
    c = L.clip("win2", 9.6, s2)
    c.attach(0, "ladder", "ladder")
    m.pop(c, "ladder", 0, 1.0, 0.3)
    m.face(c, b, 0.2, eyes="open", mouth="smile")
    m.face(c, g, 0.2, eyes="open", mouth="o")
    m.pose(c, g, 0.4, armL=0)
    c.key(0.4, g.head, rot=0)
    m.pose(c, b, 0.4, armR=0)
    c.key(0.4, b.head, rot=0)
    m.walk(c, b, 0.4, 1.2, STAGE[2] + 1.3, stride=0.4)
    climb_x = STAGE[2] + 1.6
    for i, t in enumerate([1.3 + 0.5 * k for k in range(8)]):
        s = 1 if i % 2 == 0 else -1
        m.pose(c, b, t + 0.25, armL=-160 + 20 * s, armR=160 + 20 * s, legL=25 * s, legR=-25 * s)
    c.move(1.3, 5.3, b.root, "linear", y=2.6, x=climb_x + 0.3)
    cam_x, cam_y = bone_for(STAGE[2])
    c.move(3.8, 5.3, "camera", "inout", y=cam_y + 1.2)
    m.pose(c, b, 5.5, armL=0, armR=165, legL=0, legR=0)
    c.cut(5.6, "kite", x=climb_x + 0.2 - (STAGE[2] + 1.7), y=2.6 + 3.3 - 6.9)
    c.key(5.6, "kite", rot=-20)
    m.face(c, b, 5.6, eyes="happy", mouth="grin")
    c.move(5.8, 7.4, b.root, "inout", y=0, x=climb_x - 0.6)
    c.move(5.8, 7.4, "kite", "inout", y=3.3 - 6.9 - 0.2, x=climb_x - 0.4 - (STAGE[2] + 1.7))
    c.move(5.8, 7.9, "camera", "inout", y=cam_y)
    m.pose(c, b, 7.5, armR=100)
    m.walk(c, b, 7.5, 8.2, STAGE[2] - 1.4, stride=0.35)
    c.move(7.5, 8.2, "kite", "inout", x=STAGE[2] - 0.6 - (STAGE[2] + 1.7), y=4.6 - 6.9, rot=-10)
    m.face(c, g, 7.9, eyes="happy", mouth="grin")
    m.hop(c, g, 8.3, 0.6, 0.5)
    m.hop(c, b, 8.5, 0.5, 0.5)
    c.attach(8.4, "hearts", "hearts")
    c.cut(8.4, "hearts", x=STAGE[2] + 0.4, y=4.9)
    m.pop(c, "hearts", 8.4)
    # While the camera is up the girl, on the ground, is partly under the item bar.
    L.offscreen_ok += [("win2", 3.8, 8.0)]

    # Wrong: a trampoline; the boy bounces higher and higher, into the tree.
    c = L.clip("lose2", 7.0, s2)
    c.attach(0, "trampoline", "trampoline")
    m.pop(c, "trampoline", 0, 1.0, 0.3)
    m.face(c, b, 0.2, eyes="happy", mouth="grin")
    m.pose(c, b, 0.4, armR=0)
    c.key(0.4, b.head, rot=0)
    m.walk(c, b, 0.4, 0.9, STAGE[2] + 1.2, stride=0.4)
    for i, (t0, h) in enumerate(((1.0, 1.2), (2.0, 1.8), (3.1, 2.6), (4.3, 3.2))):
        c.key(t0, b.root, "in", y=0.85)
        c.key(t0 + 0.45, b.root, "out", y=0.85 + h)
        c.key(t0 + 0.9, b.root, "in", y=0.85)
        m.pose(c, b, t0 + 0.45, armL=-150, armR=150)
        m.pose(c, b, t0 + 0.9, armL=-40, armR=40)
    m.face(c, b, 4.4, eyes="wide", mouth="o")
    c.key(5.2, b.root, "in", y=0.85)
    c.key(6.2, b.root, "out", y=5.2, x=STAGE[2] + 1.7)
    c.key(6.2, b.root, rot=-15)
    cam_x, cam_y = bone_for(STAGE[2])
    c.move(5.2, 6.2, "camera", "out", y=cam_y + 1.6)
    m.pose(c, b, 6.2, armL=-120, armR=120)
    m.face(c, b, 6.3, eyes="dizzy", mouth="wavy")
    c.attach(6.0, "leaves", "leaves")
    m.face(c, g, 6.3, eyes="wide", mouth="o")
    m.pose(c, g, 6.4, armL=-60, armR=60)
    c.key(6.4, g.head, rot=0)
    L.offscreen_ok += [("lose2", 5.2, 7.0), ("lose2_loop", 0, 2.0)]

    s = c.end_state(rig)
    c = L.clip("lose2_loop", 2.0, s, loop=True)
    m.wobble(c, b.legL, 0, 2.0, angle=25, period=0.5)
    m.wobble(c, b.legR, 0.25, 2.0, angle=25, period=0.5)
    m.shake_head(c, g, 0, 2.0, angle=10, rate=0.4)
    m.blink(c, g, 1.5, "wide")

    # Wrong: a balloon lifts the boy over the stream, pops, and drops him in.
    c = L.clip("lose1", 3.6, s1)
    c.attach(0, b.fx, None)
    c.attach(0, "balloon", "balloon")
    m.pop(c, "balloon", 0, 1.0, 0.3)
    m.pose(c, b, 0.3, armR=170, armL=-20)
    m.face(c, b, 0.3, eyes="happy", mouth="grin")
    c.move(0.4, 1.6, b.root, "inout", y=1.6, x=-0.3)
    m.pose(c, b, 1.0, legL=-15, legR=15)
    c.attach(1.7, "balloon", None)
    c.attach(1.7, "pop", "pop")
    c.cut(1.7, "pop", x=0.2, y=6.0)
    m.pop(c, "pop", 1.7, 1.0, 0.15)
    m.vanish(c, "pop", 1.9, 0.2)
    m.face(c, b, 1.7, eyes="wide", mouth="o")
    c.key(2.1, b.root, "in", y=-0.55)
    m.pose(c, b, 2.1, armL=-150, armR=150, legL=0, legR=0)
    c.attach(2.1, "splash", "splash")
    m.pop(c, "splash", 2.1, 0.8, 0.2)
    m.vanish(c, "splash", 2.5, 0.3)
    m.pose(c, b, 2.8, armL=-40, armR=40)
    m.face(c, b, 2.6, eyes="dizzy", mouth="wavy")
    m.face(c, g, 2.3, eyes="happy", mouth="grin")
    m.pose(c, g, 2.5, armR=150)
    c.key(2.5, g.head, rot=8)
    s = c.end_state(rig)
    c = L.clip("lose1_loop", 1.6, s, loop=True)
    m.shiver(c, b, 0, 1.6, 0.04)
    m.blink(c, b, 1.0, "dizzy")
    m.bob(c, g.body, 0, 1.6, amount=0.06, period=0.4)

    # Situation 3: up the hill, but without wind the kite just drops.
    won2 = L.clips["win2"].end_state(rig)
    won2[("slot", "hearts")] = None
    c = L.clip("intro3", 3.4, won2)
    c.key(0, "camera", x=bone_for(STAGE[2])[0])
    c.key(2.8, "camera", x=bone_for(STAGE[3])[0], y=bone_for(STAGE[3], 0.17)[1])
    m.walk(c, b, 0.1, 2.5, STAGE[3] - 1.3)
    m.walk(c, g, 0.1, 2.5, STAGE[3] + 0.5)
    c.move(0.1, 2.5, "kite", "linear", x=STAGE[3] + 1.0 - (STAGE[2] + 1.7), y=3.2 - 6.9)
    m.pose(c, g, 2.6, armR=150)
    c.move(2.6, 2.9, "kite", "out", y=4.2 - 6.9, rot=10)
    c.key(3.4, "kite", "in", y=0.9 - 6.9, x=STAGE[3] + 1.7 - (STAGE[2] + 1.7), rot=80)
    m.pose(c, g, 3.2, armR=20)
    m.face(c, g, 3.1, eyes="sad", mouth="frown")
    m.face(c, b, 3.1, eyes="sad", mouth="frown")
    s3 = c.end_state(rig)

    c = L.clip("idle3", 1.8, s3, loop=True)
    m.breathe(c, b, 0, 1.8, 0.9, 0.04)
    m.shake_head(c, g, 0.2, 1.4, angle=7, rate=0.3)
    m.blink(c, b, 1.2, "sad")

    # Right: a big fan; the kite soars.
    c = L.clip("win3", 4.4, s3)
    c.attach(0, "fan", "fan")
    m.pop(c, "fan", 0, 1.0, 0.3)
    c.attach(0.4, "wind", "wind")
    m.bob(c, "wind", 0.4, 4.4, amount=0.5, period=0.4, comp="x")
    m.face(c, g, 0.5, eyes="wide", mouth="o")
    c.move(0.6, 2.2, "kite", "out", x=STAGE[3] + 1.8 - (STAGE[2] + 1.7), y=7.6 - 6.9, rot=0)
    m.wobble(c, "kite", 2.2, 4.4, angle=8, period=0.6)
    m.pose(c, g, 1.0, armR=130)
    m.face(c, g, 1.6, eyes="happy", mouth="grin")
    m.face(c, b, 1.6, eyes="happy", mouth="grin")
    m.hop(c, b, 1.8, 0.7, 0.5)
    m.pose(c, b, 1.9, armL=-150, armR=150)
    m.pose(c, b, 3.0, armL=0, armR=0)

    # Wrong: a skateboard; the girl rolls away with the kite into a bush.
    c = L.clip("lose3", 3.4, s3)
    c.attach(0, "board", "skateboard")
    m.pop(c, "board", 0, 1.0, 0.25)
    c.key(0.25, g.root, "out", y=0.35)
    m.face(c, g, 0.3, eyes="happy", mouth="grin")
    m.pose(c, g, 0.4, armL=-70, armR=70)
    c.move(0.5, 2.4, g.root, "in", x=STAGE[3] + 5.0)
    gx, _ = bone_for(STAGE[3])
    c.move(0.5, 2.4, "camera", "in", x=gx + 5.8)
    c.move(0.5, 2.4, "kite", "in", x=STAGE[3] + 6.8 - (STAGE[2] + 1.7), y=1.8 - 6.9, rot=30)
    m.face(c, g, 1.8, eyes="wide", mouth="o")
    c.move(2.4, 2.8, g.root, "out", x=STAGE[3] + 5.4, y=0.6, rot=-80)
    c.move(2.4, 2.8, "board", "out", x=-1.2, y=1.5, rot=200)
    m.face(c, g, 2.8, eyes="dizzy", mouth="wavy")
    m.walk(c, b, 0.8, 2.8, STAGE[3] + 3.6, stride=0.3)
    m.face(c, b, 2.8, eyes="wide", mouth="o")
    m.pose(c, b, 3.0, armR=170)

    s = c.end_state(rig)
    c = L.clip("lose3_loop", 1.6, s, loop=True)
    m.wobble(c, g.legL, 0, 1.6, angle=30, period=0.4)
    m.wobble(c, g.legR, 0.2, 1.6, angle=30, period=0.4)
    m.blink(c, b, 0.8, "wide")

    # The kite flies high; the friends cheer.
    won3 = L.clips["win3"].end_state(rig)
    c = L.clip("outro", 4.0, won3)
    m.wobble(c, "kite", 0, 4.0, angle=8, period=0.8)
    m.bob(c, "wind", 0, 4.0, amount=0.5, period=0.4, comp="x")
    c.attach(0.5, "hearts", "hearts")
    c.cut(0.5, "hearts", x=STAGE[3] - 0.4, y=4.6)
    m.pop(c, "hearts", 0.5)
    m.hop(c, g, 0.6, 0.6, 0.5)
    m.hop(c, b, 1.0, 0.6, 0.5)
    m.wave(c, b, 1.6, 4.0, "L")
    return L
