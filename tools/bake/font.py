"""Bakes the bitmap font of the name labels: sunny letters with a dark outline."""

from collections.abc import Iterable
from dataclasses import dataclass
from itertools import product
from pathlib import Path

from PIL import Image, ImageDraw, ImageFont

import shelves
from job import BakeError, Job

TYPEFACE = Path("/usr/share/fonts/opentype/comic-neue/ComicNeue-Bold.otf")
CHARACTERS = [chr(code) for code in range(ord(" "), ord("~") + 1)]
SIZE = 76
WEIGHT = 1  # added to each side of a stroke
OUTLINE = 6
TRACKING = 3  # keeps a letter's outline off its neighbour's fill
OUTLINE_COLOUR = "#4a2410"
TOP_COLOUR, BOTTOM_COLOUR = "#ffffff", "#ffc61a"


@dataclass(frozen=True)
class Glyph:
    image: Image.Image
    left: int  # from the pen
    top: int  # from the top of the line
    advance: int


def draw_glyph(font: ImageFont.FreeTypeFont, character: str, line_height: int) -> Glyph:
    canvas = (3 * SIZE, line_height)
    pen = (SIZE, OUTLINE)

    def shape(stroke: int) -> Image.Image:
        mask = Image.new("L", canvas)
        ImageDraw.Draw(mask).text(pen, character, 255, font, stroke_width=stroke)
        return mask

    ramp = Image.linear_gradient("L").resize(canvas).point(lambda level: 2 * level - 150)
    fill = Image.composite(Image.new("RGB", canvas, BOTTOM_COLOUR), Image.new("RGB", canvas, TOP_COLOUR), ramp)
    image = Image.composite(fill, Image.new("RGB", canvas, OUTLINE_COLOUR), shape(WEIGHT))
    outlined = shape(OUTLINE)
    image.putalpha(outlined)

    box = outlined.getbbox() or (SIZE, 0, SIZE + 1, 1)
    return Glyph(image.crop(box), box[0] - SIZE, box[1], round(font.getlength(character)) + TRACKING)


def kerning_lines(font: ImageFont.FreeTypeFont) -> Iterable[str]:
    widths = {character: font.getlength(character) for character in CHARACTERS}
    for first, second in product(CHARACTERS, repeat=2):
        pair = font.getlength(first + second, features=["-liga"])
        if amount := round(pair - widths[first] - widths[second]):
            yield f"kerning first={ord(first)} second={ord(second)} amount={amount}"


def write(folder: Path) -> None:
    font = ImageFont.truetype(str(TYPEFACE), SIZE)
    ascent, descent = font.getmetrics()
    line_height = ascent + descent + 2 * OUTLINE
    glyphs = [draw_glyph(font, character, line_height) for character in CHARACTERS]
    page, corners = shelves.pack([glyph.image for glyph in glyphs])
    page.save(folder / "font.png")

    kernings = list(kerning_lines(font))
    lines = [
        f'info face="Comic Neue" size={SIZE} bold=1 italic=0 padding=0,0,0,0 spacing=0,0',
        f"common lineHeight={line_height} base={ascent + OUTLINE}"
        f" scaleW={page.width} scaleH={page.height} pages=1 packed=0",
        'page id=0 file="font.png"',
        f"chars count={len(glyphs)}",
        *(
            f"char id={ord(character)} x={x} y={y} width={glyph.image.width} height={glyph.image.height}"
            f" xoffset={glyph.left} yoffset={glyph.top} xadvance={glyph.advance} page=0 chnl=15"
            for character, glyph, (x, y) in zip(CHARACTERS, glyphs, corners)
        ),
        f"kernings count={len(kernings)}",
        *kernings,
    ]
    (folder / "font.fnt").write_text("\n".join(lines) + "\n")


def jobs(_sources: Path) -> Iterable[Job]:
    if not TYPEFACE.exists():
        raise BakeError(f"{TYPEFACE} is missing: run tools/install-packages")
    key = TYPEFACE.read_bytes() + Path(shelves.__file__).read_bytes()
    yield Job(TYPEFACE, ("font.fnt", "font.png"), key, write)
