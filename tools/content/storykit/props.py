"""Props and effects shared by the levels, drawn around their origin (usually where they stand
or where a hand holds them). Each returns a Drawing written under Sprites/Props."""

import math

from .draw import (Drawing, arc_points, band, circle, darker, ellipse, heart, inked, lighter, moved, oval, poly,
                   rect, rotate_points, rrect, star)

BASE = "Sprites/Props/"
INK = "#3d2b2b"


def poof():
    """A white cloud of smoke, big enough to hide a character changing clothes."""
    puffs = [(0, 2.0, 1.4), (-1.1, 1.3, 1.0), (1.1, 1.3, 1.0), (-0.9, 2.9, 0.95), (0.9, 2.9, 0.95), (0, 3.6, 1.0),
             (-1.3, 2.2, 0.8), (1.3, 2.2, 0.8), (0, 0.7, 1.0)]
    shapes = inked([circle(x, y, r, "#ffffff") for x, y, r in puffs], 0.05, "#b8c4d6")
    shapes += [circle(x - r * 0.3, y + r * 0.3, r * 0.35, "#f4f8ff") for x, y, r in puffs[:3]]
    return Drawing(BASE + "Poof", shapes)


def sparkles():
    shapes = [star(x, y, s, s * 0.35, "#fff27a", 4, 0) for x, y, s in
              ((-1.4, 3.3, 0.32), (1.5, 2.9, 0.28), (-1.1, 1.2, 0.22), (1.2, 1.0, 0.3), (0.2, 4.4, 0.25))]
    return Drawing(BASE + "Sparkles", inked(shapes, 0.03, "#e0a020"))


def zzz():
    def z(x, y, s):
        return band([(x - s, y + s), (x + s, y + s), (x - s, y - s), (x + s, y - s)], s * 0.35, "#5a6fb0")
    return Drawing(BASE + "Zzz", [z(0, 0, 0.18), z(0.45, 0.5, 0.24), z(1.0, 1.15, 0.3)])


def question():
    bubble = inked([ellipse(0, 0, 0.55, 0.5, "#ffffff"), poly([(-0.3, -0.35), (-0.1, -0.4), (-0.45, -0.75)], "#ffffff")],
                   0.04, INK)
    mark = [band(arc_points(0, 0.12, 0.18, 0.17, 160, -60, 10) + [(0.03, -0.12)], 0.09, "#d04040"),
            circle(0.03, -0.3, 0.06, "#d04040")]
    return Drawing(BASE + "Question", bubble + mark)


def exclaim():
    bubble = inked([ellipse(0, 0, 0.5, 0.55, "#fff3a0")], 0.04, INK)
    mark = [rrect(-0.06, -0.12, 0.12, 0.45, 0.05, "#d04040"), circle(0, -0.28, 0.07, "#d04040")]
    return Drawing(BASE + "Exclaim", bubble + mark)


def hearts():
    shapes = [heart(x, y, s, "#ff5a7a") for x, y, s in ((-0.9, 0.3, 0.5), (0.2, 0.9, 0.65), (1.0, 0.2, 0.45))]
    return Drawing(BASE + "Hearts", inked(shapes, 0.035, "#a02040"))


def sweat():
    """A drop of sweat by the temple; the origin is the head bone."""
    x, y = 0.78, 1.2
    return Drawing(BASE + "Sweat", inked([poly([(x, y + 0.3)] + arc_points(x, y, 0.14, 0.14, 20, -200, 10)[1:], "#8fd0ff")],
                                         0.03, "#3a7ab0"))


def tears():
    drops = []
    for side in (-1, 1):
        x = side * 0.32
        drops.append(poly([(x, 0.7)] + arc_points(x, 0.5, 0.08, 0.1, 30, -210, 8)[1:], "#8fd0ff"))
        drops.append(poly([(x + side * 0.05, 0.35)] + arc_points(x + side * 0.05, 0.2, 0.06, 0.08, 30, -210, 8)[1:],
                          "#8fd0ff"))
    return Drawing(BASE + "Tears", inked(drops, 0.025, "#3a7ab0"))


def drips():
    shapes = []
    for x, y in ((-1.2, 3.6), (1.1, 3.2), (-0.8, 2.2), (1.3, 1.7), (0.9, 4.0), (-1.3, 1.0)):
        shapes.append(poly([(x, y + 0.2)] + arc_points(x, y, 0.08, 0.1, 30, -210, 8)[1:], "#9fd8ff"))
    return Drawing(BASE + "Drips", inked(shapes, 0.025, "#3a7ab0"))


def umbrella(colour="#3a8fe0"):
    """An open umbrella, its handle at the origin and the canopy about 1.8 above."""
    canopy = poly(arc_points(0, 1.75, 1.75, 1.05, 0, 180, 18) +
                  [(-1.75, 1.75), (-1.2, 1.55), (-0.6, 1.75), (0, 1.55), (0.6, 1.75), (1.2, 1.55), (1.75, 1.75)][1:],
                  colour)
    shapes = [rect(-0.04, 0, 0.08, 2.8, "#5a4a3a"), band(arc_points(0.14, 0, 0.14, 0.14, 180, 360, 6), 0.08, "#5a4a3a")]
    shapes = inked(shapes, 0.02) + inked([canopy], 0.05)
    shapes += [band(arc_points(0, 1.75, 0.6, 1.0, 15, 90, 6), 0.06, lighter(colour, 0.35)),
               band(arc_points(0, 1.75, 0.6, 1.0, 90, 165, 6), 0.06, lighter(colour, 0.35)),
               circle(0, 2.82, 0.08, "#5a4a3a")]
    return Drawing(BASE + "Umbrella", shapes)


def sunglasses():
    """Worn on the face: the origin is the head bone (the eyes are 0.8 above it)."""
    shapes = inked([rrect(-0.58, 0.64, 0.5, 0.32, 0.12, "#1b1b24"), rrect(0.08, 0.64, 0.5, 0.32, 0.12, "#1b1b24"),
                    rect(-0.1, 0.86, 0.2, 0.06, "#1b1b24")], 0.03)
    shapes += [band([(-0.48, 0.9), (-0.32, 0.74)], 0.05, "#6a6a88"), band([(0.18, 0.9), (0.34, 0.74)], 0.05, "#6a6a88")]
    return Drawing(BASE + "Sunglasses", shapes)


def hairdryer():
    """Held by its handle at the origin, blowing to the right."""
    body = rrect(-0.35, 0.2, 1.0, 0.55, 0.25, "#ff78b4")
    nozzle = rrect(0.55, 0.3, 0.45, 0.35, 0.08, "#d85a96")
    handle = rrect(-0.15, -0.45, 0.3, 0.8, 0.12, "#ff78b4")
    shapes = inked([handle, body, nozzle])
    shapes += [circle(-0.1, 0.48, 0.14, "#ffd0e6"), rect(-0.05, -0.2, 0.1, 0.12, "#ffffff")]
    return Drawing(BASE + "Hairdryer", shapes)


def wind():
    lines = [band([(0, y), (0.6, y + 0.05), (1.3, y)], 0.07, "#ffffffcc") for y in (-0.3, 0.0, 0.3)]
    return Drawing(BASE + "Wind", lines)


def pillow():
    shapes = inked([rrect(-0.75, -0.45, 1.5, 0.9, 0.35, "#ffffff")], 0.04, "#8a90a8")
    shapes += [band([(-0.5, 0.1), (0.5, 0.1)], 0.04, "#d8dcec"), circle(-0.6, 0.3, 0.08, "#e8ecf8")]
    return Drawing(BASE + "Pillow", shapes)


def rain_cloud():
    puffs = [(0, 0.3, 1.3), (-1.4, 0, 1.0), (1.4, -0.05, 1.05), (-0.6, 0.9, 0.9), (0.8, 0.85, 0.95), (2.5, -0.2, 0.7),
             (-2.4, -0.25, 0.7)]
    shapes = inked([circle(x, y, r, "#7d8797") for x, y, r in puffs], 0.06, "#4f5868")
    shapes += [circle(x - 0.2, y + 0.25, r * 0.45, "#939daa") for x, y, r in puffs[:3]]
    shapes.append(rect(-2.9, -0.95, 5.8, 0.7, "#7d8797"))
    return Drawing(BASE + "RainCloud", shapes)


def rain_sheet(width=12, height=14, spacing=1.6):
    """Falling streaks; moving it down by `spacing` looks the same, so a loop can scroll it."""
    shapes = []
    rows = int(height / spacing) + 2
    for row in range(rows):
        for col in range(int(width / 0.9)):
            x = -width / 2 + col * 0.9 + (0.45 if row % 2 else 0) + ((col * 37) % 5) * 0.05
            y = row * spacing + ((col * 13) % 7) * 0.2
            shapes.append(poly([(x, y), (x + 0.06, y), (x - 0.1, y - 0.55), (x - 0.16, y - 0.55)], "#d8ecff"))
    return Drawing(BASE + "Rain", shapes, resolution=0.5)


def sun():
    rays = [poly(rotate_points([(-0.12, 1.15), (0.12, 1.15), (0, 1.6)], a), "#ffd23a") for a in range(0, 360, 30)]
    shapes = rays + inked([circle(0, 0, 1.0, "#ffdf4a")], 0.05, "#e8a020")
    shapes += [circle(-0.35, 0.2, 0.09, INK), circle(0.35, 0.2, 0.09, INK),
               band(arc_points(0, -0.05, 0.4, 0.3, 200, 340, 8), 0.07, INK)]
    return Drawing(BASE + "Sun", shapes)


def moon():
    return Drawing(BASE + "Moon", [circle(0, 0, 0.7, "#fff6c8"), circle(0.35, 0.2, 0.62, "#26305c")])


def puddle(name="Puddle", colour="#7cb8e8", width=1.6):
    return Drawing(BASE + name, [ellipse(0, 0, width, width * 0.18, darker(colour, 0.15)),
                                 ellipse(0, 0.02, width * 0.9, width * 0.13, colour),
                                 ellipse(-width * 0.3, 0.05, width * 0.25, width * 0.04, lighter(colour, 0.4))])


def splash(colour="#7a5532"):
    drops = [circle(x, y, r, colour) for x, y, r in
             ((-1.2, 1.2, 0.22), (-0.6, 2.0, 0.28), (0.2, 2.4, 0.25), (0.9, 1.7, 0.3), (1.4, 0.9, 0.2), (-1.6, 0.4, 0.18),
              (0.4, 1.2, 0.35), (-0.3, 0.9, 0.3))]
    wave = poly([(-2.0, 0), (-1.4, 0.6), (-1.0, 0.2), (-0.5, 1.0), (0, 0.4), (0.6, 1.2), (1.0, 0.3), (1.6, 0.7),
                 (2.0, 0)], colour)
    return Drawing(BASE + "Splash", inked([wave] + drops, 0.04, darker(colour, 0.3)))


def mud_spots():
    """Mud on the front of a dress; the origin is the torso bone (the hips)."""
    shapes = [ellipse(x, y, rx * 1.5, ry * 1.5, "#6a4526") for x, y, rx, ry in
              ((-0.35, -0.2, 0.2, 0.14), (0.3, 0.05, 0.16, 0.12), (0.05, 0.55, 0.14, 0.1), (-0.1, -0.35, 0.12, 0.09),
               (0.45, -0.38, 0.14, 0.1), (-0.25, 0.35, 0.09, 0.07))]
    shapes += [circle(x, y, 0.06, "#6a4526") for x, y in ((-0.6, 0.1), (0.6, 0.35), (0.2, -0.1), (-0.45, 0.7))]
    return Drawing(BASE + "MudSpots", shapes)


def mud_face():
    """Mud over the face; the origin is the head bone."""
    shapes = [ellipse(x, y, rx, ry, "#6a4526") for x, y, rx, ry in
              ((0.0, 1.25, 0.3, 0.14), (-0.5, 0.55, 0.2, 0.14), (0.52, 0.6, 0.18, 0.13), (0.12, 0.28, 0.16, 0.1),
               (-0.62, 1.0, 0.12, 0.1), (0.45, 1.1, 0.11, 0.09))]
    shapes += [circle(x, y, 0.05, "#6a4526") for x, y in ((-0.25, 1.45), (0.3, 1.4), (-0.7, 0.3), (0.7, 0.3), (0, 0.1))]
    return Drawing(BASE + "MudFace", shapes)


def balloon(colour, name):
    shapes = [band([(0, 0), (0.1, 0.6), (-0.05, 1.2), (0.05, 1.8)], 0.04, "#5a5a5a")]
    shapes += inked([ellipse(0, 2.45, 0.5, 0.65, colour), poly([(-0.1, 1.8), (0.1, 1.8), (0, 1.92)], colour)], 0.04)
    shapes.append(ellipse(-0.18, 2.7, 0.12, 0.2, lighter(colour, 0.45)))
    return Drawing(BASE + name, shapes)


def alarm_clock():
    body = circle(0, 0.55, 0.48, "#e84a4a")
    shapes = inked([circle(-0.38, 1.0, 0.18, "#f0c030"), circle(0.38, 1.0, 0.18, "#f0c030"),
                    poly([(-0.35, 0.05), (-0.2, 0.2), (-0.45, 0.15)], "#5a4a3a"),
                    poly([(0.35, 0.05), (0.2, 0.2), (0.45, 0.15)], "#5a4a3a"), body])
    shapes += [circle(0, 0.55, 0.36, "#ffffff"), band([(0, 0.55), (0, 0.8)], 0.05, INK), band([(0, 0.55), (0.16, 0.5)], 0.05, INK)]
    return Drawing(BASE + "AlarmClock", shapes)


def ring_lines():
    lines = []
    for side in (-1, 1):
        for i, a in enumerate((20, 45, 70)):
            r0, r1 = 0.75, 1.05
            rad = math.radians(a)
            lines.append(band([(side * r0 * math.cos(rad), 0.55 + r0 * math.sin(rad)),
                               (side * r1 * math.cos(rad), 0.55 + r1 * math.sin(rad))], 0.07, "#e84a4a"))
    return Drawing(BASE + "RingLines", lines)


def tree(name="Tree", leaf="#5fb04a", height=4.5):
    trunk = rrect(-0.3, 0, 0.6, height * 0.55, 0.15, "#8a5a3a")
    crowns = [circle(0, height * 0.7, 1.4, leaf), circle(-0.9, height * 0.55, 1.0, leaf), circle(0.9, height * 0.58, 1.05, leaf),
              circle(0, height * 0.95, 1.0, leaf)]
    shapes = inked([trunk] + crowns, 0.05)
    shapes += [circle(-0.4, height * 0.8, 0.45, lighter(leaf, 0.2)), circle(0.6, height * 0.65, 0.3, lighter(leaf, 0.2))]
    return Drawing(BASE + name, shapes)


def bush(name="Bush", leaf="#4f9c3e"):
    shapes = inked([circle(-0.7, 0.45, 0.6, leaf), circle(0.7, 0.45, 0.6, leaf), circle(0, 0.7, 0.75, leaf),
                    rect(-1.3, 0, 2.6, 0.45, leaf)], 0.05)
    shapes += [circle(-0.2, 0.95, 0.25, lighter(leaf, 0.2))]
    return Drawing(BASE + name, shapes)


def car(colour="#3a7de0", name="Car"):
    body = rrect(-2.0, 0.35, 4.0, 0.9, 0.3, colour)
    cabin = poly([(-1.2, 1.2), (1.0, 1.2), (0.6, 2.0), (-0.9, 2.0)], colour)
    shapes = inked([cabin, body, circle(-1.2, 0.35, 0.42, "#2a2a32"), circle(1.2, 0.35, 0.42, "#2a2a32")])
    shapes += [poly([(-1.0, 1.25), (-0.2, 1.25), (-0.2, 1.85), (-0.78, 1.85)], "#bfe4ff"),
               poly([(0.0, 1.25), (0.85, 1.25), (0.52, 1.85), (0.0, 1.85)], "#bfe4ff"),
               circle(-1.2, 0.35, 0.18, "#b8b8c8"), circle(1.2, 0.35, 0.18, "#b8b8c8"),
               rect(-2.0, 0.75, 0.25, 0.2, "#ffe27a"), rect(1.8, 0.75, 0.2, 0.2, "#ff6a5a")]
    return Drawing(BASE + name, shapes)


def lamp_post():
    shapes = inked([rect(-0.08, 0, 0.16, 5.2, "#4a4f5a"), rrect(-0.35, 5.1, 0.7, 0.5, 0.15, "#4a4f5a")], 0.03)
    shapes.append(rrect(-0.25, 5.15, 0.5, 0.3, 0.1, "#fff2b0"))
    return Drawing(BASE + "LampPost", shapes)


def flower(name, petal):
    shapes = [rect(-0.03, 0, 0.06, 0.5, "#4f9c3e")]
    shapes += [circle(0.16 * math.cos(a), 0.55 + 0.16 * math.sin(a), 0.11, petal) for a in
               [i * math.pi / 3 for i in range(6)]]
    shapes.append(circle(0, 0.55, 0.08, "#ffe070"))
    return Drawing(BASE + name, shapes)


def plank(length=2.8):
    """A wooden board, its middle at the origin."""
    shapes = inked([rrect(-length / 2, -0.11, length, 0.22, 0.05, "#c8955a")])
    shapes += [band([(-length / 2 + 0.2, 0.02), (length / 2 - 0.3, 0.0)], 0.025, "#a87440"),
               circle(-length / 2 + 0.15, 0, 0.03, "#6a4a2a"), circle(length / 2 - 0.15, 0, 0.03, "#6a4a2a")]
    return Drawing(BASE + "Plank", shapes)


def ladder(height=4.6):
    """Standing on its feet at the origin."""
    rails = [rrect(-0.55, 0, 0.12, height, 0.05, "#c8955a"), rrect(0.43, 0, 0.12, height, 0.05, "#c8955a")]
    rungs = [rect(-0.45, y, 0.9, 0.1, "#b07a40") for y in [0.45 + 0.6 * i for i in range(int((height - 0.4) / 0.6))]]
    return Drawing(BASE + "Ladder", inked(rungs + rails, 0.035))


def trampoline():
    legs = [poly([(-1.1, 0), (-0.95, 0), (-0.7, 0.7), (-0.85, 0.7)], "#4a4f5a"),
            poly([(1.1, 0), (0.95, 0), (0.7, 0.7), (0.85, 0.7)], "#4a4f5a")]
    shapes = inked(legs + [rrect(-1.25, 0.62, 2.5, 0.26, 0.12, "#3a8fe0")], 0.035)
    shapes.append(ellipse(0, 0.8, 1.0, 0.06, "#2a2a38"))
    return Drawing(BASE + "Trampoline", shapes)


def fan():
    """A standing electric fan blowing to the right, its foot at the origin."""
    blades = [oval(0.12, 2.0 + dy, 0.14, 0.5, "#bfe4ff", 0) for dy in (0.45, -0.45)]
    shapes = inked([rrect(-0.6, 0, 1.2, 0.22, 0.1, "#e84a4a"), rect(-0.08, 0.2, 0.16, 1.3, "#9aa0aa"),
                    circle(0, 2.0, 0.95, "#e8eef6")] + blades + [circle(0.12, 2.0, 0.16, "#e84a4a")], 0.04)
    shapes += [band([(-0.8, 2.0 + dy), (0.8, 2.0 + dy)], 0.03, "#9aa0aa") for dy in (-0.5, 0, 0.5)]
    return Drawing(BASE + "Fan", shapes)


def skateboard():
    deck = poly([(-0.9, 0.25), (0.9, 0.25), (1.05, 0.42), (0.9, 0.36), (-0.9, 0.36), (-1.05, 0.42)], "#ff8a3a")
    shapes = inked([deck, circle(-0.6, 0.12, 0.12, "#2a2a32"), circle(0.6, 0.12, 0.12, "#2a2a32")], 0.035)
    shapes.append(band([(-0.6, 0.31), (0.6, 0.31)], 0.04, "#ffd23a"))
    return Drawing(BASE + "Skateboard", shapes)


def kite(colour="#ff5a7a"):
    """A diamond kite, its middle at the origin, with its tail hanging down."""
    body = poly([(0, 0.9), (0.6, 0.1), (0, -0.9), (-0.6, 0.1)], colour)
    shapes = [band([(0, -0.9), (0.2, -1.4), (-0.15, -1.9), (0.15, -2.4)], 0.05, "#5a5a5a")]
    shapes += inked([body], 0.045)
    shapes += [poly([(0, 0.9), (0.6, 0.1), (0, 0.1)], lighter(colour, 0.3)), poly([(0, -0.9), (-0.6, 0.1), (0, 0.1)], lighter(colour, 0.3))]
    shapes += [band([(0, 0.9), (0, -0.9)], 0.03, INK), band([(-0.6, 0.1), (0.6, 0.1)], 0.03, INK)]
    for i, y in enumerate((-1.4, -1.9, -2.4)):
        shapes.append(poly([(-0.12 + 0.1 * (i % 2), y), (0.12 + 0.1 * (i % 2), y + 0.08), (0.1 * (i % 2), y - 0.12)],
                           ("#ffd23a", "#3a8fe0", "#5fc04a")[i]))
    return Drawing(BASE + "Kite", shapes)


def big_tree(name="BigTree", leaf="#58a848", height=9.0):
    """A tall tree with a wide crown, its trunk foot at the origin."""
    trunk = poly([(-0.45, 0), (0.45, 0), (0.3, height * 0.65), (-0.3, height * 0.65)], "#8a5a3a")
    branch = poly([(0.1, height * 0.45), (1.4, height * 0.62), (1.3, height * 0.68), (0.05, height * 0.55)], "#8a5a3a")
    crowns = [circle(0, height * 0.78, 2.2, leaf), circle(-1.7, height * 0.68, 1.5, leaf), circle(1.7, height * 0.7, 1.6, leaf),
              circle(-0.8, height * 0.95, 1.4, leaf), circle(0.9, height * 0.93, 1.3, leaf)]
    shapes = inked([trunk, branch] + crowns, 0.06)
    shapes += [circle(-0.7, height * 0.85, 0.6, lighter(leaf, 0.2)), circle(1.0, height * 0.75, 0.45, lighter(leaf, 0.2)),
               circle(-1.6, height * 0.66, 0.35, lighter(leaf, 0.2))]
    return Drawing(BASE + name, shapes)


def burst(colour="#ffe14a", name="Burst"):
    """A comic bang: a jagged star with a white heart."""
    shapes = inked([star(0, 0, 0.9, 0.45, colour, 10, 90)], 0.04)
    shapes.append(star(0, 0, 0.5, 0.28, "#ffffff", 10, 90))
    return Drawing(BASE + name, shapes)


def ball(colour="#e84a4a"):
    """A football-sized ball, its middle at the origin."""
    shapes = inked([circle(0, 0, 0.36, "#ffffff")], 0.04)
    shapes += [poly([(0, 0.14), (0.13, 0.05), (0.08, -0.11), (-0.08, -0.11), (-0.13, 0.05)], colour)]
    shapes += [poly(rotate_points([(-0.06, 0.3), (0.06, 0.3), (0, 0.36)], a), colour) for a in (0, 72, 144, 216, 288)]
    return Drawing(BASE + "Ball", shapes)


def broom():
    """Held at the origin; the brush end is 2.6 up."""
    shapes = inked([rect(-0.05, -0.4, 0.1, 3.0, "#b07a40"),
                    poly([(-0.3, 2.55), (0.3, 2.55), (0.45, 3.4), (-0.45, 3.4)], "#e8c060")], 0.03)
    shapes += [band([(x, 2.7), (x * 1.3, 3.35)], 0.03, "#c8a040") for x in (-0.2, 0, 0.2)]
    shapes.append(rect(-0.32, 2.5, 0.64, 0.12, "#c84a3a"))
    return Drawing(BASE + "Broom", shapes)


def dog(colour="#c48a50"):
    """A dog standing on the ground, facing left, its feet at the origin."""
    dark = darker(colour, 0.25)
    legs = [rrect(x, 0, 0.2, 0.55, 0.08, colour) for x in (-0.75, -0.45, 0.35, 0.6)]
    body = ellipse(0, 0.8, 0.95, 0.45, colour)
    head = circle(-0.95, 1.35, 0.42, colour)
    snout = ellipse(-1.32, 1.22, 0.25, 0.18, lighter(colour, 0.25))
    ear = poly([(-0.8, 1.7), (-0.55, 1.55), (-0.6, 1.05), (-0.78, 1.15)], dark)
    shapes = inked(legs + [body, head, snout, ear], 0.04)
    shapes += [circle(-1.05, 1.45, 0.06, INK), circle(-1.52, 1.25, 0.08, INK), ellipse(0.1, 0.95, 0.4, 0.18, lighter(colour, 0.2)),
               band(arc_points(-1.35, 1.16, 0.12, 0.06, 200, 340, 6), 0.03, INK)]
    return Drawing(BASE + "Dog", shapes)


def dog_tail(colour="#c48a50"):
    return Drawing(BASE + "DogTail", inked([band([(0, 0), (0.25, 0.25), (0.35, 0.6)], 0.14, colour)], 0.035))


def bone():
    end = lambda x: [circle(x, 0.1, 0.12, "#fffaf0"), circle(x, -0.1, 0.12, "#fffaf0")]
    return Drawing(BASE + "Bone", inked(end(-0.45) + end(0.45) + [rect(-0.45, -0.08, 0.9, 0.16, "#fffaf0")], 0.035, "#8a7a6a"))


def soap():
    shapes = inked([rrect(-0.35, -0.2, 0.7, 0.4, 0.12, "#ff9ad0")], 0.035)
    shapes += [circle(0.3, 0.35, 0.12, "#dff4ffcc"), circle(0.05, 0.5, 0.09, "#dff4ffcc"), circle(-0.25, 0.38, 0.07, "#dff4ffcc"),
               rrect(-0.2, -0.05, 0.3, 0.1, 0.04, "#ffc4e4")]
    return Drawing(BASE + "Soap", shapes)


def bubbles():
    return Drawing(BASE + "Bubbles", [d for x, y, r in ((-0.6, 0.2, 0.25), (0.2, 0.6, 0.35), (0.8, 0.1, 0.2), (-0.1, 1.2, 0.22),
                                                        (0.7, 1.0, 0.28), (-0.8, 0.9, 0.18))
                                      for d in (circle(x, y, r, "#cfeeffaa"), circle(x - r * 0.35, y + r * 0.35, r * 0.25, "#ffffff"))])


def frog():
    shapes = inked([ellipse(0, 0.2, 0.3, 0.2, "#6cc04a"), circle(-0.15, 0.38, 0.1, "#6cc04a"), circle(0.15, 0.38, 0.1, "#6cc04a")],
                   0.03)
    shapes += [circle(-0.15, 0.4, 0.05, INK), circle(0.15, 0.4, 0.05, INK),
               band(arc_points(0, 0.22, 0.14, 0.06, 200, 340, 6), 0.025, INK)]
    return Drawing(BASE + "Frog", shapes)


def fence(length, name="Fence"):
    posts = [rrect(x, 0, 0.22, 1.6, 0.05, "#f4f0e8") for x in [i * 0.5 for i in range(int(length / 0.5) + 1)]]
    rails = [rect(0, 0.45, length + 0.22, 0.14, "#e4ddd0"), rect(0, 1.1, length + 0.22, 0.14, "#e4ddd0")]
    return Drawing(BASE + name, inked(rails + posts, 0.03, "#8a8070"))


def shed():
    wall = rect(-1.6, 0, 3.2, 2.8, "#c8754a")
    roof = poly([(-2.0, 2.7), (2.0, 2.7), (1.6, 3.6), (-1.6, 3.6)], "#7a4a3a")
    door = rect(-0.5, 0, 1.0, 1.9, "#8a5034")
    shapes = inked([wall, roof, door], 0.05)
    shapes += [rect(-1.6, y, 3.2, 0.04, "#b0643e") for y in (0.7, 1.4, 2.1)] + [circle(0.3, 0.95, 0.06, "#ffd040")]
    return Drawing(BASE + "Shed", shapes)


def bike_frame(colour="#3ab0b0", name="BikeFrame"):
    """A bicycle without its wheels, standing on the ground at the origin (wheels at x -1.15 and
    1.15, 0.75 up)."""
    tubes = [((-1.15, 0.75), (-0.35, 1.95)), ((-0.35, 1.95), (-0.1, 0.75)), ((-0.1, 0.75), (-1.15, 0.75)),
             ((-0.1, 0.75), (0.85, 1.85)), ((-0.3, 1.75), (0.85, 1.85)), ((0.85, 1.85), (1.15, 0.75)),
             ((0.85, 1.85), (0.8, 2.25))]
    shapes = [band([a, b], 0.12, INK) for a, b in tubes] + [band([a, b], 0.07, colour) for a, b in tubes]
    shapes += inked([rrect(-0.65, 1.93, 0.6, 0.17, 0.08, "#3a3a44"), rrect(0.6, 2.2, 0.5, 0.12, 0.05, "#3a3a44"),
                     circle(-0.1, 0.75, 0.17, "#9aa0aa")], 0.03)
    return Drawing(BASE + name, shapes)


def wheel():
    shapes = [circle(0, 0, 0.75, INK), circle(0, 0, 0.69, "#3a3a44"), circle(0, 0, 0.56, "#e8eef6")]
    shapes += [band([(0, 0), (0.56 * math.cos(math.radians(a)), 0.56 * math.sin(math.radians(a)))], 0.035, "#9aa0aa")
               for a in range(0, 360, 45)]
    shapes.append(circle(0, 0, 0.09, "#5a5a66"))
    return Drawing(BASE + "Wheel", shapes)


def pump():
    """A floor pump standing at the origin; its handle is 1.6 up."""
    shapes = inked([rrect(-0.45, 0, 0.9, 0.14, 0.06, "#3a3a44"), rrect(-0.12, 0.1, 0.24, 1.3, 0.06, "#e84a4a"),
                    rect(-0.03, 1.35, 0.06, 0.3, "#9aa0aa"), rrect(-0.4, 1.6, 0.8, 0.14, 0.06, "#3a3a44")], 0.03)
    shapes.append(band([(0.12, 0.3), (0.5, 0.15), (0.9, 0.4)], 0.05, "#3a3a44"))
    return Drawing(BASE + "Pump", shapes)


def tape():
    shapes = inked([circle(0, 0, 0.45, "#d8d0b8")], 0.035)
    shapes += [circle(0, 0, 0.28, "#f0ead8"), rect(0.25, -0.45, 0.6, 0.22, "#e8e0c8")]
    return Drawing(BASE + "Tape", shapes)


def tape_band():
    """Tape wound round a tyre; the origin is the wheel's hub."""
    return Drawing(BASE + "TapeBand", [band(arc_points(0, 0, 0.72, 0.72, a, a + 40, 5), 0.16, "#e8e0c8")
                                      for a in range(-60, 100, 55)])


def hiss():
    return Drawing(BASE + "Hiss", [band([(0.1 * i, 0.2 * i), (0.35 + 0.1 * i, 0.35 + 0.2 * i)], 0.05, "#ffffff") for i in range(3)])


def soot():
    """Soot over the face; the origin is the head bone."""
    shapes = [ellipse(x, y, rx, ry, "#3a3a40cc") for x, y, rx, ry in
              ((0, 1.2, 0.35, 0.15), (-0.5, 0.55, 0.22, 0.15), (0.5, 0.6, 0.2, 0.14), (0.05, 0.25, 0.18, 0.1))]
    shapes += [circle(x, y, 0.06, "#3a3a40") for x, y in ((-0.3, 1.45), (0.35, 1.4), (-0.7, 0.3), (0.72, 0.9))]
    return Drawing(BASE + "Soot", shapes)


def smoke():
    return Drawing(BASE + "Smoke", [circle(x, y, r, "#9a9aa4aa") for x, y, r in ((0, 0, 0.3), (0.3, 0.4, 0.25), (-0.1, 0.8, 0.22))])


def ice_cream():
    """A cone held at the origin."""
    shapes = inked([poly([(-0.22, 0.35), (0.22, 0.35), (0, -0.3)], "#e0a060"), circle(0, 0.5, 0.24, "#ffb0d0"),
                    circle(0, 0.82, 0.2, "#fff3c0")], 0.03)
    shapes.append(circle(0.02, 1.05, 0.07, "#e84a4a"))
    return Drawing(BASE + "IceCream", shapes)


def carrot():
    """A carrot nose pointing right, its root end at the origin."""
    shapes = inked([poly([(0, 0.12), (0.75, 0.0), (0, -0.12)], "#ff8a2a")], 0.03)
    shapes += [band([(0.2, 0.08), (0.25, -0.05)], 0.025, "#d06a1a"), band([(0.42, 0.05), (0.45, -0.03)], 0.025, "#d06a1a"),
               poly([(0, 0.05), (-0.22, 0.2), (-0.16, 0.0), (-0.24, -0.12), (0, -0.04)], "#5fb04a")]
    return Drawing(BASE + "Carrot", shapes)


def banana():
    outer = arc_points(0.4, 0.55, 0.6, 0.6, 200, 330, 10)
    inner = arc_points(0.4, 0.62, 0.5, 0.5, 330, 200, 10)
    shapes = inked([poly(outer + inner, "#ffd84a")], 0.035)
    shapes += [circle(outer[0][0] + 0.02, outer[0][1] + 0.02, 0.05, "#6a4a2a")]
    return Drawing(BASE + "Banana", shapes)


def scarf(colour="#e84a4a", name="Scarf"):
    """Worn round the neck; the origin is the torso bone (the neck is 1.1 above it)."""
    shapes = inked([rrect(-0.48, 0.92, 0.96, 0.28, 0.12, colour), rrect(0.1, 0.3, 0.26, 0.75, 0.1, colour)], 0.035)
    shapes += [rect(-0.4 + 0.2 * i, 0.95, 0.08, 0.22, lighter(colour, 0.35)) for i in range(4)]
    shapes += [rect(0.12, 0.3 + 0.1 * i, 0.22, 0.04, "#ffffff") for i in range(2)]
    return Drawing(BASE + name, shapes)


def ice_block(name="IceBlock"):
    """A block of ice round a character standing at the origin."""
    shapes = inked([rrect(-1.15, -0.05, 2.3, 4.5, 0.35, "#bfeaff99")], 0.05, "#7ab8d8")
    shapes += [poly([(-0.9, 4.1), (-0.6, 4.3), (-0.2, 2.4), (-0.5, 2.2)], "#ffffff88"),
               poly([(0.6, 1.2), (0.8, 1.4), (0.95, 0.6), (0.75, 0.4)], "#ffffff66")]
    return Drawing(BASE + name, shapes)


def snowflakes(width=14, height=14):
    """Falling snow; like the rain sheet, it can scroll down by 2 and look the same."""
    shapes = []
    for row in range(int(height / 2) + 2):
        for col in range(int(width / 1.1)):
            x = -width / 2 + col * 1.1 + (0.55 if row % 2 else 0) + ((col * 29) % 5) * 0.06
            y = row * 2.0 + ((col * 17) % 7) * 0.25
            shapes.append(circle(x, y, 0.07 + ((col + row) % 3) * 0.02, "#ffffff"))
    return Drawing(BASE + "Snow", shapes, resolution=0.5)


def stars_sky(left, right, bottom, top, name="Stars"):
    shapes = []
    for i in range(40):
        x = left + (right - left) * ((i * 37) % 100) / 100
        y = bottom + (top - bottom) * ((i * 53) % 100) / 100
        shapes.append(star(x, y, 0.12 + (i % 3) * 0.04, 0.05, "#fff6c8", 4, 0))
    return Drawing(BASE + name, shapes, resolution=1)


def lasso():
    """A coiled rope held in the hand at the origin."""
    shapes = [band(arc_points(0, -0.25, 0.32, 0.4, a, a + 300, 14), 0.07, "#c8a060") for a in (0,)]
    shapes += [band(arc_points(0.05, -0.3, 0.24, 0.3, 30, 330, 12), 0.07, "#b08a4a")]
    return Drawing(BASE + "Lasso", shapes)


def rope(length):
    """A taut rope from the origin towards +x, `length` long."""
    return Drawing(BASE + "Rope%d" % round(length * 10), [band([(0, 0), (length, -0.15)], 0.06, "#c8a060")])


def duck():
    """A duck swimming or flying, facing left, its middle at the origin."""
    shapes = inked([ellipse(0, 0, 0.55, 0.35, "#ffffff"), circle(-0.45, 0.4, 0.25, "#ffffff"),
                    poly([(-0.7, 0.42), (-0.95, 0.36), (-0.7, 0.3)], "#ff9a2a")], 0.035)
    shapes += [circle(-0.5, 0.48, 0.04, INK), ellipse(0.1, 0.08, 0.3, 0.14, "#e8eef6")]
    return Drawing(BASE + "Duck", shapes)


def duck_wing():
    return Drawing(BASE + "DuckWing", inked([poly([(0, 0), (0.6, 0.7), (0.45, 0.1)], "#f0f4fa")], 0.03))


def fishing_rod():
    """Held at the origin; the rod points up and to the right, the line hanging from its tip."""
    shapes = [band([(0, -0.2), (1.6, 2.2)], 0.08, "#8a5a3a"), band([(1.6, 2.2), (1.7, 0.3)], 0.02, "#5a5a5a")]
    shapes += inked([circle(0.15, 0.05, 0.12, "#3a3a44"), circle(1.7, 0.3, 0.09, "#e84a4a")], 0.02)
    return Drawing(BASE + "FishingRod", shapes)


def fish(colour="#ff9a3a"):
    shapes = inked([ellipse(0, 0, 0.45, 0.25, colour), poly([(0.4, 0), (0.75, 0.25), (0.75, -0.25)], colour)], 0.035)
    shapes += [circle(-0.25, 0.06, 0.05, INK), band([(-0.05, 0.18), (-0.05, -0.18)], 0.03, darker(colour, 0.2))]
    return Drawing(BASE + "Fish", shapes)


def tent():
    shapes = inked([poly([(-2.0, 0), (2.0, 0), (0, 2.8)], "#e8884a"), poly([(-0.55, 0), (0.55, 0), (0, 1.5)], "#6a3a2a")], 0.05)
    shapes += [band([(0, 2.8), (0, 3.2)], 0.06, "#5a4a3a"), poly([(0, 3.2), (0.5, 3.05), (0, 2.95)], "#ffd23a")]
    return Drawing(BASE + "Tent", shapes)


def campfire(lit=True):
    logs = [band([(-0.6, 0.1), (0.6, 0.35)], 0.16, "#7a4a2a"), band([(-0.6, 0.35), (0.6, 0.1)], 0.16, "#8a5a3a")]
    shapes = inked(logs, 0.03)
    shapes += [circle(x, 0.05, 0.16, "#9aa0aa") for x in (-0.75, -0.35, 0.35, 0.75)]
    if lit:
        shapes += [poly([(-0.4, 0.3), (0.4, 0.3), (0.1, 1.4), (0, 0.9), (-0.2, 1.2)], "#ff7a2a"),
                   poly([(-0.22, 0.3), (0.22, 0.3), (0.05, 0.95), (-0.08, 0.7)], "#ffd23a")]
    return Drawing(BASE + ("Campfire" if lit else "CampfireOut"), shapes)


def glow(colour="#ffd27a", radius=2.4, name="Glow"):
    return Drawing(BASE + name, [circle(0, 0, radius * f, colour + "%02x" % a) for f, a in ((1.0, 30), (0.7, 40), (0.45, 50))])


def eyes_in_dark():
    return Drawing(BASE + "DarkEyes", [ellipse(x, 0, 0.12, 0.08, "#fff27a") for x in (-0.2, 0.2)] +
                   [circle(x, 0, 0.04, "#2a2a30") for x in (-0.2, 0.2)])


def owl():
    body = ellipse(0, 0.55, 0.45, 0.55, "#9a7a5a")
    shapes = inked([body, poly([(-0.4, 0.95), (-0.3, 1.25), (-0.15, 1.0)], "#9a7a5a"),
                    poly([(0.4, 0.95), (0.3, 1.25), (0.15, 1.0)], "#9a7a5a")], 0.035)
    shapes += [circle(x, 0.8, 0.17, "#ffffff") for x in (-0.18, 0.18)] + [circle(x, 0.8, 0.08, INK) for x in (-0.18, 0.18)]
    shapes += [poly([(-0.06, 0.62), (0.06, 0.62), (0, 0.5)], "#ff9a2a"), ellipse(0, 0.35, 0.25, 0.2, "#c8a888")]
    return Drawing(BASE + "Owl", shapes)


def bear():
    """A bear standing up, facing right, its feet at the origin."""
    fur = "#7a5234"
    shapes = inked([ellipse(0, 1.6, 1.0, 1.3, fur), circle(0.1, 3.2, 0.7, fur), circle(-0.45, 3.75, 0.25, fur),
                    circle(0.65, 3.75, 0.25, fur), rrect(-0.7, 0, 0.5, 0.7, 0.2, fur), rrect(0.25, 0, 0.5, 0.7, 0.2, fur),
                    rrect(0.7, 1.8, 0.9, 0.35, 0.17, fur)], 0.05)
    shapes += [ellipse(0.35, 3.0, 0.3, 0.22, "#c8a070"), circle(0.5, 3.08, 0.08, INK), circle(-0.1, 3.35, 0.07, INK),
               circle(0.35, 3.35, 0.07, INK), ellipse(0.0, 1.5, 0.55, 0.8, "#a07a54")]
    shapes += [poly([(0.25, 2.85), (0.55, 2.85), (0.4, 2.7)], "#ffffff")]
    return Drawing(BASE + "Bear", shapes)


def trumpet():
    """Held at the mouthpiece at the origin, the bell to the right."""
    shapes = inked([rect(0, -0.06, 0.9, 0.12, "#ffc83a"), poly([(0.8, 0), (1.3, 0.35), (1.3, -0.35)], "#ffc83a"),
                    rect(0.35, 0.06, 0.08, 0.18, "#e0a020"), rect(0.5, 0.06, 0.08, 0.18, "#e0a020")], 0.03)
    return Drawing(BASE + "Trumpet", shapes)


def notes():
    def note(x, y):
        return [ellipse(x, y, 0.13, 0.1, INK), rect(x + 0.09, y, 0.04, 0.45, INK), band([(x + 0.11, y + 0.45), (x + 0.3, y + 0.3)], 0.05, INK)]
    return Drawing(BASE + "Notes", note(0, 0) + note(0.5, 0.4) + note(1.0, 0.1))


def flashlight():
    shapes = inked([rrect(-0.1, -0.14, 0.6, 0.28, 0.06, "#3a6fd8"), poly([(0.45, -0.2), (0.75, -0.28), (0.75, 0.28), (0.45, 0.2)], "#3a6fd8")],
                   0.03)
    shapes.append(rect(0.72, -0.24, 0.05, 0.48, "#fff6b0"))
    return Drawing(BASE + "Flashlight", shapes)


def beam(length=4.0):
    return Drawing(BASE + "Beam", [poly([(0, -0.2), (length, -1.3), (length, 1.3), (0, 0.2)], "#fff6b066"),
                                   poly([(0, -0.1), (length, -0.7), (length, 0.7), (0, 0.1)], "#fff6b055")])


def swarm(colour="#3a3a44", name="Mosquitoes", wings="#ffffffaa"):
    shapes = []
    for x, y in ((-0.6, 0.2), (0.1, 0.6), (0.6, -0.1), (-0.2, -0.4), (0.5, 0.9), (-0.8, 0.8)):
        shapes += [ellipse(x - 0.04, y + 0.09, 0.06, 0.09, wings), ellipse(x + 0.06, y + 0.09, 0.06, 0.09, wings),
                   ellipse(x, y, 0.11, 0.06, colour)]
    return Drawing(BASE + name, shapes)


def bees():
    shapes = []
    for x, y in ((-0.6, 0.2), (0.1, 0.6), (0.6, -0.1), (-0.2, -0.4), (0.5, 0.9), (-0.8, 0.8), (0.9, 0.4)):
        shapes += [ellipse(x - 0.05, y + 0.12, 0.08, 0.11, "#ffffffcc"), ellipse(x + 0.08, y + 0.12, 0.08, 0.11, "#ffffffcc"),
                   ellipse(x, y, 0.16, 0.11, "#ffd23a"), rect(x - 0.04, y - 0.1, 0.05, 0.2, INK), rect(x + 0.06, y - 0.1, 0.04, 0.2, INK)]
    return Drawing(BASE + "Bees", shapes)


def spray_can():
    shapes = inked([rrect(-0.18, -0.45, 0.36, 0.8, 0.08, "#5fc04a"), rect(-0.1, 0.35, 0.2, 0.15, "#d8d8e0")], 0.03)
    shapes += [rect(-0.18, -0.1, 0.36, 0.15, "#ffffff")]
    return Drawing(BASE + "BugSpray", shapes)


def spray_cloud():
    return Drawing(BASE + "SprayCloud", [circle(x, y, r, "#e8ffe0aa") for x, y, r in ((0.4, 0, 0.35), (0.9, 0.15, 0.45), (1.5, 0, 0.5))])


def honey_jar():
    shapes = inked([rrect(-0.3, -0.4, 0.6, 0.7, 0.15, "#ffb020"), rect(-0.32, 0.25, 0.64, 0.18, "#c87a3a")], 0.035)
    shapes += [rect(-0.2, -0.15, 0.4, 0.2, "#fff2c0"), poly([(0.2, 0.25), (0.3, -0.1), (0.38, 0.25)], "#ffb020")]
    return Drawing(BASE + "Honey", shapes)


def bumps():
    """Red bites on the face; the origin is the head bone."""
    return Drawing(BASE + "Bumps", [circle(x, y, 0.1, "#ff6a6a") for x, y in ((-0.5, 1.1), (0.45, 0.5), (0.1, 1.35), (-0.3, 0.35),
                                                                           (0.6, 1.0))])


def marshmallow_stick():
    return Drawing(BASE + "Marshmallow", [band([(0, 0), (1.4, 1.0)], 0.05, "#8a5a3a")] +
                   inked([rrect(1.3, 0.92, 0.3, 0.22, 0.08, "#fff6ee")], 0.025))


def barn():
    wall = rect(-2.6, 0, 5.2, 3.8, "#d0443a")
    roof = poly([(-3.0, 3.7), (3.0, 3.7), (0, 5.8)], "#8a3a3a")
    shapes = inked([wall, roof, rect(-1.1, 0, 2.2, 2.6, "#b8382f")], 0.05)
    shapes += [band([(-1.1, 0), (1.1, 2.6)], 0.1, "#ffffff"), band([(-1.1, 2.6), (1.1, 0)], 0.1, "#ffffff"),
               rect(-1.1, 2.55, 2.2, 0.1, "#ffffff"), rrect(-0.4, 4.0, 0.8, 0.8, 0.1, "#ffffff")]
    return Drawing(BASE + "Barn", shapes)


def cow():
    """A cow standing, facing left, its feet at the origin."""
    legs = [rrect(x, 0, 0.25, 0.9, 0.08, "#ffffff") for x in (-1.1, -0.7, 0.5, 0.85)]
    body = rrect(-1.35, 0.75, 2.7, 1.35, 0.5, "#ffffff")
    head = rrect(-2.1, 1.4, 0.95, 1.05, 0.4, "#ffffff")
    muzzle = rrect(-2.25, 1.3, 0.8, 0.5, 0.22, "#ffb8c8")
    shapes = inked(legs + [body, head, muzzle, poly([(-1.9, 2.4), (-2.05, 2.75), (-1.75, 2.45)], "#e8dcc0"),
                           poly([(-1.35, 2.4), (-1.2, 2.75), (-1.5, 2.45)], "#e8dcc0"),
                           ellipse(0.3, 0.72, 0.3, 0.2, "#ffb8c8")], 0.045)
    shapes += [ellipse(-0.5, 1.6, 0.45, 0.3, "#2a2a30"), ellipse(0.7, 1.3, 0.35, 0.28, "#2a2a30"),
               ellipse(-1.75, 2.05, 0.18, 0.15, "#2a2a30"), circle(-1.85, 2.0, 0.07, INK), circle(-1.45, 2.0, 0.07, INK),
               circle(-2.0, 1.5, 0.05, "#c87a8a"), circle(-1.7, 1.5, 0.05, "#c87a8a")]
    return Drawing(BASE + "Cow", shapes)


def steam():
    return Drawing(BASE + "Steam", [circle(x, y, r, "#ffffffcc") for x, y, r in ((0, 0, 0.18), (0.15, 0.3, 0.22), (-0.05, 0.6, 0.2))])


def hay():
    shapes = inked([rrect(-0.5, -0.3, 1.0, 0.6, 0.15, "#e8c860")], 0.035)
    shapes += [band([(x, -0.25), (x + 0.1, 0.25)], 0.03, "#c8a040") for x in (-0.3, -0.1, 0.1, 0.3)]
    shapes.append(rect(-0.5, -0.05, 1.0, 0.1, "#c84a3a"))
    return Drawing(BASE + "Hay", shapes)


def haystack():
    shapes = inked([poly([(-2.0, 0), (2.0, 0), (1.5, 1.8), (0.6, 2.6), (-0.6, 2.6), (-1.5, 1.8)], "#e8c860")], 0.05)
    shapes += [band([(x, 0.2), (x * 0.7, 2.3)], 0.04, "#c8a040") for x in (-1.2, -0.6, 0, 0.6, 1.2)]
    return Drawing(BASE + "Haystack", shapes)


def drum():
    """Hung at the belly; the origin is the drum's middle."""
    shapes = inked([rrect(-0.45, -0.35, 0.9, 0.7, 0.1, "#e84a4a"), ellipse(0, 0.35, 0.45, 0.14, "#fff6e8")], 0.035)
    shapes += [band([(-0.45, -0.3), (-0.15, 0.3), (0.15, -0.3), (0.45, 0.3)], 0.04, "#ffd23a")]
    return Drawing(BASE + "Drum", shapes)


def coop():
    shapes = inked([rect(-1.4, 0.4, 2.8, 1.8, "#c8955a"), poly([(-1.7, 2.1), (1.7, 2.1), (0, 3.1)], "#8a5a3a"),
                    rect(-1.3, 0, 0.15, 0.45, "#8a5a3a"), rect(1.15, 0, 0.15, 0.45, "#8a5a3a")], 0.045)
    shapes += [rrect(-0.4, 0.5, 0.8, 1.0, 0.35, "#5a3a2a"), band([(-0.6, 0.35), (0.6, 0.05)], 0.06, "#b07a40")]
    return Drawing(BASE + "Coop", shapes)


def hen(colour="#ffffff", name="Hen"):
    shapes = inked([ellipse(0, 0.45, 0.38, 0.3, colour), circle(-0.3, 0.78, 0.18, colour),
                    poly([(0.3, 0.55), (0.55, 0.85), (0.45, 0.45)], colour),
                    rect(-0.1, 0, 0.05, 0.2, "#ff9a2a"), rect(0.05, 0, 0.05, 0.2, "#ff9a2a")], 0.03)
    shapes += [poly([(-0.45, 0.8), (-0.6, 0.74), (-0.45, 0.7)], "#ff9a2a"), circle(-0.33, 0.83, 0.035, INK),
               poly([(-0.38, 0.93), (-0.28, 1.05), (-0.2, 0.92)], "#e84a4a"), ellipse(0.05, 0.45, 0.2, 0.12, darker(colour, 0.1))]
    return Drawing(BASE + name, shapes)


def corn_bag():
    shapes = inked([rrect(-0.35, -0.4, 0.7, 0.75, 0.15, "#d8c8a0"), ellipse(0, 0.35, 0.3, 0.1, "#ffd84a")], 0.035)
    shapes += [circle(x, 0.4, 0.05, "#ffc020") for x in (-0.15, 0, 0.15)]
    return Drawing(BASE + "CornBag", shapes)


def seeds():
    return Drawing(BASE + "Seeds", [circle(x, y, 0.05, "#ffc020") for x, y in
                                    ((-0.6, 0), (-0.3, 0.05), (0, -0.02), (0.35, 0.04), (0.6, 0), (-0.45, 0.12), (0.2, 0.12))])


def whistle():
    shapes = inked([rrect(-0.2, -0.12, 0.45, 0.24, 0.1, "#c8c8d8"), rect(0.2, -0.07, 0.25, 0.14, "#c8c8d8")], 0.025)
    shapes.append(circle(-0.05, 0, 0.05, "#5a5a66"))
    return Drawing(BASE + "Whistle", shapes)


def egg():
    return Drawing(BASE + "Egg", inked([ellipse(0, 0, 0.15, 0.2, "#fff6e8")], 0.025))


def scarecrow():
    shapes = inked([rect(-0.08, 0, 0.16, 3.2, "#8a5a3a"), rect(-1.2, 2.3, 2.4, 0.14, "#8a5a3a"),
                    poly([(-0.6, 1.3), (0.6, 1.3), (0.7, 2.6), (-0.7, 2.6)], "#5a8ad8"),
                    circle(0, 3.05, 0.42, "#e8d8a8")], 0.04)
    shapes += [poly([(-1.25, 2.2), (-1.45, 2.0), (-1.2, 2.45)], "#e8c860"), poly([(1.25, 2.2), (1.45, 2.0), (1.2, 2.45)], "#e8c860"),
               band([(-0.15, 3.15), (-0.05, 3.05)], 0.05, INK), band([(0.05, 3.15), (0.15, 3.05)], 0.05, INK),
               band(arc_points(0, 2.95, 0.15, 0.08, 200, 340, 5), 0.04, INK)]
    return Drawing(BASE + "Scarecrow", shapes)


def straw_hat():
    shapes = inked([ellipse(0, 0, 0.8, 0.15, "#e8c860"), rrect(-0.42, 0, 0.84, 0.45, 0.15, "#e8c860")], 0.035)
    shapes.append(rect(-0.42, 0.05, 0.84, 0.1, "#c84a3a"))
    return Drawing(BASE + "StrawHat", shapes)


def crow():
    shapes = inked([ellipse(0, 0.3, 0.35, 0.22, "#2a2a38"), circle(-0.28, 0.5, 0.16, "#2a2a38"),
                    poly([(0.25, 0.35), (0.55, 0.5), (0.5, 0.25)], "#2a2a38")], 0.03, "#101018")
    shapes += [poly([(-0.42, 0.52), (-0.62, 0.46), (-0.42, 0.42)], "#ffb020"), circle(-0.3, 0.55, 0.04, "#ffffff")]
    return Drawing(BASE + "Crow", shapes)


def crows(count=5, name="Crows"):
    shapes = []
    spots = ((-0.8, 0.0), (0.2, 0.3), (0.9, -0.1), (-0.3, 0.8), (0.6, 1.0), (-1.0, 1.1), (0.0, -0.4))[:count]
    for x, y in spots:
        shapes += [moved(s, x, y) for s in crow().shapes]
    return Drawing(BASE + name, shapes)


def bread():
    shapes = inked([rrect(-0.45, -0.25, 0.9, 0.5, 0.22, "#d8924a")], 0.035)
    shapes += [band([(x, 0.2), (x + 0.12, -0.05)], 0.04, "#f0c080") for x in (-0.25, 0, 0.25)]
    return Drawing(BASE + "Bread", shapes)


def mud_puddle():
    return puddle("MudPatch", "#7a5532", 1.5)


def shovel():
    """Held at the handle top (the origin); the blade is 2 down."""
    shapes = inked([rect(-0.05, -1.7, 0.1, 1.7, "#b07a40"), rrect(-0.2, -0.1, 0.4, 0.16, 0.06, "#3a3a44"),
                    poly([(-0.3, -1.7), (0.3, -1.7), (0.25, -2.25), (0, -2.45), (-0.25, -2.25)], "#9aa8b8")], 0.03)
    return Drawing(BASE + "Shovel", shapes)


def dinner_fork(bent=False):
    tines = [band([(x, 0.55), (x + (0.25 if bent else 0), 0.95)], 0.05, "#c8c8d8") for x in (-0.12, -0.04, 0.04, 0.12)]
    shapes = [band([(0, -0.5), (0, 0.45)], 0.08, "#c8c8d8"), rrect(-0.16, 0.4, 0.32, 0.18, 0.06, "#c8c8d8")] + tines
    return Drawing(BASE + ("ForkBent" if bent else "Fork"), inked(shapes, 0.025, "#6a6a78"))


def seed_packet():
    shapes = inked([rrect(-0.3, -0.4, 0.6, 0.8, 0.06, "#ffffff")], 0.03)
    shapes += [flower_shape(0, 0.05, "#ff5a7a"), rect(-0.3, -0.4, 0.6, 0.2, "#5fc04a")]
    return Drawing(BASE + "SeedPacket", shapes)


def flower_shape(cx, cy, petal, size=0.1):
    return poly([(cx + size * 2.2 * math.cos(a * math.pi / 5) * (1 if i % 2 == 0 else 0.55),
                  cy + size * 2.2 * math.sin(a * math.pi / 5) * (1 if i % 2 == 0 else 0.55)) for i, a in enumerate(range(10))],
                petal)


def sprout():
    """A seedling standing in the soil at the origin."""
    shapes = inked([rect(-0.04, 0, 0.08, 0.6, "#5fb04a"), oval(-0.2, 0.55, 0.2, 0.1, "#6cc04a", 30),
                    oval(0.2, 0.62, 0.2, 0.1, "#6cc04a", -30)], 0.025)
    return Drawing(BASE + "Sprout", shapes)


def bloom(petal="#ff5a7a", name="Bloom"):
    """A flower on a tall stem standing at the origin."""
    shapes = inked([rect(-0.05, 0, 0.1, 1.4, "#5fb04a"), oval(-0.25, 0.6, 0.25, 0.1, "#6cc04a", 30),
                    oval(0.25, 0.9, 0.25, 0.1, "#6cc04a", -30)], 0.025)
    shapes += inked([circle(0.32 * math.cos(a), 1.5 + 0.32 * math.sin(a), 0.22, petal)
                     for a in [i * math.pi / 3 for i in range(6)]], 0.025)
    shapes.append(circle(0, 1.5, 0.18, "#ffe070"))
    return Drawing(BASE + name, shapes)


def heat_waves():
    return Drawing(BASE + "Heat", [band([(x + 0.1 * math.sin(i), 0.3 * i) for i in range(8)], 0.06, "#ffb04a88")
                                   for x in (-0.6, 0, 0.6)])


def dust():
    return Drawing(BASE + "Dust", [circle(x, y, r, "#c8a878cc") for x, y, r in
                                   ((0, 0, 0.4), (0.5, 0.3, 0.45), (-0.4, 0.4, 0.35), (0.1, 0.8, 0.4), (0.7, 0.9, 0.3))])


def hand_fan():
    """A paper fan held at its handle (the origin)."""
    blades = poly([(0, 0)] + arc_points(0, 0, 0.9, 0.9, 40, 140, 10), "#ff8fb0")
    shapes = inked([blades], 0.035) + [band([(0, 0), (0.9 * math.cos(math.radians(a)), 0.9 * math.sin(math.radians(a)))], 0.025,
                                            "#c85a80") for a in range(40, 141, 20)]
    shapes.append(rect(-0.05, -0.5, 0.1, 0.5, "#8a5a3a"))
    return Drawing(BASE + "HandFan", shapes)


def raincoat():
    """A raincoat over the dress (the origin is the torso bone, at the hips) and its rain hat
    (the origin is the head bone)."""
    coat = poly([(-0.45, 1.0), (-0.75, -0.5), (0.75, -0.5), (0.45, 1.0), (0.25, 1.15), (-0.25, 1.15)], "#ffd23a")
    hat = [ellipse(0, 1.55, 1.15, 0.22, "#ffd23a"), poly(arc_points(0, 1.55, 0.8, 0.55, 0, 180, 12), "#ffd23a")]
    shapes = inked([coat], 0.045) + [rect(-0.04, -0.5, 0.08, 1.5, "#e0b020")]
    shapes += [circle(0.15, y, 0.05, "#3a6fd8") for y in (0.7, 0.3, -0.1)]
    return Drawing(BASE + "Raincoat", shapes), Drawing(BASE + "RainHat", inked(hat, 0.045))


def boot():
    return Drawing(BASE + "Boot", inked([rrect(-0.15, -1.1, 0.32, 0.5, 0.08, "#3a8f4a"), rrect(-0.18, -1.12, 0.42, 0.18, 0.08, "#3a8f4a")],
                                        0.03))


def sponge(size=1.0, name="Sponge"):
    shapes = inked([rrect(-0.4 * size, -0.25 * size, 0.8 * size, 0.5 * size, 0.1 * size, "#ffd84a")], 0.035)
    shapes += [circle(x * size, y * size, 0.05 * size, "#e0b020") for x, y in ((-0.2, 0.1), (0.1, -0.1), (0.25, 0.12), (-0.05, 0.05))]
    return Drawing(BASE + name, shapes)


def rainbow():
    colours = ("#ff5a5a", "#ffa03a", "#ffe04a", "#6cc04a", "#4a9ae8", "#8a6ad8")
    shapes = []
    for i, colour in enumerate(colours):
        r = 4.0 - 0.3 * i
        shapes.append(poly(arc_points(0, 0, r, r, 0, 180, 24) + arc_points(0, 0, r - 0.3, r - 0.3, 180, 0, 24), colour + "cc"))
    return Drawing(BASE + "Rainbow", shapes, resolution=1)


def soil_bed(width=3.6):
    shapes = [rrect(-width / 2, -0.2, width, 0.5, 0.2, "#8a5a3a")]
    shapes += [ellipse(-width / 2 + 0.5 + 0.8 * i, 0.2, 0.25, 0.08, "#a06a48") for i in range(int(width / 0.8))]
    return Drawing(BASE + "SoilBed", shapes)


def cracks():
    return Drawing(BASE + "Cracks", [band([(x, 0.25), (x + 0.15, 0.1), (x + 0.05, -0.05)], 0.04, "#5a3a2a") for x in (-1.2, -0.3, 0.7)])


def parasol():
    """A big beach umbrella standing in the sand at the origin."""
    canopy = poly(arc_points(0, 4.2, 2.4, 1.2, 0, 180, 20), "#ff5a5a")
    shapes = inked([rect(-0.06, 0, 0.12, 4.3, "#e8e8f0"), canopy], 0.045)
    for i in range(6):
        a0, a1 = 30 * i, 30 * i + 15
        shapes.append(poly([(0, 4.2)] + arc_points(0, 4.2, 2.4, 1.2, a0, a1, 3), "#ffffff"))
    shapes.append(circle(0, 5.45, 0.1, "#e8e8f0"))
    return Drawing(BASE + "Parasol", shapes)


def towel(colour="#3a8fe0", name="Towel"):
    return Drawing(BASE + name, [rrect(-1.1, -0.08, 2.2, 0.2, 0.06, colour)] +
                   [rect(-1.1 + 0.4 * i, -0.08, 0.2, 0.2, "#ffffff") for i in range(6)])


def beach_ball():
    colours = ("#ff5a5a", "#ffd23a", "#3a8fe0", "#ffffff")
    shapes = inked([circle(0, 0, 0.42, "#ffffff")], 0.04)
    for i in range(4):
        shapes.append(poly([(0, 0)] + arc_points(0, 0, 0.42, 0.42, 90 * i, 90 * i + 60, 5), colours[i]))
    shapes.append(circle(0, 0, 0.08, "#ffffff"))
    return Drawing(BASE + "BeachBall", shapes)


def net():
    """A long-handled net held at the origin, the hoop about 2.2 up."""
    shapes = [band([(0, -0.3), (0, 1.9)], 0.08, "#b07a40"), band(arc_points(0, 2.35, 0.45, 0.45, 0, 360, 16), 0.07, "#5a5a66")]
    shapes += [band([(x, 2.0), (x * 0.4, 1.55)], 0.025, "#9aa0aa") for x in (-0.35, -0.1, 0.15, 0.38)]
    shapes += [poly(arc_points(0, 2.35, 0.42, 0.42, 180, 360, 10) + [(0.2, 1.5), (-0.2, 1.5)], "#dde4ee88")]
    return Drawing(BASE + "Net", shapes)


def straw():
    return Drawing(BASE + "Straw", inked([band([(0, 0), (0, 1.2), (0.3, 1.45)], 0.09, "#ff78b4")], 0.025) +
                   [band([(0, 0.2 * i), (0, 0.2 * i + 0.1)], 0.09, "#ffffff") for i in range(5)])


def crab(colour="#e8463a", name="Crab"):
    shapes = inked([ellipse(0, 0.35, 0.45, 0.28, colour),
                    band([(-0.35, 0.4), (-0.6, 0.65), (-0.55, 0.85)], 0.09, colour), band([(0.35, 0.4), (0.6, 0.65), (0.55, 0.85)], 0.09, colour),
                    circle(-0.55, 0.9, 0.15, colour), circle(0.55, 0.9, 0.15, colour)] +
                   [band([(x, 0.2), (x * 1.4, 0)], 0.05, colour) for x in (-0.35, -0.2, 0.2, 0.35)], 0.03)
    shapes += [rect(-0.15, 0.55, 0.04, 0.2, INK), rect(0.11, 0.55, 0.04, 0.2, INK), circle(-0.13, 0.78, 0.06, "#ffffff"),
               circle(0.13, 0.78, 0.06, "#ffffff"), circle(-0.13, 0.78, 0.03, INK), circle(0.13, 0.78, 0.03, INK)]
    return Drawing(BASE + name, shapes)


def bucket_beach():
    shapes = inked([poly([(-0.4, 0.6), (0.4, 0.6), (0.3, -0.2), (-0.3, -0.2)], "#3ab0e8")], 0.035)
    shapes += [band(arc_points(0, 0.6, 0.4, 0.45, 0, 180, 10), 0.04, "#5a5a66"), rect(-0.4, 0.45, 0.8, 0.12, "#ffd23a")]
    return Drawing(BASE + "Bucket", shapes)


def bell():
    shapes = inked([poly([(-0.35, 0), (0.35, 0), (0.25, 0.5), (0.1, 0.65), (-0.1, 0.65), (-0.25, 0.5)], "#ffc83a"),
                    circle(0, -0.05, 0.08, "#c89a20"), rect(-0.04, 0.62, 0.08, 0.3, "#8a5a3a")], 0.03)
    return Drawing(BASE + "Bell", shapes)


def sea(left, right, name):
    """The sea behind the beach, its horizon 1.8 above the sand."""
    shapes = [rect(left, 0, right - left, 1.8, "#4aa8e0"), rect(left, 1.6, right - left, 0.2, "#7cc4ee")]
    shapes += [band([(x, 0.6), (x + 0.3, 0.7), (x + 0.6, 0.6)], 0.05, "#bfe4ff") for x in [left + 1.3 * i for i in range(int((right - left) / 1.3))]]
    return Drawing(BASE + name, shapes, resolution=1)


def sandcastle():
    shapes = inked([rect(-0.9, 0, 1.8, 0.9, "#e8c880"), rect(-0.9, 0.9, 0.5, 0.5, "#e8c880"), rect(0.4, 0.9, 0.5, 0.5, "#e8c880"),
                    rect(-0.3, 0.9, 0.6, 0.9, "#e8c880")], 0.035, "#b8985a")
    shapes += [poly([(0, 2.3), (0.35, 2.15), (0, 2.0)], "#ff5a5a"), rect(-0.02, 1.8, 0.04, 0.5, "#5a5a66"),
               rrect(-0.2, 0, 0.4, 0.5, 0.18, "#c8a860")]
    return Drawing(BASE + "Sandcastle", shapes)


def treasure_map():
    shapes = inked([rrect(-0.5, -0.35, 1.0, 0.7, 0.05, "#f4e0b0")], 0.03, "#8a6a4a")
    shapes += [band([(-0.35, -0.2), (-0.1, 0.05), (0.1, -0.1), (0.3, 0.15)], 0.03, "#c84a3a"),
               band([(0.22, 0.07), (0.38, 0.23)], 0.05, "#c84a3a"), band([(0.22, 0.23), (0.38, 0.07)], 0.05, "#c84a3a")]
    return Drawing(BASE + "Map", shapes)


def tandem():
    """A bicycle for two, standing on the ground at the origin (wheels at x -1.7 and 1.7)."""
    tubes = [((-1.7, 0.75), (-0.9, 1.9)), ((-0.9, 1.9), (-0.6, 0.75)), ((-0.6, 0.75), (-1.7, 0.75)),
             ((-0.6, 0.75), (0.6, 0.75)), ((-0.85, 1.75), (0.6, 1.75)), ((0.4, 1.9), (0.6, 0.75)),
             ((0.6, 0.75), (1.4, 1.85)), ((0.4, 1.75), (1.4, 1.85)), ((1.4, 1.85), (1.7, 0.75)), ((1.4, 1.85), (1.35, 2.25))]
    shapes = [band([a, b], 0.12, INK) for a, b in tubes] + [band([a, b], 0.07, "#e8463a") for a, b in tubes]
    shapes += inked([rrect(-1.2, 1.88, 0.6, 0.17, 0.08, "#3a3a44"), rrect(0.1, 1.88, 0.6, 0.17, 0.08, "#3a3a44"),
                     rrect(1.15, 2.2, 0.5, 0.12, 0.05, "#3a3a44")], 0.03)
    return Drawing(BASE + "Tandem", shapes)


def pogo():
    """A pogo stick held at its handlebar (the origin); the spring foot is 2.4 down."""
    shapes = inked([rect(-0.05, -2.4, 0.1, 2.4, "#9aa0aa"), rrect(-0.4, -0.08, 0.8, 0.16, 0.06, "#e84a4a"),
                    rrect(-0.3, -1.7, 0.6, 0.12, 0.05, "#3a3a44")], 0.03)
    shapes += [band([(-0.12, -1.9 - 0.12 * i), (0.12, -1.96 - 0.12 * i)], 0.05, "#5a5a66") for i in range(3)]
    return Drawing(BASE + "Pogo", shapes)


def dizzy_stars():
    return Drawing(BASE + "DizzyStars", [star(0.7 * math.cos(a), 0.25 * math.sin(a), 0.16, 0.07, "#ffe14a")
                                         for a in [i * 2 * math.pi / 5 for i in range(5)]])


def rowboat():
    """A rowing boat floating with its waterline at the origin."""
    hull = poly([(-2.2, 0.7), (2.2, 0.7), (1.8, -0.2), (-1.8, -0.2)], "#c8754a")
    shapes = inked([hull], 0.05) + [rect(-2.1, 0.5, 4.2, 0.14, "#ffffff"), rect(-0.2, 0.3, 0.4, 0.4, "#8a5034")]
    return Drawing(BASE + "Rowboat", shapes)


def oar():
    return Drawing(BASE + "Oar", inked([band([(0, 0), (0, -1.6)], 0.08, "#b07a40"), ellipse(0, -1.8, 0.14, 0.35, "#b07a40")], 0.025))


def rubber_duck():
    shapes = inked([ellipse(0, 0.3, 0.5, 0.3, "#ffd83a"), circle(-0.35, 0.7, 0.24, "#ffd83a"),
                    poly([(-0.58, 0.7), (-0.85, 0.62), (-0.58, 0.58)], "#ff8a2a")], 0.035)
    shapes += [circle(-0.4, 0.77, 0.04, INK)]
    return Drawing(BASE + "RubberDuck", shapes)


def palm():
    trunk = [band([(0, 0), (0.2, 2.0), (0.5, 3.8)], 0.32, "#a0703a")]
    leaves = [oval(0.5 + 1.0 * math.cos(math.radians(a)), 3.9 + 0.5 * math.sin(math.radians(a)), 1.1, 0.22, "#4fae48", a)
              for a in (10, 60, 120, 170, 220)]
    return Drawing(BASE + "Palm", inked(trunk + leaves, 0.04) + [circle(0.45, 3.7, 0.15, "#7a4a2a"), circle(0.65, 3.75, 0.15, "#7a4a2a")])


def chest_base():
    shapes = inked([rect(-0.9, 0, 1.8, 0.9, "#a8683a")], 0.045)
    shapes += [rect(-0.9, 0.35, 1.8, 0.12, "#ffc83a"), rect(-0.6, 0, 0.12, 0.9, "#ffc83a"), rect(0.48, 0, 0.12, 0.9, "#ffc83a"),
               rrect(-0.16, 0.55, 0.32, 0.35, 0.06, "#ffc83a"), circle(0, 0.7, 0.06, INK)]
    return Drawing(BASE + "ChestBase", shapes)


def chest_lid():
    """The lid, hinged at its back edge (the origin), closed to the right."""
    shapes = inked([poly([(0, 0)] + arc_points(0.9, 0, 0.9, 0.45, 180, 0, 10)[1:] + [(1.8, 0)], "#b8783a")], 0.045)
    shapes += [rect(0.3, 0, 0.12, 0.4, "#ffc83a"), rect(1.38, 0, 0.12, 0.4, "#ffc83a")]
    return Drawing(BASE + "ChestLid", shapes)


def gold():
    shapes = [circle(x, y, 0.18, "#ffd23a") for x, y in ((-0.5, 0), (-0.2, 0.15), (0.15, 0.05), (0.45, 0.18), (0, 0.35), (-0.35, 0.35))]
    shapes = inked(shapes, 0.03, "#c89a20") + [star(0.1, 0.7, 0.25, 0.1, "#fff6b0", 4, 0)]
    return Drawing(BASE + "Gold", shapes)


def key():
    shapes = inked([circle(-0.35, 0, 0.22, "#ffc83a"), rect(-0.15, -0.06, 0.7, 0.12, "#ffc83a"),
                    rect(0.35, -0.25, 0.08, 0.2, "#ffc83a"), rect(0.5, -0.25, 0.08, 0.2, "#ffc83a")], 0.03)
    shapes.append(circle(-0.35, 0, 0.09, "#fff6e0"))
    return Drawing(BASE + "Key", shapes)


def hammer():
    """Held at the end of the handle (the origin)."""
    shapes = inked([rect(-0.05, 0, 0.1, 1.1, "#b07a40"), rrect(-0.35, 1.0, 0.7, 0.3, 0.06, "#7a7f8a")], 0.03)
    return Drawing(BASE + "Hammer", shapes)


def bump():
    """A bump on the head; the origin is the head bone."""
    return Drawing(BASE + "Bump", inked([ellipse(0.25, 1.62, 0.2, 0.16, "#ffb8a8")], 0.03))


def balloon_envelope():
    """A hot-air balloon's envelope, its mouth at the origin."""
    env = poly(arc_points(0, 3.2, 2.2, 2.6, -30, 210, 24) + [(-0.5, 0.2), (0.5, 0.2)], "#ff5a5a")
    shapes = inked([env], 0.05)
    for i, colour in enumerate(("#ffd23a", "#3a8fe0", "#ffd23a")):
        x = -1.0 + 1.0 * i
        shapes.append(poly([(x * 0.3, 0.3), (x - 0.25, 3.0), (x, 5.75 - abs(x) * 0.4), (x + 0.25, 3.0)], colour))
    shapes += [band([(-0.5, 0.2), (-0.45, -0.9)], 0.04, "#5a4a3a"), band([(0.5, 0.2), (0.45, -0.9)], 0.04, "#5a4a3a")]
    return Drawing(BASE + "BalloonEnvelope", shapes)


def basket(front=True):
    shapes = inked([rrect(-1.3, 0, 2.6, 1.5, 0.15, "#b07a40")], 0.045)
    shapes += [band([(-1.2, y), (1.2, y)], 0.04, "#8a5a2a") for y in (0.4, 0.8, 1.2)]
    return Drawing(BASE + ("BasketFront" if front else "Basket"), shapes)


def fireworks(colour="#ffd23a", name="Firework"):
    rays = [band([(0.3 * math.cos(a), 0.3 * math.sin(a)), (1.0 * math.cos(a), 1.0 * math.sin(a))], 0.08, colour)
            for a in [i * math.pi / 6 for i in range(12)]]
    return Drawing(BASE + name, rays + [circle(0, 0, 0.18, "#ffffff")])


def bunting(length=6.0, name="Bunting"):
    shapes = [band([(0, 0), (length / 2, -0.4), (length, 0)], 0.05, "#5a4a3a")]
    for i in range(int(length / 0.6)):
        x = 0.3 + 0.6 * i
        y = -0.4 * (1 - abs(x - length / 2) / (length / 2))
        shapes.append(poly([(x - 0.22, y), (x + 0.22, y), (x, y - 0.5)], ("#ff5a7a", "#ffd23a", "#3a8fe0", "#5fc04a")[i % 4]))
    return Drawing(BASE + name, shapes)


def house(colour="#f4c890", roof="#c8543a"):
    shapes = inked([rect(-2.2, 0, 4.4, 3.2, colour), poly([(-2.6, 3.1), (2.6, 3.1), (0, 5.0)], roof)], 0.05)
    shapes += inked([rect(-0.5, 0, 1.0, 1.9, "#8a5034"), rrect(-1.8, 1.4, 0.9, 0.9, 0.08, "#bfe4ff"),
                     rrect(0.9, 1.4, 0.9, 0.9, 0.08, "#bfe4ff")], 0.035)
    return Drawing(BASE + "House", shapes)
