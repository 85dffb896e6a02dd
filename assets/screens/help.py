"""The settings window's help page: two rules tabs and the questions tab over one text
place, on the cream panel. It lies inside the settings section ("wSetup"/"WHelp"), which
screens/settings.py opens over the whole screen; the texts are config.plist "strings".
"""
from layout.controls import close_button, image, rich_text
from layout.model import Control, place, point
from theme import widgets

PANEL_W, PANEL_H = 760, 470
TAB_W, TAB_H = 150, 48
TEXT_W, TEXT_H = PANEL_W - 70, PANEL_H - 150


def tab(key, words, x, y):
    values = {"upfile": widgets.tab(TAB_W, TAB_H, False), "downfile": widgets.tab(TAB_W, TAB_H, True),
              "fileUplabel": widgets.caption(words, "slate", 20), "fileDownlabel": widgets.caption(words, "gold", 20)}
    return Control(key, (TAB_W, TAB_H), (x, y), ("left", "bottom"), values)


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    section = ui.section("wSetup").section("WHelp")
    back = section.section("imgBack0")
    back.value("pos", point((w - PANEL_W) / 2, (h - PANEL_H) / 2 - 10))
    back.value("size", point(PANEL_W, PANEL_H))
    back.value("filename", widgets.panel(PANEL_W, PANEL_H))
    tabs_y = PANEL_H - 92
    back.add(tab("cbxRules0", "四人麻将", 35, tabs_y))
    back.add(tab("cbxRules1", "二人麻将", 35 + TAB_W + 10, tabs_y))
    back.add(tab("cbxFAQ", "常见问题", 35 + 2 * (TAB_W + 10), tabs_y))
    content = back.section("wBack")
    content.value("pos", point(35, 30))
    content.value("size", point(TEXT_W, TEXT_H))
    content.value("filename", widgets.edit_frame(TEXT_W, TEXT_H).picture)
    text_x, text_y = place((TEXT_W, TEXT_H), (TEXT_W - 30, TEXT_H - 24), ("centre", "centre"), (0, 0))
    content.add(rich_text("rtRules", (TEXT_W - 30, TEXT_H - 24), font_size=20, anchor=("left", "bottom"),
                          at=(text_x, text_y)))
    top = PANEL_H / 2 - 10
    section.add(image("imgTitle", widgets.ribbon_title("游戏帮助", 240, 46), at=(0, top)))
    section.add(close_button("btnClose", anchor=("centre", "centre"), at=(PANEL_W / 2 - 14, top - 8)))
