"""The claim bar of the table ("CPGBar" in each table section).

The claim seals stand in a row right of the hand, as in the look; the code lays the row
out for each offer from the bar's place, 112 points a seal. When a claim can be made in
several ways, night-glass choice boxes show each way's tiles instead. The table's own
module may declare the bar's place; this module fills it in.
"""
from layout.controls import window
from layout.model import nine_slice_values, point
from theme import claimart, widgets

TABLES = ("game", "gameMatch", "gameERMJ")
BAR_AT = (150, 96)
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


def _entry(x, y, w, h, **values):
    return {"pos": point(x, y), "size": point(w, h), **values}


def _seal_entry(glyph, tone, y):
    normal = widgets.seal(glyph, tone, claimart.SEAL_R)
    return _entry(0, y, normal.width, normal.height, filename=normal,
                  filedown=widgets.seal(glyph, tone, claimart.SEAL_R, "pressed"))


def _fill(bar):
    """The bar reads its parts from its own dictionary, placed inside the bar."""
    mark_first, mark_other = claimart.button_mark(True), claimart.button_mark(False)
    seal_side = widgets.seal("过", "slate", claimart.SEAL_R).width
    mark_y = SEAL_Y - (mark_first.height - seal_side) / 2
    bar.values["imgModi2"] = _entry(0, mark_y, mark_first.width, mark_first.height, filename=mark_first,
                                    autosize="1")
    bar.values["imgModi1"] = _entry(0, mark_y, mark_other.width, mark_other.height, filename=mark_other,
                                    autosize="1")
    back = claimart.glass(500, 131)
    bar.values["Eatback"] = _entry(0, 0, 500, 131, **nine_slice_values(back))
    box = claimart.choice_box(*BOX)
    bar.values["eatBox"] = _entry(20, 25, BOX[0], BOX[1], **nine_slice_values(box))
    for key, glyph, tone in SEALS:
        bar.values[key] = _seal_entry(glyph, tone, SEAL_Y)
    bar.values["ccpCancelEat"] = point(0, 24)


def declare(ui):
    for name in TABLES:
        _fill(_bar(ui.section(name)))
