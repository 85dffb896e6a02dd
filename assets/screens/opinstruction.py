"""The remote-control instruction: a full-screen dim with one picture that explains how
the table is played with the D-pad. Touching the picture closes it.

The section lies in "CommonBox" as "WOPInstruction"; its one child "back" carries the
picture.
"""
from layout.model import Control, point
from screens import hallart
from theme import palette as p
from theme.picture import Picture
from theme.svg import disc, lifted, rect, text

PANEL_W, PANEL_H = 640, 420
KEYS = (
    ("方向键", "在手牌、按钮和选项之间移动"),
    ("确定键", "出牌、碰、杠、胡或确认"),
    ("返回键", "关闭窗口或退出牌桌"),
    ("菜单键", "打开本说明"),
    # While the picture is up, menu closes it and opens the control panel.
    ("再按菜单", "关闭说明，打开控制面板"),
)
ROW_TOP, ROW_GAP = 112, 56


def _remote(x, y):
    """A small remote: the ring of arrows with its OK key, and two keys below."""
    body = rect(x, y, 120, 250, "url(#night)", 40, f'stroke="{p.GOLD}" stroke-width="2"')
    body += disc(x + 60, y + 80, 44, "#27474f", 'stroke="#fff3cf" stroke-opacity=".5"')
    body += disc(x + 60, y + 80, 18, "url(#gold)")
    for dx, dy, glyph in ((0, -30, "▲"), (0, 30, "▼"), (-30, 0, "◀"), (30, 0, "▶")):
        body += text(x + 60 + dx, y + 80 + dy, glyph, 14, p.PAPER)
    body += disc(x + 35, y + 170, 15, "#c23b2e")
    body += disc(x + 85, y + 170, 15, "#2f7fd0")
    body += text(x + 35, y + 200, "返回", 14, p.PAPER)
    body += text(x + 85, y + 200, "菜单", 14, p.PAPER)
    return body


def instruction_picture():
    body = lifted(rect(3, 2, PANEL_W - 6, PANEL_H - 8, "url(#paper)", 20, f'stroke="{p.GOLD}" stroke-width="3"'))
    body += rect(PANEL_W / 2 - 130, 10, 260, 50, "url(#red)", 25, f'stroke="{p.GOLD}" stroke-width="2.5"')
    body += text(PANEL_W / 2, 35, "遥控器操作说明", 26, p.PAPER, p.BRUSH, weight=700)
    body += _remote(40, 90)
    for index, (key, words) in enumerate(KEYS):
        y = ROW_TOP + index * ROW_GAP
        body += rect(200, y - 20, 96, 40, "url(#gold)", 20)
        body += text(248, y, key, 18, p.BROWN, weight=700)
        body += text(316, y, words, 20, p.INK, anchor="start")
    body += text(PANEL_W / 2, PANEL_H - 34, "轻触说明即可关闭", 16, p.BROWN)
    return Picture("pic/common/op_instruction.png", PANEL_W, PANEL_H, body)


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    section = ui.section("CommonBox").section("WOPInstruction")
    section.value("pos", point(0, 0))
    section.value("size", point(w, h))
    dim = hallart.dim()
    for key, value in (("filename9", dim.picture), ("imgRect", dim.image_rect()), ("inRect", dim.inner_rect())):
        section.value(key, value)
    picture = instruction_picture()
    section.add(Control("back", (PANEL_W, PANEL_H), (0, 0), ("centre", "centre"), {"filename": picture}))
