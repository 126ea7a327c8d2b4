"""The level-complete panel's win pictures: the boy, the girl, or both, cheering.

Written as vector sprites under Sprites/UI: BoyWin (460 x 560 px), GirlWin (460 x 560 px) and
BothWin (760 x 560 px), the girl in the first dress of level 1 (skin "vay1", red with a red
bow), and GirlWinYellow and BothWinYellow with her in the second (skin "vay2", yellow with a
blue bow): the panel shows the one of the dress she wears. The figures are put together from
the same drawings as the rigs.
"""

import json
import os

from . import cast
from .draw import circle, poly, rect, rotate_points, star, transformed
from .icons import picture_json

GIRL_SKIN = "#ffdcc0"
BOY_SKIN = "#f5c9a0"


def _part(drawing, degrees, x, y):
    return [transformed(s, degrees, x, y) for s in drawing.shapes]


def _place(parts, x, y):
    """Shapes of a figure standing at the origin, moved to (x, y)."""
    return [transformed(s, 0, x, y) for s in parts]


# The girl's two dresses as the rig draws them: the dress and the bow of each skin.
DRESSES = {"red": cast.red_dress, "yellow": cast.yellow_dress}


def _cheering(kind, dress="red"):
    """A character with both arms up, eyes shut with joy and a big grin."""
    girl = kind == "girl"
    who = "Girl" if girl else "Boy"
    skin = GIRL_SKIN if girl else BOY_SKIN
    base = "Sprites/Characters/%s/" % who
    head_at, hip_at = (0, 2.15), (0, 1.05)
    shapes = []
    if girl:
        shapes += _part(cast._girl_hair_back(base + "HairBack", "#7a4328"), 0, *head_at)
    leg = cast._limb(base + "Leg", skin, 0.95, 0.22, "foot", "#d2405a" if girl else "#e0463a")
    shapes += _part(leg, -8, -0.2, 1.05) + _part(leg, 8, 0.2, 1.05)
    clothes, bow = DRESSES[dress]() if girl else (None, None)
    if girl:
        shapes += _part(clothes, 0, *hip_at)
    else:
        shapes += _part(cast._shorts(base + "Shorts", "#4f6b8a"), 0, *hip_at)
        shapes += _part(cast._shirt(base + "Shirt", "#3fa34d"), 0, *hip_at)
    arm = cast._limb(base + "Arm", skin, 0.8, 0.2, "hand", None, sleeve=None if girl else "#3fa34d")
    shapes += _part(arm, -145, -0.42, 2.03) + _part(arm, 145, 0.42, 2.03)
    shapes += _part(cast._head(who, skin, "#ff9aa8aa" if girl else "#f4a08a88"), 0, *head_at)
    shapes += _part(cast._eyes_drawings(who)["happy"], 0, *head_at)
    shapes += _part(cast._mouth_drawings(who)["grin"], 0, *head_at)
    if girl:
        shapes += _part(cast._girl_hair_front(base + "Hair", "#7a4328"), 0, *head_at)
        shapes += _part(bow, 0, *head_at)
    else:
        shapes += _part(cast._boy_hair(base + "Hair", "#3b2a20"), 0, *head_at)
    return shapes


def _burst(cx, cy, radius):
    rays = []
    for i in range(16):
        a = i * 360 / 16
        rays.append(poly(rotate_points([(cx, cy), (cx + radius, cy - radius * 0.12), (cx + radius, cy + radius * 0.12)],
                                       a, (cx, cy)), "#fff2a8" if i % 2 else "#ffe07a"))
    return [circle(cx, cy, radius * 0.62, "#fff6c4")] + rays + [circle(cx, cy, radius * 0.45, "#fffbe6")]


def _confetti(left, right, bottom, top, seed):
    colours = ("#ff5a7a", "#3a8fe0", "#ffd23a", "#5fc04a", "#b36ae0")
    out = []
    for i in range(22):
        x = left + (right - left) * ((i * 37 + seed * 11) % 100) / 100
        y = bottom + (top - bottom) * ((i * 61 + seed * 7) % 100) / 100
        piece = rect(-0.09, -0.045, 0.18, 0.09, colours[i % len(colours)])
        out.append(transformed(piece, (i * 47) % 180, x, y))
    out += [star(left + 0.3, top - 0.4, 0.22, 0.09, "#ffd23a"), star(right - 0.3, top - 0.7, 0.18, 0.07, "#ffd23a")]
    return out


def girl_win(dress="red"):
    return _burst(0, 2.4, 2.6) + _confetti(-2.2, 2.2, 0.4, 4.8, 1) + _place(_cheering("girl", dress), 0, 0)


def boy_win():
    return _burst(0, 2.4, 2.6) + _confetti(-2.2, 2.2, 0.4, 4.8, 2) + _place(_cheering("boy"), 0, 0)


def both_win(dress="red"):
    return (_burst(0, 2.4, 3.4) + _confetti(-3.6, 3.6, 0.4, 4.8, 3) + _place(_cheering("boy"), -1.25, 0) +
            _place(_cheering("girl", dress), 1.25, 0))


def write(assets):
    written = []
    for name, shapes, width in (("BoyWin", boy_win(), 460), ("GirlWin", girl_win(), 460), ("BothWin", both_win(), 760),
                                ("GirlWinYellow", girl_win("yellow"), 460), ("BothWinYellow", both_win("yellow"), 760)):
        path = os.path.join(assets, "Sprites", "UI", name + ".json")
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w") as out:
            json.dump(picture_json(shapes, width, 560), out, separators=(",", ":"))
            out.write("\n")
        written.append(path)
    return written
