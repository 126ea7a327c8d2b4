"""Animations authored as keyed poses.

A clip keys bone values as offsets from the setup pose (x, y, rot) and factors of it (sx, sy),
slot attachments and slot colours. A clip starts from a State (where the previous part of the
story left things); every value the level ever animates is written into every clip from its
first key on, so each clip is whole on its own: the engine poses unkeyed bones from the setup
pose and leaves unkeyed attachments as they were, and a story must look the same whichever
animation comes before.
"""

import math

NEUTRAL = {"x": 0.0, "y": 0.0, "rot": 0.0, "sx": 1.0, "sy": 1.0}

EASES = {
    "linear": lambda t: t,
    "in": lambda t: t * t,
    "out": lambda t: 1 - (1 - t) * (1 - t),
    "inout": lambda t: t * t * (3 - 2 * t),
    # Overshoots a little, then settles: pops and landings.
    "back": lambda t: 1 + 2.2 * (t - 1) ** 3 + 1.2 * (t - 1) ** 2,
    # Rises and falls back: a hop between two keys of equal value is written as two segments.
    "sine": lambda t: 0.5 - 0.5 * math.cos(math.pi * t),
}
SAMPLES = {"linear": 0, "in": 4, "out": 4, "inout": 4, "back": 6, "sine": 4}


class State(dict):
    """Values at a moment of the story: (bone, component) -> number, ("slot", name) ->
    attachment name or None, ("colour", slot) -> colour string."""

    def copy(self):
        return State(self)


class Channel:
    def __init__(self, start):
        self.start = start
        self.keys = []  # [time, value, ease of the segment ending here]

    def value(self, t):
        keys = self.keys
        if not keys:
            return self.start
        if t <= keys[0][0]:
            # Before the first key the clip holds its start value up to that key, if the first
            # key is later than 0, and blends towards it as the key says.
            if keys[0][0] <= 0:
                return keys[0][1]
            f = EASES[keys[0][2]](max(0.0, t) / keys[0][0])
            return self.start + (keys[0][1] - self.start) * f
        for (t0, v0, _), (t1, v1, ease) in zip(keys, keys[1:]):
            if t0 <= t <= t1:
                f = EASES[ease]((t - t0) / (t1 - t0)) if t1 > t0 else 1
                return v0 + (v1 - v0) * f
        return keys[-1][1]

    def add(self, t, v, ease):
        for k in self.keys:
            if abs(k[0] - t) < 1e-6:
                k[1], k[2] = v, ease
                return
        self.keys.append([t, v, ease])
        self.keys.sort(key=lambda k: k[0])

    def times(self, duration):
        """Key times to write, with extra samples inside eased segments."""
        out = [0.0]
        previous_t = 0.0
        for t, _, ease in self.keys:
            count = SAMPLES[ease] if t > previous_t else 0
            for i in range(1, count + 1):
                out.append(previous_t + (t - previous_t) * i / (count + 1))
            out.append(t)
            previous_t = t
        return [t for t in out if t <= duration + 1e-9]


class Clip:
    def __init__(self, name, duration, start=None, loop=False):
        self.name = name
        self.duration = duration
        self.loop = loop
        self.start = (start or State()).copy()
        self.channels = {}
        self.attachments = {}  # slot -> [(time, name)]
        self.colours = {}      # slot -> [(time, colour)]

    # Reading ------------------------------------------------------------------------------------
    def get(self, bone, comp, t):
        channel = self.channels.get((bone, comp))
        if channel:
            return channel.value(t)
        return self.start.get((bone, comp), NEUTRAL[comp])

    def attachment_at(self, slot, t, setup):
        keys = self.attachments.get(slot)
        current = self.start.get(("slot", slot), setup)
        for time, name in keys or []:
            if time <= t + 1e-6:
                current = name
        return current

    def colour_at_start(self, slot, setup):
        return self.start.get(("colour", slot), setup)

    # Keying -------------------------------------------------------------------------------------
    def _channel(self, bone, comp):
        key = (bone, comp)
        if key not in self.channels:
            self.channels[key] = Channel(self.start.get(key, NEUTRAL[comp]))
        return self.channels[key]

    def key(self, t, bone, ease="linear", **values):
        self._check_time(t)
        for comp, v in values.items():
            self._channel(bone, comp).add(t, float(v), ease)
        return self

    def hold(self, t, bone, *comps):
        """Keys the current values, so a later key starts moving from here, not from earlier."""
        for comp in comps or ("x", "y", "rot"):
            self.key(t, bone, **{comp: self.get(bone, comp, t)})
        return self

    def move(self, t0, t1, bone, ease="inout", **values):
        """Stays put until t0, then goes to the values by t1."""
        self.hold(t0, bone, *values.keys())
        return self.key(t1, bone, ease, **values)

    def cut(self, t, bone, **values):
        """Jumps to the values at t (the moment before holds the old ones)."""
        if t > 0.002:
            self.hold(t - 0.001, bone, *values.keys())
        return self.key(t, bone, **values)

    def attach(self, t, slot, name):
        self._check_time(t)
        keys = self.attachments.setdefault(slot, [])
        keys[:] = [k for k in keys if abs(k[0] - t) > 1e-6] + [(t, name)]
        keys.sort(key=lambda k: k[0])
        return self

    def colour(self, t, slot, colour):
        self._check_time(t)
        keys = self.colours.setdefault(slot, [])
        keys[:] = [k for k in keys if abs(k[0] - t) > 1e-6] + [(t, colour)]
        keys.sort(key=lambda k: k[0])
        return self

    def _check_time(self, t):
        if t < 0 or t > self.duration + 1e-9:
            raise ValueError("clip %s: key at %.3f outside 0..%.3f" % (self.name, t, self.duration))

    def close_loop(self):
        """A looping clip ends as it starts: every keyed value returns to its start value."""
        for (bone, comp), channel in self.channels.items():
            channel.add(self.duration, channel.start, "inout")
        return self

    # The end of the story's part ------------------------------------------------------------------
    def end_state(self, rig):
        state = self.start.copy()
        for (bone, comp) in self.channels:
            state[(bone, comp)] = self.get(bone, comp, self.duration)
        for slot in self.attachments:
            state[("slot", slot)] = self.attachment_at(slot, self.duration, rig.setup_attachment(slot))
        for slot, keys in self.colours.items():
            state[("colour", slot)] = keys[-1][1]
        return state


def merge_times(*lists):
    out = []
    for t in sorted(t for times in lists for t in times):
        if not out or t - out[-1] > 5e-4:
            out.append(t)
    return out


def r(v, digits=4):
    v = round(v, digits)
    return 0.0 if v == 0 else v


def rebased(value, comp, base):
    """A value relative to a moved setup pose: offsets less the base, factors over it."""
    if comp in ("sx", "sy"):
        return value / base.get(comp, 1.0)
    return value - base.get(comp, 0.0)


def clip_json(clip, rig, animated_channels, animated_slots, coloured_slots, base):
    """The engine's animation entry: every channel, attachment and colour the level animates.
    `base` maps a bone to the values its setup pose was moved by (see Level.skeleton)."""
    bones = {}
    by_bone = {}
    for bone, comp in animated_channels:
        by_bone.setdefault(bone, set()).add(comp)
    for bone, comps in by_bone.items():
        timelines = {}
        for prop, pair in (("translate", ("x", "y")), ("rotate", ("rot",)), ("scale", ("sx", "sy"))):
            if not comps & set(pair):
                continue
            channels = [clip.channels.get((bone, c)) for c in pair]
            times = merge_times(*[ch.times(clip.duration) if ch else [0.0] for ch in channels])
            keys = []
            for t in times:
                values = [rebased(clip.get(bone, c, t), c, base.get(bone, {})) for c in pair]
                if prop == "rotate":
                    keys.append({"time": r(t), "angle": r(values[0], 3)})
                else:
                    keys.append({"time": r(t), "x": r(values[0]), "y": r(values[1])})
            timelines[prop] = keys
        bones[bone] = timelines
    slots = {}
    for slot in animated_slots:
        setup = rig.setup_attachment(slot)
        keys = [{"time": 0, "name": clip.start.get(("slot", slot), setup)}]
        for t, name in clip.attachments.get(slot, []):
            if t <= 1e-6:
                keys[0]["name"] = name
            else:
                keys.append({"time": r(t), "name": name})
        slots.setdefault(slot, {})["attachment"] = keys
    for slot in coloured_slots:
        setup = rig.slot_entry(slot).get("color", "#ffffffff")
        keys = [{"time": 0, "color": clip.colour_at_start(slot, setup)}]
        for t, colour in clip.colours.get(slot, []):
            if t <= 1e-6:
                keys[0]["color"] = colour
            else:
                keys.append({"time": r(t), "color": colour})
        slots.setdefault(slot, {})["color"] = keys
    out = {"duration": r(clip.duration)}
    if bones:
        out["bones"] = bones
    if slots:
        out["slots"] = slots
    return out
