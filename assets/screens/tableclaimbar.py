"""The claim bar of the table ("CPGBar" in each table section).

The claim seals stand in a row right of the hand, as in the look; the code lays the row
out for each offer from the bar's place, 112 points a seal. When a claim can be made in
several ways, night-glass choice boxes show each way's tiles instead. The table's own
module may declare the bar's place; this module fills it in.
"""
from layout.controls import image, seal_button, window
from layout.model import point
from theme import claimart

TABLES = ("game", "gameMatch", "gameERMJ")
BAR_AT = (180, 96)
BAR_SIZE = (560, 120)
SEAL_Y = 20
# Seal, tone and glyph of each claim; the look's "碰" is blue, "胡" red, "过" slate.
SEALS = (
    ("btnEat", "吃", "jade"),
    ("btnPeng", "碰", "blue"),
    ("btnGang", "杠", "blue"),
    ("btnBu", "补", "jade"),
    ("btnHu", "胡", "red"),
    ("btnTing", "听", "gold"),
    ("btnGiveUp", "弃", "slate"),
    ("btnDouble", "倍", "gold"),
    ("btnCancel", "过", "slate"),
)
BOX = (150, 80)
BL = ("left", "bottom")


def _bar(parent):
    existing = parent.entries.get("CPGBar")
    if existing is not None:
        return existing
    return parent.add(window("CPGBar", size=BAR_SIZE, anchor=BL, at=BAR_AT))


def _fill(bar):
    bar.children.clear()
    mark = claimart.button_mark(True)
    seal_side = 2 * claimart.SEAL_R + 10
    mark_y = SEAL_Y - (mark.height - seal_side) / 2
    bar.add(image("imgModi2", claimart.button_mark(True), anchor=BL, at=(0, mark_y)))
    bar.add(image("imgModi1", claimart.button_mark(False), anchor=BL, at=(0, mark_y)))
    bar.add(window("Eatback", claimart.glass(500, 131), size=(500, 131), anchor=BL, at=(0, 0)))
    bar.add(window("eatBox", claimart.choice_box(*BOX), size=BOX, anchor=BL, at=(20, 25)))
    for key, glyph, tone in SEALS:
        bar.add(seal_button(key, glyph, tone, r=claimart.SEAL_R, anchor=BL, at=(0, SEAL_Y)))
    bar.values["ccpCancelEat"] = point(0, 24)


def declare(ui):
    for name in TABLES:
        _fill(_bar(ui.section(name)))
