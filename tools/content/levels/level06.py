"""Level 6, "Camping trip": the boy fishes at the lake, meets something in the dark and fights
off the mosquitoes on his way to the campfire.

Situations: 1 dinner (FishingRod right, Lasso wrong), 2 eyes in the dark (Flashlight right,
Trumpet wrong), 3 mosquitoes (BugSpray right, Honey wrong). The lake shore is around x 30,
the tent around x 40, the mosquitoes around x 47 and the campfire at x 53.

The game's level-6 camera: in lose1 it starts following the camera bone 5 s in and glides the
offset 4 units left over the next 2 s (the duck drags the boy left across the lake, the view
leading the way); in lose2 it follows from 5 s (he hides in the tent from the bear); the last win
slides the camera to x 53 from 2 s to 4 s. A continue reloads offsets 0.53, -0.6 in
situation 2 and 0.1, -0.2 in situation 3, so idle2 and idle3 hold the bone there.
"""

from storykit import motions as m
from storykit import props, scenes
from storykit.cast import Character
from storykit.clip import State
from storykit.draw import Drawing, inked, poly, rect
from storykit.level import Level

CAM_Y = 3.2
STAGE = {1: 30.0, 2: 40.0, 3: 47.0, 4: 53.0}
# The lake's view is a little left of the shore, for the duck on the water to show whole.
CAM1 = STAGE[1] - 0.8
# The duck's setup place, swimming: its keys are offsets from here.
DUCK = (STAGE[1] - 3.4, 0.4)
DAY, DUSK, NIGHT = "#a8dcf7ff", "#8a86c8ff", "#2c3670ff"
SCENE = "Sprites/Scenery/Level6/"


def scenery(L):
    L.piece("sky", rect(-20, -10, 120, 45, "#ffffff"), bone=False, parent="root")
    L.rig.slot_entry("sky")["color"] = DAY
    L.piece("stars", props.stars_sky(10, 60, 5.5, 10.5, "Stars6"), 0, 0, shown=False)
    L.piece("moon", props.moon(), 44.0, 8.5, shown=False)
    scenes.hills(L, "Level6", [(12, 7, 3.2), (24, 6, 2.6), (36, 7, 3.4), (48, 6, 2.8), (58, 6, 3.0)],
                 colours=("#7cc46a", "#6cb85a"))
    pine = Drawing(SCENE + "Pine", inked([poly([(-1.2, 0.6), (1.2, 0.6), (0.45, 2.1), (0.85, 2.1), (0, 4.4), (-0.85, 2.1),
                                                (-0.45, 2.1)], "#3f8a5a")]) + [rect(-0.15, 0, 0.3, 0.6, "#8a5a3a")])
    for i, x in enumerate((33.0, 36.5, 44.5, 50.0, 56.5)):
        L.piece("pine%d" % i, pine, x, 0)
    scenes.ground(L, 0, 70, gaps=[(13.5, 28.0)])
    L.piece("tent", props.tent(), STAGE[2] + 1.8, 0)
    L.piece("bushNight", props.bush("BushDark", "#3f7a3a"), STAGE[2] - 2.7, 0)
    L.piece("eyes", props.eyes_in_dark(), STAGE[2] - 2.7, 1.0, shown=False)
    L.piece("owl", props.owl(), STAGE[2] - 2.7, 1.3, shown=False)
    L.piece("bear", props.bear(), STAGE[2] - 2.9, 0, shown=False)
    L.piece("tree", props.tree(), STAGE[3] - 0.5, 0)
    L.piece("fire", {"lit": props.campfire()}, STAGE[4] + 0.4, 0)
    L.piece("fireglow", props.glow(), STAGE[4] + 0.4, 0.8)
    L.piece("night", rect(-20, -10, 120, 45, "#1a2050"), bone=False, parent="root")
    L.rig.slot_entry("night")["color"] = "#ffffff00"


def build():
    L = Level(6, "Male", 3, "Camping trip")
    rig = L.rig
    scenery(L)
    L.piece("duck", props.duck(), DUCK[0], DUCK[1])
    L.rig.find_bone("duck").sx = L.rig.find_bone("duck").sy = 1.5
    L.piece("wing", props.duck_wing(), 0.05, 0.1, parent="duck")
    L.piece("rope", {"rope": props.rope(3.2)}, 0.3, 0.1, parent="duck", shown=False)
    L.piece("fish", {"fish": props.fish()}, 0, 0, shown=False)
    boy = Character(rig, "boy", "boy", "b")
    b = boy
    L.characters.append(boy)
    scenes.water(L, "lake", "Level6/Lake", 13.5, 28.0, bottom=-2.0, surface=0.3, rims=(False, True))
    # Each held as drawn in the arm pose it is used in (see Character.add).
    # Turned back by the arm's angle in the pose they are used in (see Character.add); the
    # flashlight and the trumpet point left, at the bushes.
    for item, turn in (("fishing_rod", -40), ("lasso", -135), ("spray_can", -140), ("honey_jar", -60),
                       ("marshmallow_stick", -70)):
        b.add(b.itemR, item, getattr(props, item)(), rotation=turn)
    for item, turn in (("flashlight", 270), ("trumpet", 270)):
        b.add(b.itemL, item, getattr(props, item)(), rotation=turn)
    b.add(b.fx, "bumps", props.bumps())
    b.add(b.fx, "sweat", props.sweat())
    L.piece("beam", {"beam": props.beam()}, 0, -0.77, parent=b.handL, shown=False, rotation=270)
    L.piece("notes", {"notes": props.notes()}, 0, 0, shown=False)
    L.piece("spray", {"spray": props.spray_cloud()}, 0.32, -0.38, parent=b.handR, shown=False, rotation=-130)
    L.piece("swarm", {"swarm": props.swarm(), "bees": props.bees()}, STAGE[3] + 0.4, 3.4, shown=False)
    L.rig.find_bone("swarm").sx = L.rig.find_bone("swarm").sy = 2.4
    L.piece("bang", {"exclaim": props.exclaim()}, 0.9, 4.5, parent=b.root, shown=False)
    L.piece("hearts", {"hearts": props.hearts()}, 0, 0, shown=False)
    # What each situation is about, kept in view and clear of the controls while the player chooses.
    L.focus(1, "duck")  # the duck on the lake
    L.focus(2, "bushNight", "eyes")  # the eyes in the bush
    L.focus(3, "swarm")  # the mosquitoes
    rig.bone("camera", "root")
    rig.bone("ket", b.torso, 0, 0.7)

    L.item("FishingRod", 1, True, props.fishing_rod().shapes)
    L.item("Lasso", 1, False, props.lasso().shapes)
    L.item("Flashlight", 2, True, props.flashlight().shapes)
    L.item("Trumpet", 2, False, props.trumpet().shapes + [s for s in props.notes().shapes])
    L.item("BugSpray", 3, True, props.spray_can().shapes)
    L.item("Honey", 3, False, props.honey_jar().shapes)

    L.set_camera(offSetX=0, offSetY=0, sizeCamera=7.5,
                 movePos1=CAM1, timeDelayCameraMove1=0, speedSituation1=0.5,
                 movePos2=STAGE[2], timeDelayCameraMove2=0.1, speedSituation2=2.6,
                 movePos3=STAGE[3], timeDelayCameraMove3=0.1, speedSituation3=2.4,
                 movePosFinish=STAGE[4], timeDelayCameraMoveFinish=0, speedOutroFinish=0.5)
    start = State({(b.root, "x"): STAGE[1] - 0.8, ("camera", "x"): CAM1, ("camera", "y"): CAM_Y})

    def night(clip, t0, t1, start_colour=DAY):
        clip.colour(t0, "sky", start_colour).colour(t1, "sky", NIGHT)
        clip.colour(t0, "night", "#ffffff00").colour(t1, "night", "#ffffff70")
        clip.attach(t0, "stars", "stars").attach(t0, "moon", "moon")
        clip.colour(t0, "stars", "#ffffff00").colour(t1, "stars", "#ffffffff")
        clip.colour(t0, "moon", "#ffffff00").colour(t1, "moon", "#ffffffff")

    # Pre-play: a sunny lakeside, a duck paddling by.
    c = L.clip("intro", 3.2, start, loop=True)
    m.bob(c, "duck", 0, 3.2, amount=0.05, period=1.6)
    m.breathe(c, b, 0, 3.2, 1.6)
    m.face(c, b, 0, eyes="happy", mouth="smile")
    m.pose(c, b, 0.6, armL=-150, armR=150)
    m.pose(c, b, 2.2, armL=0, armR=0)
    c = L.clip("idle", 2.0, start, loop=True)
    m.bob(c, "duck", 0, 2.0, amount=0.05, period=1.0)
    m.breathe(c, b, 0, 2.0, 2.0)
    m.blink(c, b, 1.3)

    # Situation 1: his tummy rumbles; dinner is in the lake.
    c = L.clip("intro1", 3.0, start)
    m.bob(c, "duck", 0, 3.0, amount=0.05, period=1.5)
    m.pose(c, b, 0.4, armL=30, armR=-30)
    m.face(c, b, 0.4, eyes="sad", mouth="wavy")
    m.shiver(c, b, 0.5, 1.2, 0.03)
    m.walk(c, b, 1.3, 2.2, STAGE[1] - 1.5, stride=0.3)
    c.key(2.4, b.head, "inout", rot=10)
    m.face(c, b, 2.4, eyes="open", mouth="o")
    s1 = c.end_state(rig)

    c = L.clip("idle1", 2.0, s1, loop=True)
    m.bob(c, "duck", 0, 2.0, amount=0.05, period=1.0)
    m.bob(c, b.armL, 0, 2.0, amount=10, period=1.0, comp="rot")
    m.blink(c, b, 1.2)

    # Right: the fishing rod; a fish for dinner.
    c = L.clip("win1", 4.4, s1)
    m.bob(c, "duck", 0, 4.4, amount=0.05, period=1.1)
    c.attach(0, b.itemR, "fishing_rod")
    m.pose(c, b, 0.3, armR=40, armL=0)
    c.key(0.3, b.head, rot=0)
    m.face(c, b, 0.3, eyes="open", mouth="smile")
    m.pose(c, b, 0.7, armR=70)
    m.pose(c, b, 1.0, armR=35)
    m.wobble(c, b.armR, 1.8, 2.2, angle=10, period=0.15)
    m.pose(c, b, 2.5, armR=110)
    c.attach(2.5, "fish", "fish")
    c.cut(2.5, "fish", x=STAGE[1] - 0.6, y=0.2)
    m.arc(c, "fish", 2.5, 3.1, STAGE[1] - 0.5, 2.4, 1.6)
    m.spin_prop(c, "fish", 2.5, 3.1, 1)
    m.face(c, b, 3.0, eyes="happy", mouth="grin")
    c.attach(3.2, b.itemR, None)
    m.pose(c, b, 3.2, armR=60, armL=-60)
    m.hop(c, b, 3.3, 0.5, 0.45)
    c.key(3.3, "fish", y=2.4).key(3.6, "fish", y=2.9).key(3.9, "fish", y=2.4)

    # Wrong: the lasso catches the duck, which drags him across the lake.
    c = L.clip("lose1", 8.6, s1)
    c.attach(0, b.itemR, "lasso")
    c.key(0.2, b.head, rot=0)
    m.face(c, b, 0.3, eyes="happy", mouth="grin")
    for i in range(4):
        m.pose(c, b, 0.4 + 0.3 * i, armR=150 if i % 2 == 0 else 120)
    m.pose(c, b, 1.8, armR=80)
    c.attach(1.8, b.itemR, None)
    c.attach(1.9, "rope", "rope")
    c.key(5.0, "camera", x=CAM1)
    c.attach(2.0, "bang", "exclaim")
    m.pop(c, "bang", 2.0)
    c.attach(2.6, "bang", None)
    m.face(c, b, 2.2, eyes="wide", mouth="o")
    boy_at = lambda t: STAGE[1] - 1.5 - 11.9 * max(0.0, min(1.0, (t - 2.8) / 5.2)) ** 2
    follow = CAM1 - boy_at(5.0)
    for t in [2.8 + 0.4 * i for i in range(14)]:
        c.key(t, b.root, "linear", x=boy_at(t), y=-0.3 if t > 3.3 else 0)
        c.key(t, "duck", "linear", x=boy_at(t) - 3.4 - DUCK[0], y=1.15 if t > 3.0 else 0)
        if t >= 5.0:
            c.key(t, "camera", "linear", x=boy_at(t) + follow)
    c.key(3.3, b.root, "inout", rot=18)
    m.pose(c, b, 3.3, armR=75, armL=60, legL=20, legR=20)
    m.wobble(c, "wing", 2.6, 8.6, angle=30, period=0.25)
    m.face(c, b, 6.5, eyes="dizzy", mouth="wavy")
    s = c.end_state(rig)
    L.offscreen_ok += [("lose1", 3.0, 8.6), ("lose1_loop", 0, 2.0)]

    c = L.clip("lose1_loop", 2.0, s, loop=True)
    m.wobble(c, "wing", 0, 2.0, angle=30, period=0.25)
    m.bob(c, "duck", 0, 2.0, amount=0.3, period=1.0)
    m.bob(c, b.root, 0, 2.0, amount=-0.1, period=1.0)
    m.blink(c, b, 1.3, "dizzy")

    # Situation 2: night by the tent, and two eyes shine in the bushes.
    won1 = L.clips["win1"].end_state(rig)
    c = L.clip("intro2", 3.6, won1)
    c.attach(0, "fish", None)
    c.move(0, 0.1, "camera", x=STAGE[1]).key(2.7, "camera", x=STAGE[2] - 0.53)
    c.key(2.7, "camera", y=CAM_Y + 0.6)
    night(c, 0.2, 2.6)
    m.walk(c, b, 0.1, 2.6, STAGE[2] - 0.3, stride=0.4)
    c.attach(2.8, "eyes", "eyes")
    m.face(c, b, 2.9, eyes="wide", mouth="o")
    m.pose(c, b, 3.0, armL=-40, armR=40)
    m.shiver(c, b, 3.0, 3.6, 0.04)
    s2 = c.end_state(rig)

    c = L.clip("idle2", 1.8, s2, loop=True)
    c.attach(1.2, "eyes", None).attach(1.35, "eyes", "eyes")
    m.shiver(c, b, 0, 1.8, 0.04)
    m.blink(c, b, 0.7, "wide")

    # Right: the flashlight shows only an owl.
    c = L.clip("win2", 3.8, s2)
    c.attach(0, b.itemL, "flashlight")
    m.pose(c, b, 0.3, armL=-90, armR=0)
    m.pose(c, b, 3.0, armL=-90)
    c.attach(0.4, "beam", "beam")
    c.key(0.3, "beam", rot=0)
    c.attach(0.8, "eyes", None)
    c.attach(0.8, "owl", "owl")
    m.pop(c, "owl", 0.8, 1.0, 0.3)
    m.face(c, b, 1.2, eyes="happy", mouth="grin")
    m.wobble(c, "owl", 1.2, 3.8, angle=8, period=0.6)
    c.attach(1.6, "hearts", "hearts")
    c.cut(1.6, "hearts", x=STAGE[2] - 2.6, y=3.0)
    m.pop(c, "hearts", 1.6)
    m.hop(c, b, 2.2, 0.5, 0.45)
    m.pose(c, b, 3.3, armL=-20)
    c.attach(3.3, "beam", None)
    c.attach(3.4, b.itemL, None)

    # Wrong: the trumpet wakes a bear; he runs and hides in the tent, which shakes with him.
    c = L.clip("lose2", 5.6, s2)
    c.attach(0, b.itemL, "trumpet")
    m.pose(c, b, 0.3, armL=-90, armR=0)
    m.pose(c, b, 2.4, armL=-90)
    c.attach(0.5, "notes", "notes")
    c.cut(0.5, "notes", x=STAGE[2] - 1.6, y=3.5)
    m.float_up(c, "notes", 0.5, 1.8, rise=0.8, drift=-1.0)
    c.attach(1.8, "notes", None)
    m.wobble(c, "bushNight", 1.6, 2.2, angle=6, period=0.15)
    c.attach(2.0, "eyes", None)
    c.attach(2.1, "bear", "bear")
    m.pop(c, "bear", 2.1, 1.0, 0.4)
    m.face(c, b, 2.5, eyes="wide", mouth="o")
    c.attach(2.6, b.itemL, None)
    m.pose(c, b, 2.7, armL=-150, armR=150)
    m.walk(c, b, 3.0, 3.9, STAGE[2] + 1.8, stride=0.2, swing=35)
    c.move(3.9, 4.2, b.root, "in", sx=0.05, sy=0.05)
    c.move(3.4, 4.8, "bear", "inout", x=2.2)
    m.wobble(c, "tent", 4.2, 5.6, angle=3, period=0.2)
    # The game follows the bone from 5 s with the record's offset (0), and a continue with
    # 0.53: the bone waits at the camera, then settles where the continue finds it.
    c.move(3.0, 4.9, "camera", x=STAGE[2])
    c.move(5.0, 5.6, "camera", "inout", x=STAGE[2] - 0.53)
    s = c.end_state(rig)

    c = L.clip("lose2_loop", 1.6, s, loop=True)
    m.wobble(c, "bear", 0, 1.6, angle=5, period=0.4)
    m.wobble(c, "tent", 0, 1.6, angle=3, period=0.2)

    # Situation 3: on to the campfire, but the mosquitoes find him.
    won2 = L.clips["win2"].end_state(rig)
    won2[("slot", "hearts")] = None
    c = L.clip("intro3", 3.2, won2)
    c.move(0, 0.1, "camera", x=STAGE[2] - 0.53).key(2.5, "camera", x=STAGE[3] - 0.1, y=CAM_Y + 0.2)
    c.attach(0, b.itemR, None)
    m.walk(c, b, 0.1, 2.4, STAGE[3] - 0.4, stride=0.4)
    c.attach(2.2, "swarm", "swarm")
    m.pop(c, "swarm", 2.2, 1.0, 0.3)
    m.bob(c, "swarm", 2.5, 3.2, amount=0.3, period=0.35, comp="x")
    m.face(c, b, 2.6, eyes="angry", mouth="wavy")
    c.attach(2.7, b.fx, "bumps")
    m.pose(c, b, 2.8, armL=-150, armR=40)
    s3 = c.end_state(rig)

    c = L.clip("idle3", 1.4, s3, loop=True)
    m.bob(c, "swarm", 0, 1.4, amount=0.3, period=0.35, comp="x")
    m.pose(c, b, 0.35, armL=-100, armR=150)
    m.pose(c, b, 0.7, armL=-150, armR=40)
    m.pose(c, b, 1.05, armL=-100, armR=150)
    m.pose(c, b, 1.4, armL=-150, armR=40)

    # Right: bug spray; the mosquitoes flee and he goes on to the campfire.
    c = L.clip("win3", 6.4, s3)
    c.attach(0, b.itemR, "spray_can")
    m.pose(c, b, 0.3, armR=140, armL=0)
    c.attach(0.4, "spray", "spray")
    c.move(0.8, 1.6, "swarm", "in", x=-6, y=4)
    m.face(c, b, 1.0, eyes="happy", mouth="grin")
    c.attach(1.3, "spray", None)
    c.attach(1.6, "swarm", None)
    c.attach(1.6, b.itemR, "marshmallow_stick")
    m.pose(c, b, 1.7, armR=40)
    m.walk(c, b, 2.0, 4.0, STAGE[4] - 1.4, stride=0.4)
    c.move(2.0, 4.0, "camera", "linear", x=STAGE[4])
    c.attach(3.0, b.fx, None)
    m.pose(c, b, 4.3, armR=70)
    m.face(c, b, 4.4, eyes="happy", mouth="smile")
    m.sway(c, b, 4.5, 6.4, angle=3, period=1.6)

    # Wrong: honey; the bees come too.
    c = L.clip("lose3", 4.2, s3)
    c.attach(0, b.itemR, "honey_jar")
    m.pose(c, b, 0.3, armR=60, armL=0)
    m.face(c, b, 0.4, eyes="happy", mouth="smile")
    c.attach(1.0, "swarm", "bees")
    c.cut(1.0, "swarm", x=4.0, y=1.0)
    c.key(1.8, "swarm", "out", x=0.2, y=-0.6)
    m.face(c, b, 1.8, eyes="wide", mouth="o")
    c.attach(2.0, b.itemR, None)
    for i, t in enumerate((2.0, 2.5, 3.0, 3.5)):
        s = 1 if i % 2 == 0 else -1
        c.key(t + 0.25, b.root, "inout", x=STAGE[3] - 0.4 + 1.2 * s)
        c.key(t + 0.25, "swarm", "inout", x=0.4 + 1.0 * s, y=-0.6)
    m.pose(c, b, 2.1, armL=-150, armR=150)
    c.key(4.2, b.root, "inout", x=STAGE[3] - 0.4)
    m.face(c, b, 3.5, eyes="dizzy", mouth="wavy")

    s = c.end_state(rig)
    c = L.clip("lose3_loop", 1.4, s, loop=True)
    m.bob(c, "swarm", 0, 1.4, amount=0.4, period=0.35, comp="x")
    m.shiver(c, b, 0, 1.4, 0.05)

    # Roasting marshmallows under the stars.
    won3 = L.clips["win3"].end_state(rig)
    c = L.clip("outro", 4.0, won3)
    m.sway(c, b, 0, 4.0, angle=3, period=2.0)
    m.wobble(c, "fireglow", 0, 4.0, angle=4, period=0.5)
    c.key(0.5, "fireglow", sx=1.0, sy=1.0).key(1.0, "fireglow", "inout", sx=1.1, sy=1.1).key(1.5, "fireglow", "inout", sx=1.0, sy=1.0)
    c.attach(1.4, "hearts", "hearts")
    c.cut(1.4, "hearts", x=STAGE[4] - 1.2, y=4.6)
    m.pop(c, "hearts", 1.4)
    m.face(c, b, 1.2, eyes="happy", mouth="grin")
    return L
