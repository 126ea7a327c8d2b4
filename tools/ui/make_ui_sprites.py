#!/usr/bin/env python3
"""Writes the game's interface sprites (assets/Sprites/UI/*.json) as vector shapes.

Every button, panel, icon and badge of the menus is drawn here from rounded rectangles,
ellipses and polygons, so the look stays in one place: soft rounded shapes with a darker lip
underneath, white icons, and the same handful of colours everywhere. Run it after changing a
shape; the output is committed.

    python3 tools/ui/make_ui_sprites.py
"""

import json
import math
import pathlib

OUT = pathlib.Path(__file__).resolve().parents[2] / "assets" / "Sprites" / "UI"

INK = "#3d405b"
WHITE = "#ffffff"
CREAM = "#fff8ec"
SHADE = "#3d405b28"
GREEN, GREEN_LIP = "#43aa8b", "#2f8a6f"
PINK, PINK_LIP = "#ff7aa2", "#e0577f"
BLUE, BLUE_LIP = "#56b4e9", "#3a93c7"
ORANGE, ORANGE_LIP = "#ffb703", "#e39200"
GREY, GREY_LIP = "#ced4da", "#adb5bd"
GOLD = "#ffd166"
SHINE = "#ffffff40"


def rect(x, y, w, h, color):
    return {"type": "rectangle", "x": x, "y": y, "width": w, "height": h, "color": color}


def rounded(x, y, w, h, r, color):
    return {"type": "roundedRectangle", "x": x, "y": y, "width": w, "height": h, "radius": r, "color": color}


def ellipse(x, y, w, h, color):
    return {"type": "ellipse", "x": x, "y": y, "width": w, "height": h, "color": color}


def circle(cx, cy, r, color):
    return ellipse(cx - r, cy - r, 2 * r, 2 * r, color)


def polygon(points, color):
    return {"type": "polygon", "points": [[round(x, 2), round(y, 2)] for x, y in points], "color": color}


def arc_band(cx, cy, inner, outer, start, end, steps=24):
    """A thick arc from `start` to `end` degrees (counter-clockwise) as one polygon."""
    angles = [math.radians(start + (end - start) * i / steps) for i in range(steps + 1)]
    out = [(cx + outer * math.cos(a), cy + outer * math.sin(a)) for a in angles]
    back = [(cx + inner * math.cos(a), cy + inner * math.sin(a)) for a in reversed(angles)]
    return out + back


def ring(cx, cy, inner, outer, color):
    """A closed ring, as two half bands (each a simple polygon)."""
    return [polygon(arc_band(cx, cy, inner, outer, 0, 180), color), polygon(arc_band(cx, cy, inner, outer, 180, 360), color)]


def star_points(cx, cy, outer, inner, points=5, turn=90):
    corners = []
    for i in range(points * 2):
        radius = outer if i % 2 == 0 else inner
        angle = math.radians(turn + 180 * i / points)
        corners.append((cx + radius * math.cos(angle), cy + radius * math.sin(angle)))
    return corners


def bar(x1, y1, x2, y2, width):
    """A straight stroke between two points, as a four-cornered polygon."""
    dx, dy = x2 - x1, y2 - y1
    length = math.hypot(dx, dy)
    nx, ny = -dy / length * width / 2, dx / length * width / 2
    return [(x1 + nx, y1 + ny), (x2 + nx, y2 + ny), (x2 - nx, y2 - ny), (x1 - nx, y1 - ny)]


def scaled(shape, factor):
    shape = dict(shape)
    if shape["type"] == "polygon":
        shape["points"] = [[round(x * factor, 2), round(y * factor, 2)] for x, y in shape["points"]]
        return shape
    for key in ("x", "y", "width", "height", "radius"):
        if key in shape:
            shape[key] = round(shape[key] * factor, 2)
    return shape


def write(name, width, height, shapes, scale=1.0):
    """Writes the sprite; a `scale` below 1 stores it smaller than it is drawn, which the
    screen's scaling hides and which makes it cheaper to rasterise."""
    OUT.mkdir(parents=True, exist_ok=True)
    if scale != 1.0:
        shapes = [scaled(shape, scale) for shape in shapes]
        width, height = width * scale, height * scale
    sprite = {"width": width, "height": height, "pivot": [0.5, 0.5], "shapes": shapes}
    (OUT / f"{name}.json").write_text(json.dumps(sprite, indent=1) + "\n")


# Buttons: a face over a darker lip, with a soft shine along the top.
def pill_button(name, face, lip, width=480, height=170):
    lip_height = 14
    radius = (height - lip_height) / 2
    write(name, width, height, [
        rounded(0, 0, width, height - lip_height, radius, SHADE),
        rounded(0, 4, width, height - lip_height, radius, lip),
        rounded(0, lip_height, width, height - lip_height, radius, face),
        rounded(radius * 0.7, height - lip_height - 30, width - radius * 1.4, 16, 8, SHINE),
    ])


def round_button(name, face, lip, size=170):
    lip_height = 12
    r = (size - lip_height) / 2
    write(name, size, size, [
        circle(size / 2, r, r, SHADE),
        circle(size / 2, r + 4, r, lip),
        circle(size / 2, r + lip_height, r, face),
        ellipse(size / 2 - r * 0.55, size - lip_height - 46, r * 1.1, 26, SHINE),
    ])


# Icons: white, drawn in a 100 x 100 box.
def icon_play():
    return [polygon([(30, 18), (30, 82), (84, 50)], WHITE)]


def icon_close():
    return [polygon(bar(24, 24, 76, 76, 18), WHITE), polygon(bar(24, 76, 76, 24, 18), WHITE)]


def icon_map():
    panels = [[(10, 22), (10, 82), (37, 92), (37, 32)],
              [(37, 32), (37, 92), (63, 82), (63, 22)],
              [(63, 22), (63, 82), (90, 92), (90, 32)]]
    shapes = [polygon(p, WHITE if i != 1 else "#ffffffc0") for i, p in enumerate(panels)]
    shapes += [circle(50, 66, 14, PINK), polygon([(38, 62), (62, 62), (50, 40)], PINK), circle(50, 66, 6, WHITE)]
    return shapes


def icon_gear():
    shapes = []
    for i in range(8):
        angle = 360 * i / 8
        shapes.append(polygon(arc_band(50, 50, 28, 44, angle - 11, angle + 11, 4), WHITE))
    return shapes + ring(50, 50, 13, 32, WHITE)


def icon_replay():
    shapes = [polygon(arc_band(50, 50, 22, 36, 60, 350, 30), WHITE)]
    tip = math.radians(60)
    x, y = 50 + 29 * math.cos(tip), 50 + 29 * math.sin(tip)
    shapes.append(polygon([(x - 20, y + 4), (x + 18, y + 18), (x + 6, y - 20)], WHITE))
    return shapes


def icon_video():
    return [rounded(8, 26, 62, 48, 10, WHITE), polygon([(66, 50), (92, 70), (92, 30)], WHITE),
            polygon([(30, 38), (30, 62), (50, 50)], GREEN)]


def icon_lock(color=WHITE, hole=GREY):
    return [polygon(arc_band(50, 56, 14, 24, 0, 180, 16), color), rect(26, 56, 10, 6, color), rect(64, 56, 10, 6, color),
            rounded(18, 14, 64, 46, 10, color), circle(50, 40, 7, hole), rect(47, 24, 6, 14, hole)]


def speaker():
    return [rect(12, 36, 18, 28, WHITE), polygon([(28, 36), (28, 64), (52, 84), (52, 16)], WHITE)]


def icon_sound_on():
    return speaker() + [polygon(arc_band(50, 50, 14, 22, -45, 45, 10), WHITE),
                        polygon(arc_band(50, 50, 30, 38, -45, 45, 12), WHITE)]


def icon_sound_off():
    return speaker() + [polygon(bar(62, 34, 88, 66, 10), WHITE), polygon(bar(62, 66, 88, 34, 10), WHITE)]


def icon_home():
    return [polygon([(10, 52), (50, 88), (90, 52), (80, 52), (50, 78), (20, 52)], WHITE),
            polygon([(22, 12), (22, 54), (50, 78), (78, 54), (78, 12), (58, 12), (58, 38), (42, 38), (42, 12)], WHITE)]


def write_icon(name, shapes):
    write(name, 100, 100, shapes)


# Level buttons of the map: locked, unlocked and current.
def level_badge(name, size, face, lip, extra, r=94):
    """A round badge of radius `r` with its lip, centred in a `size` box (room for `extra`)."""
    lip_height = 12
    c = size / 2
    base = c - lip_height / 2
    shapes = [circle(c, base - lip_height / 2, r, SHADE), circle(c, base - lip_height / 2 + 4, r, lip),
              circle(c, base + lip_height / 2, r, face)]
    shapes += ring(c, base + lip_height / 2, r - 16, r - 8, "#ffffff55")
    write(name, size, size, shapes + extra(c, base + lip_height / 2, r))


def locked_extra(cx, cy, r):
    return shifted(icon_lock(WHITE, GREY), cx - 50, cy - 52)


def current_extra(cx, cy, r):
    shapes = []
    for i in range(5):
        angle = 90 + 72 * i
        x, y = cx + (r - 2) * math.cos(math.radians(angle)), cy + (r - 2) * math.sin(math.radians(angle))
        shapes.append(polygon(star_points(x, y, 17, 8), GOLD))
    return shapes


def shifted(shapes, dx, dy):
    moved = []
    for shape in shapes:
        shape = dict(shape)
        if shape["type"] == "polygon":
            shape["points"] = [[round(x + dx, 2), round(y + dy, 2)] for x, y in shape["points"]]
        else:
            shape["x"] += dx
            shape["y"] += dy
        moved.append(shape)
    return moved


def grown(shape, by):
    """The same rounded rectangle or ellipse, `by` larger all round: its outline when drawn under it."""
    shape = dict(shape, x=shape["x"] - by, y=shape["y"] - by, width=shape["width"] + 2 * by,
                 height=shape["height"] + 2 * by)
    if "radius" in shape:
        shape["radius"] += by
    return shape


def hint_hand():
    """The first-time hint's pointing hand, drawn like the characters: soft skin under a dark
    outline, its index finger up; the fingertip is at (80, 226), the top of the box."""
    skin, sleeve = "#ffdcc2", BLUE
    parts = [rounded(44, 0, 112, 34, 14, sleeve),
             rounded(38, 26, 124, 108, 44, skin),
             rounded(96, 74, 70, 62, 30, skin),
             ellipse(16, 54, 62, 46, skin),
             rounded(60, 104, 40, 118, 20, skin)]
    outline = [grown(part, 7) for part in parts]
    shine = [rounded(70, 150, 12, 52, 6, "#ffffff70")]
    return outline + parts + shine


def card(name, width, height, radius, face=WHITE):
    write(name, width, height, [rounded(0, 0, width, height - 16, radius, SHADE),
                                rounded(0, 16, width, height - 16, radius, face)])


def ribbon(width=780, height=180):
    tail = 70
    body = [rounded(tail - 10, 30, width - 2 * tail + 20, height - 30, 30, PINK)]
    tails = [polygon([(0, 0), (tail + 20, 30), (tail + 20, 120), (0, 100), (30, 50)], PINK_LIP),
             polygon([(width, 0), (width - tail - 20, 30), (width - tail - 20, 120), (width, 100), (width - 30, 50)], PINK_LIP)]
    return tails + body


def main():
    pill_button("ButtonGreen", GREEN, GREEN_LIP)
    pill_button("ButtonPink", PINK, PINK_LIP)
    pill_button("ButtonOrange", ORANGE, ORANGE_LIP)
    round_button("RoundPink", PINK, PINK_LIP)
    round_button("RoundBlue", BLUE, BLUE_LIP)
    round_button("RoundOrange", ORANGE, ORANGE_LIP, 120)

    write_icon("IconPlay", icon_play())
    write_icon("IconClose", icon_close())
    write_icon("IconMap", icon_map())
    write_icon("IconGear", icon_gear())
    write_icon("IconReplay", icon_replay())
    write_icon("IconVideo", icon_video())
    write_icon("IconSoundOn", icon_sound_on())
    write_icon("IconSoundOff", icon_sound_off())
    write_icon("IconHome", icon_home())
    write_icon("IconStar", [polygon(star_points(50, 48, 48, 21), GOLD)])

    level_badge("LevelLocked", 200, GREY, GREY_LIP, locked_extra)
    level_badge("LevelUnlocked", 200, PINK, PINK_LIP, lambda cx, cy, r: [])
    level_badge("LevelCurrent", 220, ORANGE, ORANGE_LIP, current_extra, r=98)

    write("SwitchTrackOff", 220, 100, [rounded(0, 0, 220, 100, 50, GREY_LIP), rounded(6, 8, 208, 86, 43, GREY)])
    write("SwitchTrackOn", 220, 100, [rounded(0, 0, 220, 100, 50, GREEN_LIP), rounded(6, 8, 208, 86, 43, GREEN)])
    write("SwitchKnob", 84, 84, [circle(42, 38, 38, SHADE), circle(42, 44, 38, WHITE)])

    write("Disc", 300, 300, [circle(150, 150, 150, WHITE)])
    write("HintHand", 180, 230, hint_hand())
    # A short message on a popup, in a soft pill under the text.
    write("Toast", 600, 96, [rounded(0, 0, 600, 88, 44, SHADE), rounded(0, 8, 600, 88, 44, "#ffe9b3")])
    card("PanelPopup", 860, 1080, 70)
    card("PanelSetting", 800, 620, 70)
    card("PanelComplete", 880, 1280, 80, CREAM)
    card("MapBoard", 980, 1300, 80, CREAM)
    write("Ribbon", 780, 180, ribbon())
    # The loading screen is the first thing drawn, so its pictures are stored at half size.
    write("SliderTrack", 720, 64, [rounded(0, 0, 720, 64, 32, "#ffffffb0")], 0.5)
    write("SliderFill", 720, 64, [rounded(0, 0, 720, 64, 32, ORANGE), rounded(20, 38, 680, 14, 7, SHINE)], 0.5)
    write("Emblem", 420, 420, emblem(), 0.5)

    # The level-end burst, drawn in the world at 100 pixels a unit.
    write("BurstStar", 120, 120, [polygon(star_points(60, 58, 58, 25), GOLD), polygon(star_points(60, 58, 30, 13), "#fff3b0")])
    write("BurstGlow", 600, 600, [circle(300, 300, 300, "#fff3b055"), circle(300, 300, 210, "#ffe8a070"),
                                  circle(300, 300, 120, "#fff6d0a0")])


def emblem():
    """The title picture: an open story book under a star, on a round badge."""
    shapes = [circle(210, 204, 204, SHADE), circle(210, 214, 200, WHITE), circle(210, 214, 178, "#ffe5ec")]
    shapes += [polygon([(70, 130), (70, 270), (210, 240), (210, 100)], PINK_LIP),
               polygon([(350, 130), (350, 270), (210, 240), (210, 100)], PINK_LIP),
               polygon([(84, 146), (84, 280), (206, 252), (206, 118)], WHITE),
               polygon([(336, 146), (336, 280), (214, 252), (214, 118)], WHITE)]
    for i in range(3):
        y = 238 - i * 34
        shapes.append(polygon(bar(104, y, 186, y - 18, 8), "#ced4da"))
        shapes.append(polygon(bar(234, y - 18, 316, y, 8), "#ced4da"))
    shapes.append(polygon(star_points(210, 318, 58, 25), GOLD))
    return shapes


if __name__ == "__main__":
    main()
