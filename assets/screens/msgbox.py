"""The shared message box: cream panel, red title ribbon, the text and OK / Cancel."""
from layout.controls import button, close_button, rich_text, window
from layout.model import TOUCH, point
from theme import widgets

WIDTH, HEIGHT = 460, 286
BUTTON = (160, 52)
# Caption pictures callers pick by index: OK 0 confirms, 1 reconnects, 2 offers another way to pay.
OK_CAPTIONS = ("确定", "重新连接", "换种方式")
CANCEL_CAPTIONS = ("取消", "退出")


def declare(ui):
    box = ui.section("MsgBox")
    # The box itself covers the screen, so a touch beside the panel still reaches it.
    box.value("pos", point(0, 0))
    box.value("size", point(ui.screen.width, ui.screen.height))
    back = box.add(window("back", widgets.panel(WIDTH, HEIGHT)))
    back.add(window("winNameBack", widgets.ribbon(180, 46), anchor=("centre", "top"), at=(0, -22)))
    title = widgets.title("提示")
    back.add(window("windowName", title, anchor=("centre", "top"), at=(0, -22 + (46 - title.height) / 2)))
    back.add(window("wMiddle", size=(400, 120), anchor=("centre", "top"), at=(0, 46)))
    # One or two lines sit in the middle of the panel; longer texts run down to the separator.
    back.add(rich_text("Msg", (380, 90), anchor=("centre", "top"), at=(0, 96)))
    back.add(window("wSeparate", widgets.separator(380), anchor=("centre", "bottom"), at=(0, 98)))
    back.add(button("btnCancel", "slate", BUTTON, "取消", anchor=("left", "bottom"), at=(50, 30)))
    back.add(button("btnOK", "gold", BUTTON, "确定", anchor=("right", "bottom"), at=(50, 30)))
    # A touch outside the box answers it; the seal says so on touch screens. The D-pad has Back.
    back.add(close_button(at=(-12, -12), only=TOUCH))
    box.value("filenameBtnOK", caption_list(OK_CAPTIONS, "gold"))
    box.value("filenameBtnCancel", caption_list(CANCEL_CAPTIONS, "slate"))


def caption_list(words, tone):
    return {str(index): widgets.caption(caption, tone) for index, caption in enumerate(words)}
