"""Plays a level's story the way the game moves its camera, and checks the cast stays in view.

The game's camera rules (what the level record's settings do, when the story switches
following on and off, the level special cases) are modelled here just far enough to know
where the camera is at every moment of each path through a level: every answer right; a
wrong answer in each situation, then the replay or the rewarded continue. At each moment the
characters' boxes must be inside the portrait view, and above the item bar while it is up.
"""

import json

STEP = 1 / 60
ASPECT = 1080 / 1920
# The Gameplay screen's own widgets: the item shelf covers the screen from 12% to 27% of its
# height above the bottom edge (under it, the banner strip), the progress bar and the corner
# buttons the top 9%. The cast stays between them.
BAR = 0.266
TOP_BAND = 0.09
SLACK = 0.25      # world units a box may poke past an edge
THINK = 1.0       # seconds the simulated player looks at the items before tapping

# Level special cases of the game's camera, by (level, situation).
OVERRIDES = {(2, 2): {"offSetX": -1.8, "offSetY": 1.39}, (2, 3): {"offSetX": -1.8, "offSetY": 0.17},
             (6, 2): {"offSetX": 0.53, "offSetY": -0.6}, (6, 3): {"offSetX": 0.1, "offSetY": -0.2},
             (7, 2): {"offSetX": 0.7}, (8, 2): {"offSetX": -0.42}, (9, 2): {"offSetY": -0.75},
             (10, 2): {"offSetX": 0.85}, (10, 3): {"offSetX": 2.11}}


class Camera:
    def __init__(self, level):
        self.level = level
        self.rec = level.camera
        self.x = self.y = 0.0
        self.follow = self.fx = self.fy = False
        self.offx = self.offy = 0.0
        self.move = False
        self.slides = []  # [start, from or None, to, duration]
        self.situation = 1

    def load(self):
        self.follow = self.fx = self.fy = True
        self.offx, self.offy = self.rec["offSetX"], self.rec["offSetY"]
        over = OVERRIDES.get((self.level.number, self.situation), {})
        self.offx = over.get("offSetX", self.offx)
        self.offy = over.get("offSetY", self.offy)
        if (self.level.number, self.situation) == (3, 2):
            self.fy = False

    def off(self):
        self.follow = self.fx = self.fy = False


class Path:
    """One way through a level: a timeline of animations and of camera actions."""

    def __init__(self, level, name):
        self.level, self.name = level, name
        self.clips = []    # (start, name, loop)
        self.actions = []  # (time, order, function(camera))
        self.offers = []   # (from, to): the item bar is up
        self.t = 0.0
        self.skin = []     # (time, skin)
        self.order = 0

    def play(self, name, at=None, loop=False):
        at = self.t if at is None else at
        self.clips.append((at, name, loop))
        return self.level.clips[name].duration

    def act(self, time, function):
        self.order += 1
        self.actions.append((time, self.order, function))

    def after(self, delay, function):
        # A wait of 0 still resumes at the next frame.
        self.act(self.t + max(delay, STEP), function)

    def clip_at(self, t):
        current = None
        for start, name, loop in self.clips:
            if start <= t + 1e-9:
                current = (start, name, loop)
        if current is None:
            return None, 0.0
        start, name, loop = current
        clip = self.level.clips[name]
        local = t - start
        if loop and clip.duration > 0:
            local %= clip.duration
        return clip, min(local, clip.duration)

    def skin_at(self, t):
        current = None
        for time, skin in self.skin:
            if time <= t + 1e-9:
                current = skin
        return current


def slide(delay, x, duration):
    def start(cam, at):
        cam.slides.append([at + delay, None, x, duration])
    return start


def follow_flags(follow=None, fx=None, fy=None):
    def apply(cam, at):
        if follow is not None:
            cam.follow = follow
        if fx is not None:
            cam.fx = fx
        if fy is not None:
            cam.fy = fy
    return apply


def camera_off(cam, at):
    cam.off()


def set_situation(n):
    def apply(cam, at):
        cam.situation = n
    return apply


def load_settings(cam, at):
    cam.load()


def story(level, fail_at=None, continue_after_fail=True):
    """The path where every answer is right, or where situation `fail_at` is answered wrong first."""
    number, rec, count = level.number, level.camera, level.situations
    p = Path(level, "all right" if fail_at is None else "wrong %d" % fail_at)
    p.skin.append((0, initial_skin(level)))
    p.act(0, lambda cam, at: (cam.load(), setattr(cam, "x", 0.0), setattr(cam, "y", 0.0)))
    preplay(p)
    p.t += 0.6
    p.act(p.t, slide(rec["timeDelayCameraMove1"], rec["movePos1"], rec["speedSituation1"]))
    p.t += p.play("intro1")
    if rec["followCameraSituation1"]:
        p.act(p.t, follow_flags(True, True))
    p.play("idle1", loop=True)
    n = 1
    while True:
        p.offers.append([p.t, None])
        p.t += THINK
        if fail_at == n:
            failed = fail(p, n)
            if not failed or not continue_after_fail:
                return p
            continue_at(p, n)
            p.offers.append([p.t, None])
            p.t += THINK
            fail_at = None
        last = n >= count
        right(p, n, last)
        if last:
            return p
        n += 1


def initial_skin(level):
    if level.sex == "Female":
        return "vay_ngu" if level.number == 1 else "vay2"
    if level.sex == "Both":
        return "vay2"
    return None


def preplay(p):
    length = p.play("intro", loop=True)
    p.play("idle", at=p.t + length, loop=True)
    p.t += length
    p.after(0.15, camera_off)


def status_after(p, start, early=False):
    """The offered items stay up through the answer's animation and the item status after it
    (level 2 shows the status of its first right answer 5 s into the win)."""
    p.offers[-1][1] = start + 6.2 if early else p.t + 1.2


def right(p, n, last):
    number, rec = p.level.number, p.level.camera
    if number == 1 and n in (1, 3):
        p.skin.append((p.t, "vay1" if n == 1 else "vay2"))
    if last:
        if number == 2:
            p.after(0, camera_off)
        elif number == 6:
            p.act(p.t, slide(2, 53, 2))
        elif number == 8:
            p.after(0, follow_flags(True))
            p.after(0, follow_flags(fx=True))
            p.after(3.3, follow_flags(fx=False))
        elif number == 10:
            p.act(p.t, slide(8, 70, 3.5))
        start = p.t
        p.t += p.play("win%d" % n)
        status_after(p, start)
        if number != 2:
            p.act(p.t, follow_flags(True, True, True) if rec["followCameraOutro"] else camera_off)
            p.act(p.t, slide(rec["timeDelayCameraMoveFinish"], rec["movePosFinish"], rec["speedOutroFinish"]))
        p.t += p.play("outro")
        p.t += 1.0  # the outro holds its last pose
        return
    if number == 2 and n == 1:
        p.after(11, lambda cam, at: (setattr(cam, "offx", -1.8), setattr(cam, "follow", True)))
        p.after(11, follow_flags(fx=True))
        p.after(11, follow_flags(fy=False))
    elif number == 2 and n == 2:
        p.after(0, follow_flags(True))
        p.after(3.8, follow_flags(fy=True))
        p.after(8, follow_flags(fy=False))
    elif number == 10 and n == 1:
        p.act(p.t, slide(3, 35, 3.5))
    start = p.t
    p.t += p.play("win%d" % n)
    status_after(p, start, early=(number, n) == (2, 1))
    m = n + 1
    p.act(p.t, set_situation(m))
    p.act(p.t, slide(rec["timeDelayCameraMove%d" % m], rec["movePos%d" % m], rec["speedSituation%d" % m]))
    intro_flag = rec["followCameraIntro%d" % m]
    p.act(p.t, follow_flags(intro_flag, intro_flag))
    have_intro = not (number == 7 or (number == 2 and m == 2))
    if have_intro:
        p.t += p.play("intro%d" % m)
        p.play("idle%d" % m, loop=True)
    else:
        p.t += p.play("idle%d" % m, loop=True)
    if number != 2:
        flag = rec["followCameraSituation%d" % m]
        p.act(p.t, follow_flags(flag, flag))


FAIL_CAMERA = {
    (2, 2): [(0, follow_flags(True)), (5.2, follow_flags(fy=True))],
    (2, 3): [(0, follow_flags(True)), (0, follow_flags(fx=True)), (2.6, follow_flags(fx=False))],
    (3, 1): [("now", slide(2.5, 16.5, 0.5))],
    (6, 1): [(5, follow_flags(True)), (0.5, follow_flags(fx=True)), (2, lambda cam, at: setattr(cam, "move", True))],
    (6, 2): [(5, follow_flags(True)), (0.5, follow_flags(fx=True))],
    (7, 1): [("now", slide(2, 33.9, 2))],
    (7, 2): [("now", slide(0, 32, 1))],
    (8, 3): [(0, camera_off)],
}


def fail(p, n):
    """Plays the failure; True when the story can be continued (a later situation)."""
    for delay, action in FAIL_CAMERA.get((p.level.number, n), []):
        if delay == "now":
            p.act(p.t, action)
        else:
            p.after(delay, action)
    start = p.t
    p.t += p.play("lose%d" % n)
    status_after(p, start)
    p.play("lose%d_loop" % n, loop=True)
    p.t += 1.2  # the cross on the item, then the items shrink away
    if n == 1:
        p.t += 0.5  # the replay's fade
        p.act(p.t, set_situation(1))
        p.act(p.t, load_settings)
        p.skin.append((p.t, p.skin_at(p.t)))
        preplay(p)
        p.t += 1.0
        return False
    p.t += 2.0  # the end-of-game popup until the rewarded advert pays out
    return True


def continue_at(p, n):
    number = p.level.number
    if number == 2:
        p.after(0, camera_off)
    length = p.play("idle%d" % n, loop=True)
    # The idle's first cycle switches following off 0.1 s after it ends, unless the answer
    # replaces the idle before that (a replaced animation raises nothing more).
    if number != 2 and THINK >= length:
        p.act(p.t + length + 0.1, camera_off)
    p.act(p.t, load_settings)


def run(path):
    """Steps the path frame by frame; yields (time, camera, clip, local time)."""
    level = path.level
    cam = Camera(level)
    actions = sorted(path.actions, key=lambda a: (a[0], a[1]))
    setup = level.rig.find_bone("camera")
    t, i = 0.0, 0
    end = path.t
    while t <= end + 1e-9:
        while i < len(actions) and actions[i][0] <= t + 1e-9:
            actions[i][2](cam, actions[i][0])
            i += 1
        for s in cam.slides:
            start, origin, to, duration = s
            if t + 1e-9 < start:
                continue
            if origin is None:
                s[1] = origin = cam.x
            f = 1.0 if duration <= 0 else min(1.0, (t - start) / duration)
            if f < 1.0 or t - start < duration + STEP:
                cam.x = origin + (to - origin) * f
        clip, local = path.clip_at(t)
        if cam.follow and clip is not None:
            bx = setup.x + clip.get("camera", "x", local)
            by = setup.y + clip.get("camera", "y", local)
            if cam.fx:
                cam.x = bx + cam.offx
            if cam.fy:
                cam.y = by + cam.offy
            if level.number == 6 and cam.situation == 1 and cam.move:
                cam.offx -= 2 * STEP
                if cam.offx <= -4:
                    cam.move = False
        yield t, cam, clip, local
        t += STEP


def world_of(level, clip, local):
    rig = level.rig

    def pose_of(bone):
        return (bone.x + clip.get(bone.name, "x", local), bone.y + clip.get(bone.name, "y", local),
                bone.rotation + clip.get(bone.name, "rot", local), bone.sx * clip.get(bone.name, "sx", local),
                bone.sy * clip.get(bone.name, "sy", local))
    return rig.world(pose_of)


def visible(level, clip, local):
    """Characters whose slots show something (a hidden character may be anywhere)."""
    out = []
    for ch in level.characters:
        if clip.attachment_at(ch.face, local, level.rig.setup_attachment(ch.face)):
            out.append(ch)
    return out


def exempt(level, clip, local):
    for name, t0, t1 in level.offscreen_ok:
        if name == clip.name and t0 <= local <= t1:
            return True
    return False


def check_path(path, shots):
    level = path.level
    size = level.camera["sizeCamera"]
    half_h, half_w = size, size * ASPECT
    problems = {}
    frame = 0
    marks = shot_marks(path)
    for t, cam, clip, local in run(path):
        frame += 1
        if clip is None:
            continue
        take = marks and t >= marks[0][0] - 1e-9
        if frame % 3 and not take:
            continue
        world = world_of(level, clip, local)
        bar_up = any(a <= t <= (b if b is not None else path.t) for a, b in path.offers)
        if take:
            label = marks.pop(0)[1]
            shots.append({"level": level.number, "path": path.name, "name": label, "clip": clip.name,
                          "time": round(local, 3), "camera": [round(cam.x, 3), round(cam.y, 3)], "size": size,
                          "skin": path.skin_at(t), "bar": bar_up})
        if exempt(level, clip, local):
            continue
        for ch in visible(level, clip, local):
            left, bottom, right, top = ch.bounds(world)
            floor = cam.y - half_h + 2 * half_h * BAR
            limits = [("left", left < cam.x - half_w - SLACK), ("right", right > cam.x + half_w + SLACK),
                      ("item bar", bottom < floor - SLACK),
                      ("top", top > cam.y + half_h - 2 * half_h * TOP_BAND + SLACK)]
            for edge, out in limits:
                key = (clip.name, ch.root, edge)
                if out and key not in problems:
                    problems[key] = ("level %d, %s: %s past the %s edge in %s at %.2f s (camera %.2f, %.2f)" %
                                     (level.number, path.name, ch.root, edge, clip.name, local, cam.x, cam.y))
    return list(problems.values())


def shot_marks(path):
    """Moments worth a picture: the start, middle and end of each animation on the path."""
    marks = []
    for i, (start, name, loop) in enumerate(path.clips):
        if start >= path.t:
            continue
        end = path.clips[i + 1][0] if i + 1 < len(path.clips) else path.t
        length = min(end - start, path.level.clips[name].duration)
        for f, label in ((0.08, "start"), (0.5, "middle"), (0.96, "end")):
            marks.append((start + length * f, "%s %s" % (name, label)))
    marks.sort()
    return marks


def paths(level):
    out = [story(level)]
    for n in range(1, level.situations + 1):
        out.append(story(level, fail_at=n))
    return out


def check(level, shots):
    problems = []
    for path in paths(level):
        problems += check_path(path, shots)
    return problems


def write_shots(shots, file):
    with open(file, "w") as out:
        json.dump(shots, out, indent=1)
