"""Filled shapes in world units (y up) and drawings that become vector sprites.

A shape is the dict our vector formats read (rectangle, roundedRectangle, ellipse, polygon) in
the units of whoever holds it. Skeleton attachments take one shape; anything with more than one
shape is a Drawing, written as a vector sprite (100 pixels to a unit) and referenced from the
skeleton by its resource path.
"""

import math

PIXELS_PER_UNIT = 100


def mix(a, b, t):
    """The colour t of the way from a to b (both '#rrggbb')."""
    ca = [int(a[i:i + 2], 16) for i in (1, 3, 5)]
    cb = [int(b[i:i + 2], 16) for i in (1, 3, 5)]
    return "#" + "".join("%02x" % round(x + (y - x) * t) for x, y in zip(ca, cb))


def darker(colour, amount=0.25):
    return mix(colour, "#000000", amount)


def lighter(colour, amount=0.25):
    return mix(colour, "#ffffff", amount)


def rect(x, y, w, h, colour):
    return {"type": "rectangle", "x": x, "y": y, "width": w, "height": h, "color": colour}


def rrect(x, y, w, h, r, colour):
    r = min(r, w / 2, h / 2)
    return {"type": "roundedRectangle", "x": x, "y": y, "width": w, "height": h, "radius": r, "color": colour}


def ellipse(cx, cy, rx, ry, colour):
    """An ellipse by its centre and radii."""
    return {"type": "ellipse", "x": cx - rx, "y": cy - ry, "width": 2 * rx, "height": 2 * ry, "color": colour}


def circle(cx, cy, r, colour):
    return ellipse(cx, cy, r, r, colour)


def poly(points, colour):
    return {"type": "polygon", "points": [[x, y] for x, y in points], "color": colour}


def rotate_points(points, degrees, about=(0, 0)):
    a = math.radians(degrees)
    cs, sn = math.cos(a), math.sin(a)
    ox, oy = about
    return [(ox + (x - ox) * cs - (y - oy) * sn, oy + (x - ox) * sn + (y - oy) * cs) for x, y in points]


def arc_points(cx, cy, rx, ry, start, end, steps=12):
    """Points along an elliptic arc from angle start to end (degrees, counter-clockwise)."""
    return [(cx + rx * math.cos(math.radians(start + (end - start) * i / steps)),
             cy + ry * math.sin(math.radians(start + (end - start) * i / steps))) for i in range(steps + 1)]


def oval(cx, cy, rx, ry, colour, degrees=0, steps=24):
    """A turned ellipse, as a polygon."""
    points = arc_points(cx, cy, rx, ry, 0, 360, steps)[:-1]
    return poly(rotate_points(points, degrees, (cx, cy)), colour)


def band(points, width, colour):
    """A stroke of the given width along a polyline, as one polygon (for smiles, brows, strings)."""
    left, right = [], []
    for i, (x, y) in enumerate(points):
        px, py = points[max(i - 1, 0)]
        nx, ny = points[min(i + 1, len(points) - 1)]
        dx, dy = nx - px, ny - py
        length = math.hypot(dx, dy) or 1
        ox, oy = -dy / length * width / 2, dx / length * width / 2
        left.append((x + ox, y + oy))
        right.append((x - ox, y - oy))
    return poly(left + right[::-1], colour)


def star(cx, cy, outer, inner, colour, points=5, degrees=90):
    corners = []
    for i in range(points * 2):
        r = outer if i % 2 == 0 else inner
        a = math.radians(degrees + 180 * i / points)
        corners.append((cx + r * math.cos(a), cy + r * math.sin(a)))
    return poly(corners, colour)


def heart(cx, cy, size, colour):
    pts = []
    for i in range(32):
        t = 2 * math.pi * i / 32
        x = 16 * math.sin(t) ** 3
        y = 13 * math.cos(t) - 5 * math.cos(2 * t) - 2 * math.cos(3 * t) - math.cos(4 * t)
        pts.append((cx + x * size / 32, cy + y * size / 32))
    return poly(pts, colour)


def moved(shape, dx, dy):
    out = dict(shape)
    if shape["type"] == "polygon":
        out["points"] = [[x + dx, y + dy] for x, y in shape["points"]]
    else:
        out["x"] = shape["x"] + dx
        out["y"] = shape["y"] + dy
    return out


def scaled(shape, factor):
    out = dict(shape)
    if shape["type"] == "polygon":
        out["points"] = [[x * factor, y * factor] for x, y in shape["points"]]
        return out
    for key in ("x", "y", "width", "height", "radius"):
        if key in shape:
            out[key] = shape[key] * factor
    return out


def mirrored(shape):
    """The shape mirrored about x = 0."""
    out = dict(shape)
    if shape["type"] == "polygon":
        out["points"] = [[-x, y] for x, y in reversed(shape["points"])]
    else:
        out["x"] = -(shape["x"] + shape["width"])
    return out


def bounds(shape):
    if shape["type"] == "polygon":
        xs = [p[0] for p in shape["points"]]
        ys = [p[1] for p in shape["points"]]
        return min(xs), min(ys), max(xs), max(ys)
    return shape["x"], shape["y"], shape["x"] + shape["width"], shape["y"] + shape["height"]


class Drawing:
    """Shapes in units around an origin, written as a vector sprite whose pivot is its centre.

    The skeleton places the sprite with an offset equal to that centre, so the drawing's origin
    lands on the bone.
    """

    def __init__(self, path, shapes, margin=0.03, resolution=None):
        if not shapes:
            raise ValueError("drawing %s has no shapes" % path)
        self.path = path
        self.shapes = shapes
        boxes = [bounds(s) for s in shapes]
        self.left = min(b[0] for b in boxes) - margin
        self.bottom = min(b[1] for b in boxes) - margin
        self.right = max(b[2] for b in boxes) + margin
        self.top = max(b[3] for b in boxes) + margin
        # Pixels per unit over the engine's 100: small drawings get twice as many pixels so they
        # stay sharp when the camera is closer than 100 pixels to a unit; big ones keep memory low.
        area = (self.right - self.left) * (self.top - self.bottom)
        self.resolution = resolution or (2 if area <= 40 else 1)

    @property
    def centre(self):
        return (self.left + self.right) / 2, (self.bottom + self.top) / 2

    def sprite_json(self):
        ppu = PIXELS_PER_UNIT * self.resolution
        width = math.ceil((self.right - self.left) * ppu)
        height = math.ceil((self.top - self.bottom) * ppu)
        # Centre the shapes in the whole-pixel box so the pivot is exactly the middle.
        extra_x = (width / ppu - (self.right - self.left)) / 2
        extra_y = (height / ppu - (self.top - self.bottom)) / 2
        dx, dy = -self.left + extra_x, -self.bottom + extra_y
        shapes = [rounded(scaled(moved(s, dx, dy), ppu)) for s in self.shapes]
        return {"width": width, "height": height, "pivot": [0.5, 0.5], "shapes": shapes}

    def attachment(self, rotation=0.0):
        """The skeleton attachment that shows this drawing with its origin on the bone, turned
        about that origin by `rotation` degrees."""
        (cx, cy), = rotate_points([self.centre], rotation)
        out = {"type": "sprite", "sprite": self.path, "x": round(cx, 4), "y": round(cy, 4)}
        if rotation:
            out["rotation"] = rotation
        if self.resolution != 1:
            out["scaleX"] = out["scaleY"] = 1 / self.resolution
        return out


def rounded(shape, digits=2):
    """The shape with its numbers cut to a few decimals (pixels need no more)."""
    out = dict(shape)
    for key in ("x", "y", "width", "height", "radius"):
        if key in out:
            out[key] = round(out[key], digits)
    if "points" in out:
        out["points"] = [[round(x, digits), round(y, digits)] for x, y in out["points"]]
    return out


def offset_points(points, w):
    """The polygon grown outwards by w (mitred corners, capped)."""
    area = sum(x0 * y1 - x1 * y0 for (x0, y0), (x1, y1) in zip(points, points[1:] + points[:1]))
    sign = 1 if area > 0 else -1  # counter-clockwise polygons have their outside on the right
    n = len(points)
    out = []
    for i in range(n):
        px, py = points[i - 1]
        x, y = points[i]
        nx, ny = points[(i + 1) % n]
        normals = []
        for ax, ay, bx, by in ((px, py, x, y), (x, y, nx, ny)):
            dx, dy = bx - ax, by - ay
            length = math.hypot(dx, dy) or 1
            normals.append((sign * dy / length, -sign * dx / length))
        mx, my = normals[0][0] + normals[1][0], normals[0][1] + normals[1][1]
        length = math.hypot(mx, my)
        if length < 1e-6:
            mx, my, length = normals[1][0], normals[1][1], 1
        mx, my = mx / length, my / length
        cos_half = max(0.5, mx * normals[1][0] + my * normals[1][1])
        out.append((x + mx * w / cos_half, y + my * w / cos_half))
    return out


def grown(shape, w, colour):
    """The shape grown by w on every side, in another colour: drawn behind, it outlines."""
    out = dict(shape)
    out["color"] = colour
    if shape["type"] == "polygon":
        out["points"] = [[x, y] for x, y in offset_points([tuple(p) for p in shape["points"]], w)]
        return out
    out["x"], out["y"] = shape["x"] - w, shape["y"] - w
    out["width"], out["height"] = shape["width"] + 2 * w, shape["height"] + 2 * w
    if shape["type"] == "roundedRectangle":
        out["radius"] = shape["radius"] + w
    return out


def inked(shapes, w=0.045, colour="#3d2b2b"):
    """Cartoon ink: every shape grown in the ink colour, drawn under the fills."""
    return [grown(s, w, colour) for s in shapes] + list(shapes)


def outline(shape, steps=24):
    """The shape's corners as a polygon (curves cut into straight pieces)."""
    kind = shape["type"]
    if kind == "polygon":
        return [tuple(p) for p in shape["points"]]
    x, y, w, h = shape["x"], shape["y"], shape["width"], shape["height"]
    if kind == "rectangle":
        return [(x, y), (x + w, y), (x + w, y + h), (x, y + h)]
    if kind == "ellipse":
        return arc_points(x + w / 2, y + h / 2, w / 2, h / 2, 0, 360, steps)[:-1]
    r = shape["radius"]
    points = []
    for cx, cy, start in ((x + w - r, y + r, -90), (x + w - r, y + h - r, 0), (x + r, y + h - r, 90), (x + r, y + r, 180)):
        points += arc_points(cx, cy, r, r, start, start + 90, 4)
    return points


def transformed(shape, degrees=0.0, dx=0.0, dy=0.0, factor=1.0):
    """The shape turned about the origin, scaled and then moved; turned shapes become polygons."""
    if degrees == 0:
        return moved(scaled(shape, factor), dx, dy)
    points = rotate_points([(x * factor, y * factor) for x, y in outline(shape)], degrees)
    return poly([(x + dx, y + dy) for x, y in points], shape["color"])
