"""Bitmap fonts: a set of characters drawn into one sheet, with the .fnt JSON that maps them.

The sheet is drawn by rsvg-convert in cells of one size; each glyph's rectangle is the
ink found in its cell of the rendered picture, so the numbers match what was drawn
rather than what a font file claims. All numbers in the .fnt are pixels of the sheet.
"""
import json
import os
from dataclasses import asdict, dataclass

from buildkit import png
from buildkit.render import svg_to_png_bytes, write_atomically
from theme import palette
from theme.svg import PIXELS_PER_POINT, document, text

COLUMNS = 8
PAD = 4  # points of clear room round each cell, so outlines never touch a neighbour
INK_ALPHA = 8  # alpha below this is anti-aliasing haze, not ink
SPACE = " "


@dataclass(frozen=True)
class Style:
    fill: str  # colour or url(#gradient)
    outline: str = "none"
    outline_width: float = 0  # points
    family: str = palette.SANS
    weight: int = 700


@dataclass(frozen=True)
class BitmapFont:
    name: str
    characters: str
    size: float  # points
    style: Style
    monospace: bool = False  # one advance for all digits, as timers and scores need
    spacing: float = 1  # points between glyphs

    @property
    def image(self):
        return f"fonts/{self.name}.png"

    @property
    def descriptor(self):
        return f"fonts/{self.name}.fnt"


def cell_size(font):
    return font.size * 1.2 + 2 * PAD, font.size * 1.4 + 2 * PAD


def baseline(font):
    """From the cell's top, in points: room for the ascent of CJK faces."""
    return PAD + font.size * 1.08


def sheet_svg(font):
    cw, ch = cell_size(font)
    columns = min(COLUMNS, len(font.characters))
    rows = (len(font.characters) + columns - 1) // columns
    style = font.style
    more = (f'stroke="{style.outline}" stroke-width="{style.outline_width}" stroke-linejoin="round" paint-order="stroke"'
            if style.outline_width else "")
    body = ""
    for index, character in enumerate(font.characters):
        column, row = index % columns, index // columns
        middle = row * ch + baseline(font) - font.size * .36
        body += text(column * cw + cw / 2, middle, character, font.size, style.fill, style.family,
                     weight=style.weight, more=more)
    return document(columns * cw, rows * ch, body), columns


def ink_box(picture, left, top, width, height):
    """The smallest rectangle holding every inked pixel of a cell, or None for a blank."""
    xs, ys = [], []
    for y in range(top, min(top + height, picture.height)):
        row = picture.rows[y]
        inked = [x for x in range(left, min(left + width, picture.width)) if row[x * 4 + 3] >= INK_ALPHA]
        if inked:
            ys.append(y)
            xs.append(inked[0])
            xs.append(inked[-1])
    if not ys:
        return None
    return min(xs), min(ys), max(xs) - min(xs) + 1, max(ys) - min(ys) + 1


def measure(font, picture, columns):
    """Glyph entries [x, y, w, h, xOffset, yOffset, advance] keyed by character."""
    scale = PIXELS_PER_POINT
    cw, ch = (round(v * scale) for v in cell_size(font))
    boxes = {}
    for index, character in enumerate(font.characters):
        column, row = index % columns, index // columns
        boxes[character] = ink_box(picture, column * cw, row * ch, cw, ch), row * ch
    spacing = round(font.spacing * scale)
    # Only digits share one advance: a count must not shift as it changes, while signs
    # and separators keep their own narrow width.
    widest = max((box[2] for c, (box, _) in boxes.items() if box and c.isdigit()), default=0)
    glyphs = {}
    for character, (box, cell_top) in boxes.items():
        if box is None:
            advance = round(font.size * scale * (0.3 if character == SPACE else 0.5))
            glyphs[character] = [0, 0, 0, 0, 0, 0, advance]
            continue
        x, y, w, h = box
        advance = widest + spacing if font.monospace and character.isdigit() else w + spacing
        glyphs[character] = [x, y, w, h, (advance - w) // 2, y - cell_top, advance]
    return glyphs, ch


def make_font(out_dir, font):
    font = BitmapFont(**{**font, "style": Style(**font["style"])})
    svg, columns = sheet_svg(font)
    width, height = (round(float(v)) for v in _svg_pixel_size(svg))
    data = svg_to_png_bytes(svg, width, height)
    glyphs, line_height = measure(font, png.read(data), columns)
    descriptor = {"image": font.image, "lineHeight": line_height,
                  "base": round(baseline(font) * PIXELS_PER_POINT), "glyphs": glyphs}
    write_atomically(os.path.join(out_dir, font.image), data)
    write_atomically(os.path.join(out_dir, font.descriptor),
                     json.dumps(descriptor, ensure_ascii=False, separators=(",", ":")).encode())


def _svg_pixel_size(svg):
    head = svg[:svg.index("viewBox")]
    width = head.split('width="')[1].split('"')[0]
    height = head.split('height="')[1].split('"')[0]
    return width, height


def as_params(font):
    return {"font": asdict(font)}
