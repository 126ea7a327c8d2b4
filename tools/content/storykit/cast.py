"""The girl and the boy: one rig each, drawn once and shared by every level.

Both stand on y = 0 at their root bone, face the player and are about 4 units tall. Bones,
from the root: <root> (walks) > <p>_body (hips, bobs and leans) > legs, torso > head, arms >
hands. Slots, back to front: hair behind, legs, clothes, arms, head, eyes, mouth, hair, hat,
the face effect slot and the two hand slots. The skeleton's slot group "girl" or "boy" holds
the character's own slots, without the effect and hand slots: what the game measures as the
character on the screen.

The girl's dress and head wear come from the skins: "vay_ngu" (nightdress and nightcap),
"vay1" (red dress, red bow), "vay2" (yellow dress, blue bow). The default skin also holds
"pyjama" and "nightcap", shown whatever the skin, for stories that must show the nightdress.
"""

from .draw import (Drawing, arc_points, band, circle, darker, ellipse, inked, lighter, poly, rect,
                   rotate_points, rrect, star)

INK = "#3d2b2b"
DARK = "#2b1d1d"
MOUTH = "#9a3434"
TONGUE = "#f28a8a"


def _eyes_drawings(who):
    base = "Sprites/Characters/%s/" % who
    out = {}

    def pair(make):
        shapes = []
        for side in (-1, 1):
            shapes += make(side * 0.3, side)
        return shapes

    out["open"] = pair(lambda ex, s: [ellipse(ex, 0.8, 0.1, 0.14, DARK), circle(ex + 0.035, 0.86, 0.038, "#ffffff")])
    out["closed"] = pair(lambda ex, s: [band(arc_points(ex, 0.84, 0.11, 0.07, 200, 340, 8), 0.045, DARK)])
    out["happy"] = pair(lambda ex, s: [band(arc_points(ex, 0.74, 0.11, 0.1, 20, 160, 8), 0.05, DARK)])
    out["wide"] = pair(lambda ex, s: inked([ellipse(ex, 0.82, 0.14, 0.17, "#ffffff")], 0.03, DARK) +
                       [circle(ex, 0.8, 0.065, DARK)])
    out["sad"] = pair(lambda ex, s: [ellipse(ex, 0.78, 0.09, 0.12, DARK), circle(ex + 0.03, 0.83, 0.033, "#ffffff"),
                                     band([(ex - s * 0.15, 1.0), (ex + s * 0.12, 1.08)][::s], 0.045, DARK)])
    out["angry"] = pair(lambda ex, s: [ellipse(ex, 0.78, 0.09, 0.11, DARK),
                                       band([(ex - s * 0.15, 1.08), (ex + s * 0.12, 0.97)][::s], 0.05, DARK)])
    out["dizzy"] = pair(lambda ex, s: [band([(ex - 0.1, 0.7), (ex + 0.1, 0.9)], 0.045, DARK),
                                       band([(ex - 0.1, 0.9), (ex + 0.1, 0.7)], 0.045, DARK)])
    return {name: Drawing(base + "Eyes_" + name, shapes) for name, shapes in out.items()}


def _mouth_drawings(who):
    base = "Sprites/Characters/%s/" % who
    out = {
        "smile": [band(arc_points(0, 0.52, 0.17, 0.11, 200, 340, 10), 0.045, DARK)],
        "grin": inked([poly([(-0.2, 0.5), (0.2, 0.5)] + arc_points(0, 0.5, 0.2, 0.17, 0, -180, 12)[1:-1], MOUTH)],
                      0.03, DARK) + [ellipse(0, 0.38, 0.09, 0.045, TONGUE)],
        "o": inked([ellipse(0, 0.43, 0.08, 0.1, MOUTH)], 0.03, DARK),
        "frown": [band(arc_points(0, 0.34, 0.15, 0.09, 20, 160, 10), 0.045, DARK)],
        "flat": [band([(-0.12, 0.44), (0.12, 0.44)], 0.045, DARK)],
        "wavy": [band([(-0.16, 0.44), (-0.08, 0.48), (0, 0.42), (0.08, 0.48), (0.16, 0.43)], 0.04, DARK)],
        "yawn": inked([ellipse(0, 0.42, 0.13, 0.19, MOUTH)], 0.03, DARK) + [ellipse(0, 0.31, 0.07, 0.05, TONGUE)],
    }
    return {name: Drawing(base + "Mouth_" + name, shapes) for name, shapes in out.items()}


def _head(who, skin, blush):
    shapes = inked([ellipse(-0.8, 0.8, 0.12, 0.16, skin), ellipse(0.8, 0.8, 0.12, 0.16, skin),
                    rrect(-0.13, -0.12, 0.26, 0.32, 0.06, skin), ellipse(0, 0.85, 0.82, 0.76, skin)])
    shapes += [ellipse(-0.5, 0.56, 0.14, 0.08, blush), ellipse(0.5, 0.56, 0.14, 0.08, blush)]
    return Drawing("Sprites/Characters/%s/Head" % who, shapes)


def _limb(path, skin, length, width, end, end_colour, sleeve=None):
    """An arm (end = hand) or a leg (end = shoe) hanging down from its joint at the origin."""
    shapes = [rrect(-width / 2, -length, width, length + 0.06, width / 2, skin)]
    if end == "hand":
        shapes.append(circle(0, -length - 0.03, 0.14, skin))
    else:
        shapes.append(rrect(-0.17, -length - 0.12, 0.34, 0.21, 0.1, end_colour))
    if sleeve:
        shapes.append(rrect(-width / 2 - 0.05, -0.32, width + 0.1, 0.42, 0.1, sleeve))
    ink = inked(shapes)
    if end == "foot":
        ink.append(rect(-width / 2, -length + 0.02, width, 0.12, "#ffffff"))
    return Drawing(path, ink)


def _dress(path, main, trim, length, belt=None, dots=None, stars=None):
    skirt = poly([(-0.4, 0.3), (0.4, 0.3), (0.8, -length), (-0.8, -length)], main)
    bodice = poly([(-0.38, 0.15), (0.38, 0.15), (0.43, 0.98), (0.24, 1.14), (-0.24, 1.14), (-0.43, 0.98)], main)
    sleeves = [ellipse(-0.43, 0.93, 0.18, 0.16, lighter(main, 0.15)), ellipse(0.43, 0.93, 0.18, 0.16, lighter(main, 0.15))]
    shapes = inked([skirt, bodice] + sleeves)
    shapes.append(poly([(-0.8, -length), (0.8, -length), (0.76, -length + 0.13), (-0.76, -length + 0.13)], trim))
    shapes += [ellipse(-0.12, 1.07, 0.15, 0.07, trim), ellipse(0.12, 1.07, 0.15, 0.07, trim)]
    for x, y in dots or []:
        shapes.append(circle(x, y, 0.07, trim))
    for x, y in stars or []:
        shapes.append(star(x, y, 0.08, 0.035, "#fff3b0"))
    if belt:
        shapes.append(rect(-0.4, 0.18, 0.8, 0.13, belt))
        shapes += inked([poly([(0, 0.245), (-0.22, 0.36), (-0.22, 0.13)], belt),
                         poly([(0, 0.245), (0.22, 0.36), (0.22, 0.13)], belt)], 0.03)
        shapes.append(circle(0, 0.245, 0.06, lighter(belt, 0.2)))
    return Drawing(path, shapes)


GIRL = "Sprites/Characters/Girl/"


def red_dress():
    """The first dress of level 1 (skin "vay1"), and its bow."""
    return (_dress(GIRL + "DressRed", "#e8465c", "#ffffff", 0.45, belt="#9c2038"), _bow(GIRL + "BowRed", "#e8465c"))


def yellow_dress():
    """The second dress of level 1 (skin "vay2"), and its bow."""
    return (_dress(GIRL + "DressYellow", "#ffc83d", "#ffffff", 0.45, belt="#3a6fd8",
                   dots=[(-0.45, -0.3), (0.0, -0.15), (0.45, -0.3), (-0.2, 0.65), (0.22, 0.5)]),
            _bow(GIRL + "BowBlue", "#3a6fd8"))


def _bow(path, colour, at=(0.55, 1.5), degrees=-20):
    """A hair bow, drawn where it sits on the head."""
    def place(points):
        return [(at[0] + x, at[1] + y) for x, y in rotate_points(points, degrees)]
    shapes = inked([poly(place([(0, 0), (-0.34, 0.2), (-0.3, -0.2)]), colour),
                    poly(place([(0, 0), (0.34, 0.2), (0.3, -0.2)]), colour),
                    circle(at[0], at[1], 0.09, lighter(colour, 0.2))], 0.035)
    return Drawing(path, shapes)


def _nightcap(path, y=1.38):
    """A floppy nightcap, drawn where it sits on the head."""
    def up(points):
        return [(x, y + py) for x, py in points]
    body = poly(up([(-0.85, 0.0), (0.85, 0.0), (0.55, 0.55), (0.2, 0.8), (-0.3, 0.75), (-0.7, 0.4)]), "#b9a4ee")
    tip = poly(up([(0.2, 0.8), (0.55, 0.55), (1.15, 0.1), (1.05, 0.45)]), "#b9a4ee")
    shapes = inked([body, tip, rrect(-0.9, y - 0.12, 1.8, 0.2, 0.1, "#ffffff"), circle(1.15, y + 0.05, 0.13, "#ffffff")])
    shapes += [star(-0.3, y + 0.4, 0.08, 0.035, "#fff3b0"), star(0.25, y + 0.5, 0.07, 0.03, "#fff3b0")]
    return Drawing(path, shapes)


def _girl_hair_back(path, colour):
    return Drawing(path, inked([rrect(-0.98, -0.4, 1.96, 1.35, 0.45, colour), ellipse(0, 0.95, 0.98, 0.92, colour)]))


def _girl_hair_front(path, colour):
    top = arc_points(0, 0.92, 0.9, 0.86, 0, 180, 16)
    fringe = [(-0.9, 0.9), (-0.84, 0.4), (-0.68, 0.95), (-0.46, 1.12), (-0.3, 0.94), (-0.1, 1.14), (0.1, 0.96),
              (0.3, 1.14), (0.46, 0.95), (0.68, 1.06), (0.84, 0.4), (0.9, 0.9)]
    shapes = inked([poly(top + fringe, colour)])
    shapes.append(band(arc_points(0, 0.95, 0.66, 0.62, 60, 120, 8), 0.07, lighter(colour, 0.25)))
    return Drawing(path, shapes)


def _boy_hair(path, colour):
    top = arc_points(0, 0.9, 0.88, 0.88, 0, 180, 16)
    fringe = [(-0.88, 0.9), (-0.86, 0.62), (-0.7, 1.0), (-0.5, 0.9), (-0.36, 1.12), (-0.16, 1.0), (0.02, 1.16),
              (0.2, 1.02), (0.4, 1.14), (0.58, 0.96), (0.76, 1.02), (0.86, 0.62), (0.88, 0.9)]
    tuft = poly([(-0.1, 1.7), (0.05, 1.98), (0.2, 1.7)], colour)
    shapes = inked([tuft, poly(top + fringe, colour)])
    shapes.append(band(arc_points(0, 0.95, 0.62, 0.6, 65, 115, 6), 0.07, lighter(colour, 0.2)))
    return Drawing(path, shapes)


def _shirt(path, colour):
    body = poly([(-0.44, 0.02), (0.44, 0.02), (0.47, 0.98), (0.26, 1.13), (-0.26, 1.13), (-0.47, 0.98)], colour)
    shapes = inked([body])
    shapes.append(poly([(-0.2, 1.13), (0.2, 1.13), (0, 0.92)], "#f5c9a0"))
    shapes.append(band([(-0.2, 1.12), (0, 0.92), (0.2, 1.12)], 0.06, darker(colour, 0.3)))
    shapes.append(star(0, 0.5, 0.2, 0.09, "#ffd84a"))
    return Drawing(path, shapes)


def _shorts(path, colour):
    return Drawing(path, inked([poly([(-0.44, 0.22), (0.44, 0.22), (0.48, -0.4), (0.04, -0.4), (0, -0.12),
                                      (-0.04, -0.4), (-0.48, -0.4)], colour)]))


class Character:
    """One character in a level's rig. `p` prefixes its bone and slot names."""

    HEIGHT = 4.2

    def __init__(self, rig, kind, root, p, x=0.0, y=0.0, parent="root"):
        self.rig, self.kind, self.root, self.p = rig, kind, root, p
        n = lambda s: "%s_%s" % (p, s)
        self.body, self.torso, self.head = n("body"), n("torso"), n("head")
        self.armL, self.armR, self.handL, self.handR = n("armL"), n("armR"), n("handL"), n("handR")
        self.legL, self.legR = n("legL"), n("legR")
        self.eyes, self.mouth, self.hat = n("eyes"), n("mouth"), n("hat")
        self.fx, self.itemL, self.itemR = n("fx"), n("itemL"), n("itemR")
        self.clothes = n("dress") if kind == "girl" else n("shirt")
        rig.bone(root, parent, x, y)
        rig.bone(self.body, root, 0, 1.05)
        rig.bone(self.legL, self.body, -0.2, 0)
        rig.bone(self.legR, self.body, 0.2, 0)
        rig.bone(self.torso, self.body, 0, 0)
        rig.bone(self.head, self.torso, 0, 1.1)
        rig.bone(self.armL, self.torso, -0.42, 0.98)
        rig.bone(self.handL, self.armL, 0, -0.84)
        rig.bone(self.armR, self.torso, 0.42, 0.98)
        rig.bone(self.handR, self.armR, 0, -0.84)
        first = len(rig.slots)
        if kind == "girl":
            self._girl_slots()
        else:
            self._boy_slots()
        # The character as the game measures it: body, clothes and face. What a hand holds and
        # the effects by the head are props of the scene.
        props = {self.fx, self.itemL, self.itemR}
        rig.group(kind, *[entry["name"] for entry in rig.slots[first:] if entry["name"] not in props])

    def _face_slots(self, who):
        rig = self.rig
        eyes = _eyes_drawings(who)
        rig.slot(self.eyes, self.head, eyes, setup="open")
        rig.slot(self.mouth, self.head, _mouth_drawings(who), setup="smile")

    def _girl_slots(self):
        rig, who, skin = self.rig, "Girl", "#ffdcc0"
        hair = "#7a4328"
        base = "Sprites/Characters/Girl/"
        rig.slot(self.p + "_hairBack", self.head, {"hair": _girl_hair_back(base + "HairBack", hair)})
        leg = _limb(base + "Leg", skin, 0.95, 0.22, "foot", "#d2405a")
        rig.slot(self.legL, self.legL, {"leg": leg})
        rig.slot(self.legR, self.legR, {"leg": leg})
        night = _dress(base + "Nightdress", "#c9b8f0", "#ffffff", 0.85, stars=[(-0.3, -0.3), (0.35, 0.05), (-0.1, 0.6),
                                                                               (0.4, -0.55), (-0.5, -0.7), (0.1, -0.1)])
        red, red_bow = red_dress()
        yellow, blue_bow = yellow_dress()
        rig.slot(self.clothes, self.torso, {"dress": red, "pyjama": night}, setup="dress",
                 skins={"vay1": {"dress": red}, "vay2": {"dress": yellow}, "vay_ngu": {"dress": night}})
        arm = _limb(base + "Arm", skin, 0.8, 0.2, "hand", None)
        rig.slot(self.armL, self.armL, {"arm": arm})
        rig.slot(self.armR, self.armR, {"arm": arm})
        rig.slot(self.p + "_face", self.head, {"head": _head(who, skin, "#ff9aa8aa")})
        self._face_slots(who)
        rig.slot(self.p + "_hair", self.head, {"hair": _girl_hair_front(base + "Hair", hair)})
        cap = _nightcap(base + "Nightcap")
        rig.slot(self.hat, self.head, {"hat": red_bow, "nightcap": cap}, setup="hat",
                 skins={"vay1": {"hat": red_bow}, "vay2": {"hat": blue_bow}, "vay_ngu": {"hat": cap}})
        self._top_slots()

    def _boy_slots(self):
        rig, who, skin = self.rig, "Boy", "#f5c9a0"
        base = "Sprites/Characters/Boy/"
        leg = _limb(base + "Leg", skin, 0.95, 0.22, "foot", "#e0463a")
        rig.slot(self.legL, self.legL, {"leg": leg})
        rig.slot(self.legR, self.legR, {"leg": leg})
        rig.slot(self.p + "_shorts", self.body, {"shorts": _shorts(base + "Shorts", "#4f6b8a")})
        rig.slot(self.clothes, self.torso, {"shirt": _shirt(base + "Shirt", "#3fa34d")})
        arm = _limb(base + "Arm", skin, 0.8, 0.2, "hand", None, sleeve="#3fa34d")
        rig.slot(self.armL, self.armL, {"arm": arm})
        rig.slot(self.armR, self.armR, {"arm": arm})
        rig.slot(self.p + "_face", self.head, {"head": _head(who, skin, "#f4a08a88")})
        self._face_slots(who)
        rig.slot(self.p + "_hair", self.head, {"hair": _boy_hair(base + "Hair", "#3b2a20")})
        rig.slot(self.hat, self.head, {}, setup=None)
        self._top_slots()

    def _top_slots(self):
        rig = self.rig
        rig.bone(self.p + "_fxPin", self.head, 0, 0)
        rig.slot(self.fx, self.p + "_fxPin", {}, setup=None)
        rig.slot(self.itemL, self.handL, {}, setup=None)
        rig.slot(self.itemR, self.handR, {}, setup=None)

    # Props and looks --------------------------------------------------------------------------
    def add(self, slot, name, drawing, rotation=0.0):
        """An attachment for one of the character's slots (hat, fx, itemL, itemR, ...). A hand
        turns with its arm, so a held thing is turned back by the arm's angle in the pose it
        is held in (`rotation` = minus that angle) to show as drawn."""
        self.rig.add_attachment(slot, name, drawing, rotation=rotation)
        return name

    @property
    def face(self):
        return self.p + "_face"

    def bounds(self, world):
        """Rough box of the character (left, bottom, right, top) from its bones' world places."""
        points = []
        for bone, dx, dy in ((self.root, 0, 0), (self.head, 0, 1.8), (self.head, -0.95, 0.9), (self.head, 0.95, 0.9),
                             (self.handL, 0, 0), (self.handR, 0, 0), (self.legL, 0, -1.05), (self.legR, 0, -1.05)):
            a, b, c, d, x, y = world[bone]
            points.append((a * dx + c * dy + x, b * dx + d * dy + y))
        xs, ys = [p[0] for p in points], [p[1] for p in points]
        return min(xs), min(ys), max(xs), max(ys)
