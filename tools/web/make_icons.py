#!/usr/bin/env python3
"""Writes the web app's icons (web/site/*.png) from the game's emblem, with nothing but the
standard library.

The emblem (assets/Sprites/UI/Emblem.json, the badge over the game's name on the loading
screen) is a vector sprite; its shapes are filled here the way the game fills them (a shape
is an outline of straight pieces, later shapes over earlier ones, colours with alpha), at
eight samples down and exact coverage across each pixel, so the edges come out smooth. Run
it after changing the emblem; the output is committed.

    python3 tools/web/make_icons.py
"""

import json
import math
import pathlib
import struct
import zlib

ROOT = pathlib.Path(__file__).resolve().parents[2]
EMBLEM = ROOT / "assets" / "Sprites" / "UI" / "Emblem.json"
OUT = ROOT / "web" / "site"

# The loading screen's backdrop (LoadingScene), also the manifest's background colour: an
# installed game opens on it.
BACKDROP = "#ffd6e0"
# A maskable icon may be cut to any shape that holds the circle of 40% of its size round the
# centre, so the badge goes inside it, on a backdrop that fills the square to the edges.
MASKABLE_FILL = 0.8

# (file, size in pixels, backdrop or None for a transparent one, share of the size the badge fills)
ICONS = [
    ("icon-192.png", 192, None, 1.0),
    ("icon-512.png", 512, None, 1.0),
    ("icon-maskable-192.png", 192, BACKDROP, MASKABLE_FILL),
    ("icon-maskable-512.png", 512, BACKDROP, MASKABLE_FILL),
    # iOS rounds the corners itself and shows a transparent pixel black, so its icon is full.
    ("apple-touch-icon.png", 180, BACKDROP, MASKABLE_FILL),
]

SUBROWS = 8
CURVE_PIECES = 256  # per full turn: finer than a pixel at 512 pixels


def parse_color(text):
    """"#rrggbb" or "#rrggbbaa" as four numbers from 0 to 1."""
    digits = text[1:]
    values = [int(digits[i:i + 2], 16) / 255 for i in range(0, len(digits), 2)]
    return values + [1.0] * (4 - len(values))


def premultiplied(color):
    r, g, b, a = color
    return [r * a, g * a, b * a, a]


def arc(cx, cy, r, start, pieces):
    """A quarter turn from `start` (radians, counter-clockwise) in `pieces` straight pieces."""
    angles = [start + math.pi / 2 * i / pieces for i in range(pieces + 1)]
    return [(cx + r * math.cos(angle), cy + r * math.sin(angle)) for angle in angles]


def outline(shape):
    """The shape's boundary in sprite units (y up), as the game's VectorShape draws it."""
    kind = shape["type"]
    if kind == "polygon":
        return [tuple(point) for point in shape["points"]]
    x, y, w, h = shape["x"], shape["y"], shape["width"], shape["height"]
    if kind == "rectangle":
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    if kind == "ellipse":
        return [(x + w / 2 * (1 + math.cos(2 * math.pi * i / CURVE_PIECES)),
                 y + h / 2 * (1 + math.sin(2 * math.pi * i / CURVE_PIECES))) for i in range(CURVE_PIECES)]
    if kind == "roundedRectangle":
        r, quarter = min(shape["radius"], w / 2, h / 2), CURVE_PIECES // 4
        return (arc(x + w - r, y + r, r, -math.pi / 2, quarter) + arc(x + w - r, y + h - r, r, 0, quarter) +
                arc(x + r, y + h - r, r, math.pi / 2, quarter) + arc(x + r, y + r, r, math.pi, quarter))
    raise ValueError(f"{EMBLEM.name}: unknown shape type {kind!r}")


def add_span(full, part, x0, x1, width):
    """Counts the span [x0, x1) of one sub-row: whole pixels in `full` (as a running difference),
    the cut pixels at its ends in `part`."""
    x0, x1 = max(0.0, x0), min(float(width), x1)
    if x1 <= x0:
        return
    first, last = int(x0), int(x1)
    if first == last:
        part[first] += x1 - x0
        return
    part[first] += first + 1 - x0
    full[first + 1] += 1
    full[last] -= 1
    if last < width:
        part[last] += x1 - last


def coverage_rows(corners, width, height):
    """For each pixel row the polygon touches: (row, first column, coverages from 0 to 1)."""
    edges = list(zip(corners, corners[1:] + corners[:1]))
    top = max(0, int(min(y for _, y in corners)))
    bottom = min(height, int(math.ceil(max(y for _, y in corners))))
    for row in range(top, bottom):
        full, part = [0.0] * (width + 1), [0.0] * (width + 1)
        for sub in range(SUBROWS):
            y = row + (sub + 0.5) / SUBROWS
            crossings = sorted(ax + (y - ay) * (bx - ax) / (by - ay)
                               for (ax, ay), (bx, by) in edges if (ay <= y) != (by <= y))
            for x0, x1 in zip(crossings[0::2], crossings[1::2]):
                add_span(full, part, x0, x1, width)
        running, covered = 0.0, []
        for column in range(width):
            running += full[column]
            covered.append((running + part[column]) / SUBROWS)
        yield row, covered


def fill(pixels, width, height, corners, color):
    """Lays the polygon over the premultiplied RGBA pixels (rows of [r, g, b, a] lists)."""
    r, g, b, a = color
    for row, covered in coverage_rows(corners, width, height):
        line = pixels[row]
        for column, amount in enumerate(covered):
            if amount <= 0:
                continue
            alpha = a * min(amount, 1.0)
            pixel = line[column]
            keep = 1 - alpha
            line[column] = [r * alpha + pixel[0] * keep, g * alpha + pixel[1] * keep,
                            b * alpha + pixel[2] * keep, alpha + pixel[3] * keep]


def render(sprite, size, backdrop, share):
    """The sprite centred in a square of `size` pixels, its box `share` of the side."""
    background = premultiplied(parse_color(backdrop)) if backdrop else [0.0] * 4
    pixels = [[list(background) for _ in range(size)] for _ in range(size)]
    scale = share * size / max(sprite["width"], sprite["height"])
    left = (size - sprite["width"] * scale) / 2
    top = (size - sprite["height"] * scale) / 2
    for shape in sprite["shapes"]:
        corners = [(left + x * scale, top + (sprite["height"] - y) * scale) for x, y in outline(shape)]
        fill(pixels, size, size, corners, parse_color(shape["color"]))
    return pixels


def png(pixels):
    """An 8-bit RGBA PNG of premultiplied pixels."""
    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))

    def byte(value):
        return max(0, min(255, round(value * 255)))

    raw = bytearray()
    for line in pixels:
        raw.append(0)  # no filter: the flat colours compress well as they are
        for r, g, b, a in line:
            raw += bytes((byte(r / a), byte(g / a), byte(b / a), byte(a)) if a > 0 else (0, 0, 0, 0))
    header = struct.pack(">IIBBBBB", len(pixels[0]), len(pixels), 8, 6, 0, 0, 0)
    return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(bytes(raw), 9)) + \
        chunk(b"IEND", b"")


def main():
    sprite = json.loads(EMBLEM.read_text())
    OUT.mkdir(parents=True, exist_ok=True)
    for name, size, backdrop, share in ICONS:
        (OUT / name).write_bytes(png(render(sprite, size, backdrop, share)))


if __name__ == "__main__":
    main()
