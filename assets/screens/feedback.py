"""The feedback window: the player's account, a message field, ready-made problems to
tick in two columns, the service line and the submit button, on the cream panel.

"wBack", "wintop", "midBack" and "lvProblems" are dictionaries of their own; the other
parts lie on the panel, in its points from its lower-left corner. The address takes the
kind, the account, the contact, the message and the platform, each text GBK and
percent-encoded.
"""
from config.settings import web
from layout.controls import button, check_box, close_button, label, list_view, rich_text
from layout.model import Control, point
from theme import palette as p
from theme import widgets

PANEL_W, PANEL_H = 720, 470
FEEDBACK = "feedback?kind=%d&account=%s&contact=%s&message=%s&platform=%d"
INK = (16, 36, 43)
MESSAGE_W, MESSAGE_H = 640, 130
LIST_W, LIST_H, ROW_H = 640, 100, 46


def placed(control, x, y):
    control.anchor, control.offset = ("left", "bottom"), (x, y)
    return control


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    section = ui.section("CommonBox").section("wFeedback")
    section.value("pos", point(0, 0))
    section.value("size", point(w, h))
    section.value("url", web(FEEDBACK))
    back = section.section("wBack")
    back.value("pos", point((w - PANEL_W) / 2, (h - PANEL_H) / 2 - 10))
    back.value("size", point(PANEL_W, PANEL_H))
    back.value("filename", widgets.panel(PANEL_W, PANEL_H))
    back.add(button("btnSubmit", "gold", (180, 52), "提交", anchor=("left", "bottom"), at=(PANEL_W - 220, 24)))
    top = section.section("wintop")
    top.value("pos", point((PANEL_W - 220) / 2, PANEL_H - 28))
    top.value("size", point(220, 46))
    top.value("filename", widgets.ribbon(220, 46))
    title = widgets.title("意见反馈")
    top.add(Control("windowName", (title.width, title.height), ((220 - title.width) / 2, (46 - title.height) / 2),
                    ("left", "bottom"), {"filename": title}))
    x0 = (PANEL_W - MESSAGE_W) / 2
    section.add(placed(label("lbYourAccount", (MESSAGE_W, 28), font_size=18, colour=INK, align=0), x0, PANEL_H - 70))
    middle = section.section("midBack")
    middle.value("pos", point(x0, PANEL_H - 80 - MESSAGE_H))
    middle.value("size", point(MESSAGE_W, MESSAGE_H))
    middle.value("filename", widgets.edit_frame(MESSAGE_W, MESSAGE_H).picture)
    middle.add(Control("edtSuggestion", (MESSAGE_W - 24, MESSAGE_H - 16), (12, 8), ("left", "bottom"),
                       {"fontsize": "18", "fontcolor": "{%d,%d,%d}" % INK, "boCanNewLine": "1"}))
    list_top = PANEL_H - 80 - MESSAGE_H - 14
    section.add(placed(label("lbQuickFeedback", (120, 28), font_size=18, colour=INK, align=0), x0, list_top - 28))
    problems = section.section("lvProblems")
    problem_list = list_view("lvProblems", (LIST_W, LIST_H), ROW_H, [(LIST_W / 2, 0, 1)] * 2)
    problem_list.values["itemImgName"] = ""
    for key, value in problem_list.values.items():
        problems.value(key, value)
    problems.value("pos", point(x0, list_top - 32 - LIST_H))
    problems.value("size", point(LIST_W, LIST_H))
    problems.value("wBar", {"pos": point(0, 0), "size": point(LIST_W / 2 - 10, ROW_H - 6)})
    box = check_box("cbx")
    problems.value("cbx", {"pos": point(4, 4), "size": point(*box.size), **box.values})
    problems.value("lbProblem", {"pos": point(44, 4), "size": point(LIST_W / 2 - 60, 32), "fontsize": "18",
                                 "fontcolor": "{%d,%d,%d}" % INK, "align": "0"})
    section.add(placed(rich_text("rtService", (380, 30), font_size=18, colour=INK), x0, 36))
    section.add(placed(close_button("btnClose"), PANEL_W - 34, PANEL_H - 34))
