"""The waiting box: a small cream panel with the turning ring and the text beside it."""
from layout.controls import image, rich_text, window
from layout.model import point
from theme import widgets

WIDTH, HEIGHT = 420, 104


def declare(ui):
    box = ui.section("wWaiting")
    # The box covers the screen: it takes every touch while it is up and
    # veils the screen under its panel.
    box.value("pos", point(0, 0))
    box.value("size", point(ui.screen.width, ui.screen.height))
    back = box.add(window("back", widgets.panel(WIDTH, HEIGHT)))
    back.add(image("imgWaiting", widgets.spinner(), anchor=("left", "centre"), at=(34, 2)))
    back.add(rich_text("Msg", (300, 34), anchor=("left", "centre"), at=(96, 2)))
