"""SVG building blocks after the look's drawing code.

Every picture is drawn in design points; the document is rendered at two pixels a point.
Shadows come from blur, offset and merge: rsvg-convert 2.54 drops elements that use
feDropShadow without a word.
"""
from xml.sax.saxutils import escape

from theme.palette import GRADIENTS, PAPER, SANS, darker

PIXELS_PER_POINT = 2


def _gradient(name, top, bottom):
    return (f'<linearGradient id="{name}" x2="0" y2="1"><stop stop-color="{top}"/>'
            f'<stop offset="1" stop-color="{bottom}"/></linearGradient>')


def _defs():
    gradients = "".join(_gradient(name, top, bottom) for name, (top, bottom) in GRADIENTS.items())
    pressed = "".join(_gradient(f"{name}-down", darker(top), darker(bottom)) for name, (top, bottom) in GRADIENTS.items())
    return (f"<defs>{gradients}{pressed}"
            '<radialGradient id="felt" r=".75"><stop stop-color="#23866a"/><stop offset="1" stop-color="#0c3d37"/></radialGradient>'
            '<radialGradient id="glow" r=".5"><stop stop-color="#fff3c4" stop-opacity=".9"/>'
            '<stop offset="1" stop-color="#f0c869" stop-opacity="0"/></radialGradient>'
            '<filter id="lift" x="-20%" y="-20%" width="140%" height="150%">'
            '<feGaussianBlur in="SourceAlpha" stdDeviation="2"/><feOffset dy="2"/>'
            '<feComponentTransfer><feFuncA type="linear" slope=".45"/></feComponentTransfer>'
            '<feMerge><feMergeNode/><feMergeNode in="SourceGraphic"/></feMerge></filter>'
            '<filter id="soft" x="-30%" y="-30%" width="160%" height="160%">'
            '<feGaussianBlur in="SourceGraphic" stdDeviation="1.6"/></filter>'
            "</defs>")


def document(width, height, body):
    return (f'<svg xmlns="http://www.w3.org/2000/svg" width="{width * PIXELS_PER_POINT}" '
            f'height="{height * PIXELS_PER_POINT}" viewBox="0 0 {width} {height}">{_defs()}{body}</svg>')


def rect(x, y, w, h, fill, r=0, more=""):
    return f'<rect x="{x}" y="{y}" width="{w}" height="{h}" rx="{r}" fill="{fill}" {more}/>'


def disc(x, y, r, fill, more=""):
    return f'<circle cx="{x}" cy="{y}" r="{r}" fill="{fill}" {more}/>'


def path(d, fill, more=""):
    return f'<path d="{d}" fill="{fill}" {more}/>'


def text(x, y, words, size, fill=PAPER, font=SANS, anchor="middle", weight=400, more=""):
    """Text whose visual middle sits on y, as the look places it."""
    return (f'<text x="{x}" y="{y + size * .36}" font-size="{size}" fill="{fill}" font-family="{font}" '
            f'font-weight="{weight}" text-anchor="{anchor}" {more}>{escape(words)}</text>')


def at(x, y, body, scale=1, turn=0):
    return f'<g transform="translate({x} {y}) rotate({turn}) scale({scale})">{body}</g>'


def lifted(body):
    return f'<g filter="url(#lift)">{body}</g>'


def text_width(words, size):
    """A generous estimate of a line's width: CJK glyphs are one em, others about 0.62 em."""
    ems = sum(1.0 if ord(ch) > 0x2E80 else 0.62 for ch in words)
    return ems * size
