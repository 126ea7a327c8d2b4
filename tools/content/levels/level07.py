"""Level 7, "Farm morning": the boy milks a grumpy cow, calls the hens back and saves the corn
from the crows.

Situations: 1 the cow (Hay right, Drum wrong), 2 the hens (Corn right, Whistle wrong), 3 the
crows (StrawHat right, Bread wrong). The barn is around x 24, the hen coop around x 28.7 and
the corn field around x 36.8.

The game starts situations 2 and 3 straight in their idle (no intro) and offers the items at
the end of every idle cycle, so each win ends where the next trouble is and the idle shows it
while the camera slides over. The failures slide the camera: lose1 to x 33.9 from 2 s to 4 s
(the cow kicks the boy into the haystack), lose2 to x 32 in its first second (he runs from the
rooster into the mud). A continue in situation 2 reloads offset x 0.7, so idle2 holds the bone
0.7 left of the camera.
"""

from storykit import motions as m
from storykit import props, scenes
from storykit.cast import Character
from storykit.clip import State
from storykit.draw import Drawing, inked, rect, rrect
from storykit.level import Level

CAM_Y = 3.2
STAGE = {1: 24.0, 2: 28.7, 3: 36.8}
HAYSTACK = 35.0


def bucket():
    return Drawing("Sprites/Props/Bucket", inked([rrect(-0.32, -0.35, 0.64, 0.6, 0.08, "#9aa8b8"),
                                                  rect(-0.36, 0.2, 0.72, 0.08, "#7a8898")], 0.03))


def build():
    L = Level(7, "Male", 3, "Farm morning")
    rig = L.rig
    scenes.sky(L, "#b8e4f8")
    scenes.hills(L, "Level7", [(18, 7, 2.8), (30, 7, 3.4), (42, 7, 2.6)], colours=("#a8d880", "#98cc70"))
    scenes.clouds(L, "Level7", [(20, 0.2), (27, 0.7), (34, 0.1), (41, 0.5)])
    L.piece("fence", props.fence(9.0, "FenceFarm"), 29.5, 0)
    scenes.ground(L, 0, 60, top="#8fd46a", soil="#c09060")
    L.piece("barn", props.barn(), STAGE[1] - 3.4, 0)
    L.piece("coop", props.coop(), STAGE[2] + 2.4, 0)
    L.piece("haystack", props.haystack(), HAYSTACK, 0)
    L.piece("cornfield", Drawing("Sprites/Scenery/Level7/Corn", [s for x in range(0, 12)
                                                                  for s in inked([rect(x * 0.5 - 0.04, 0, 0.08, 2.2, "#6ab04a")], 0.02) +
                                                                  [rrect(x * 0.5 - 0.12, 1.5, 0.24, 0.5, 0.1, "#ffd84a")]]),
            STAGE[3] + 2.6, 0)
    L.piece("scarecrow", props.scarecrow(), STAGE[3] + 1.6, 0)
    L.piece("scarehat", {"hat": props.straw_hat()}, 0, 3.35, parent="scarecrow", shown=False)
    L.piece("mud", props.mud_puddle(), 33.2, 0.05)
    L.piece("cow", props.cow(), STAGE[1] + 2.4, 0)
    L.piece("steam", {"steam": props.steam()}, -1.6, 2.7, parent="cow", shown=False)
    for i, (x, colour) in enumerate(((STAGE[2] + 0.8, "#ffffff"), (STAGE[2] + 2.2, "#e8a060"), (STAGE[2] + 3.3, "#ffffff"))):
        L.piece("hen%d" % i, props.hen(colour, "Hen" if colour == "#ffffff" else "HenBrown"), x, 0)
    L.piece("seeds", {"seeds": props.seeds()}, STAGE[2] + 1.6, 0.1, shown=False)
    L.piece("egg", {"egg": props.egg()}, STAGE[2] + 1.6, 0.2, shown=False)
    boy = Character(rig, "boy", "boy", "b")
    b = boy
    L.characters.append(boy)
    L.piece("haytop", {"hay": Drawing("Sprites/Scenery/Level7/HayTop", props.haystack().shapes)}, HAYSTACK, 0, shown=False)
    L.piece("rooster", {"rooster": props.hen("#ffffff", "Hen")}, STAGE[2], 0, shown=False)
    rig.find_bone("rooster").sx = rig.find_bone("rooster").sy = 1.5
    b.add(b.itemL, "bucket", bucket())
    b.add(b.itemR, "hay", props.hay(), rotation=-60)
    b.add(b.itemR, "corn", props.corn_bag(), rotation=-60)
    b.add(b.itemR, "whistle", props.whistle(), rotation=-150)
    b.add(b.itemR, "bread", props.bread(), rotation=-60)
    b.add(b.itemR, "hat", props.straw_hat(), rotation=-150)
    b.add(b.itemR, "egg", props.egg())
    L.piece("drum", {"drum": props.drum()}, 0, 0.3, parent=b.torso, shown=False)
    L.piece("crows", {"crows": props.crows()}, STAGE[3] + 2.5, 0.3, shown=False)
    L.piece("crowsOn", {"crows": props.crows(7, "CrowsMany")}, 0, 1.6, parent=b.root, shown=False)
    L.piece("notes", {"notes": props.notes()}, 0, 0, shown=False)
    L.piece("hearts", {"hearts": props.hearts()}, 0, 0, shown=False)
    L.piece("bang", {"bang": props.burst()}, 0, 0, shown=False)
    b.add(b.fx, "mud", props.mud_face())
    b.add(b.fx, "sweat", props.sweat())
    # What each situation is about, kept in view and clear of the controls while the player chooses.
    L.focus(1, "cow")  # the grumpy cow
    L.focus(2, "coop")  # the hen coop
    L.focus(3, "crows", "crowsOn")  # the crows, at the corn or on the boy
    rig.bone("camera", "root")
    rig.bone("ket", b.torso, 0, 0.7)

    L.item("Hay", 1, True, props.hay().shapes)
    L.item("Drum", 1, False, props.drum().shapes)
    L.item("Corn", 2, True, props.corn_bag().shapes)
    L.item("Whistle", 2, False, props.whistle().shapes)
    L.item("StrawHat", 3, True, props.straw_hat().shapes)
    L.item("Bread", 3, False, props.bread().shapes)
    L.set_camera(offSetX=0, offSetY=0, sizeCamera=7.5,
                 movePos1=STAGE[1], timeDelayCameraMove1=0, speedSituation1=0.5,
                 movePos2=STAGE[2], timeDelayCameraMove2=0, speedSituation2=1.2,
                 movePos3=STAGE[3], timeDelayCameraMove3=0, speedSituation3=1.2,
                 movePosFinish=STAGE[3], timeDelayCameraMoveFinish=0, speedOutroFinish=0.5)
    start = State({(b.root, "x"): STAGE[1] - 1.0, ("slot", b.itemL): "bucket",
                   ("camera", "x"): STAGE[1], ("camera", "y"): CAM_Y})

    def hens_running(clip, t0, t1, spread=1.0, period=0.6):
        for i in range(3):
            m.bob(clip, "hen%d" % i, t0, t1, amount=spread * (1 if i % 2 else -1), period=period * (1 + 0.2 * i), comp="x")

    # Pre-play: milking time.
    c = L.clip("intro", 3.0, start, loop=True)
    m.face(c, b, 0, eyes="happy", mouth="grin")
    m.wave(c, b, 0.3, 2.6, "R")
    m.bob(c, "cow", 0, 3.0, amount=0.04, period=1.5)
    c = L.clip("idle", 2.0, start, loop=True)
    m.breathe(c, b, 0, 2.0, 2.0)
    m.bob(c, "cow", 0, 2.0, amount=0.04, period=1.0)
    m.blink(c, b, 1.3)

    # Situation 1: the cow is grumpy and hungry; no milk today.
    c = L.clip("intro1", 3.0, start)
    m.walk(c, b, 0.2, 0.9, STAGE[1] - 0.2, stride=0.35)
    c.key(1.1, "cow", "inout", rot=-6).key(1.4, "cow", "inout", rot=0)
    c.attach(1.3, "steam", "steam")
    m.pop(c, "steam", 1.3)
    m.face(c, b, 1.4, eyes="wide", mouth="o")
    c.move(1.5, 2.0, b.root, "out", x=STAGE[1] - 0.8)
    m.face(c, b, 2.3, eyes="sad", mouth="frown")
    c.attach(2.3, b.fx, "sweat")
    s1 = c.end_state(rig)

    c = L.clip("idle1", 1.8, s1, loop=True)
    m.bob(c, "steam", 0, 1.8, amount=0.2, period=0.9)
    m.wobble(c, "cow", 0, 1.8, angle=3, period=0.9)
    m.blink(c, b, 1.2, "sad")

    # Right: hay for the cow, milk for the boy; then over to the hens, who have got out.
    c = L.clip("win1", 4.4, s1)
    c.attach(0, b.fx, None)
    c.attach(0, b.itemR, "hay")
    m.pose(c, b, 0.3, armR=60)
    m.walk(c, b, 0.3, 0.9, STAGE[1] + 0.3, stride=0.3)
    c.attach(1.0, b.itemR, None)
    c.attach(1.0, "steam", None)
    m.pose(c, b, 1.1, armR=0)
    m.face(c, b, 1.2, eyes="happy", mouth="grin")
    for i in range(3):
        c.key(1.2 + 0.3 * i, "cow", "inout", rot=-4).key(1.35 + 0.3 * i, "cow", "inout", rot=0)
    c.attach(1.6, "hearts", "hearts")
    c.cut(1.6, "hearts", x=STAGE[1] + 1.2, y=3.4)
    m.pop(c, "hearts", 1.6)
    c.attach(2.4, "hearts", None)
    m.hop(c, b, 2.2, 0.5, 0.45)
    m.walk(c, b, 2.9, 4.4, STAGE[2] - 0.7, stride=0.35)
    hens_running(c, 3.0, 4.4)
    L.offscreen_ok += [("win1", 3.6, 4.4), ("idle2", 0, 0.6)]
    s2 = c.end_state(rig)
    s2[("camera", "x")] = STAGE[2] - 0.7

    c = L.clip("idle2", 1.8, s2, loop=True)
    # Keyed here, the bone is written into every animation from where each starts, so a
    # continue's follow finds it at this situation's camera (less the offset it reloads).
    c.key(0, "camera", x=s2[("camera", "x")])
    hens_running(c, 0, 1.8, spread=1.0, period=0.6)
    m.face(c, b, 0, eyes="wide", mouth="o")
    m.pose(c, b, 0.3, armR=140)
    m.pose(c, b, 1.5, armR=0)

    # Wrong: the drum. The cow kicks the boy all the way into the haystack.
    c = L.clip("lose1", 4.4, s1)
    c.attach(0, b.fx, None)
    c.attach(0, "drum", "drum")
    m.face(c, b, 0.2, eyes="happy", mouth="grin")
    for i in range(4):
        t = 0.3 + 0.3 * i
        m.pose(c, b, t, armL=-60, armR=60)
        m.pose(c, b, t + 0.15, armL=-30, armR=30)
    c.attach(0.4, "notes", "notes")
    c.cut(0.4, "notes", x=STAGE[1] - 0.3, y=3.8)
    m.float_up(c, "notes", 0.4, 1.6, rise=0.8)
    c.attach(1.6, "notes", None)
    c.attach(1.5, "steam", "steam")
    c.colour(1.5, "cow", "#ffffffff").colour(1.8, "cow", "#ffc8c8ff")
    c.key(1.8, "cow", "inout", rot=8).key(2.0, "cow", "in", rot=-6)
    c.attach(2.0, "bang", "bang")
    c.cut(2.0, "bang", x=STAGE[1] + 0.2, y=1.4)
    m.vanish(c, "bang", 2.2, 0.2)
    m.face(c, b, 2.0, eyes="wide", mouth="o")
    m.arc(c, b.root, 2.0, 3.8, HAYSTACK, 4.3, 3.0, steps=10)
    m.spin_prop(c, b.root, 2.0, 3.6, -0.5)
    c.key(3.8, b.root, rot=-180)
    c.attach(3.6, "haytop", "hay")
    m.pose(c, b, 3.9, legL=-20, legR=20, armL=0, armR=0)
    L.offscreen_ok += [("lose1", 2.0, 3.4)]

    s = c.end_state(rig)
    c = L.clip("lose1_loop", 1.6, s, loop=True)
    m.wobble(c, b.legL, 0, 1.6, angle=25, period=0.4)
    m.wobble(c, b.legR, 0.2, 1.6, angle=25, period=0.4)

    # Right: corn brings the hens home; there is an egg, and the crows are at the corn.
    c = L.clip("win2", 4.6, s2)
    c.attach(0, b.itemR, "corn")
    m.pose(c, b, 0.3, armR=60)
    c.attach(0.6, "seeds", "seeds")
    m.face(c, b, 0.5, eyes="happy", mouth="smile")
    for i in range(3):
        c.move(0.6, 1.4, "hen%d" % i, "inout", x=-0.3 + 0.4 * i - (i - 1) * 0.6)
        c.key(1.7 + 0.1 * i, "hen%d" % i, "inout", rot=-25).key(1.9 + 0.1 * i, "hen%d" % i, "inout", rot=0)
        c.key(2.2 + 0.1 * i, "hen%d" % i, "inout", rot=-25).key(2.4 + 0.1 * i, "hen%d" % i, "inout", rot=0)
    c.attach(1.2, b.itemR, None)
    m.pose(c, b, 1.3, armR=0)
    c.attach(2.5, "egg", "egg")
    m.pop(c, "egg", 2.5)
    m.face(c, b, 2.7, eyes="happy", mouth="grin")
    m.hop(c, b, 2.8, 0.5, 0.45)
    m.walk(c, b, 3.4, 4.6, STAGE[3] - 0.8, stride=0.35)
    c.attach(3.4, "egg", None)
    c.attach(3.4, b.itemR, "egg")
    c.attach(3.6, "crows", "crows")
    L.offscreen_ok += [("win2", 3.9, 4.6), ("idle3", 0, 0.7)]
    s3 = c.end_state(rig)
    s3[("camera", "x")] = STAGE[3]

    c = L.clip("idle3", 1.8, s3, loop=True)
    c.key(0, "camera", x=s3[("camera", "x")])
    m.wobble(c, "crows", 0, 1.8, angle=6, period=0.3)
    m.face(c, b, 0, eyes="angry", mouth="wavy")
    m.pose(c, b, 0.3, armL=-150, armR=150)
    m.pose(c, b, 0.9, armL=-100, armR=100)
    m.pose(c, b, 1.5, armL=-150, armR=150)
    m.pose(c, b, 1.8, armL=-150, armR=150)

    # Wrong: the whistle. The rooster chases him into the mud.
    c = L.clip("lose2", 3.0, s2)
    c.attach(0, b.itemR, "whistle")
    m.pose(c, b, 0.2, armR=150)
    m.face(c, b, 0.2, eyes="closed", mouth="o")
    c.attach(0.3, "rooster", "rooster")
    c.cut(0.3, "rooster", x=-2.0)
    c.attach(0.4, b.itemR, None)
    m.face(c, b, 0.4, eyes="wide", mouth="o")
    m.walk(c, b, 0.4, 1.1, 31.4, stride=0.18, swing=35)
    c.key(1.3, "rooster", "linear", x=30.0 - STAGE[2])
    hens_running(c, 0, 3.0, spread=1.5, period=0.3)
    c.move(1.1, 1.4, b.root, "in", rot=-85, y=0.6, x=31.7)
    c.attach(1.4, b.fx, "mud")
    m.face(c, b, 1.5, eyes="dizzy", mouth="wavy")
    m.wobble(c, "rooster", 1.4, 3.0, angle=10, period=0.3)

    s = c.end_state(rig)
    c = L.clip("lose2_loop", 1.6, s, loop=True)
    m.wobble(c, "rooster", 0, 1.6, angle=10, period=0.4)
    m.wobble(c, b.legL, 0, 1.6, angle=15, period=0.4)

    # Right: the straw hat makes the scarecrow scary again.
    c = L.clip("win3", 4.0, s3)
    c.attach(0, b.itemR, "hat")
    m.pose(c, b, 0.3, armR=150, armL=0)
    m.walk(c, b, 0.4, 1.0, STAGE[3] + 0.6, stride=0.3)
    c.attach(1.2, b.itemR, "egg")
    c.attach(1.2, "scarehat", "hat")
    m.pop(c, "scarehat", 1.2)
    m.pose(c, b, 1.4, armR=0)
    c.move(1.4, 2.4, "crows", "in", x=8, y=6)
    m.face(c, b, 1.6, eyes="happy", mouth="grin")
    m.hop(c, b, 2.0, 0.6, 0.45)
    c.attach(2.6, "crows", None)
    m.wave(c, b, 2.6, 4.0, "L")

    # Wrong: bread. The crows come for it, and for the boy.
    c = L.clip("lose3", 3.6, s3)
    c.attach(0, b.itemR, "bread")
    m.pose(c, b, 0.3, armR=60, armL=0)
    m.face(c, b, 0.4, eyes="happy", mouth="smile")
    c.move(0.8, 1.4, "crows", "in", x=-2.5, y=1.6)
    c.attach(1.4, "crows", None)
    c.attach(1.4, "crowsOn", "crows")
    c.attach(1.4, b.itemR, None)
    m.face(c, b, 1.4, eyes="wide", mouth="o")
    m.pose(c, b, 1.5, armL=-150, armR=150)
    m.shiver(c, b, 1.5, 3.6, 0.08, 0.08)

    s = c.end_state(rig)
    c = L.clip("lose3_loop", 1.4, s, loop=True)
    m.wobble(c, "crowsOn", 0, 1.4, angle=8, period=0.2)
    m.shiver(c, b, 0, 1.4, 0.06, 0.08)

    # A good morning's work: milk and an egg, with the hat on the scarecrow.
    won3 = L.clips["win3"].end_state(rig)
    c = L.clip("outro", 4.0, won3)
    m.walk(c, b, 0.2, 1.2, STAGE[3] - 0.6, stride=0.3)
    m.pose(c, b, 1.4, armR=150)
    m.face(c, b, 1.4, eyes="happy", mouth="grin")
    c.attach(1.6, "hearts", "hearts")
    c.cut(1.6, "hearts", x=STAGE[3] - 0.4, y=4.6)
    m.pop(c, "hearts", 1.6)
    m.hop(c, b, 2.0, 0.6, 0.45)
    m.wobble(c, "scarehat", 2.0, 4.0, angle=6, period=0.5)
    return L
