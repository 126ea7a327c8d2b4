"""Backdrops shared by the outdoor levels: sky, far hills and clouds, and the ground the cast
stands on (y = 0). Big areas are single shapes (no texture); details are drawings."""

from .draw import Drawing, circle, ellipse, lighter, rect, rrect


def sky(L, colour="#a8dcf7", left=-40, right=120):
    L.piece("sky", rect(left, -10, right - left, 45, colour), bone=False, parent="root")


def hills(L, name, spots, colours=("#9fd88a", "#8fcf7c")):
    """Far hills: (x, width, height) humps standing on the ground line."""
    shapes = [ellipse(x, 0, w, h, colours[i % len(colours)]) for i, (x, w, h) in enumerate(spots)]
    L.piece("hills", Drawing("Sprites/Scenery/%s/Hills" % name, shapes, resolution=1), bone=False, parent="root")


def clouds(L, name, spots, y=8.6):
    shapes = []
    for x, dy in spots:
        shapes += [circle(x + dx, y + dy + ddy, r, "#ffffff") for dx, ddy, r in ((0, 0, 0.8), (-0.9, -0.2, 0.6), (0.9, -0.2, 0.65))]
    L.piece("clouds", Drawing("Sprites/Scenery/%s/SkyClouds" % name, shapes, resolution=1), bone=False, parent="root")


def ground(L, left, right, top="#7ccf5a", soil="#b98a5a", name="ground", gaps=()):
    """Grass on soil from left to right, with gaps (x0, x1) left open for water or holes."""
    edges = [left]
    for a, b in gaps:
        edges += [a, b]
    edges.append(right)
    for i in range(0, len(edges), 2):
        a, b = edges[i], edges[i + 1]
        L.piece("%s%d" % (name, i // 2), rect(a, -10, b - a, 10, soil), bone=False, parent="root")
        L.piece("%sTop%d" % (name, i // 2), rect(a, -0.45, b - a, 0.45, top), bone=False, parent="root")


def water(L, slot, path, left, right, bottom=-1.4, surface=-0.15, colour="#5fb0e8", rims=(True, True)):
    """Water filling a gap in the ground, drawn where it is called (above what came before).
    Its surface may stand above the ground (the Gameplay item shelf covers the ground line's
    lower part of the screen), held in by stone rims at its edges."""
    shapes = [rect(left, bottom, right - left, surface - bottom, colour),
              rect(left, surface - 0.12, right - left, 0.12, lighter(colour, 0.35))]
    shapes += [ellipse(left + (right - left) * f, surface - 0.35, 0.25, 0.04, lighter(colour, 0.5)) for f in (0.25, 0.6, 0.85)]
    for edge, shown in zip((left, right), rims):
        if shown and surface > 0:
            shapes += [rrect(edge - 0.22, -0.1, 0.44, surface + 0.2, 0.15, "#9aa0aa"),
                       rrect(edge - 0.16, surface - 0.05, 0.32, 0.14, 0.07, "#b8bec8")]
    L.piece(slot, Drawing("Sprites/Scenery/%s" % path, shapes, resolution=1), bone=False, parent="root")
