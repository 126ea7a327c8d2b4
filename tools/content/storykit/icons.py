"""Item icons and other UI pictures: shapes fitted into a fixed pixel canvas."""

from .draw import bounds, moved, rounded, scaled

ICON_SIZE = 200  # pixels; the item bar shows icons at their native size


def fitted(shapes, width, height, margin):
    """The shapes scaled to fit the canvas less the margin, centred, in pixels."""
    boxes = [bounds(s) for s in shapes]
    left, bottom = min(b[0] for b in boxes), min(b[1] for b in boxes)
    right, top = max(b[2] for b in boxes), max(b[3] for b in boxes)
    factor = min((width - 2 * margin) / (right - left), (height - 2 * margin) / (top - bottom))
    dx = (width - (right - left) * factor) / 2 - left * factor
    dy = (height - (top - bottom) * factor) / 2 - bottom * factor
    return [rounded(moved(scaled(s, factor), dx, dy)) for s in shapes]


def icon_json(shapes, size=ICON_SIZE, margin=12):
    return {"width": size, "height": size, "pivot": [0.5, 0.5], "shapes": fitted(shapes, size, size, margin)}


def picture_json(shapes, width, height, margin=10):
    return {"width": width, "height": height, "pivot": [0.5, 0.5], "shapes": fitted(shapes, width, height, margin)}
