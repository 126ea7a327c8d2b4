"""Level 5, "The snowman": the boy and the girl finish their snowman and keep warm as night falls.

Situations: 1 no nose (Carrot right, Banana wrong), 2 the cold (Scarf right, IceCream wrong).
Everything happens around x 0. The game ends this level under the situation fade instead of
the level-complete animation, so the outro ends on a still, darkening scene.
"""

from storykit import motions as m
from storykit import props, scenes
from storykit.cast import Character
from storykit.clip import State
from storykit.draw import Drawing, arc_points, band, circle, inked, poly, rect
from storykit.level import Level

CAM_Y = 3.2
SCENE = "Sprites/Scenery/Level5/"
SNOWMAN_X = 1.9
DAY, DUSK, NIGHT = "#cfe6f6ff", "#9aa6d8ff", "#5a6aa8ff"


def snowman_parts(L):
    coal = "#2a2a30"
    body = inked([circle(0, 1.0, 1.0, "#ffffff"), circle(0, 2.45, 0.72, "#ffffff")], 0.05, "#9ab0c8")
    body += [circle(0, y, 0.08, coal) for y in (2.2, 2.5, 2.8)] + [circle(-0.3, 1.3, 0.5, "#eef4fa")]
    L.piece("snowman", Drawing(SCENE + "SnowmanBody", body), SNOWMAN_X, 0)
    L.rig.find_bone("snowman").sx = L.rig.find_bone("snowman").sy = 1.2
    stick = Drawing(SCENE + "Stick", [band([(0, 0), (0.5, 0.3), (1.0, 0.4)], 0.08, "#6a4a2a"),
                                      band([(0.6, 0.33), (0.85, 0.65)], 0.06, "#6a4a2a")])
    L.piece("snowArmR", stick, 0.6, 2.55, parent="snowman", rotation=10)
    L.piece("snowArmL", stick, -0.6, 2.55, parent="snowman", rotation=170)
    L.rig.find_bone("snowArmL").sy = -1
    head = inked([circle(0, 0, 0.55, "#ffffff")], 0.05, "#9ab0c8") + [circle(-0.18, 0.12, 0.07, coal), circle(0.18, 0.12, 0.07, coal)]
    L.piece("snowHead", Drawing(SCENE + "SnowmanHead", head), 0, 3.62, parent="snowman")
    mouths = {"plain": Drawing(SCENE + "SnowMouthPlain", [circle(x, -0.22, 0.04, coal) for x in (-0.12, 0, 0.12)]),
              "smile": Drawing(SCENE + "SnowMouthSmile", [circle(x, y, 0.045, coal) for x, y in
                                                         arc_points(0, -0.1, 0.22, 0.17, 210, 330, 4)]),
              "frown": Drawing(SCENE + "SnowMouthFrown", [circle(x, y, 0.045, coal) for x, y in
                                                         arc_points(0, -0.42, 0.2, 0.15, 30, 150, 4)])}
    L.piece("snowMouth", mouths, 0, 0, parent="snowHead", bone=False)
    L.piece("nose", {"carrot": props.carrot(), "banana": props.banana()}, 0.02, -0.02, parent="snowHead", shown=False)
    L.piece("snowScarf", {"scarf": props.scarf("#3a8fe0", "ScarfBlue")}, 0, 2.05, parent="snowman", shown=False)


def build():
    L = Level(5, "Both", 2, "The snowman")
    rig = L.rig
    L.piece("sky", rect(-40, -10, 160, 45, "#ffffff"), bone=False, parent="root")
    rig.slot_entry("sky")["color"] = DAY
    L.piece("stars", props.stars_sky(-6, 6, 5.8, 10.2, "Stars5"), 0, 0, shown=False)
    scenes.hills(L, "Level5", [(-5, 6, 2.8), (5, 7, 3.4)], colours=("#eaf2fa", "#dde8f4"))
    scenes.ground(L, -30, 30, top="#ffffff", soil="#dde8f4")
    L.piece("pine0", Drawing(SCENE + "Pine", inked([poly_pine(0)]) + [rect(-0.15, 0, 0.3, 0.6, "#8a5a3a")]), -3.6, 0)
    L.piece("snow", {"snow": props.snowflakes()}, 0, 0, shown=False)
    snowman_parts(L)
    boy = Character(rig, "boy", "boy", "b")
    girl = Character(rig, "girl", "girl", "g")
    b, g = boy, girl
    L.characters += [boy, girl]
    L.piece("scarfB", {"scarf": props.scarf("#e84a4a")}, 0, 0, parent=b.torso, bone=False, shown=False)
    L.piece("scarfG", {"scarf": props.scarf("#b36ae0", "ScarfPurple")}, 0, 0, parent=g.torso, bone=False, shown=False)
    L.piece("iceB", {"ice": props.ice_block()}, 0, 0, parent=b.root, bone=False, shown=False)
    L.piece("iceG", {"ice": props.ice_block()}, 0, 0, parent=g.root, bone=False, shown=False)
    b.add(b.itemR, "carrot", props.carrot())
    b.add(b.itemR, "banana", props.banana())
    b.add(b.itemR, "icecream", props.ice_cream())
    g.add(g.itemL, "icecream", props.ice_cream())
    L.piece("bubble", {"question": props.question()}, SNOWMAN_X + 1.0, 5.2, shown=False)
    L.piece("achoo", {"bang": props.burst("#ffffff", "Puff")}, SNOWMAN_X + 0.6, 3.7, shown=False)
    L.piece("wind", {"wind": props.wind()}, -1.2, 6.6, shown=False)
    L.piece("sparkles", {"sparkles": props.sparkles()}, SNOWMAN_X, 0, shown=False)
    L.piece("hearts", {"hearts": props.hearts()}, -1.4, 4.7, shown=False)
    # What each situation is about, kept in view and clear of the controls while the player chooses.
    L.focus(1, "snowHead")  # the snowman's head without a nose
    L.focus(2, "wind")  # the cold wind
    rig.bone("camera", "root")
    rig.bone("ket", "root", -0.6, 2.4)

    L.item("Carrot", 1, True, props.carrot().shapes)
    L.item("Banana", 1, False, props.banana().shapes)
    L.item("Scarf", 2, True, props.scarf().shapes)
    L.item("IceCream", 2, False, props.ice_cream().shapes)
    L.set_camera(offSetX=0, offSetY=0, sizeCamera=7.5, movePos1=0, timeDelayCameraMove1=0, speedSituation1=0.5,
                 movePos2=0, timeDelayCameraMove2=0, speedSituation2=0.5, movePos3=0,
                 movePosFinish=0, timeDelayCameraMoveFinish=0, speedOutroFinish=0.5)
    start = State({(b.root, "x"): -0.6, (g.root, "x"): -2.9, ("camera", "x"): 0.0, ("camera", "y"): CAM_Y,
                   ("slot", "snowMouth"): "plain"})

    # Pre-play: the snowman is nearly done.
    c = L.clip("intro", 3.0, start, loop=True)
    m.face(c, b, 0, eyes="happy", mouth="grin")
    m.face(c, g, 0, eyes="happy", mouth="grin")
    for t in (0.3, 0.9, 1.5):
        m.pose(c, g, t, armL=-40, armR=40)
        m.pose(c, g, t + 0.3, armL=-10, armR=10)
    m.pose(c, b, 0.5, armR=95)
    m.pose(c, b, 2.4, armR=0)
    m.breathe(c, b, 0, 3.0, 1.5)
    c = L.clip("idle", 2.0, start, loop=True)
    m.breathe(c, b, 0, 2.0, 2.0)
    m.breathe(c, g, 0, 2.0, 1.0)
    m.blink(c, g, 1.3)

    # Situation 1: something is missing in the middle of its face.
    c = L.clip("intro1", 3.0, start)
    m.walk(c, b, 0.2, 0.8, 0.0, stride=0.3)
    c.key(1.0, b.head, "inout", rot=8)
    m.pose(c, g, 1.2, armR=95)
    c.attach(1.4, "bubble", "question")
    m.pop(c, "bubble", 1.4)
    m.face(c, b, 1.4, eyes="open", mouth="wavy")
    m.face(c, g, 1.4, eyes="open", mouth="o")
    m.pose(c, b, 1.8, armR=-150)
    s1 = c.end_state(rig)

    c = L.clip("idle1", 2.0, s1, loop=True)
    m.bob(c, "bubble", 0, 2.0, amount=0.15, period=1.0)
    m.tap_foot(c, b, 0, 2.0, 0.5)
    m.blink(c, g, 1.1)

    # Right: a carrot nose, and the snowman smiles.
    c = L.clip("win1", 3.8, s1)
    c.attach(0, "bubble", None)
    c.attach(0, b.itemR, "carrot")
    m.pose(c, b, 0.3, armR=20, armL=0)
    c.key(0.3, b.head, rot=0)
    m.face(c, b, 0.3, eyes="open", mouth="smile")
    m.walk(c, b, 0.4, 1.1, SNOWMAN_X - 1.7, stride=0.35)
    m.pose(c, b, 1.4, armR=110)
    c.attach(1.5, b.itemR, None)
    c.attach(1.5, "nose", "carrot")
    m.pose(c, b, 1.8, armR=0)
    c.attach(1.9, "snowMouth", "smile")
    c.attach(1.9, "sparkles", "sparkles")
    m.pop(c, "sparkles", 1.9)
    m.wobble(c, "snowHead", 1.9, 3.8, angle=6, period=0.6)
    c.move(2.0, 2.4, "snowArmR", "inout", rot=40).key(2.8, "snowArmR", "inout", rot=0).key(3.2, "snowArmR", "inout", rot=40)
    m.face(c, b, 2.0, eyes="happy", mouth="grin")
    m.face(c, g, 2.0, eyes="happy", mouth="grin")
    m.hop(c, g, 2.2, 0.6, 0.5)
    m.hop(c, b, 2.5, 0.6, 0.5)
    c.attach(3.2, "sparkles", None)

    # Wrong: a banana nose. The snowman sneezes its head off, onto the boy.
    c = L.clip("lose1", 4.0, s1)
    c.attach(0, "bubble", None)
    c.attach(0, b.itemR, "banana")
    m.pose(c, b, 0.3, armR=20, armL=0)
    c.key(0.3, b.head, rot=0)
    m.walk(c, b, 0.4, 1.1, SNOWMAN_X - 1.7, stride=0.35)
    m.pose(c, b, 1.4, armR=110)
    c.attach(1.5, b.itemR, None)
    c.attach(1.5, "nose", "banana")
    m.pose(c, b, 1.8, armR=0)
    c.attach(1.9, "snowMouth", "frown")
    c.key(2.0, "snowHead", "inout", rot=12).key(2.3, "snowHead", "in", rot=-10)
    c.attach(2.3, "achoo", "bang")
    m.pop(c, "achoo", 2.3, 1.0, 0.15)
    m.vanish(c, "achoo", 2.6, 0.2)
    # In the snowman's frame (scaled 1.2): onto the boy's head at (0.2, 4.55).
    m.arc(c, "snowHead", 2.35, 3.0, (0.2 - SNOWMAN_X) / 1.2, (4.55 - 3.62 * 1.2) / 1.2, 1.0)
    m.spin_prop(c, "snowHead", 2.35, 3.0, 1.0)
    c.key(3.0, b.body, "out", sy=0.85)
    m.face(c, b, 3.0, eyes="dizzy", mouth="wavy")
    m.face(c, g, 3.1, eyes="happy", mouth="grin")
    m.pose(c, g, 3.2, armR=150)

    s = c.end_state(rig)
    c = L.clip("lose1_loop", 1.6, s, loop=True)
    m.shiver(c, b, 0, 1.6, 0.03)
    m.bob(c, g.body, 0, 1.6, amount=0.06, period=0.4)
    m.blink(c, b, 1.1, "dizzy")

    # Situation 2: the sun sets, the wind gets up and it is freezing.
    won1 = L.clips["win1"].end_state(rig)
    c = L.clip("intro2", 3.2, won1)
    c.colour(0, "sky", DAY).colour(2.4, "sky", DUSK)
    c.attach(0.6, "wind", "wind")
    m.bob(c, "wind", 0.6, 3.2, amount=1.2, period=0.8, comp="x")
    c.attach(0.8, "snow", "snow")
    c.key(0.8, "snow", y=0).key(3.2, "snow", y=-2.4)
    m.face(c, b, 1.4, eyes="wide", mouth="wavy")
    m.face(c, g, 1.4, eyes="wide", mouth="wavy")
    m.pose(c, b, 1.8, armL=-150, armR=150)
    m.pose(c, g, 1.8, armL=-150, armR=150)
    m.pose(c, b, 2.2, armL=25, armR=-25)
    m.pose(c, g, 2.2, armL=25, armR=-25)
    for ch in (b, g):
        c.colour(1.6, ch.face, "#ffffffff").colour(2.6, ch.face, "#d8e6ffff")
    m.shiver(c, b, 2.2, 3.2, 0.04)
    m.shiver(c, g, 2.2, 3.2, 0.04)
    s2 = c.end_state(rig)
    s2[("snow", "y")] = 0

    c = L.clip("idle2", 1.6, s2, loop=True)
    c.key(0, "snow", y=0).key(1.6, "snow", y=-2.0)
    m.bob(c, "wind", 0, 1.6, amount=1.2, period=0.8, comp="x")
    m.shiver(c, b, 0, 1.6, 0.04)
    m.shiver(c, g, 0, 1.6, 0.04)
    m.blink(c, g, 1.0, "wide")

    # Right: warm scarves, one for the snowman too.
    c = L.clip("win2", 4.2, s2)
    c.key(0, "snow", y=0).key(4.2, "snow", y=-4.0)
    c.attach(0.1, "scarfB", "scarf")
    c.attach(0.3, "scarfG", "scarf")
    for ch in (b, g):
        c.colour(0.3, ch.face, "#d8e6ffff").colour(1.0, ch.face, "#ffffffff")
        m.pose(c, ch, 0.5, armL=0, armR=0)
        m.face(c, ch, 0.6, eyes="happy", mouth="smile")
    c.attach(0.8, "wind", None)
    m.walk(c, b, 1.0, 1.6, SNOWMAN_X - 1.7, stride=0.3)
    m.pose(c, b, 1.8, armR=100)
    c.attach(2.0, "snowScarf", "scarf")
    m.pop(c, "snowScarf", 2.0, 1.0, 0.3)
    c.attach(2.1, "snowMouth", "smile")
    m.pose(c, b, 2.3, armR=0)
    m.walk(c, g, 2.2, 2.9, -1.6, stride=0.35)
    m.pose(c, g, 3.0, armR=70)
    m.pose(c, b, 3.0, armL=-70)
    c.attach(3.1, "hearts", "hearts")
    m.pop(c, "hearts", 3.1)
    m.face(c, b, 3.0, eyes="happy", mouth="grin")

    # Wrong: ice cream in the cold; both freeze solid.
    c = L.clip("lose2", 4.0, s2)
    c.key(0, "snow", y=0).key(4.0, "snow", y=-4.0)
    m.bob(c, "wind", 0, 4.0, amount=1.2, period=0.8, comp="x")
    c.attach(0, b.itemR, "icecream").attach(0, g.itemL, "icecream")
    for ch, arm in ((b, "armR"), (g, "armL")):
        sign = 1 if arm == "armR" else -1
        m.pose(c, ch, 0.3, **{arm: sign * 160})
        m.face(c, ch, 0.4, eyes="happy", mouth="o")
        c.colour(0.9, ch.face, "#d8e6ffff").colour(1.8, ch.face, "#a8d0ffff")
        m.face(c, ch, 1.6, eyes="wide", mouth="flat")
    c.attach(1.8, "iceB", "ice").attach(1.8, "iceG", "ice")
    c.colour(1.8, "iceB", "#ffffff00").colour(2.2, "iceB", "#ffffffff")
    c.colour(1.8, "iceG", "#ffffff00").colour(2.2, "iceG", "#ffffffff")
    m.shiver(c, b, 2.2, 2.6, 0.05)
    m.shiver(c, g, 2.2, 2.6, 0.05)

    s = c.end_state(rig)
    c = L.clip("lose2_loop", 1.6, s, loop=True)
    c.key(0, "snow", y=0).key(1.6, "snow", y=-2.0)
    m.bob(c, "wind", 0, 1.6, amount=1.2, period=0.8, comp="x")
    m.blink(c, b, 0.5, "wide")
    m.blink(c, g, 1.1, "wide")

    # Night falls; they say good night to the snowman, who waves back.
    won2 = L.clips["win2"].end_state(rig)
    won2[("snow", "y")] = 0
    c = L.clip("outro", 4.4, won2)
    c.colour(0, "sky", DUSK).colour(3.0, "sky", NIGHT)
    c.attach(1.5, "stars", "stars")
    c.colour(1.5, "stars", "#ffffff00").colour(3.0, "stars", "#ffffffff")
    c.attach(0.5, "hearts", None)
    c.key(0, "snow", y=0).key(4.4, "snow", y=-2.0)
    m.walk(c, b, 0.3, 1.1, -0.4, stride=0.35)
    m.wave(c, b, 1.2, 4.0, "L")
    m.wave(c, g, 1.4, 4.2, "R")
    c.move(1.5, 1.9, "snowArmR", "inout", rot=45)
    for t in (2.3, 3.1):
        c.key(t, "snowArmR", "inout", rot=20).key(t + 0.4, "snowArmR", "inout", rot=45)
    m.face(c, b, 1.2, eyes="happy", mouth="grin")
    return L


def poly_pine(x):
    return poly([(x - 1.3, 0.6), (x + 1.3, 0.6), (x + 0.5, 2.2), (x + 0.9, 2.2), (x, 4.2), (x - 0.9, 2.2), (x - 0.5, 2.2)],
                "#3f8a5a")
