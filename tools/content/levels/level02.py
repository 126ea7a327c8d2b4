"""Level 2, "Kite day": the boy and the girl cross a stream to the park, get their kite back
from a tree and find wind to fly it.

Situations: 1 the stream (Plank right, Balloon wrong), 2 the kite in the tree (Ladder right,
Trampoline wrong), 3 no wind (Fan right, Skateboard wrong).

The game's level-2 camera: it follows the camera bone on X with offset -1.8 from the end of
intro1 (followCameraSituation1) through situation 2, so win1 pans from the stream (camera x
-1.0) to the tree (camera x 9) as the friends run there; from 11 s into win1 the game sets the
same follow again and fades the screen from 9 s to 12 s, by then over the tree. In win2 it
follows on Y from 3.8 s to 8 s, in lose2 from 5.2 s: the bone's Y stays put there, so the
camera does not move. In lose3 it follows on X for 2.6 s, the bone standing still. The intro
to situation 3 moves the camera by the record's slide alone. A continue follows for one frame,
with the bone of the failure's loop (the picture still shows the loop then): offsets -1.8,
1.39 in situation 2 and -1.8, 0.17 in situation 3, so the loops keep the bone at camera +
(1.8, -1.39) and (1.8, -0.17), and their pose in that camera's view.
"""

from storykit import motions as m
from storykit import props, scenes
from storykit.cast import Character
from storykit.clip import State
from storykit.draw import Drawing, band, circle, inked, moved, rect, rrect
from storykit.level import Level

CAM_Y = 3.2
OFF_X, OFF_Y = -1.8, 1.39
STAGE = {1: -1.0, 2: 9.0, 3: 18.5}
SCENE = "Sprites/Scenery/Level2/"
# The kite's setup place, in the tree's lower crown; its keys are offsets from here.
KITE = (STAGE[2] + 1.0, 6.2)


def bone_for(camera_x, off_y=OFF_Y):
    """Where the camera bone sits for the camera to be at (camera_x, CAM_Y)."""
    return camera_x - OFF_X, CAM_Y - off_y


def kite_at(x, y):
    """The kite's keys for it to be at (x, y)."""
    return {"x": x - KITE[0], "y": y - KITE[1]}


def scenery(L):
    scenes.sky(L)
    scenes.hills(L, "Level2", [(-6, 5, 2.2), (4, 6, 3.0), (12, 7, 2.6), (20, 6, 3.2), (28, 6, 2.4)])
    scenes.clouds(L, "Level2", [(-3, 0), (5, 0.6), (11, 0.2), (18, 0.7), (25, 0.1)])
    scenes.ground(L, -30, 70, gaps=[(-1.0, 0.8)])
    L.piece("sign", Drawing(SCENE + "ParkSign", inked([rect(-0.07, 0, 0.14, 2.4, "#8a5a3a"),
                                                        rrect(-0.9, 1.8, 1.8, 0.9, 0.12, "#ffffff")]) +
                            [circle(-0.35, 2.3, 0.22, "#58a848"), rect(-0.38, 1.95, 0.06, 0.2, "#8a5a3a"),
                             band([(0.0, 2.25), (0.55, 2.25)], 0.09, "#e84a4a"), band([(0.4, 2.42), (0.6, 2.25), (0.4, 2.08)], 0.09, "#e84a4a")]),
            2.1, 0)
    for i, x in enumerate((5.0, 14.6, 24.5)):
        L.piece("tree%d" % i, props.tree(), x, 0)
    for i, x in enumerate((-4.6, 13.4, 16.0, 23.0)):
        L.piece("bush%d" % i, props.bush(), x, 0)
    L.piece("bigtree", props.big_tree(), STAGE[2] + 2.6, 0)


def build():
    L = Level(2, "Both", 3, "Kite day")
    rig = L.rig
    scenery(L)
    L.piece("ladder", {"ladder": props.ladder()}, STAGE[2] + 1.6, 0, shown=False, rotation=-9)
    L.piece("trampoline", {"trampoline": props.trampoline()}, STAGE[2] + 1.3, 0, shown=False)
    L.piece("fan", {"fan": props.fan()}, STAGE[3] - 3.0, 0, shown=False)
    L.piece("plank", {"plank": props.plank()}, 0, 0, shown=False)
    boy = Character(rig, "boy", "boy", "b")
    girl = Character(rig, "girl", "girl", "g")
    L.characters += [boy, girl]
    b, g = boy, girl
    scenes.water(L, "stream", "Level2/Stream", -1.0, 0.8, bottom=-2.0, surface=0.45)
    L.piece("board", {"skateboard": props.skateboard()}, 0, -0.05, parent=g.root, shown=False)
    L.piece("crashbush", props.bush("BushBig", "#4a9438"), STAGE[3] + 2.3, 0)
    rig.find_bone("crashbush").sx = rig.find_bone("crashbush").sy = 1.3
    L.piece("leaves", {"leaves": Drawing(SCENE + "Leaves", inked([circle(x, y, r, "#58a848") for x, y, r in
                                                                   ((-0.8, 0, 0.7), (0, 0.2, 0.85), (0.8, 0, 0.7), (0.3, -0.4, 0.6),
                                                                    (-0.4, -0.4, 0.6))], 0.05) +
                                          [circle(-0.2, 0.35, 0.3, "#6cbc5a")])}, STAGE[2] + 1.6, 5.6, shown=False)
    L.piece("kite", {"kite": props.kite()}, KITE[0], KITE[1], shown=False, rotation=20)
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
                 movePos1=STAGE[1], timeDelayCameraMove1=0, speedSituation1=0.5, followCameraSituation1=True,
                 movePos2=STAGE[2], timeDelayCameraMove2=0, speedSituation2=0.5,
                 followCameraIntro2=True, followCameraSituation2=True,
                 movePos3=STAGE[3], timeDelayCameraMove3=0.1, speedSituation3=2.6,
                 followCameraIntro3=False, followCameraSituation3=False,
                 movePosFinish=STAGE[3], timeDelayCameraMoveFinish=0, speedOutroFinish=0.5)
    cx, cy = bone_for(STAGE[1])
    start = State({(b.root, "x"): -1.6, (g.root, "x"): -3.9, ("camera", "x"): cx, ("camera", "y"): cy})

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
    c = L.clip("intro1", 2.8, start)
    c.move(0.4, 0.8, b.legR, "inout", rot=60)
    c.move(0.4, 0.8, b.body, "inout", rot=-10)
    m.pose(c, b, 0.8, armL=-70, armR=70)
    m.face(c, b, 0.8, eyes="wide", mouth="o")
    m.wobble(c, b.body, 0.8, 1.6, angle=8, period=0.3)
    c.key(1.8, b.legR, "inout", rot=0).key(1.8, b.body, "inout", rot=0)
    m.pose(c, b, 1.8, armL=0, armR=0)
    m.face(c, b, 2.0, eyes="sad", mouth="frown")
    m.face(c, g, 2.0, eyes="sad", mouth="wavy")
    c.attach(2.0, b.fx, "sweat")
    s1 = c.end_state(rig)

    c = L.clip("idle1", 2.0, s1, loop=True)
    m.tap_foot(c, g, 0, 2.0, 0.5)
    m.breathe(c, b, 0, 2.0, 1.0)
    m.blink(c, b, 1.4, "sad")

    # Right: a plank makes a bridge; over it and off to the park, the camera running with them,
    # to the tree that holds their kite.
    boy2, girl2 = STAGE[2] + 0.1, STAGE[2] - 2.2
    c = L.clip("win1", 5.0, s1)
    c.attach(0, b.fx, None)
    c.attach(0, "plank", "plank")
    c.cut(0, "plank", x=-0.5, y=1.7)
    m.pop(c, "plank", 0, 1.0, 0.3)
    m.face(c, b, 0.2, eyes="happy", mouth="grin")
    m.face(c, g, 0.2, eyes="open", mouth="smile")
    m.pose(c, b, 0.3, armL=-30, armR=30)
    c.move(0.4, 1.1, "plank", "inout", x=-0.1, y=0.05)
    m.pose(c, b, 1.1, armL=0, armR=0)
    m.walk(c, b, 1.2, 4.2, boy2, stride=0.4)
    m.walk(c, g, 1.5, 4.5, girl2, stride=0.4)
    c.attach(2.0, "kite", "kite")
    c.move(1.8, 4.5, "camera", "inout", x=bone_for(STAGE[2])[0])
    m.face(c, b, 4.3, eyes="sad", mouth="o")
    m.face(c, g, 4.5, eyes="sad", mouth="frown")
    m.pose(c, g, 4.8, armR=150)
    m.pose(c, b, 4.8, armR=120)
    c.key(4.8, b.head, rot=-12)
    c.key(4.8, g.head, rot=12)
    m.wobble(c, "kite", 4.0, 5.0, angle=6, period=0.5)
    s2 = c.end_state(rig)

    c = L.clip("idle2", 1.6, s2, loop=True)
    m.wobble(c, "kite", 0, 1.6, angle=7, period=0.8)
    m.bob(c, b.handR, 0, 1.6, amount=0.12, period=0.8, comp="x")
    m.blink(c, g, 1.0, "sad")
    m.breathe(c, b, 0, 1.6, 1.6)

    # Right: the boy climbs the ladder to the kite and brings it down.
    c = L.clip("win2", 4.7, s2)
    c.attach(0, "ladder", "ladder")
    m.pop(c, "ladder", 0, 1.0, 0.3)
    m.face(c, b, 0.2, eyes="open", mouth="smile")
    m.face(c, g, 0.2, eyes="open", mouth="o")
    m.pose(c, g, 0.3, armR=0)
    c.key(0.3, g.head, rot=0)
    m.pose(c, b, 0.3, armR=0)
    c.key(0.3, b.head, rot=0)
    climb_x = STAGE[2] + 1.6
    m.walk(c, b, 0.3, 0.7, climb_x - 0.3, stride=0.4)
    for i, t in enumerate([0.8 + 0.35 * k for k in range(5)]):
        s = 1 if i % 2 == 0 else -1
        m.pose(c, b, t + 0.17, armL=-160 + 20 * s, armR=160 + 20 * s, legL=25 * s, legR=-25 * s)
    c.move(0.8, 2.5, b.root, "linear", y=1.7, x=climb_x + 0.2)
    m.pose(c, b, 2.6, armL=0, armR=165, legL=0, legR=0)
    c.cut(2.7, "kite", rot=-20, **kite_at(climb_x + 0.4, 1.7 + 3.3))
    m.face(c, b, 2.7, eyes="happy", mouth="grin")
    c.move(2.8, 3.6, b.root, "inout", y=0, x=climb_x - 0.7)
    c.move(2.8, 3.6, "kite", "inout", **kite_at(climb_x - 0.5, 3.3))
    m.pose(c, b, 3.6, armR=100)
    m.face(c, g, 3.6, eyes="happy", mouth="grin")
    m.hop(c, g, 3.7, 0.6, 0.5)
    m.hop(c, b, 3.8, 0.5, 0.5)
    c.attach(3.7, "hearts", "hearts")
    c.cut(3.7, "hearts", x=STAGE[2] - 0.9, y=4.9)
    m.pop(c, "hearts", 3.7)

    # Wrong: a trampoline; the boy bounces higher and higher, into the tree, and drops back down
    # in a shower of leaves.
    c = L.clip("lose2", 5.4, s2)
    c.attach(0, "trampoline", "trampoline")
    m.pop(c, "trampoline", 0, 1.0, 0.3)
    m.face(c, b, 0.2, eyes="happy", mouth="grin")
    m.pose(c, b, 0.3, armR=0)
    c.key(0.3, b.head, rot=0)
    m.pose(c, g, 0.3, armR=0)
    c.key(0.3, g.head, rot=0)
    m.walk(c, b, 0.3, 0.7, STAGE[2] + 1.3, stride=0.4)
    for t0, h in ((0.8, 1.0), (1.6, 1.6), (2.5, 2.2)):
        c.key(t0, b.root, "in", y=0.85)
        c.key(t0 + 0.4, b.root, "out", y=0.85 + h)
        c.key(t0 + 0.8, b.root, "in", y=0.85)
        m.pose(c, b, t0 + 0.4, armL=-150, armR=150)
        m.pose(c, b, t0 + 0.8, armL=-40, armR=40)
    m.face(c, b, 2.7, eyes="wide", mouth="o")
    c.attach(3.1, "leaves", "leaves")
    m.pop(c, "leaves", 3.1, 1.0, 0.2)
    c.move(3.3, 4.0, "leaves", "in", y=-5.6 + 4.5, x=-1.3)
    c.key(3.3, b.root, "in", y=0.85)
    c.key(3.6, b.root, "out", y=0.85 + 0.8, x=STAGE[2] + 0.4)
    c.key(4.0, b.root, "in", y=-0.35)
    c.key(4.0, b.root, rot=0)
    m.pose(c, b, 4.0, armL=-60, armR=60, legL=-70, legR=70)
    m.face(c, b, 4.0, eyes="dizzy", mouth="wavy")
    m.face(c, g, 3.2, eyes="wide", mouth="o")
    m.pose(c, g, 3.4, armL=-60, armR=60)

    s = c.end_state(rig)
    c = L.clip("lose2_loop", 2.0, s, loop=True)
    m.shake_head(c, b, 0, 2.0, angle=10, rate=0.4)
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
    boy3, girl3 = STAGE[3] - 2.3, STAGE[3] + 0.2
    won2 = L.clips["win2"].end_state(rig)
    won2[("slot", "hearts")] = None
    c = L.clip("intro3", 3.8, won2)
    m.walk(c, b, 0.1, 2.7, boy3)
    m.walk(c, g, 0.1, 2.7, girl3)
    c.move(0.1, 2.7, "kite", "linear", **kite_at(girl3 + 0.4, 3.2))
    # The slide moves the camera here; the bone goes along for lose3's follow.
    c.move(0.1, 2.7, "camera", "linear", x=bone_for(STAGE[3])[0])
    m.pose(c, g, 2.8, armR=150)
    c.move(2.8, 3.1, "kite", "out", rot=10, **kite_at(girl3 + 0.8, 4.4))
    c.key(3.8, "kite", "in", rot=70, **kite_at(girl3 + 1.4, 1.0))
    m.pose(c, g, 3.4, armR=20)
    m.face(c, g, 3.3, eyes="sad", mouth="frown")
    m.face(c, b, 3.3, eyes="sad", mouth="frown")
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
    c.move(0.6, 2.2, "kite", "out", rot=0, **kite_at(STAGE[3] + 1.0, 6.6))
    m.wobble(c, "kite", 2.2, 4.4, angle=8, period=0.6)
    m.pose(c, g, 1.0, armR=130)
    m.face(c, g, 1.6, eyes="happy", mouth="grin")
    m.face(c, b, 1.6, eyes="happy", mouth="grin")
    m.hop(c, b, 1.8, 0.7, 0.5)
    m.pose(c, b, 1.9, armL=-150, armR=150)
    m.pose(c, b, 3.0, armL=0, armR=0)

    # Wrong: a skateboard; the girl rolls off with the kite into a bush.
    c = L.clip("lose3", 3.4, s3)
    c.attach(0, "board", "skateboard")
    m.pop(c, "board", 0, 1.0, 0.25)
    c.key(0.25, g.root, "out", y=0.35)
    m.face(c, g, 0.3, eyes="happy", mouth="grin")
    m.pose(c, g, 0.4, armL=-70, armR=70)
    c.move(0.5, 1.8, g.root, "in", x=STAGE[3] + 1.0)
    c.move(0.5, 1.8, "kite", "in", rot=30, **kite_at(STAGE[3] + 1.8, 2.4))
    m.face(c, g, 1.4, eyes="wide", mouth="o")
    c.move(1.8, 2.2, g.root, "out", x=STAGE[3] + 1.2, y=0.2, rot=-25)
    c.move(1.8, 2.2, "board", "out", x=-1.4, y=0.4, rot=160)
    m.pose(c, g, 2.2, armL=-150, armR=150, legL=-40, legR=40)
    m.face(c, g, 2.2, eyes="dizzy", mouth="wavy")
    m.walk(c, b, 0.8, 2.4, STAGE[3] - 1.5, stride=0.3)
    m.face(c, b, 2.4, eyes="wide", mouth="o")
    m.pose(c, b, 2.6, armR=150)
    # The continue's one followed frame reads the bone here: the camera where it is now.
    lose_x, lose_y = bone_for(STAGE[3], 0.17)
    c.cut(3.4, "camera", x=lose_x, y=lose_y)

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
    c.cut(0.5, "hearts", x=STAGE[3] - 0.7, y=4.6)
    m.pop(c, "hearts", 0.5)
    m.hop(c, g, 0.6, 0.6, 0.5)
    m.hop(c, b, 1.0, 0.6, 0.5)
    m.wave(c, b, 1.6, 4.0, "L")
    return L
