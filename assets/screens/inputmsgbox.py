"""The input box: a prompt, one text field and OK / Cancel on the cream panel."""
from layout.controls import button, image, rich_text, window
from layout.model import Control, point
from theme import widgets

WIDTH, HEIGHT = 460, 286
BUTTON = (160, 52)
FIELD = (340, 48)


def declare(ui):
    box = ui.section("inputMsgBox")
    # The box covers the screen, so a touch beside the panel still reaches it.
    box.value("pos", point(0, 0))
    box.value("size", point(ui.screen.width, ui.screen.height))
    back = box.add(window("back", widgets.panel(WIDTH, HEIGHT)))
    back.add(rich_text("Msg", (380, 70), anchor=("centre", "top"), at=(0, 34)))
    back.add(image("inputBg", widgets.edit_frame(*FIELD).picture, anchor=("centre", "top"), at=(0, 114)))
    field = {"fontsize": "22", "fontcolor": "{16,36,43}", "placeHolder": "请输入"}
    back.add(Control("inputTxt", (FIELD[0] - 24, FIELD[1] - 12), (0, 120), ("centre", "top"), field, None))
    back.add(button("btnCancel", "slate", BUTTON, "取消", anchor=("left", "bottom"), at=(50, 30)))
    back.add(button("btnOK", "gold", BUTTON, "确定", anchor=("right", "bottom"), at=(50, 30)))
