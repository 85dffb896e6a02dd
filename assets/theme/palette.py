"""Colours, type and gradients of the look."""

INK = "#10242b"
PAPER = "#fbf5e6"
GOLD = "#f0c869"
RED = "#c23b2e"
JADE = "#1d7a52"
BLUE = "#23508f"
BROWN = "#5a2d08"
GREY_TEXT = "#6b6f70"

SANS = "Noto Sans CJK SC"
BRUSH = "LXGW WenKai"

# Top and bottom stops of the vertical gradients every surface is filled with.
GRADIENTS = {
    "ivory": ("#fffef8", "#ece4cc"),
    "gold": ("#ffe9a6", "#dfa238"),
    "red": ("#e5604a", "#a32a20"),
    "jade": ("#3fb583", "#176a47"),
    "blue": ("#4f8fd6", "#22497f"),
    "slate": ("#51707a", "#263f47"),
    "night": ("#0c2530", "#1c5158"),
    "paper": ("#fffaf0", "#f0e3c4"),
    "plum": ("#a565b8", "#5b2f78"),
    "grey": ("#d4d2cc", "#9a9894"),
}

# Pressed buttons keep their hue and lose light: each stop is scaled by this factor.
PRESSED_LIGHT = 0.78

BUTTON_TONES = ("gold", "slate", "red", "jade", "blue")


def caption_colour(tone):
    """Dark brown reads on gold; everything else carries paper-white type."""
    return BROWN if tone == "gold" else PAPER


def darker(colour, factor=PRESSED_LIGHT):
    value = int(colour[1:], 16)
    parts = [(value >> shift) & 0xFF for shift in (16, 8, 0)]
    return "#" + "".join(f"{int(part * factor):02x}" for part in parts)
