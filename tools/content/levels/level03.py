"""Level 3, "The lost ball": the boy's ball lands on the shed roof, then a dog runs off with it.

Situations: 1 the roof (Broom right, Spring wrong), 2 the dog (Bone right, Soap wrong).
The backyard is around x 8, the park with the dog around x 24. The wrong spring in situation 1
throws the boy over the shed into the pond at x 16.5: the game whips the camera there 2.5 s into
lose1, in 0.5 s.
"""

from storykit import motions as m
from storykit import props, scenes
from storykit.cast import Character
from storykit.clip import State
from storykit.draw import Drawing, band, inked, rect
from storykit.level import Level

CAM_Y = 3.2
STAGE = {1: 8.0, 2: 24.0}
SCENE = "Sprites/Scenery/Level3/"


def spring():
    coils = [band([(-0.4, 0.12 + 0.22 * i), (0.4, 0.23 + 0.22 * i)], 0.09, "#9aa8b8") for i in range(5)]
    return Drawing("Sprites/Props/Spring", inked([rect(-0.5, 0, 1.0, 0.12, "#4a4f5a"), rect(-0.5, 1.2, 1.0, 0.14, "#e84a4a")] +
                                                 coils, 0.03))


def scenery(L):
    scenes.sky(L)
    scenes.hills(L, "Level3", [(2, 6, 2.6), (14, 7, 3.0), (26, 6, 2.4), (36, 6, 2.8)])
    scenes.clouds(L, "Level3", [(4, 0.2), (12, 0.8), (19, 0), (27, 0.5)])
    L.piece("fence", props.fence(8.0), 3.4, 0)
    scenes.ground(L, -20, 60, gaps=[(15.3, 17.7)])
    L.piece("shed", props.shed(), STAGE[1] + 2.5, 0)
    for i, x in enumerate((1.0, 13.3, 20.0, 29.0)):
        L.piece("tree%d" % i, props.tree(), x, 0)
    for i, x in enumerate((4.5, 19.0, 28.0)):
        L.piece("bush%d" % i, props.bush(), x, 0)


def build():
    L = Level(3, "Male", 2, "The lost ball")
    rig = L.rig
    scenery(L)
    L.piece("spring", {"spring": spring()}, STAGE[1] - 1.4, 0, shown=False)
    L.piece("dog", props.dog(), STAGE[2] + 1.2, 0)
    L.piece("tail", props.dog_tail(), 0.85, 0.95, parent="dog")
    rig.bone("mouth", "dog", -1.5, 1.0)
    boy = Character(rig, "boy", "boy", "b")
    b = boy
    L.characters.append(boy)
    scenes.water(L, "pond", "Level3/Pond", 15.3, 17.7, bottom=-2.0, surface=0.9)
    # The bush the dog hides behind when it sees the soap, in front of it.
    L.piece("hidebush", props.bush(), STAGE[2] + 3.3, 0)
    L.piece("ball", {"ball": props.ball()}, 0, 0)
    L.piece("dogball", {"ball": props.ball(), "bone": props.bone()}, 0, 0, parent="mouth", shown=False)
    L.piece("broom", {"broom": props.broom()}, 0, 0, parent=b.handR, shown=False, rotation=180)
    L.piece("soap", {"soap": props.soap()}, 0, -0.05, parent=b.handR, shown=False)
    L.piece("bubbles", {"bubbles": props.bubbles()}, 0, 0, shown=False)
    L.piece("splash", {"splash": props.splash("#5fb0e8")}, 16.5, -0.3, shown=False)
    L.piece("frog", {"frog": props.frog()}, 0, 1.6, parent=b.head, shown=False)
    L.piece("bang", {"exclaim": props.exclaim()}, 0.9, 4.5, parent=b.root, shown=False)
    L.piece("hearts", {"hearts": props.hearts()}, 0, 0, shown=False)
    b.add(b.fx, "sweat", props.sweat())
    # What each situation is about, kept in view and clear of the controls while the player chooses.
    L.focus(1, "ball")  # the ball on the shed roof
    L.focus(2, "dog", "dogball")  # the dog with the ball
    rig.bone("camera", "root")
    rig.bone("ket", b.torso, 0, 0.7)

    L.item("Broom", 1, True, props.broom().shapes)
    L.item("Spring", 1, False, spring().shapes)
    L.item("Bone", 2, True, props.bone().shapes)
    L.item("Soap", 2, False, props.soap().shapes + props.bubbles().shapes)

    L.set_camera(offSetX=0, offSetY=0, sizeCamera=7.5,
                 movePos1=STAGE[1], timeDelayCameraMove1=0, speedSituation1=0.5,
                 movePos2=STAGE[2], timeDelayCameraMove2=0.1, speedSituation2=2.4,
                 movePos3=STAGE[2], timeDelayCameraMove3=0, speedSituation3=0.5,
                 movePosFinish=STAGE[2], timeDelayCameraMoveFinish=0, speedOutroFinish=0.5)
    bx = STAGE[1] - 1.4
    start = State({(b.root, "x"): bx, ("ball", "x"): bx + 0.5, ("ball", "y"): 0.6,
                   ("camera", "x"): STAGE[1], ("camera", "y"): CAM_Y})

    def juggle(clip, period):
        t = 0.0
        while t + period <= clip.duration + 1e-6:
            clip.key(t, "ball", "out", y=0.6)
            clip.key(t + period / 2, "ball", "out", y=2.4)
            clip.key(t + period, "ball", "in", y=0.6)
            clip.key(t + period * 0.05, b.legR, "out", rot=35)
            clip.key(t + period * 0.3, b.legR, "inout", rot=0)
            t += period

    # Pre-play: keeping the ball up in the backyard.
    c = L.clip("intro", 3.0, start, loop=True)
    juggle(c, 1.0)
    m.face(c, b, 0, eyes="happy", mouth="grin")
    c = L.clip("idle", 2.0, start, loop=True)
    juggle(c, 1.0)
    m.face(c, b, 0, eyes="happy", mouth="grin")

    # Situation 1: one kick too hard, and the ball is on the shed roof.
    c = L.clip("intro1", 3.0, start)
    c.key(0.1, b.legR, "out", rot=60).key(0.5, b.legR, "inout", rot=0)
    m.arc(c, "ball", 0.1, 1.3, STAGE[1] + 2.2, 3.95, 3.0)
    m.face(c, b, 0.6, eyes="wide", mouth="o")
    c.key(1.3, b.head, "inout", rot=12)
    m.pose(c, b, 1.6, armL=-150, armR=150)
    m.hop(c, b, 1.8, 0.4, 0.45)
    m.face(c, b, 2.6, eyes="sad", mouth="frown")
    m.pose(c, b, 2.6, armL=-20, armR=20)
    c.attach(2.6, b.fx, "sweat")
    s1 = c.end_state(rig)

    c = L.clip("idle1", 2.0, s1, loop=True)
    m.hop(c, b, 0.2, 0.35, 0.4)
    m.pose(c, b, 0.3, armR=160)
    m.pose(c, b, 0.9, armR=20)
    m.wobble(c, "ball", 0, 2.0, angle=10, period=1.0)
    m.blink(c, b, 1.5, "sad")

    # Right: the broom knocks the ball down into his hands; off he goes after it.
    c = L.clip("win1", 4.4, s1)
    c.attach(0, b.fx, None)
    c.attach(0, "broom", "broom")
    m.pop(c, "broom", 0, 1.0, 0.3)
    m.face(c, b, 0.2, eyes="open", mouth="smile")
    m.pose(c, b, 0.4, armR=150, armL=-20)
    c.move(0.5, 0.8, b.root, "inout", x=bx + 0.9)
    m.pose(c, b, 1.1, armR=125)
    m.pose(c, b, 1.4, armR=150)
    m.arc(c, "ball", 1.3, 2.1, bx + 1.4, 2.2, 0.8)
    m.vanish(c, "broom", 2.0, 0.2)
    c.attach(2.2, "broom", None)
    m.pose(c, b, 2.1, armL=-60, armR=60)
    m.face(c, b, 2.2, eyes="happy", mouth="grin")
    m.hop(c, b, 2.3, 0.6, 0.5)
    c.move(2.3, 2.9, "ball", "inout", y=2.8)
    c.key(3.15, "ball", "in", y=0.35)
    m.pose(c, b, 3.1, armL=0, armR=0)
    c.key(3.2, b.legR, "out", rot=55).key(3.5, b.legR, "inout", rot=0)
    m.arc(c, "ball", 3.2, 4.2, STAGE[1] + 6.0, 1.2, 2.0)
    m.walk(c, b, 3.5, 4.4, STAGE[1] + 2.8, stride=0.3)
    L.offscreen_ok += [("win1", 3.9, 4.4), ("intro2", 0, 1.0)]

    # Wrong: a spring; one bounce too many sends him over the shed into the pond.
    c = L.clip("lose1", 4.2, s1)
    c.attach(0, b.fx, None)
    c.attach(0, "spring", "spring")
    c.cut(0, "spring", x=0)
    m.pop(c, "spring", 0, 1.0, 0.25)
    c.key(0.3, b.root, "out", y=1.3)
    m.face(c, b, 0.3, eyes="happy", mouth="grin")
    m.pose(c, b, 0.3, armL=-60, armR=60)
    for t0, h in ((0.4, 0.8), (1.1, 1.4), (1.8, 2.0)):
        c.key(t0 + 0.3, b.root, "out", y=1.3 + h)
        c.key(t0 + 0.6, b.root, "in", y=1.3)
    m.face(c, b, 2.4, eyes="wide", mouth="o")
    m.arc(c, b.root, 2.4, 3.3, 16.5, -0.1, 5.0, steps=9)
    c.key(3.3, b.root, rot=-25)
    m.pose(c, b, 2.6, armL=-150, armR=150, legL=-30, legR=30)
    c.attach(3.3, "splash", "splash")
    m.pop(c, "splash", 3.3, 0.9, 0.2)
    m.vanish(c, "splash", 3.7, 0.3)
    c.key(3.6, b.root, "out", rot=0)
    m.pose(c, b, 3.6, armL=-40, armR=40, legL=0, legR=0)
    m.face(c, b, 3.6, eyes="dizzy", mouth="wavy")
    c.attach(3.8, "frog", "frog")
    m.pop(c, "frog", 3.8)
    L.offscreen_ok += [("lose1", 2.4, 3.0)]

    s = c.end_state(rig)
    c = L.clip("lose1_loop", 1.6, s, loop=True)
    m.jump_prop(c, "frog", 0.3, 0.15, 0.35)
    m.blink(c, b, 1.1, "dizzy")
    m.breathe(c, b, 0, 1.6, 1.6, 0.04)

    # Situation 2: in the park a dog has caught the ball and will not give it back.
    won1 = L.clips["win1"].end_state(rig)
    c = L.clip("intro2", 3.2, won1)
    c.move(0, 0.1, "camera", x=STAGE[1]).key(2.5, "camera", x=STAGE[2])
    m.walk(c, b, 0, 2.5, STAGE[2] - 1.9, stride=0.3)
    c.cut(0.01, "ball", x=STAGE[2] + 5, y=0.35)
    c.attach(0, "dogball", "ball")
    c.attach(0.01, "ball", None)
    m.wobble(c, "tail", 0, 3.2, angle=25, period=0.3)
    c.attach(2.5, "bang", "exclaim")
    m.pop(c, "bang", 2.5)
    m.face(c, b, 2.5, eyes="wide", mouth="o")
    m.pose(c, b, 2.8, armR=70)
    c.attach(3.2, "bang", None)
    s2 = c.end_state(rig)

    c = L.clip("idle2", 1.6, s2, loop=True)
    m.wobble(c, "tail", 0, 1.6, angle=25, period=0.3)
    m.bob(c, "dog", 0, 1.6, amount=0.08, period=0.8)
    m.face(c, b, 0, eyes="sad", mouth="frown")
    m.bob(c, b.armR, 0, 1.6, amount=12, period=0.8, comp="rot")

    # Right: a bone for the ball; everybody is happy.
    c = L.clip("win2", 3.6, s2)
    c.cut(0, "ball", x=STAGE[2] - 0.3, y=1.0)
    c.attach(0.6, "dogball", "bone")
    c.attach(0.6, "ball", "ball")
    c.key(0.9, "ball", "in", y=0.35)
    m.face(c, b, 0.4, eyes="happy", mouth="grin")
    m.pose(c, b, 0.6, armR=0)
    m.wobble(c, "tail", 0, 3.6, angle=30, period=0.2)
    m.jump_prop(c, "dog", 1.0, 0.4, 0.4)
    c.attach(1.2, "hearts", "hearts")
    c.cut(1.2, "hearts", x=STAGE[2] + 0.2, y=3.2)
    m.pop(c, "hearts", 1.2)
    m.walk(c, b, 1.4, 2.0, STAGE[2] - 1.4, stride=0.3)
    c.move(2.0, 2.3, "ball", "out", x=STAGE[2] - 0.7, y=2.1)
    m.pose(c, b, 2.2, armL=-50, armR=50)
    m.hop(c, b, 2.6, 0.5, 0.45)

    # Wrong: soap. The dog hates baths and hides; the boy slips on the soap.
    c = L.clip("lose2", 3.8, s2)
    c.attach(0, "soap", "soap")
    m.pop(c, "soap", 0, 1.0, 0.25)
    m.face(c, b, 0.2, eyes="happy", mouth="smile")
    m.pose(c, b, 0.3, armR=80)
    c.attach(0.4, "bubbles", "bubbles")
    c.cut(0.4, "bubbles", x=STAGE[2] - 0.3, y=2.4)
    m.float_up(c, "bubbles", 0.4, 3.8, rise=1.5)
    m.wobble(c, "tail", 0, 1.0, angle=25, period=0.3)
    # It runs off behind the bush and peeks over it, still in view.
    c.move(1.0, 1.4, "dog", "out", sx=-1)
    c.move(1.0, 2.2, "dog", "inout", x=1.8)
    c.move(2.2, 2.5, "dog", "out", sx=1, y=-0.3)
    m.face(c, b, 1.2, eyes="wide", mouth="o")
    m.walk(c, b, 1.5, 2.3, STAGE[2] + 0.2, stride=0.25)
    c.move(2.4, 2.8, b.root, "in", rot=75, y=0.5, x=STAGE[2] + 0.6)
    m.pose(c, b, 2.6, armL=-120, armR=120, legL=-40, legR=-10)
    c.move(2.8, 3.0, b.root, "out", y=0.9)
    m.face(c, b, 2.9, eyes="dizzy", mouth="wavy")
    c.attach(2.8, "soap", None)

    s = c.end_state(rig)
    c = L.clip("lose2_loop", 2.0, s, loop=True)
    m.bob(c, "dog", 0, 2.0, amount=0.15, period=1.0)
    c.key(0, "bubbles", x=s[("bubbles", "x")], y=s[("bubbles", "y")])
    c.key(2.0, "bubbles", x=s[("bubbles", "x")] + 0.3, y=s[("bubbles", "y")] + 0.5)
    m.blink(c, b, 1.2, "dizzy")

    # Fetch with his new friend.
    won2 = L.clips["win2"].end_state(rig)
    won2[("slot", "hearts")] = None
    c = L.clip("outro", 4.2, won2)
    m.pose(c, b, 0.3, armR=150, armL=0)
    m.arc(c, "ball", 0.3, 1.1, STAGE[2] + 6.0, 0.35, 2.5)
    c.attach(1.1, "ball", None)
    m.pose(c, b, 0.8, armR=0)
    c.move(0.6, 1.5, "dog", "in", x=4.2)
    c.attach(1.5, "dogball", "ball")
    c.move(1.8, 2.9, "dog", "out", x=0)
    m.wobble(c, "tail", 0, 4.2, angle=30, period=0.2)
    m.face(c, b, 0.5, eyes="happy", mouth="grin")
    m.hop(c, b, 3.0, 0.6, 0.5)
    c.attach(3.1, "hearts", "hearts")
    c.cut(3.1, "hearts", x=STAGE[2] + 0.2, y=4.0)
    m.pop(c, "hearts", 3.1)
    return L
