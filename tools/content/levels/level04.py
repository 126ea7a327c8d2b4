"""Level 4, "Flat tyre": the girl's bike gets a flat on the way to the ice-cream stand.

One situation: the flat (Pump right, Tape wrong). The park path is around x 0 and the
ice-cream stand at x 10, where the outro rides to with the camera.
"""

from storykit import motions as m
from storykit import props, scenes
from storykit.cast import Character
from storykit.clip import State
from storykit.draw import Drawing, circle, inked, poly, rect
from storykit.level import Level

CAM_Y = 3.2
FINISH = 10.0
SCENE = "Sprites/Scenery/Level4/"


def stand():
    shapes = inked([rect(-1.3, 0, 2.6, 1.6, "#ffffff"), rect(-1.4, 1.5, 2.8, 0.2, "#ff8fb0"),
                    rect(-1.2, 1.7, 0.12, 1.6, "#c8955a"), rect(1.08, 1.7, 0.12, 1.6, "#c8955a")], 0.04)
    shapes += [poly([(-1.6, 3.2), (1.6, 3.2), (1.3, 3.9), (-1.3, 3.9)], "#ff8fb0")]
    shapes += [rect(-1.6 + 0.64 * i, 3.2, 0.32, 0.7, "#ffffff") for i in range(5)]
    shapes += inked([poly([(-0.2, 0.9), (0.2, 0.9), (0, 0.3)], "#e0a060"), circle(0, 1.05, 0.22, "#ffb0d0")], 0.03)
    return Drawing(SCENE + "IceCreamStand", shapes)


def build():
    L = Level(4, "Female", 1, "Flat tyre")
    rig = L.rig
    scenes.sky(L)
    scenes.hills(L, "Level4", [(-4, 6, 2.6), (7, 7, 3.0), (17, 6, 2.4)])
    scenes.clouds(L, "Level4", [(-2, 0.3), (5, 0.8), (13, 0.1)])
    scenes.ground(L, -30, 40, top="#8fd46a")
    L.piece("path", rect(-30, -0.45, 70, 0.3, "#e0c89a"), bone=False, parent="root")
    for i, x in enumerate((-3.4, 5.5, 14.5)):
        L.piece("tree%d" % i, props.tree(), x, 0)
    for i, x in enumerate((3.6, 7.4, 12.6)):
        L.piece("bush%d" % i, props.bush(), x, 0)
    L.piece("stand", stand(), FINISH + 1.6, 0)
    L.piece("bike", props.bike_frame(), 0, 0)
    L.piece("wheelB", {"wheel": props.wheel()}, -1.15, 0.75, parent="bike")
    rig.bone("hubF", "bike", 1.15, 0.75)
    L.piece("wheelF", {"wheel": props.wheel()}, 0, 0, parent="hubF")
    L.piece("tapeband", {"tape": props.tape_band()}, 0, 0, parent="hubF", bone=False, shown=False)
    L.piece("pump", {"pump": props.pump()}, 3.6, 0, shown=False)
    girl = Character(rig, "girl", "girl", "g")
    g = girl
    L.characters.append(girl)
    g.add(g.itemR, "tape", props.tape())
    g.add(g.itemR, "icecream", props.ice_cream())
    g.add(g.fx, "soot", props.soot())
    g.add(g.fx, "sweat", props.sweat())
    L.piece("hiss", {"hiss": props.hiss()}, 1.6, 0.3, parent="bike", shown=False)
    L.piece("bang", {"bang": props.burst()}, 1.15, 0.75, parent="bike", shown=False)
    L.piece("smoke", {"smoke": props.smoke()}, 0, 0, shown=False)
    L.piece("sparkles", {"sparkles": props.sparkles()}, 0, 0, parent=g.root, shown=False)
    L.piece("hearts", {"hearts": props.hearts()}, 0.3, 4.4, parent=g.root, shown=False)
    # What each situation is about, kept in view and clear of the controls while the player chooses.
    L.focus(1, "bike", "wheelB", "wheelF")  # the bike with the flat tyre
    rig.bone("camera", "root")
    rig.bone("ket", g.torso, 0, 0.7)

    L.item("Pump", 1, True, props.pump().shapes)
    L.item("Tape", 1, False, props.tape().shapes)
    L.set_camera(offSetX=0, offSetY=0, sizeCamera=7.5, movePos1=0, timeDelayCameraMove1=0, speedSituation1=0.5,
                 movePos2=0, movePos3=0, movePosFinish=FINISH, timeDelayCameraMoveFinish=0.2, speedOutroFinish=2.5)

    def seated(clip, t, bike_x, ease="inout"):
        clip.key(t, g.root, ease, x=bike_x - 0.45, y=0.95, rot=0)
        clip.key(t, g.body, ease, rot=-8)
        m.pose(clip, g, t, ease, armL=52, armR=46, legL=35, legR=15)

    def standing(clip, t, x, ease="inout"):
        clip.key(t, g.root, ease, x=x, y=0, rot=0)
        clip.key(t, g.body, ease, rot=0)
        m.pose(clip, g, t, ease, armL=0, armR=0, legL=0, legR=0)

    def ride(clip, t0, t1, x1):
        """Pedalling from where the bike is to x1; she rides along."""
        clip.hold(t0, "bike", "x")
        clip.key(t1, "bike", "linear", x=x1)
        clip.hold(t0, g.root, "x")
        clip.key(t1, g.root, "linear", x=x1 - 0.45)
        turns = (x1 - clip.get("bike", "x", t0)) / 4.7
        m.spin_prop(clip, "wheelB", t0, t1, -turns)
        m.spin_prop(clip, "wheelF", t0, t1, -turns)
        t, s = t0, 1
        while t + 0.25 <= t1:
            t += 0.25
            clip.key(t, g.legL, "inout", rot=35 + 15 * s)
            clip.key(t, g.legR, "inout", rot=15 - 15 * s)
            s = -s

    start = State({(g.root, "x"): -1.9, ("bike", "x"): 0.6, ("camera", "x"): 0.0, ("camera", "y"): CAM_Y})

    # Pre-play: ready for a ride in the park.
    c = L.clip("intro", 3.0, start, loop=True)
    m.face(c, g, 0, eyes="happy", mouth="grin")
    m.wave(c, g, 0.3, 2.6, "L")
    m.breathe(c, g, 0, 3.0, 1.5)
    c = L.clip("idle", 2.0, start, loop=True)
    m.breathe(c, g, 0, 2.0, 2.0)
    m.blink(c, g, 1.3)

    # The ride starts, and the front tyre goes flat.
    c = L.clip("intro1", 3.8, start)
    seated(c, 0.6, 0.6)
    ride(c, 0.7, 2.0, 1.6)
    c.attach(2.0, "hiss", "hiss")
    m.bob(c, "hiss", 2.0, 3.8, amount=0.2, period=0.3)
    c.move(2.0, 2.5, "hubF", "out", sy=0.72, y=-0.2)
    c.move(2.0, 2.5, "bike", "out", rot=-5)
    c.move(2.0, 2.5, g.root, "out", rot=-5, y=0.85)
    m.face(c, g, 2.1, eyes="wide", mouth="o")
    standing(c, 3.0, -0.6)
    c.key(3.3, g.head, "inout", rot=-12)
    m.face(c, g, 3.3, eyes="sad", mouth="frown")
    c.attach(3.3, g.fx, "sweat")
    s1 = c.end_state(rig)

    c = L.clip("idle1", 2.0, s1, loop=True)
    m.tap_foot(c, g, 0, 2.0, 0.5)
    m.pose(c, g, 0.5, armL=-25, armR=25)
    m.pose(c, g, 1.6, armL=0, armR=0)
    m.bob(c, "hiss", 0, 2.0, amount=0.2, period=0.5)
    m.blink(c, g, 1.0, "sad")

    # Right: pump the tyre up and off we go.
    c = L.clip("win1", 5.0, s1)
    c.attach(0, g.fx, None)
    c.attach(0, "pump", "pump")
    m.pop(c, "pump", 0, 1.0, 0.3)
    m.face(c, g, 0.2, eyes="open", mouth="smile")
    c.key(0.2, g.head, rot=0)
    m.walk(c, g, 0.3, 0.9, 2.7, stride=0.3)
    for i in range(5):
        t = 1.0 + 0.35 * i
        c.key(t, g.body, "inout", y=0)
        c.key(t + 0.17, g.body, "inout", y=-0.25)
        m.pose(c, g, t, armL=-20, armR=20)
        m.pose(c, g, t + 0.17, armL=-35, armR=35)
    c.key(2.9, g.body, "inout", y=0)
    c.move(1.0, 2.8, "hubF", "inout", sy=1.0, y=0)
    c.move(1.0, 2.8, "bike", "inout", rot=0)
    c.attach(1.0, "hiss", None)
    m.face(c, g, 2.9, eyes="happy", mouth="grin")
    c.attach(2.9, "sparkles", "sparkles")
    m.pop(c, "sparkles", 2.9)
    c.attach(3.6, "sparkles", None)
    m.hop(c, g, 3.0, 0.6, 0.45)
    seated(c, 3.9, 1.6)
    m.wave(c, g, 4.0, 5.0, "L")

    # Wrong: tape. The taped tyre swells like a balloon and bursts.
    c = L.clip("lose1", 4.6, s1)
    c.attach(0, g.fx, None)
    c.attach(0, g.itemR, "tape")
    m.face(c, g, 0.2, eyes="open", mouth="smile")
    c.key(0.2, g.head, rot=0)
    m.walk(c, g, 0.2, 0.8, 2.6, stride=0.3)
    m.pose(c, g, 1.0, armR=60)
    m.pose(c, g, 1.3, armR=20)
    m.pose(c, g, 1.6, armR=60)
    c.attach(1.2, "tapeband", "tape")
    c.attach(1.7, g.itemR, None)
    c.attach(1.7, "hiss", None)
    seated(c, 2.2, 1.6)
    c.move(2.3, 3.0, "hubF", "in", sx=1.5, sy=1.5, y=0.35)
    c.move(2.3, 3.0, "bike", "in", rot=-4)
    m.face(c, g, 2.6, eyes="wide", mouth="o")
    c.attach(3.0, "bang", "bang")
    m.pop(c, "bang", 3.0, 1.4, 0.15)
    m.vanish(c, "bang", 3.3, 0.2)
    c.attach(3.0, "wheelF", None)
    c.attach(3.0, "tapeband", None)
    c.move(3.0, 3.2, "bike", "out", rot=-14, y=-0.2)
    c.key(3.0, g.root, rot=0)
    m.arc(c, g.root, 3.0, 3.6, 2.4, 0.0, 1.2)
    standing(c, 3.6, 2.4)
    c.attach(3.05, g.fx, "soot")
    m.face(c, g, 3.1, eyes="dizzy", mouth="wavy")
    c.attach(3.3, "smoke", "smoke")
    c.cut(3.3, "smoke", x=2.7, y=1.0)
    m.float_up(c, "smoke", 3.3, 4.6, rise=1.0)
    m.shake_head(c, g, 3.7, 4.6, angle=8, rate=0.22)

    s = c.end_state(rig)
    s[("smoke", "y")] = 1.0
    c = L.clip("lose1_loop", 1.6, s, loop=True)
    c.key(0, "smoke", y=1.0).key(1.6, "smoke", "out", y=2.0)
    c.colour(0, "smoke", "#ffffff00").colour(0.3, "smoke", "#ffffffff").colour(1.6, "smoke", "#ffffff00")
    m.blink(c, g, 1.0, "dizzy")

    # Off to the ice-cream stand.
    won = L.clips["win1"].end_state(rig)
    c = L.clip("outro", 4.4, won)
    c.move(0, 0.2, "camera", x=0).key(2.7, "camera", x=FINISH)
    ride(c, 0.2, 2.9, FINISH - 0.2)
    c.key(3.0, g.body, rot=-8)
    c.attach(3.2, g.itemR, "icecream")
    m.pop(c, g.handR, 3.2, 1.0, 0.25)
    m.pose(c, g, 3.3, armR=150)
    m.face(c, g, 3.3, eyes="happy", mouth="grin")
    c.attach(3.5, "hearts", "hearts")
    m.pop(c, "hearts", 3.5)
    return L
