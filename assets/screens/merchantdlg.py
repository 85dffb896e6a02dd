"""The server's dialog: a wide cream panel under a red ribbon, its text and the close seal."""
from layout.controls import close_button, image, label, rich_text, window
from layout.model import point
from theme import widgets

WIDTH, HEIGHT = 560, 270


def declare(ui):
    box = ui.section("wMerchantDlg")
    # The box covers the screen: a touch beside the panel closes it.
    box.value("pos", point(0, 0))
    box.value("size", point(ui.screen.width, ui.screen.height))
    back = box.add(window("back", widgets.panel(WIDTH, HEIGHT)))
    back.add(image("imgTitle", widgets.ribbon_title("消息"), anchor=("centre", "top"), at=(0, -22)))
    back.add(window("wMiddle", size=(500, 180), anchor=("centre", "top"), at=(0, 46)))
    back.add(window("windowName", size=(200, 40), anchor=("centre", "top"), at=(0, -22)))
    back.add(label("lbNpcName", (200, 30), font_size=20, anchor=("centre", "top"), at=(0, -18)))
    back.add(rich_text("Msg", (480, 180), anchor=("centre", "top"), at=(0, 52)))
    back.add(close_button("btnCancel", at=(-12, -12)))
