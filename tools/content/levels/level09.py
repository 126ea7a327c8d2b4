"""Level 9, "Beach day": the boy and the girl beat the heat, fetch their ball from the sea and
deal with a crab, then watch the sun go down.

Situations: 1 the heat (Parasol right, Scarf wrong), 2 the ball on the sea (Net right, Straw
wrong), 3 the crab (Bucket right, Bell wrong). The towels are around x 0, the water's edge
around x 10 and the rocks around x 20. The game ends this level under the situation fade, so
the outro ends on the sunset. A continue in situation 2 reloads offset y -0.75, so idle2 holds
the bone 0.75 above the camera.
"""

from storykit import motions as m
from storykit import props, scenes
from storykit.cast import Character
from storykit.clip import State
from storykit.draw import Drawing, ellipse, moved, rect
from storykit.level import Level

CAM_Y = 3.2
STAGE = {1: 0.0, 2: 10.0, 3: 20.0}
DAY, SUNSET = "#9ad8f8ff", "#ffb070ff"
# The sun stands between the two of them, low enough that, swollen with the heat, it stays
# clear of the progress bar and the settings button.
SUN = (STAGE[1] - 0.3, 6.2)


def build():
    L = Level(9, "Both", 3, "Beach day")
    rig = L.rig
    L.piece("sky", rect(-30, -10, 90, 45, "#ffffff"), bone=False, parent="root")
    rig.slot_entry("sky")["color"] = DAY
    L.piece("sun", props.sun(), SUN[0], SUN[1])
    L.piece("sea", props.sea(-10, 40, "SeaLevel9"), 0, 0)
    scenes.ground(L, -30, 50, top="#f4dca0", soil="#ecd090")
    L.piece("rocks", Drawing("Sprites/Scenery/Level9/Rocks", [ellipse(x, 0.2, r, r * 0.6, c) for x, r, c in
                                                              ((-0.8, 0.7, "#9aa0aa"), (0.3, 0.9, "#8a909a"), (1.2, 0.5, "#aab0ba"))]),
            STAGE[3] + 2.0, 0)
    L.piece("castle", props.sandcastle(), STAGE[1] - 3.0, 0)
    L.piece("parasol", {"parasol": props.parasol()}, STAGE[1] + 0.2, 0, shown=False)
    L.piece("towelB", props.towel(), STAGE[1] - 1.3, 0.05)
    L.piece("towelG", props.towel("#ff8fb0", "TowelPink"), STAGE[1] + 1.3, 0.05)
    L.piece("ball", {"ball": props.beach_ball()}, STAGE[2] + 1.7, 1.0, shown=False)
    L.piece("crab", {"crab": props.crab()}, STAGE[3] + 0.7, 0, shown=False)
    L.piece("crabs", {"crabs": Drawing("Sprites/Props/Crabs", [moved(s, dx, 0) for dx in (-1.2, 0.0, 1.3)
                                                             for s in props.crab().shapes])}, STAGE[3], 0, shown=False)
    boy = Character(rig, "boy", "boy", "b")
    girl = Character(rig, "girl", "girl", "g")
    b, g = boy, girl
    L.characters += [boy, girl]
    L.piece("scarfB", {"scarf": props.scarf("#e84a4a")}, 0, 0, parent=b.torso, bone=False, shown=False)
    L.piece("scarfG", {"scarf": props.scarf("#b36ae0", "ScarfPurple")}, 0, 0, parent=g.torso, bone=False, shown=False)
    b.add(b.itemR, "net", props.net(), rotation=-110)
    b.add(b.itemR, "straw", props.straw(), rotation=-150)
    g.add(g.itemL, "straw", props.straw(), rotation=150)
    g.add(g.itemR, "bucket", props.bucket_beach(), rotation=-40)
    g.add(g.itemR, "bell", props.bell(), rotation=-150)
    b.add(b.fx, "sweat", props.sweat())
    g.add(g.fx, "sweat", props.sweat())
    b.add(b.fx, "tears", props.tears())
    L.piece("steam", {"steam": props.steam()}, 0, 0, shown=False)
    L.piece("fountain", {"splash": props.splash("#7cc4ee")}, 0, 0, shown=False)
    L.piece("pinch", {"bang": props.burst("#ff8a8a", "BurstRed")}, 0, 0, shown=False)
    L.piece("sparkles", {"sparkles": props.sparkles()}, 0, 0, shown=False)
    L.piece("hearts", {"hearts": props.hearts()}, 0, 0, shown=False)
    L.piece("notes", {"notes": props.notes()}, 0, 0, shown=False)
    # What each situation is about, kept in view and clear of the controls while the player chooses.
    L.focus(1, "sun")  # the burning sun
    L.focus(2, "ball")  # the ball on the sea
    L.focus(3, "crab")  # the crab
    rig.bone("camera", "root")
    rig.bone("ket", "root", STAGE[3] - 0.6, 2.4)

    L.item("Parasol", 1, True, props.parasol().shapes)
    L.item("Scarf", 1, False, props.scarf().shapes)
    L.item("Net", 2, True, props.net().shapes)
    L.item("Straw", 2, False, props.straw().shapes)
    L.item("Bucket", 3, True, props.bucket_beach().shapes)
    L.item("Bell", 3, False, props.bell().shapes)
    L.set_camera(offSetX=0, offSetY=0, sizeCamera=7.5,
                 movePos1=STAGE[1], timeDelayCameraMove1=0, speedSituation1=0.5,
                 movePos2=STAGE[2], timeDelayCameraMove2=0.1, speedSituation2=2.4,
                 movePos3=STAGE[3], timeDelayCameraMove3=0.1, speedSituation3=2.4,
                 movePosFinish=STAGE[3], timeDelayCameraMoveFinish=0, speedOutroFinish=0.5)
    start = State({(b.root, "x"): STAGE[1] - 1.6, (g.root, "x"): STAGE[1] + 1.5,
                   ("camera", "x"): STAGE[1], ("camera", "y"): CAM_Y})

    def both(fn, *args, **kwargs):
        for ch in (b, g):
            fn(c, ch, *args, **kwargs)

    # Pre-play: on the beach, towels out.
    c = L.clip("intro", 3.0, start, loop=True)
    both(m.face, 0, eyes="happy", mouth="grin")
    m.wave(c, g, 0.3, 2.6, "R")
    m.breathe(c, b, 0, 3.0, 1.5)
    m.bob(c, "sun", 0, 3.0, amount=0.1, period=1.5)
    c = L.clip("idle", 2.0, start, loop=True)
    m.breathe(c, b, 0, 2.0, 2.0)
    m.breathe(c, g, 0, 2.0, 1.0)
    m.blink(c, g, 1.2)

    # Situation 1: the sun beats down; they are baking.
    c = L.clip("intro1", 3.0, start)
    c.key(0.2, "sun", "out", sx=1.3, sy=1.3)
    for ch in (b, g):
        c.colour(0.4, ch.face, "#ffffffff").colour(1.6, ch.face, "#ffc8b8ff")
        m.face(c, ch, 1.0, eyes="closed", mouth="wavy")
        c.attach(1.2, ch.fx, "sweat")
        m.pose(c, ch, 1.6, armL=-40, armR=40)
    m.shiver(c, b, 1.8, 3.0, 0.03)
    s1 = c.end_state(rig)

    c = L.clip("idle1", 1.8, s1, loop=True)
    m.bob(c, "sun", 0, 1.8, amount=0.1, period=0.9)
    m.breathe(c, b, 0, 1.8, 0.9, 0.05)
    m.breathe(c, g, 0, 1.8, 0.9, 0.05)

    # Right: the parasol; shade and a rest on the towels.
    c = L.clip("win1", 3.6, s1)
    c.attach(0, "parasol", "parasol")
    m.pop(c, "parasol", 0, 1.0, 0.35)
    for ch in (b, g):
        c.attach(0.4, ch.fx, None)
        c.colour(0.4, ch.face, "#ffc8b8ff").colour(1.2, ch.face, "#ffffffff")
        m.face(c, ch, 0.6, eyes="happy", mouth="smile")
        m.pose(c, ch, 0.6, armL=0, armR=0)
    c.key(0.4, "sun", "inout", sx=1.0, sy=1.0)
    m.walk(c, b, 0.8, 1.4, STAGE[1] - 1.0, stride=0.3)
    m.walk(c, g, 0.8, 1.4, STAGE[1] + 1.2, stride=0.3)
    m.hop(c, b, 1.8, 0.5, 0.45)
    m.hop(c, g, 2.0, 0.5, 0.45)
    c.attach(2.2, "hearts", "hearts")
    c.cut(2.2, "hearts", x=STAGE[1], y=5.0)
    m.pop(c, "hearts", 2.2)

    # Wrong: scarves in the heat; they melt into puddles.
    c = L.clip("lose1", 3.6, s1)
    c.attach(0.1, "scarfB", "scarf").attach(0.3, "scarfG", "scarf")
    for ch in (b, g):
        m.face(c, ch, 0.6, eyes="happy", mouth="smile")
        c.colour(0.8, ch.face, "#ffc8b8ff").colour(1.6, ch.face, "#ff9a8aff")
        m.face(c, ch, 1.4, eyes="dizzy", mouth="wavy")
        c.move(1.5, 2.5, ch.root, "in", sy=0.55)
        m.pose(c, ch, 2.5, armL=-80, armR=80)
    c.attach(2.2, "steam", "steam")
    c.cut(2.2, "steam", x=STAGE[1], y=3.0)
    m.float_up(c, "steam", 2.2, 3.6, rise=1.0)

    s = c.end_state(rig)
    c = L.clip("lose1_loop", 1.6, s, loop=True)
    c.key(0, "steam", y=s[("steam", "y")]).key(1.6, "steam", "out", y=s[("steam", "y")] + 0.6)
    m.blink(c, b, 0.8, "dizzy")
    m.blink(c, g, 1.2, "dizzy")

    # Situation 2: down by the water; the ball floats away.
    won1 = L.clips["win1"].end_state(rig)
    won1[("slot", "hearts")] = None
    c = L.clip("intro2", 3.2, won1)
    c.move(0, 0.1, "camera", x=STAGE[1]).key(2.5, "camera", x=STAGE[2], y=CAM_Y + 0.75)
    m.walk(c, b, 0.1, 2.4, STAGE[2] + 0.2, stride=0.4)
    m.walk(c, g, 0.1, 2.4, STAGE[2] - 2.3, stride=0.4)
    c.attach(1.6, "ball", "ball")
    c.cut(1.6, "ball", x=-1.5)
    c.key(3.2, "ball", "out", x=0)
    m.bob(c, "ball", 1.6, 3.2, amount=0.1, period=0.8)
    both(m.face, 2.5, eyes="wide", mouth="o")
    m.pose(c, g, 2.6, armR=80)
    s2 = c.end_state(rig)

    c = L.clip("idle2", 1.6, s2, loop=True)
    m.bob(c, "ball", 0, 1.6, amount=0.12, period=0.8)
    m.bob(c, g.armR, 0, 1.6, amount=10, period=0.8, comp="rot")
    m.blink(c, b, 1.1, "wide")

    # Right: the long net scoops the ball back.
    c = L.clip("win2", 3.6, s2)
    c.attach(0, b.itemR, "net")
    m.pose(c, b, 0.3, armR=110)
    m.walk(c, b, 0.3, 0.9, STAGE[2] + 0.5, stride=0.3)
    c.move(0.9, 1.4, b.armR, "inout", rot=80)
    c.move(1.1, 1.9, "ball", "inout", x=-0.8, y=2.4)
    m.pose(c, b, 1.9, armR=150)
    c.attach(2.0, b.itemR, None)
    c.key(2.2, "ball", "in", y=3.4, x=-1.3).key(2.6, "ball", "out", y=2.2)
    both(m.face, 2.0, eyes="happy", mouth="grin")
    m.hop(c, g, 2.4, 0.6, 0.45)
    m.pose(c, g, 2.5, armL=-150, armR=150)

    # Wrong: a straw to drink the sea dry; bellies swell, then a fountain.
    c = L.clip("lose2", 3.8, s2)
    c.attach(0, b.itemR, "straw").attach(0, g.itemL, "straw")
    m.pose(c, b, 0.3, armR=150)
    m.pose(c, g, 0.3, armL=-150, armR=0)
    both(m.face, 0.4, eyes="closed", mouth="o")
    for ch in (b, g):
        c.move(0.6, 2.2, ch.torso, "in", sx=1.5, sy=1.15)
    c.attach(2.4, "fountain", "splash")
    c.cut(2.4, "fountain", x=STAGE[2] - 0.8, y=4.2)
    m.pop(c, "fountain", 2.4, 1.0, 0.2)
    both(m.face, 2.4, eyes="dizzy", mouth="grin")
    for ch in (b, g):
        c.move(2.4, 3.0, ch.torso, "out", sx=1.0, sy=1.0)

    s = c.end_state(rig)
    c = L.clip("lose2_loop", 1.6, s, loop=True)
    m.bob(c, "fountain", 0, 1.6, amount=0.2, period=0.4)
    m.bob(c, "ball", 0, 1.6, amount=0.12, period=0.8)

    # Situation 3: by the rocks a crab pinches the boy's toe.
    won2 = L.clips["win2"].end_state(rig)
    c = L.clip("intro3", 3.2, won2)
    c.move(0, 0.1, "camera", x=STAGE[2], y=CAM_Y + 0.75).key(2.5, "camera", x=STAGE[3], y=CAM_Y)
    c.attach(0.2, "ball", None)
    m.walk(c, b, 0.1, 2.3, STAGE[3] - 0.4, stride=0.4)
    m.walk(c, g, 0.1, 2.3, STAGE[3] - 2.6, stride=0.4)
    c.attach(2.1, "crab", "crab")
    c.cut(2.1, "crab", x=2.0)
    c.key(2.6, "crab", "linear", x=0)
    c.attach(2.6, "pinch", "bang")
    c.cut(2.6, "pinch", x=STAGE[3] + 0.3, y=0.4)
    m.pop(c, "pinch", 2.6, 0.6, 0.15)
    m.vanish(c, "pinch", 2.9, 0.2)
    m.face(c, b, 2.6, eyes="wide", mouth="o")
    c.attach(2.7, b.fx, "tears")
    m.hop(c, b, 2.6, 0.6, 0.4, squash=False)
    c.key(2.8, b.legR, "out", rot=50)
    m.face(c, g, 2.8, eyes="wide", mouth="o")
    s3 = c.end_state(rig)

    c = L.clip("idle3", 1.6, s3, loop=True)
    m.jump_prop(c, b.root, 0.1, 0.3, 0.5)
    m.jump_prop(c, b.root, 0.9, 0.3, 0.5)
    m.wobble(c, "crab", 0, 1.6, angle=10, period=0.4)

    # Right: the bucket catches the crab, and back to the sea it goes.
    c = L.clip("win3", 4.0, s3)
    c.attach(0, g.itemR, "bucket")
    m.pose(c, g, 0.3, armR=40)
    m.walk(c, g, 0.3, 1.1, STAGE[3] + 0.2, stride=0.35)
    c.attach(1.3, "crab", None)
    m.face(c, g, 1.3, eyes="happy", mouth="grin")
    c.key(1.3, b.legR, "inout", rot=0)
    c.attach(1.4, b.fx, None)
    m.face(c, b, 1.5, eyes="happy", mouth="grin")
    m.hop(c, b, 1.8, 0.6, 0.45)
    m.walk(c, g, 2.0, 2.8, STAGE[3] + 1.6, stride=0.35)
    m.pose(c, g, 2.9, armR=120)
    c.attach(3.0, "sparkles", "sparkles")
    c.cut(3.0, "sparkles", x=STAGE[3] + 2.2, y=-1.0)
    m.pop(c, "sparkles", 3.0)

    # Wrong: the bell calls every crab on the beach.
    c = L.clip("lose3", 3.8, s3)
    c.attach(0, g.itemR, "bell")
    m.pose(c, g, 0.3, armR=150)
    c.attach(0.4, "notes", "notes")
    c.cut(0.4, "notes", x=STAGE[3] - 2.0, y=4.6)
    m.wobble(c, g.armR, 0.4, 1.6, angle=15, period=0.2)
    c.attach(1.2, "crabs", "crabs")
    c.cut(1.2, "crabs", x=4.0)
    c.key(2.0, "crabs", "linear", x=-0.8)
    c.attach(1.8, "notes", None)
    both(m.face, 2.0, eyes="wide", mouth="o")
    for ch, t in ((b, 2.1), (g, 2.3)):
        m.hop(c, ch, t, 0.8, 0.45, squash=False)
        m.hop(c, ch, t + 0.6, 0.8, 0.45, squash=False)
        m.pose(c, ch, t, armL=-150, armR=150)

    s = c.end_state(rig)
    c = L.clip("lose3_loop", 1.2, s, loop=True)
    m.jump_prop(c, b.root, 0, 0.5, 0.6)
    m.jump_prop(c, g.root, 0.6, 0.5, 0.6)
    m.wobble(c, "crabs", 0, 1.2, angle=8, period=0.3)

    # Sunset over the sea; they sit and watch.
    won3 = L.clips["win3"].end_state(rig)
    c = L.clip("outro", 4.4, won3)
    c.colour(0, "sky", DAY).colour(3.0, "sky", SUNSET)
    c.attach(0, "sparkles", None)
    c.key(0, "sun", x=0, y=0).key(3.6, "sun", "inout", x=STAGE[3] + 1.5 - SUN[0], y=1.7 - SUN[1])
    c.colour(1.5, "sun", "#ffffffff").colour(3.6, "sun", "#ffb080ff")
    m.walk(c, g, 0.2, 1.2, STAGE[3] - 1.2, stride=0.35)
    m.pose(c, g, 1.3, armR=0)
    for ch in (b, g):
        m.face(c, ch, 1.4, eyes="happy", mouth="smile")
        c.key(1.8, ch.head, "inout", rot=6)
    m.pose(c, b, 2.0, armR=60)
    m.pose(c, g, 2.0, armL=-60)
    c.attach(2.4, "hearts", "hearts")
    c.cut(2.4, "hearts", x=STAGE[3] - 0.9, y=5.0)
    m.pop(c, "hearts", 2.4)
    return L
