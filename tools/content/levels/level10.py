"""Level 10, "Treasure hunt", the last: the boy and the girl follow a map over the hills and a
river to a treasure chest, and fly home in what they find in it.

Situations: 1 the long way (Tandem right, Pogo wrong), 2 the river (Boat right, RubberDuck
wrong), 3 the locked chest (Key right, Hammer wrong). Home is around x 0, the river around
x 35, the chest around x 47 and the party at home-coming around x 70.

The game's level-10 camera: 3 s into win1 it slides to x 35 over 3.5 s (the tandem races
along with it); 8 s into the last win it slides to x 70 over 3.5 s (the balloon flies along).
A continue reloads offset x 0.85 in situation 2 and 2.11 in situation 3, so idle2 and idle3
hold the bone that far left of the camera.
"""

from storykit import motions as m
from storykit import props, scenes
from storykit.cast import Character
from storykit.clip import State
from storykit.draw import Drawing, band, moved
from storykit.level import Level

CAM_Y = 3.2
STAGE = {1: 0.0, 2: 35.0, 3: 47.0, 4: 70.0}
RIVER = (35.9, 41.8)
CHEST_X = 48.2
# Where they stand: at the river's edge, and before the chest.
BANK = {"boy": STAGE[2] - 2.3, "girl": RIVER[0] - 0.9}
CHEST_STAND = {"boy": CHEST_X - 4.2, "girl": CHEST_X - 1.9}


def build():
    L = Level(10, "Both", 3, "Treasure hunt")
    rig = L.rig
    scenes.sky(L, "#a8dcf7", -20, 100)
    scenes.hills(L, "Level10", [(-4, 6, 2.6), (8, 7, 3.4), (20, 7, 2.8), (31, 6, 3.2), (46, 7, 2.6), (58, 7, 3.4),
                                (70, 7, 2.8)])
    scenes.clouds(L, "Level10", [(-2, 0.3), (10, 0.7), (22, 0.1), (34, 0.5), (47, 0.2), (58, 0.8), (69, 0.3)])
    scenes.ground(L, -20, 100, gaps=[RIVER])
    L.piece("home", props.house(), STAGE[1] - 3.2, 0)
    L.piece("home2", props.house("#c8e0f4", "#3a6fd8"), STAGE[4] - 3.0, 0)
    L.piece("bunting", props.bunting(7.0), STAGE[4] - 1.5, 5.4)
    for i, x in enumerate((6.0, 14.0, 22.0, 29.0, 55.0, 62.0)):
        L.piece("tree%d" % i, props.tree(), x, 0)
    L.piece("palm", props.palm(), CHEST_X + 1.4, 0)
    L.piece("tandem", props.tandem(), STAGE[1] + 1.6, 0, shown=False)
    L.piece("wheelB", props.wheel(), -1.7, 0.75, parent="tandem")
    L.piece("wheelF", props.wheel(), 1.7, 0.75, parent="tandem")
    L.piece("balloon", {"basket": props.basket(False)}, CHEST_X, 0, shown=False)
    L.piece("envelope", {"envelope": props.balloon_envelope()}, 0, 2.5, parent="balloon", shown=False)
    L.piece("chest", props.chest_base(), CHEST_X, 0)
    L.piece("gold", {"gold": props.gold()}, 0, 1.0, parent="chest", shown=False)
    L.piece("lid", props.chest_lid(), -0.9, 0.9, parent="chest")
    L.piece("boat", {"boat": props.rowboat()}, RIVER[0] + 1.2, 0.05, shown=False)
    L.piece("duck", {"duck": props.rubber_duck()}, RIVER[0] + 1.4, 0.1, shown=False)
    boy = Character(rig, "boy", "boy", "b")
    girl = Character(rig, "girl", "girl", "g")
    b, g = boy, girl
    L.characters += [boy, girl]
    scenes.water(L, "river", "Level10/River", RIVER[0], RIVER[1], bottom=-2.0, surface=0.4)
    # The river's current by the near bank: what they see of the water in their way (the
    # water itself reaches down under the ground line and across the whole view).
    L.piece("ripples", Drawing("Sprites/Scenery/Level10/Ripples",
                               [band([(x + dx, y), (x + dx + 0.35, y + 0.07), (x + dx + 0.7, y)], 0.05, "#d8f0ff")
                                for x in (RIVER[0] + 0.4, RIVER[0] + 1.5) for dx, y in ((0, 0.22), (0.5, 0.05))]),
            0, 0)
    L.piece("basketFront", {"basket": props.basket()}, 0, 0, parent="balloon", bone=False, shown=False)
    g.add(g.itemR, "map", props.treasure_map(), rotation=-60)
    g.add(g.itemR, "key", props.key(), rotation=-80)
    b.add(b.itemR, "hammer", props.hammer(), rotation=-150)
    b.add(b.itemR, "oar", props.oar(), rotation=-20)
    g.add(g.itemL, "oar", props.oar(), rotation=20)
    b.add(b.itemR, "gold", props.gold(), rotation=-150)
    b.add(b.fx, "bump", props.bump())
    g.add(g.fx, "sweat", props.sweat())
    L.piece("pogoB", {"pogo": props.pogo()}, 0, 0, parent=b.handR, shown=False, rotation=-150)
    L.piece("pogoG", {"pogo": props.pogo()}, 0, 0, parent=g.handL, shown=False, rotation=150)
    L.piece("stars", {"stars": props.dizzy_stars()}, 0, 0, shown=False)
    L.piece("bang", {"bang": props.burst()}, 0, 0, shown=False)
    L.piece("drips", {"drips": props.drips()}, 0, 0, parent=b.root, shown=False)
    L.piece("sparkles", {"sparkles": props.sparkles()}, CHEST_X, 0.5, shown=False)
    for i, (colour, x, y) in enumerate((("#ffd23a", -2.0, 7.2), ("#ff5a7a", 0.6, 8.1), ("#3a8fe0", 2.4, 6.8))):
        L.piece("firework%d" % i, {"fw": props.fireworks(colour, "Firework%d" % i)}, STAGE[4] + x, y, shown=False)
    L.piece("hearts", {"hearts": props.hearts()}, 0, 0, shown=False)
    # What each situation is about, kept in view and clear of the controls while the player chooses.
    L.focus(1, "g_itemR")  # the treasure map
    L.focus(2, "ripples")  # the river in their way
    L.focus(3, "chest", "lid")  # the locked chest
    rig.bone("camera", "root")
    rig.bone("ket", "root", STAGE[4] - 1.9, 2.4)

    L.item("Tandem", 1, True, props.tandem().shapes + [moved(s, dx, 0.75) for dx in (-1.7, 1.7) for s in props.wheel().shapes])
    L.item("Pogo", 1, False, props.pogo().shapes)
    L.item("Boat", 2, True, props.rowboat().shapes)
    L.item("RubberDuck", 2, False, props.rubber_duck().shapes)
    L.item("Key", 3, True, props.key().shapes)
    L.item("Hammer", 3, False, props.hammer().shapes)
    L.set_camera(offSetX=0, offSetY=0, sizeCamera=7.5,
                 movePos1=STAGE[1], timeDelayCameraMove1=0, speedSituation1=0.5,
                 movePos2=STAGE[2], timeDelayCameraMove2=0, speedSituation2=0.5,
                 movePos3=STAGE[3], timeDelayCameraMove3=0, speedSituation3=2.8,
                 movePosFinish=STAGE[4], timeDelayCameraMoveFinish=0, speedOutroFinish=0.5)
    start = State({(b.root, "x"): STAGE[1] - 2.0, (g.root, "x"): STAGE[1] - 0.3, ("slot", g.itemR): "map",
                   ("camera", "x"): STAGE[1], ("camera", "y"): CAM_Y})

    def seated(clip, ch, t, x, y=0.95):
        clip.key(t, ch.root, "inout", x=x, y=y)
        clip.key(t, ch.body, "inout", rot=-8)
        m.pose(clip, ch, t, armL=60, armR=50, legL=35, legR=15)

    def standing(clip, ch, t, x=None):
        if x is not None:
            clip.key(t, ch.root, "inout", x=x)
        clip.key(t, ch.root, "inout", y=0)
        clip.key(t, ch.body, "inout", rot=0)
        m.pose(clip, ch, t, armL=0, armR=0, legL=0, legR=0)

    def pedal(clip, t0, t1):
        t, s = t0, 1
        while t + 0.25 <= t1:
            t += 0.25
            for ch in (b, g):
                clip.key(t, ch.legL, "inout", rot=35 + 15 * s)
                clip.key(t, ch.legR, "inout", rot=15 - 15 * s)
            s = -s

    def carry(clip, bone, times, xs, riders, offsets):
        """Keys a vehicle (at world x) and its riders (dx from it) together at the given times."""
        setup = L.rig.find_bone(bone).x
        for t, x in zip(times, xs):
            clip.key(t, bone, "linear", x=x - setup)
            for ch, dx in zip(riders, offsets):
                clip.key(t, ch.root, "linear", x=x + dx)

    # Pre-play: a treasure map, and the X is a long way off.
    c = L.clip("intro", 3.0, start, loop=True)
    m.face(c, g, 0, eyes="happy", mouth="grin")
    m.face(c, b, 0, eyes="wide", mouth="o")
    m.pose(c, g, 0.4, armR=60)
    m.pose(c, g, 2.6, armR=60)
    m.breathe(c, b, 0, 3.0, 1.5)
    c.close_loop()
    c = L.clip("idle", 2.0, start, loop=True)
    m.breathe(c, b, 0, 2.0, 2.0)
    m.blink(c, g, 1.3, "happy")

    # Situation 1: so far to walk; they are tired before they start.
    c = L.clip("intro1", 3.0, start)
    m.pose(c, g, 0.4, armR=60, armL=0)
    m.pose(c, b, 0.4, armR=-100)
    m.face(c, b, 1.0, eyes="sad", mouth="frown")
    m.face(c, g, 1.2, eyes="sad", mouth="wavy")
    c.attach(1.4, g.fx, "sweat")
    m.pose(c, b, 1.6, armR=0)
    c.move(1.6, 2.2, b.body, "inout", rot=6)
    s1 = c.end_state(rig)

    c = L.clip("idle1", 1.8, s1, loop=True)
    m.tap_foot(c, g, 0, 1.8, 0.45)
    m.breathe(c, b, 0, 1.8, 0.9, 0.04)
    m.blink(c, b, 1.2, "sad")

    # Right: a tandem; off they race over the hills to the river.
    c = L.clip("win1", 6.6, s1)
    c.attach(0, g.fx, None)
    c.attach(0, g.itemR, None)
    c.attach(0, "tandem", "tandem")
    m.pop(c, "tandem", 0, 1.0, 0.3)
    for ch in (b, g):
        m.face(c, ch, 0.3, eyes="happy", mouth="grin")
    c.key(0.3, b.body, rot=0)
    seated(c, b, 1.0, STAGE[1] + 1.6 - 0.9)
    seated(c, g, 1.1, STAGE[1] + 1.6 + 0.4)
    race = [1.3 + 0.1 * i for i in range(int((6.5 - 1.3) / 0.1) + 1)]

    def tandem_x(t):
        if t <= 3.0:
            return STAGE[1] + 1.6 + 0.6 * (t - 1.3) / 1.7
        if t <= 6.5:
            return STAGE[1] + 2.2 + (STAGE[2] - 1.5 - STAGE[1] - 2.2) * (t - 3.0) / 3.5
        return STAGE[2] - 1.5
    carry(c, "tandem", race, [tandem_x(t) for t in race], (b, g), (-0.9, 0.4))
    m.spin_prop(c, "wheelB", 1.3, 6.5, -8)
    m.spin_prop(c, "wheelF", 1.3, 6.5, -8)
    pedal(c, 1.3, 6.5)
    m.pose(c, g, 3.2, armL=-150)
    m.pose(c, g, 5.8, armL=60)
    s2_start = c.end_state(rig)

    # Wrong: pogo sticks; boing, boing, bonk.
    c = L.clip("lose1", 3.6, s1)
    c.attach(0, g.fx, None)
    c.attach(0, g.itemR, None)
    c.attach(0, "pogoB", "pogo").attach(0, "pogoG", "pogo")
    m.pose(c, b, 0.3, armR=150, armL=0)
    m.pose(c, g, 0.3, armL=-150, armR=0)
    c.key(0.3, b.body, rot=0)
    for ch in (b, g):
        m.face(c, ch, 0.3, eyes="happy", mouth="grin")
    for i, t in enumerate((0.4, 0.9, 1.4)):
        for ch, dx in ((b, 0.25), (g, -0.25)):
            c.key(t + 0.25, ch.root, "out", y=1.0 + 0.3 * i, x=clip_x(c, ch, t) + dx)
            c.key(t + 0.5, ch.root, "in", y=0.4)
    c.attach(1.95, "bang", "bang")
    c.cut(1.95, "bang", x=STAGE[1] - 1.15, y=4.4)
    m.vanish(c, "bang", 2.1, 0.2)
    for ch, dx in ((b, -0.6), (g, 0.6)):
        c.key(2.4, ch.root, "in", y=0, x=clip_x(c, ch, 1.9) + dx, rot=-20 * (1 if dx > 0 else -1))
        m.face(c, ch, 2.0, eyes="dizzy", mouth="wavy")
        m.pose(c, ch, 2.4, armL=-60, armR=60)
    c.attach(2.2, "pogoB", None).attach(2.2, "pogoG", None)
    c.attach(2.3, "stars", "stars")
    c.cut(2.3, "stars", x=STAGE[1] - 1.15, y=4.6)

    s = c.end_state(rig)
    c = L.clip("lose1_loop", 1.6, s, loop=True)
    m.spin_prop(c, "stars", 0, 1.6, 1)
    m.blink(c, b, 0.7, "dizzy")
    m.blink(c, g, 1.2, "dizzy")

    # Situation 2: the path ends at a wide river.
    c = L.clip("intro2", 2.2, s2_start)
    standing(c, b, 0.3, STAGE[2] - 2.7)
    standing(c, g, 0.4, STAGE[2] - 1.4)
    m.walk(c, g, 0.5, 1.2, BANK["girl"], stride=0.3)
    m.walk(c, b, 0.5, 1.2, BANK["boy"], stride=0.3)
    c.key(1.8, "camera", x=STAGE[2] - 0.85)
    m.bob(c, "ripples", 0, 2.2, amount=0.2, period=1.1, comp="x")
    for ch in (b, g):
        m.face(c, ch, 1.3, eyes="wide", mouth="o")
    m.pose(c, g, 1.5, armR=80)
    m.face(c, b, 1.9, eyes="sad", mouth="frown")
    s2 = c.end_state(rig)

    c = L.clip("idle2", 1.6, s2, loop=True)
    m.bob(c, "ripples", 0, 1.6, amount=0.2, period=0.8, comp="x")
    m.bob(c, g.armR, 0, 1.6, amount=10, period=0.8, comp="rot")
    m.breathe(c, b, 0, 1.6, 0.8, 0.04)
    m.blink(c, b, 1.0, "sad")

    # Right: a rowing boat; they climb in and push off.
    boat0 = RIVER[0] + 1.2
    c = L.clip("win2", 4.4, s2)
    c.attach(0, "boat", "boat")
    m.pop(c, "boat", 0, 1.0, 0.3)
    for ch in (b, g):
        m.face(c, ch, 0.4, eyes="happy", mouth="grin")
    m.pose(c, g, 0.4, armR=0)
    m.arc(c, g.root, 0.6, 1.1, boat0 + 0.7, 0.6, 1.0)
    m.arc(c, b.root, 0.9, 1.4, boat0 - 0.7, 0.6, 1.0)
    c.attach(1.5, b.itemR, "oar").attach(1.5, g.itemL, "oar")
    m.pose(c, b, 1.6, armR=20)
    m.pose(c, g, 1.6, armL=-20)
    times = [1.8 + 0.4 * i for i in range(7)]
    carry(c, "boat", times, [boat0 + 0.05 * i for i in range(7)], (b, g), (-0.7, 0.7))
    for i, t in enumerate(times):
        m.pose(c, b, t + 0.2, armR=20 if i % 2 else 50)
        m.pose(c, g, t + 0.2, armL=-20 if i % 2 else -50)

    # Wrong: a rubber duck; too small, and down they go; they climb back out, soaked.
    duck0 = RIVER[0] + 1.4
    c = L.clip("lose2", 4.4, s2)
    c.attach(0, "duck", "duck")
    m.pop(c, "duck", 0, 1.0, 0.3)
    m.pose(c, g, 0.4, armR=0)
    for ch in (b, g):
        m.face(c, ch, 0.4, eyes="happy", mouth="smile")
    m.arc(c, g.root, 0.6, 1.1, duck0 + 0.3, 1.0, 1.0)
    m.arc(c, b.root, 0.9, 1.4, duck0 - 0.4, 1.2, 1.0)
    m.wobble(c, "duck", 1.4, 2.0, angle=15, period=0.2)
    for ch in (b, g):
        c.move(1.8, 2.3, ch.root, "in", y=-1.1)
        m.face(c, ch, 2.1, eyes="wide", mouth="o")
        m.pose(c, ch, 2.2, armL=-150, armR=150)
    c.move(1.9, 2.3, "duck", "in", y=-0.7).key(2.9, "duck", "out", y=0.0)
    m.arc(c, g.root, 2.6, 3.2, BANK["girl"], 0.0, 1.2)
    m.arc(c, b.root, 2.8, 3.4, BANK["boy"], 0.0, 1.4)
    c.attach(3.3, "drips", "drips")
    for ch in (b, g):
        m.face(c, ch, 3.4, eyes="sad", mouth="frown")
        m.pose(c, ch, 3.6, armL=-40, armR=40)
    L.offscreen_ok += [("lose2", 1.9, 3.3)]

    s = c.end_state(rig)
    c = L.clip("lose2_loop", 1.6, s, loop=True)
    m.bob(c, "duck", 0, 1.6, amount=0.1, period=0.8)
    m.shiver(c, b, 0, 1.6, 0.04)
    m.shiver(c, g, 0, 1.6, 0.04)
    c.key(0, "drips", y=0).key(1.6, "drips", "in", y=-0.4)

    # Situation 3: across the river, under the palm: the chest, locked.
    won2 = L.clips["win2"].end_state(rig)
    c = L.clip("intro3", 3.6, won2)
    c.move(0, 0.1, "camera", x=STAGE[2] - 0.85).key(2.9, "camera", x=STAGE[3] - 2.11)
    boat1 = won2[("boat", "x")] + rig.find_bone("boat").x
    times = [0.0 + 0.3 * i for i in range(6)]
    carry(c, "boat", times, [boat1 + (RIVER[1] - 1.6 - boat1) * i / 5 for i in range(6)], (b, g), (-0.7, 0.7))
    c.attach(1.6, b.itemR, None).attach(1.6, g.itemL, None)
    m.arc(c, g.root, 1.6, 2.0, RIVER[1] + 0.6, 0.0, 0.8)
    m.arc(c, b.root, 1.8, 2.2, RIVER[1] + 0.2, 0.0, 0.8)
    m.walk(c, g, 2.0, 2.8, CHEST_STAND["girl"], stride=0.3)
    m.walk(c, b, 2.2, 2.9, CHEST_STAND["boy"], stride=0.3)
    for ch in (b, g):
        m.face(c, ch, 2.9, eyes="wide", mouth="o")
    m.pose(c, g, 3.0, armR=70)
    c.key(3.1, "lid", rot=4).key(3.3, "lid", rot=0)
    m.face(c, g, 3.4, eyes="sad", mouth="frown")
    s3 = c.end_state(rig)

    c = L.clip("idle3", 1.6, s3, loop=True)
    c.key(0.3, "lid", "inout", rot=3).key(0.5, "lid", "inout", rot=0).key(1.1, "lid", "inout", rot=3).key(1.3, "lid", "inout", rot=0)
    m.bob(c, g.body, 0, 1.6, amount=-0.08, period=0.8, comp="x")
    m.blink(c, b, 1.0, "wide")

    # Right: the key; gold, and a hot-air balloon that takes them home.
    c = L.clip("win3", 12.4, s3)
    c.attach(0, g.itemR, "key")
    m.pose(c, g, 0.3, armR=75)
    c.attach(1.0, g.itemR, None)
    c.key(1.2, "lid", rot=0).key(1.7, "lid", "back", rot=115)
    c.attach(1.7, "gold", "gold")
    m.pop(c, "gold", 1.7)
    c.attach(1.8, "sparkles", "sparkles")
    m.pop(c, "sparkles", 1.8)
    for ch, t in ((g, 2.0), (b, 2.3)):
        m.face(c, ch, t, eyes="happy", mouth="grin")
        m.hop(c, ch, t, 0.7, 0.5)
        m.pose(c, ch, t + 0.1, armL=-150, armR=150)
        m.pose(c, ch, t + 1.4, armL=0, armR=0)
    c.attach(3.6, "sparkles", None)
    c.attach(4.2, "balloon", "basket").attach(4.2, "envelope", "envelope").attach(4.2, "basketFront", "basket")
    c.cut(4.2, "balloon", x=0.6)
    m.pop(c, "balloon", 4.2, 1.0, 0.4)
    c.cut(4.2, "envelope", sx=0.1, sy=0.1)
    c.key(6.0, "envelope", "back", sx=1.0, sy=1.0)
    m.face(c, b, 4.6, eyes="wide", mouth="o")
    m.arc(c, g.root, 6.2, 6.8, CHEST_X + 0.6 + 0.6, 0.3, 1.6)
    m.arc(c, b.root, 6.6, 7.2, CHEST_X + 0.6 - 0.6, 0.3, 1.6)
    # The camera slides to x 70 from 8 s to 11.5 s; after a continue it follows this bone instead.
    c.move(8.0, 11.5, "camera", "linear", x=STAGE[4] - 2.11)
    for ch in (b, g):
        m.face(c, ch, 7.3, eyes="happy", mouth="grin")
    times = [8.0 + 0.25 * i for i in range(15)] + [12.0]

    def balloon_x(t):
        return CHEST_X + 0.6 + (STAGE[4] - CHEST_X + 1.4) * min(1.0, max(0.0, (t - 8.0) / 3.5))

    def balloon_y(t):
        return 1.2 * min(1.0, max(0.0, (t - 8.0) / 1.5)) * (1.0 if t < 10.5 else max(0.0, (11.8 - t) / 1.3))
    for t in times:
        c.key(t, "balloon", "linear", x=balloon_x(t) - CHEST_X, y=balloon_y(t))
        c.key(t, g.root, "linear", x=balloon_x(t) + 0.6, y=balloon_y(t) + 0.3)
        c.key(t, b.root, "linear", x=balloon_x(t) - 0.6, y=balloon_y(t) + 0.3)
    m.wave(c, g, 8.4, 11.0, "R")
    m.wave(c, b, 8.8, 11.4, "L")

    # Wrong: the hammer bounces off the chest and onto the boy's head; she steps back to
    # let him at it, and laughs.
    c = L.clip("lose3", 4.0, s3)
    c.attach(0, b.itemR, "hammer")
    m.walk(c, g, 0.1, 0.6, CHEST_STAND["boy"] + 0.3, stride=0.3)
    m.walk(c, b, 0.2, 1.0, CHEST_X - 1.4, stride=0.3)
    m.pose(c, b, 1.2, armR=160)
    m.pose(c, b, 1.5, armR=70, ease="in")
    c.attach(1.5, "bang", "bang")
    c.cut(1.5, "bang", x=CHEST_X - 0.3, y=1.2)
    m.vanish(c, "bang", 1.7, 0.2)
    m.pose(c, b, 1.8, armR=175, ease="out")
    c.attach(1.9, b.fx, "bump")
    c.attach(1.9, "stars", "stars")
    c.cut(1.9, "stars", x=CHEST_X - 1.4, y=4.5)
    m.face(c, b, 1.9, eyes="dizzy", mouth="wavy")
    c.attach(2.2, b.itemR, None)
    m.pose(c, b, 2.3, armR=0)
    m.face(c, g, 2.2, eyes="happy", mouth="grin")
    m.pose(c, g, 2.4, armR=140)

    s = c.end_state(rig)
    c = L.clip("lose3_loop", 1.6, s, loop=True)
    m.spin_prop(c, "stars", 0, 1.6, 1)
    m.sway(c, b, 0, 1.6, angle=5, period=1.6)

    # Home again, with treasure and fireworks.
    won3 = L.clips["win3"].end_state(rig)
    c = L.clip("outro", 4.6, won3)
    m.arc(c, g.root, 0.3, 0.8, STAGE[4] - 1.2, 0.0, 1.2)
    m.arc(c, b.root, 0.5, 1.0, STAGE[4] - 2.7, 0.0, 1.2)
    c.attach(1.2, b.itemR, "gold")
    m.pose(c, b, 1.3, armR=150)
    for i in range(3):
        c.attach(1.0 + 0.8 * i, "firework%d" % i, "fw")
        m.pop(c, "firework%d" % i, 1.0 + 0.8 * i, 1.0, 0.4)
    m.hop(c, g, 1.6, 0.7, 0.5)
    m.hop(c, b, 2.0, 0.7, 0.5)
    c.attach(2.6, "hearts", "hearts")
    c.cut(2.6, "hearts", x=STAGE[4] - 1.9, y=4.8)
    m.pop(c, "hearts", 2.6)
    return L


def clip_x(clip, ch, t):
    return clip.get(ch.root, "x", t)
