"""Packs pictures onto one texture page, in rows."""

import math

from PIL import Image

# Clear pixels around each picture, so that linear filtering never reaches a neighbour.
PADDING = 2


def pack(pictures: list[Image.Image]) -> tuple[Image.Image, list[tuple[int, int]]]:
    """Returns the page and the top left corner of each picture on it."""
    area = sum((p.width + PADDING) * (p.height + PADDING) for p in pictures)
    width = max(math.isqrt(area), *(p.width for p in pictures)) + 2 * PADDING

    corners = [(0, 0)] * len(pictures)
    x = y = bottom = PADDING
    for index, picture in sorted(enumerate(pictures), key=lambda entry: -entry[1].height):
        if x + picture.width + PADDING > width:
            x, y = PADDING, bottom
        corners[index] = (x, y)
        x += picture.width + PADDING
        bottom = max(bottom, y + picture.height + PADDING)

    page = Image.new("RGBA", (width, bottom))
    for picture, corner in zip(pictures, corners):
        page.paste(picture, corner)
    return page, corners
