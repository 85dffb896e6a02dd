"""The bitmap fonts the client ships."""
from buildkit.steps import Step
from fonts.bitmap import BitmapFont, Style, as_params, make_font
from theme import palette

DIGITS = "0123456789"
DARK_OUTLINE = "#3a1f05"

FONTS = (
    # The table's countdown, gold as in the look's centre dial.
    # The prize counts of the treasure box ("x3") use it too.
    BitmapFont("numFont", DIGITS + "x", 40, Style(palette.GOLD, DARK_OUTLINE, 1.5), monospace=True),
    # Scores and winnings: gold with a dark rim so they read over felt and panels alike.
    BitmapFont("scoreFont", DIGITS + "+-,.W", 30, Style("url(#gold)", DARK_OUTLINE, 2.4), monospace=True),
    # How many of a waiting tile are left.
    BitmapFont("tingcount", DIGITS + "x张", 20, Style(palette.PAPER, palette.INK, 2)),
    # The fan count of a waiting tile.
    BitmapFont("tingfan", DIGITS + "+番", 22, Style("url(#red)", palette.PAPER, 2)),
    # Plain white digits for counters on dark glass.
    BitmapFont("whiteFont", DIGITS + "/:,", 24, Style(palette.PAPER, palette.INK, 1.2), monospace=True),
    # The money shop's prices on their red plates.
    BitmapFont("priceFont", DIGITS + "$.", 30, Style(palette.PAPER, palette.BROWN, 1.6)),
)


def steps():
    code = ("fonts/bitmap.py", "buildkit/png.py", "buildkit/render.py", "theme")
    return [Step(f"font {font.name}", [font.image, font.descriptor], make_font, as_params(font), code)
            for font in FONTS]
