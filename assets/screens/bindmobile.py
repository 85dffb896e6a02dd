"""Binding a mobile number: a small cream panel with one number field, OK and close.

The number field hangs from the panel ("back"); the binding address ("url") is written by
screens/webaddresses.py.
"""
from layout.controls import button, close_button, image, window
from layout.model import point
from theme import widgets

PANEL_W, PANEL_H = 460, 280
FIELD_W, FIELD_H = 320, 48
TEXT_DARK = (16, 36, 43)


def declare(ui):
    section = ui.section("CommonBox").section("wBindMobile")
    section.value("pos", point(0, 0))
    section.value("size", point(ui.screen.width, ui.screen.height))
    back = section.add(window("back", widgets.panel(PANEL_W, PANEL_H)))
    back.add(window("wtop", widgets.ribbon(200, 46), anchor=("centre", "top"), at=(0, -22)))
    back.add(image("title", widgets.title("绑定手机"), anchor=("centre", "top"), at=(0, -18)))
    back.add(image("imgEdit", widgets.edit_frame(FIELD_W, FIELD_H).picture, anchor=("centre", "top"), at=(0, 76)))
    back.add(window("edMobile", size=(FIELD_W - 24, FIELD_H - 8), anchor=("centre", "top"), at=(0, 80),
                    fontsize="22", fontcolor="{%d,%d,%d}" % TEXT_DARK))
    back.add(button("btnOk", "gold", (180, 54), "绑定", anchor=("centre", "bottom"), at=(0, 34)))
    back.add(close_button("btnClose", at=(-12, -12)))
