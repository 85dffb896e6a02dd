"""The feature-hint bubble: a dark rounded bubble with a gold rim, an arrow that points
up or down at the hinted control, and the hints each screen offers.

The bubble's picture is 47 x 47 points, stretched between 15-point corners; the code
sizes it to the text. Each hint names the hint tag of the control it points at.
"""
from layout.controls import rich_text
from layout.model import point
from theme import palette as p
from theme.picture import Picture
from theme.svg import disc, path, rect

BUBBLE = 47
ARROW_W, ARROW_H = 24, 20

# Hints a screen offers: (tag, text). The registration window tags the sex box that is
# not ticked with 300; the match window tags its list of rounds with 600.
HINTS = {
    "Register": ((300, "点这里可以选择性别"),),
    "Match": ((600, "点这里选择要参加的场次"),),
}


def bubble():
    body = rect(1.5, 1.5, BUBBLE - 3, BUBBLE - 3, "#0d3a40", 14, f'stroke="{p.GOLD}" stroke-width="2"')
    return Picture("pic/common/hint_bubble.png", BUBBLE, BUBBLE, body)


def arrow(up):
    if up:
        d = f"M{ARROW_W / 2} 1L{ARROW_W - 2} {ARROW_H}H2Z"
    else:
        d = f"M2 0H{ARROW_W - 2}L{ARROW_W / 2} {ARROW_H - 1}Z"
    body = path(d, "#0d3a40", f'stroke="{p.GOLD}" stroke-width="2" stroke-linejoin="round"')
    return Picture(f"pic/common/hint_arrow_{'up' if up else 'down'}.png", ARROW_W, ARROW_H, body)


def declare(ui):
    section = ui.section("wFunctionPrompt")
    section.value("pos", point(0, 0))
    section.value("size", point(BUBBLE, BUBBLE))
    section.value("bubblefile9", bubble())
    section.value("arrowUpfile", arrow(True))
    section.value("arrowDownfile", arrow(False))
    ui.picture(hint_point())
    section.add(rich_text("detail", (200, 24), font_size=16, colour=(251, 245, 230), anchor=("left", "bottom")))
    for scene, hints in HINTS.items():
        hints_section = section.section(scene)
        for index, (tag, words) in enumerate(hints):
            entry = hints_section.section(f"prompt{index}")
            entry.value("tag", str(tag))
            entry.value("detail", words)


def hint_point():
    """The red dot on a button whose rewards wait."""
    body = disc(10, 10, 8.5, p.RED, f'stroke="{p.PAPER}" stroke-width="2"')
    return Picture("pic/iphone/common/hintPoint.png", 20, 20, body)
