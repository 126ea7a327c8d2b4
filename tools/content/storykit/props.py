"""Props and effects shared by the levels, drawn around their origin (usually where they stand
or where a hand holds them). Each returns a Drawing written under Sprites/Props."""

import math

from .draw import (Drawing, arc_points, band, circle, darker, ellipse, heart, inked, lighter, poly, rect,
                   rotate_points, rrect, star)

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
    return Drawing(BASE + "Sweat", inked([poly([(0, 0.3)] + arc_points(0, 0, 0.14, 0.14, 20, -200, 10)[1:], "#8fd0ff")],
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


def white_cloud(name="Cloud"):
    puffs = [(0, 0.2, 0.9), (-1.0, 0, 0.7), (1.0, -0.05, 0.75), (-0.4, 0.7, 0.6), (0.5, 0.6, 0.65)]
    shapes = [circle(x, y, r, "#ffffff") for x, y, r in puffs] + [rect(-1.6, -0.7, 3.2, 0.6, "#ffffff")]
    return Drawing(BASE + name, shapes)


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
