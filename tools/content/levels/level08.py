"""Level 8, "The garden": the girl plants seeds, dances for rain, and enjoys the rain she got.

Situations: 1 hard ground (Shovel right, Fork wrong), 2 drought (Drum right, Fan wrong),
3 the downpour (Raincoat right, Sponge wrong). All of it in one garden around x 0.

The game's level-8 rain: 13.5 s after the right item of situation 2 it starts the (looping)
rain effect, by then well into the downpour of situation 3, which the skeleton draws itself
from the end of win2's rain dance on (the next choice comes 8.8 s after the drum); 4.5 s after
the right item of situation 3 it plays the rain once more without looping, so it dies away,
and win3 shows the rainbow after it. So the story reads with or without the effect. In win3 the camera follows the girl on X for 3.3 s
while she splashes from puddle to puddle. A continue in situation 2 reloads offset x -0.42, so
idle2 holds the bone 0.42 right of the camera.
"""

from storykit import motions as m
from storykit import props, scenes
from storykit.cast import Character
from storykit.clip import State
from storykit.draw import moved, rect
from storykit.level import Level

CAM_Y = 3.2
FOLLOW_END = 3.2  # where the camera is when it stops following her in win3
DAY, GREY = "#a8dcf7ff", "#8c9cb0ff"


def build():
    L = Level(8, "Female", 3, "The garden")
    rig = L.rig
    L.piece("sky", rect(-30, -10, 80, 45, "#ffffff"), bone=False, parent="root")
    rig.slot_entry("sky")["color"] = DAY
    L.piece("rainbow", {"rainbow": props.rainbow()}, 3.0, 3.0, shown=False)
    # The sun and the clouds stay low in the sky, clear of the progress bar and the settings
    # button in the top right corner.
    L.piece("sun", {"sun": props.sun()}, -1.7, 6.3, shown=False)
    L.piece("heat", {"heat": props.heat_waves()}, 1.5, 4.5, shown=False)
    L.piece("cloudL", {"cloud": props.rain_cloud()}, -1.9, 6.2, shown=False)
    L.piece("cloudR", {"cloud": props.rain_cloud()}, 1.9, 6.3, shown=False)
    for cloud in ("cloudL", "cloudR"):
        rig.find_bone(cloud).sx = rig.find_bone(cloud).sy = 0.6
    scenes.hills(L, "Level8", [(-5, 6, 2.6), (4, 7, 3.2), (13, 6, 2.4)])
    L.piece("fence", props.fence(12.0, "FenceGarden"), -6.5, 0)
    scenes.ground(L, -30, 40, top="#8fd46a")
    L.piece("house", props.shed(), -3.4, 0)
    L.piece("bed", props.soil_bed(), 1.6, 0.05)
    L.piece("cracks", {"cracks": props.cracks()}, 1.6, 0.05, shown=False)
    for i in range(3):
        L.piece("plant%d" % i, {"sprout": props.sprout(), "bloom": props.bloom(("#ff5a7a", "#ffd23a", "#b36ae0")[i],
                                                                             ("Bloom", "BloomYellow", "BloomPurple")[i])},
                0.6 + 1.0 * i, 0.2, shown=False)
    for i, x in enumerate((2.6, 3.6, 4.6)):
        L.piece("puddle%d" % i, {"puddle": props.puddle()}, x, 0.02, shown=False)
    L.piece("rain", {"rain": props.rain_sheet()}, 1.5, 0, shown=False)
    girl = Character(rig, "girl", "girl", "g")
    g = girl
    L.characters.append(girl)
    coat, hood = props.raincoat()
    L.piece("coat", {"coat": coat}, 0, 0, parent=g.torso, bone=False, shown=False)
    L.piece("hood", {"hood": hood}, 0, 0, parent=g.head, bone=False, shown=False)
    L.piece("bootL", {"boot": props.boot()}, 0, 0, parent=g.legL, bone=False, shown=False)
    L.piece("bootR", {"boot": props.boot()}, 0, 0, parent=g.legR, bone=False, shown=False)
    L.piece("drum", {"drum": props.drum()}, 0, 0.3, parent=g.torso, shown=False)
    g.add(g.itemR, "seeds", props.seed_packet(), rotation=-40)
    g.add(g.itemR, "shovel", props.shovel(), rotation=-120)
    g.add(g.itemR, "fork", props.dinner_fork(), rotation=-40)
    g.add(g.itemR, "forkbent", props.dinner_fork(True), rotation=-40)
    g.add(g.itemR, "fan", props.hand_fan(), rotation=-60)
    g.add(g.itemR, "sponge", props.sponge(), rotation=-160)
    g.add(g.fx, "sweat", props.sweat())
    g.add(g.fx, "dust", props.mud_face())
    L.piece("bigsponge", {"sponge": props.sponge(1.0, "Sponge")}, 0, 5.4, parent=g.root, shown=False)
    L.piece("dirt", {"dust": props.dust()}, 2.0, 0.6, shown=False)
    L.piece("splash", {"splash": props.splash("#7cb8e8")}, 0, 0, shown=False)
    L.piece("drips", {"drips": props.drips()}, 0, 0, parent=g.root, shown=False)
    L.piece("notes", {"notes": props.notes()}, 0, 0, shown=False)
    L.piece("sparkles", {"sparkles": props.sparkles()}, 0, 0, parent=g.root, shown=False)
    L.piece("hearts", {"hearts": props.hearts()}, 0, 0, shown=False)
    # What each situation is about, kept in view and clear of the controls while the player chooses.
    L.focus(1, "bed")  # the hard garden bed
    L.focus(2, "sun")  # the burning sun
    L.focus(3, "cloudL", "cloudR")  # the rain clouds
    rig.bone("camera", "root")
    rig.bone("ket", g.torso, 0, 0.7)

    L.item("Shovel", 1, True, props.shovel().shapes)
    L.item("Fork", 1, False, props.dinner_fork().shapes)
    L.item("Drum", 2, True, props.drum().shapes)
    L.item("Fan", 2, False, props.hand_fan().shapes)
    L.item("Raincoat", 3, True, coat.shapes + [moved(h, 0, 0.1) for h in hood.shapes])
    L.item("Sponge", 3, False, props.sponge().shapes)
    L.set_camera(offSetX=0, offSetY=0, sizeCamera=7.5, movePos1=0, timeDelayCameraMove1=0, speedSituation1=0.5,
                 movePos2=0, timeDelayCameraMove2=0, speedSituation2=0.5, movePos3=0, timeDelayCameraMove3=0,
                 speedSituation3=0.5, movePosFinish=FOLLOW_END, timeDelayCameraMoveFinish=0, speedOutroFinish=0.5)
    start = State({(g.root, "x"): -0.9, ("slot", g.itemR): "seeds", ("camera", "x"): 0.0, ("camera", "y"): CAM_Y})

    def raining(clip, t0, t1):
        clip.attach(t0, "rain", "rain")
        clip.key(t0, "rain", y=0).key(t1, "rain", y=-1.6 * round((t1 - t0) / 1.6))

    # Pre-play: seeds in hand, a garden to plant.
    c = L.clip("intro", 3.0, start, loop=True)
    m.face(c, g, 0, eyes="happy", mouth="grin")
    m.pose(c, g, 0.5, armR=110)
    m.pose(c, g, 2.3, armR=0)
    m.sway(c, g, 0, 3.0, angle=4, period=1.5)
    c = L.clip("idle", 2.0, start, loop=True)
    m.breathe(c, g, 0, 2.0, 2.0)
    m.blink(c, g, 1.3)

    # Situation 1: the ground is far too hard for her fingers.
    c = L.clip("intro1", 3.0, start)
    m.walk(c, g, 0.1, 0.8, 0.2, stride=0.35)
    c.move(0.9, 1.3, g.body, "inout", rot=-20, y=-0.3)
    m.pose(c, g, 1.3, armR=40, armL=30)
    m.face(c, g, 1.5, eyes="closed", mouth="wavy")
    m.wobble(c, g.body, 1.3, 2.0, angle=3, period=0.2)
    c.key(2.3, g.body, "inout", rot=0, y=0)
    m.pose(c, g, 2.3, armR=0, armL=0)
    m.face(c, g, 2.5, eyes="sad", mouth="frown")
    c.attach(2.5, g.fx, "sweat")
    s1 = c.end_state(rig)

    c = L.clip("idle1", 1.8, s1, loop=True)
    m.tap_foot(c, g, 0, 1.8, 0.45)
    m.blink(c, g, 1.2, "sad")

    # Right: the shovel; three seeds planted.
    c = L.clip("win1", 4.4, s1)
    c.attach(0, g.fx, None)
    c.attach(0, g.itemR, "shovel")
    m.face(c, g, 0.2, eyes="open", mouth="smile")
    for i in range(3):
        t = 0.4 + 1.0 * i
        c.key(t, g.root, "inout", x=0.0 + 1.0 * i - 0.4)
        m.pose(c, g, t + 0.3, armR=120)
        m.pose(c, g, t + 0.6, armR=80)
        c.attach(t + 0.6, "dirt", "dust")
        c.cut(t + 0.6, "dirt", x=-1.4 + 1.0 * i, y=0)
        c.key(t + 0.95, "dirt", "out", y=0.5)
        c.attach(t + 0.95, "dirt", None)
    m.pose(c, g, 3.5, armR=0)
    c.attach(3.5, g.itemR, None)
    m.face(c, g, 3.5, eyes="happy", mouth="grin")
    m.hop(c, g, 3.5, 0.5, 0.45)

    # Wrong: a fork. It bends, and she sits down hard.
    c = L.clip("lose1", 3.6, s1)
    c.attach(0, g.fx, None)
    c.attach(0, g.itemR, "fork")
    c.move(0.3, 0.8, g.body, "inout", rot=-20, y=-0.3)
    m.pose(c, g, 0.8, armR=40)
    c.attach(1.2, g.itemR, "forkbent")
    m.face(c, g, 1.2, eyes="wide", mouth="o")
    c.key(1.6, g.body, "inout", rot=15, y=-0.6)
    c.key(1.6, g.root, "in", y=-0.1, rot=12)
    m.pose(c, g, 1.6, armL=-70, armR=70, legL=50, legR=60)
    m.face(c, g, 1.8, eyes="dizzy", mouth="wavy")

    s = c.end_state(rig)
    c = L.clip("lose1_loop", 1.6, s, loop=True)
    m.blink(c, g, 0.9, "dizzy")
    m.wobble(c, g.head, 0, 1.6, angle=6, period=0.8)

    # Situation 2: a scorching sun; nothing comes up.
    won1 = L.clips["win1"].end_state(rig)
    c = L.clip("intro2", 3.0, won1)
    c.attach(0.2, "sun", "sun")
    m.pop(c, "sun", 0.2, 1.2, 0.4)
    c.attach(0.8, "heat", "heat")
    m.bob(c, "heat", 0.8, 3.0, amount=0.3, period=0.7)
    c.attach(1.2, "cracks", "cracks")
    c.attach(1.2, "plant1", "sprout")
    c.key(1.2, "plant1", rot=0).key(2.0, "plant1", "inout", rot=-60)
    m.face(c, g, 1.8, eyes="sad", mouth="frown")
    c.attach(1.8, g.fx, "sweat")
    m.pose(c, g, 2.0, armR=150)
    m.pose(c, g, 2.6, armR=0)
    s2 = c.end_state(rig)
    s2[("camera", "x")] = 0.42

    c = L.clip("idle2", 1.8, s2, loop=True)
    m.bob(c, "heat", 0, 1.8, amount=0.3, period=0.9)
    m.breathe(c, g, 0, 1.8, 0.9, 0.04)
    m.blink(c, g, 1.2, "sad")

    # Right: the drum; a rain dance, clouds gather and the rain comes.
    c = L.clip("win2", 5.6, s2)
    c.attach(0, g.fx, None)
    c.attach(0.1, "drum", "drum")
    m.pop(c, "drum", 0.1, 1.0, 0.3)
    m.face(c, g, 0.4, eyes="happy", mouth="grin")
    t = 0.6
    while t < 4.0:
        m.pose(c, g, t, armL=-70, armR=70)
        m.pose(c, g, t + 0.2, armL=-40, armR=40)
        if int(t * 10) % 20 == 6:
            m.hop(c, g, t, 0.4, 0.4)
        t += 0.4
    m.spin(c, g, 1.8, 0.6)
    m.spin(c, g, 3.2, 0.6)
    c.attach(0.8, "notes", "notes")
    c.cut(0.8, "notes", x=-0.4, y=3.8)
    m.bob(c, "notes", 0.8, 3.8, amount=0.3, period=1.0)
    c.attach(4.0, "notes", None)
    for cloud, dx in (("cloudL", -6.0), ("cloudR", 6.0)):
        c.attach(1.0, cloud, "cloud")
        c.cut(1.0, cloud, x=dx)
        c.key(3.0, cloud, "inout", x=0)
    c.move(2.4, 3.0, "sun", "in", sx=0.01, sy=0.01)
    c.attach(3.0, "sun", None)
    c.attach(2.6, "heat", None)
    c.colour(2.2, "sky", DAY).colour(3.6, "sky", GREY)
    raining(c, 4.0, 5.6)
    c.attach(4.1, "cracks", None)
    for i in range(3):
        c.attach(4.2 + 0.3 * i, "plant%d" % i, "sprout")
        c.key(4.2, "plant%d" % i, rot=0)
        m.pop(c, "plant%d" % i, 4.2 + 0.3 * i, 1.0, 0.4)
    m.face(c, g, 4.1, eyes="happy", mouth="grin")
    m.pose(c, g, 4.2, armL=-150, armR=150)
    m.hop(c, g, 4.6, 0.6, 0.5)

    # Wrong: fanning the dry soil blows the dust in her face and the seeds away.
    c = L.clip("lose2", 3.6, s2)
    c.attach(0, g.itemR, "fan")
    m.pose(c, g, 0.3, armR=60)
    for i in range(4):
        c.key(0.5 + 0.3 * i, g.armR, "inout", rot=40).key(0.65 + 0.3 * i, g.armR, "inout", rot=70)
    c.attach(0.9, "dirt", "dust")
    c.cut(0.9, "dirt", x=0, y=1.0)
    c.key(1.8, "dirt", "out", x=-1.2, y=2.6)
    c.attach(1.8, g.fx, "dust")
    c.attach(1.9, "dirt", None)
    m.face(c, g, 1.8, eyes="closed", mouth="wavy")
    c.attach(1.0, "plant1", None)
    m.shake_head(c, g, 2.0, 3.6, angle=10, rate=0.2)

    s = c.end_state(rig)
    c = L.clip("lose2_loop", 1.6, s, loop=True)
    m.bob(c, "heat", 0, 1.6, amount=0.3, period=0.8)
    m.blink(c, g, 1.0, "closed")

    # Situation 3: it pours and pours; she is soaked.
    won2 = L.clips["win2"].end_state(rig)
    c = L.clip("intro3", 3.0, won2)
    raining(c, 0, 3.0)
    c.key(0.5, "camera", x=0)
    c.attach(0.2, "drum", None)
    for i in range(3):
        c.attach(1.0 + 0.4 * i, "puddle%d" % i, "puddle")
        m.pop(c, "puddle%d" % i, 1.0 + 0.4 * i, 1.0, 0.4)
    c.attach(1.2, "drips", "drips")
    m.face(c, g, 1.4, eyes="sad", mouth="frown")
    m.pose(c, g, 1.6, armL=-150, armR=150)
    m.shiver(c, g, 1.8, 3.0, 0.04)
    s3 = c.end_state(rig)
    s3[("rain", "y")] = 0

    c = L.clip("idle3", 1.6, s3, loop=True)
    raining(c, 0, 1.6)
    m.shiver(c, g, 0, 1.6, 0.04)
    c.key(0, "drips", y=0).key(1.6, "drips", "in", y=-0.4)
    m.blink(c, g, 1.0, "sad")

    # Right: a raincoat and boots; puddle jumping until the rain stops and a rainbow comes out.
    c = L.clip("win3", 6.6, s3)
    raining(c, 0, 4.8)
    c.attach(5.0, "rain", None)
    for slot in ("coat", "hood", "bootL", "bootR"):
        c.attach(0.1, slot, slot.rstrip("LR") if slot.startswith("boot") else slot)
    c.attach(0.1, "drips", None)
    m.pose(c, g, 0.3, armL=0, armR=0)
    m.face(c, g, 0.4, eyes="happy", mouth="grin")
    for i, x in enumerate((2.6, 3.6, 4.6)):
        t = 0.6 + 0.9 * i
        c.move(t, t + 0.6, g.root, "inout", x=x - 0.1)
        c.key(t + 0.3, g.root, "out", y=0.8).key(t + 0.6, g.root, "in", y=0)
        c.attach(t + 0.6, "splash", "splash")
        c.cut(t + 0.6, "splash", x=x, y=0)
        m.pop(c, "splash", t + 0.6, 0.5, 0.15)
        m.vanish(c, "splash", t + 0.8, 0.1)
    c.move(0.6, 3.3, "camera", "linear", x=FOLLOW_END)
    c.colour(4.8, "sky", GREY).colour(5.6, "sky", DAY)
    c.attach(5.2, "rainbow", "rainbow")
    c.cut(5.2, "rainbow", x=FOLLOW_END - 3.0 + 0.5)
    c.colour(5.2, "rainbow", "#ffffff00").colour(6.0, "rainbow", "#ffffffff")
    for i in range(3):
        c.attach(5.4 + 0.2 * i, "plant%d" % i, "bloom")
        m.pop(c, "plant%d" % i, 5.4 + 0.2 * i, 1.0, 0.4)
    m.pose(c, g, 5.6, armL=-150, armR=150)

    # Wrong: a sponge to soak up the rain; it swells and empties over her.
    c = L.clip("lose3", 3.8, s3)
    raining(c, 0, 3.8)
    c.attach(0, g.itemR, "sponge")
    m.pose(c, g, 0.3, armR=160)
    m.face(c, g, 0.4, eyes="happy", mouth="smile")
    c.attach(1.0, g.itemR, None)
    c.attach(1.0, "bigsponge", "sponge")
    c.move(1.0, 2.2, "bigsponge", "out", sx=3.0, sy=3.0)
    c.attach(2.3, "bigsponge", None)
    c.attach(2.3, "splash", "splash")
    c.cut(2.3, "splash", x=0.0, y=3.2)
    m.pop(c, "splash", 2.3, 1.4, 0.15)
    m.vanish(c, "splash", 2.7, 0.2)
    m.face(c, g, 2.4, eyes="closed", mouth="frown")
    m.pose(c, g, 2.4, armR=0, armL=0)
    c.colour(2.3, g.face, "#ffffffff").colour(2.6, g.face, "#d8e6ffff")
    m.shiver(c, g, 2.6, 3.8, 0.05)

    s = c.end_state(rig)
    s[("rain", "y")] = 0
    c = L.clip("lose3_loop", 1.6, s, loop=True)
    raining(c, 0, 1.6)
    c.key(0, "drips", y=0).key(1.6, "drips", "in", y=-0.4)
    m.blink(c, g, 1.0, "closed")

    # Flowers and a rainbow; she dances.
    won3 = L.clips["win3"].end_state(rig)
    c = L.clip("outro", 4.0, won3)
    m.face(c, g, 0, eyes="happy", mouth="grin")
    m.spin(c, g, 0.3, 0.6)
    m.hop(c, g, 1.2, 0.6, 0.5)
    c.attach(1.4, "hearts", "hearts")
    c.cut(1.4, "hearts", x=4.5, y=4.6)
    m.pop(c, "hearts", 1.4)
    m.wave(c, g, 2.0, 4.0, "R")
    return L
