"""Small moves a character makes, keyed into a clip: walking, breathing, blinking, waving.

Angles: an arm or leg hangs straight down at 0; positive turns it counter-clockwise, so the
right arm (the one on the viewer's right) lifts outwards with positive angles and the left arm
with negative ones.
"""



def face(clip, ch, t, eyes=None, mouth=None):
    if eyes:
        clip.attach(t, ch.eyes, eyes)
    if mouth:
        clip.attach(t, ch.mouth, mouth)


def blink(clip, ch, t, eyes="open"):
    if t + 0.14 > clip.duration:
        return
    clip.attach(t, ch.eyes, "closed")
    clip.attach(t + 0.14, ch.eyes, eyes)


def breathe(clip, ch, t0, t1, period=2.0, amount=0.025):
    """The chest rising and falling: the body's height swells and settles each period."""
    t = t0
    clip.hold(t0, ch.body, "sy")
    base = clip.get(ch.body, "sy", t0)
    while t + period <= t1 + 1e-6:
        clip.key(t + period / 2, ch.body, "inout", sy=base * (1 + amount))
        clip.key(t + period, ch.body, "inout", sy=base)
        t += period


def pose(clip, ch, t, ease="inout", armL=None, armR=None, legL=None, legR=None, head=None, body=None,
         handL=None, handR=None):
    """Joint angles reached at t."""
    for bone, angle in ((ch.armL, armL), (ch.armR, armR), (ch.legL, legL), (ch.legR, legR), (ch.head, head),
                        (ch.body, body), (ch.handL, handL), (ch.handR, handR)):
        if angle is not None:
            clip.key(t, bone, ease, rot=angle)


def hold_pose(clip, ch, t):
    for bone in (ch.armL, ch.armR, ch.legL, ch.legR, ch.head, ch.body):
        clip.hold(t, bone, "rot")


def walk(clip, ch, t0, t1, x1, stride=0.45, swing=24, y=None):
    """Walks from where it is at t0 to x1 by t1, a step every `stride` seconds."""
    clip.hold(t0, ch.root, "x", "y")
    hold_pose(clip, ch, t0)
    clip.key(t1, ch.root, "linear", x=x1, **({"y": y} if y is not None else {}))
    steps = max(1, round((t1 - t0) / stride))
    step = (t1 - t0) / steps
    for i in range(steps):
        t = t0 + i * step
        s = 1 if i % 2 == 0 else -1
        mid = t + step / 2
        pose(clip, ch, mid, "inout", legL=s * swing, legR=-s * swing, armL=-s * swing * 0.8, armR=-s * swing * 0.8)
        clip.key(mid, ch.body, "out", y=0.08)
        clip.key(t + step, ch.body, "in", y=0)
    pose(clip, ch, t1, "inout", legL=0, legR=0, armL=0, armR=0)


def hop(clip, ch, t0, height=0.7, duration=0.55, squash=True):
    """A jump on the spot: crouch, up, down, settle."""
    clip.hold(t0, ch.root, "y")
    clip.hold(t0, ch.body, "sy")
    base_y = clip.get(ch.root, "y", t0)
    if squash:
        clip.key(t0 + 0.1, ch.body, "out", sy=0.9)
        clip.key(t0 + 0.2, ch.body, "out", sy=1.05)
    clip.key(t0 + duration * 0.5 + 0.1, ch.root, "out", y=base_y + height)
    clip.key(t0 + duration + 0.1, ch.root, "in", y=base_y)
    if squash:
        clip.key(t0 + duration + 0.18, ch.body, "out", sy=0.92)
        clip.key(t0 + duration + 0.3, ch.body, "out", sy=1.0)


def wave(clip, ch, t0, t1, arm="R", speed=0.3):
    """Waves one arm above the head."""
    sign = 1 if arm == "R" else -1
    bone = ch.armR if arm == "R" else ch.armL
    clip.hold(t0, bone, "rot")
    clip.key(t0 + 0.2, bone, "out", rot=sign * 150)
    t, up = t0 + 0.2, False
    while t + speed <= t1 - 0.2:
        t += speed
        clip.key(t, bone, "inout", rot=sign * (150 if up else 120))
        up = not up
    clip.key(t1, bone, "inout", rot=0)


def shiver(clip, ch, t0, t1, amount=0.05, rate=0.06):
    clip.hold(t0, ch.body, "x")
    t, s = t0, 1
    while t + rate <= t1:
        t += rate
        clip.key(t, ch.body, "linear", x=s * amount)
        s = -s
    clip.key(t1, ch.body, "linear", x=0)


def shake_head(clip, ch, t0, t1, angle=12, rate=0.18):
    clip.hold(t0, ch.head, "rot")
    t, s = t0, 1
    while t + rate <= t1:
        t += rate
        clip.key(t, ch.head, "inout", rot=s * angle)
        s = -s
    clip.key(t1, ch.head, "inout", rot=0)


def tap_foot(clip, ch, t0, t1, rate=0.35):
    clip.hold(t0, ch.legR, "rot")
    t = t0
    while t + rate <= t1:
        clip.key(t + rate / 2, ch.legR, "out", rot=12)
        clip.key(t + rate, ch.legR, "in", rot=0)
        t += rate


def sway(clip, ch, t0, t1, angle=4, period=1.6):
    """A gentle side to side lean of the whole body, from the hips."""
    clip.hold(t0, ch.body, "rot")
    t, s = t0, 1
    while t + period / 2 <= t1 + 1e-6:
        clip.key(t + period / 4, ch.body, "inout", rot=s * angle)
        clip.key(t + period / 2, ch.body, "inout", rot=0)
        t += period / 2
        s = -s


def spin(clip, ch, t0, duration=0.6, turns=1):
    """A twirl, shown as the body narrowing and widening (the character faces the player)."""
    clip.hold(t0, ch.root, "sx")
    per = duration / (2 * turns)
    t = t0
    for _ in range(turns):
        clip.key(t + per, ch.root, "in", sx=-1)
        clip.key(t + 2 * per, ch.root, "out", sx=1)
        t += 2 * per


def bob(clip, bone, t0, t1, amount=0.1, period=1.0, comp="y"):
    """A prop bobbing up and down (or along `comp`) around where it is."""
    clip.hold(t0, bone, comp)
    base = clip.get(bone, comp, t0)
    t = t0
    while t + period <= t1 + 1e-6:
        clip.key(t + period / 2, bone, "inout", **{comp: base + amount})
        clip.key(t + period, bone, "inout", **{comp: base})
        t += period


def wobble(clip, bone, t0, t1, angle=6, period=0.5):
    clip.hold(t0, bone, "rot")
    base = clip.get(bone, "rot", t0)
    t, s = t0, 1
    while t + period / 2 <= t1 + 1e-6:
        clip.key(t + period / 2, bone, "inout", rot=base + s * angle)
        t += period / 2
        s = -s
    clip.key(t1, bone, "inout", rot=base)


def pop(clip, bone, t, size=1.0, duration=0.3):
    """Scales a prop up from nothing with a little overshoot."""
    clip.cut(t, bone, sx=0.01, sy=0.01)
    clip.key(min(clip.duration, t + duration), bone, "back", sx=size, sy=size)


def vanish(clip, bone, t, duration=0.25):
    clip.hold(t, bone, "sx", "sy")
    clip.key(min(clip.duration, t + duration), bone, "in", sx=0.01, sy=0.01)


def float_up(clip, bone, t0, t1, rise=1.5, drift=0.3):
    clip.hold(t0, bone, "x", "y")
    x, y = clip.get(bone, "x", t0), clip.get(bone, "y", t0)
    clip.key(t1, bone, "out", x=x + drift, y=y + rise)


def arc(clip, bone, t0, t1, x1, y1, height, steps=6):
    """Flies from where it is at t0 to (x1, y1) by t1 along a parabola `height` above the line."""
    clip.hold(t0, bone, "x", "y")
    x0, y0 = clip.get(bone, "x", t0), clip.get(bone, "y", t0)
    for i in range(1, steps + 1):
        f = i / steps
        clip.key(t0 + (t1 - t0) * f, bone, "linear", x=x0 + (x1 - x0) * f,
                 y=y0 + (y1 - y0) * f + height * 4 * f * (1 - f))


def spin_prop(clip, bone, t0, t1, turns=1.0):
    clip.hold(t0, bone, "rot")
    base = clip.get(bone, "rot", t0)
    steps = max(2, int(abs(turns) * 4))
    for i in range(1, steps + 1):
        clip.key(t0 + (t1 - t0) * i / steps, bone, "linear", rot=base + 360 * turns * i / steps)


def jump_prop(clip, bone, t0, height=0.4, duration=0.4):
    """A prop (an animal, a thing) hopping once where it is."""
    clip.hold(t0, bone, "y")
    base = clip.get(bone, "y", t0)
    clip.key(t0 + duration / 2, bone, "out", y=base + height)
    clip.key(t0 + duration, bone, "in", y=base)
