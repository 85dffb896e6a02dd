"""The settings pop-up: three switches (vibration, mute, feature hints), the music and
effect volume sliders and the help button, on the cream panel.

The names of the switches and sliders are drawn into the options panel ("wText"); the
check boxes, tracks, fills and knobs lie over it. A knob's x is its volume: the music
knob's place at volume 0 is where both knobs start.
"""
from layout.controls import button, check_box, close_button, image, seal_button, window
from layout.model import Control, point
from theme import palette as p
from theme import widgets
from theme.picture import Picture
from theme.svg import rect, text

PANEL_W, PANEL_H = 540, 400
TEXT_W, TEXT_H = 460, 250
TRACK_X, TRACK_W, TRACK_H = 120, 260, 16
KNOB_R = 18
SWITCH_Y = 30
MUSIC_Y, EFFECT_Y = 120, 190
SWITCHES = (("cbxVibrat", "震动", 20), ("cbxMute", "静音", 170), ("cbxFunctionPrompt", "功能提示", 310))


def options_panel():
    body = rect(1, 1, TEXT_W - 2, TEXT_H - 2, "#fffdf7", 14, 'stroke="#d9c48f" stroke-width="1.5"')
    for _, words, x in SWITCHES:
        body += text(x + 44, SWITCH_Y + 16, words, 20, p.INK, anchor="start", weight=700)
    body += rect(20, 84, TEXT_W - 40, 1, p.GOLD, 0, 'opacity=".6"')
    for y, words in ((MUSIC_Y, "音乐"), (EFFECT_Y, "音效")):
        body += text(24, y + TRACK_H / 2, words, 20, p.INK, anchor="start", weight=700)
    return Picture("pic/setup/options.png", TEXT_W, TEXT_H, body)


def track():
    body = rect(1, 1, TRACK_W - 2, TRACK_H - 2, "#d8cfb8", TRACK_H / 2 - 1, 'stroke="#9c8c62" stroke-width="1"')
    return Picture("pic/setup/track.png", TRACK_W, TRACK_H, body)


def fill():
    body = rect(1, 1, TRACK_W - 2, TRACK_H - 2, "url(#jade)", TRACK_H / 2 - 1)
    return Picture("pic/setup/track_fill.png", TRACK_W, TRACK_H, body)


def slider(text_panel, name, y):
    text_panel.add(image(f"scrollbar{name}Back", track(), anchor=("left", "top"), at=(TRACK_X, y)))
    text_panel.add(Control(f"scrollbar{name}", (TRACK_W, TRACK_H), (TRACK_X, y), ("left", "top"),
                           {"filename": fill()}, None))
    knob_y = y + TRACK_H / 2 - KNOB_R - 2
    text_panel.add(seal_button(f"btn{name}", "♪" if name == "Music" else "♫", "gold", KNOB_R,
                               anchor=("left", "top"), at=(TRACK_X - KNOB_R - 2, knob_y)))


def declare(ui):
    w, h = ui.screen.width, ui.screen.height
    section = ui.section("wSetup")
    # The pop-up covers the screen: a touch beside the panel closes it.
    section.value("pos", point(0, 0))
    section.value("size", point(w, h))
    back = section.add(window("wBack", widgets.panel(PANEL_W, PANEL_H)))
    back.add(window("imgSetup", widgets.ribbon(180, 46), anchor=("centre", "top"), at=(0, -22)))
    back.add(image("imgTitle", widgets.title("设置"), anchor=("centre", "top"), at=(0, -18)))
    back.add(close_button("btnClose", at=(-12, -12)))
    back.add(image("imgLine", widgets.separator(PANEL_W - 80), anchor=("centre", "top"), at=(0, 40)))
    options = back.add(window("wText", options_panel(), anchor=("centre", "top"), at=(0, 52)))
    for key, _, x in SWITCHES:
        options.add(check_box(key, anchor=("left", "top"), at=(x, SWITCH_Y)))
    slider(options, "Music", MUSIC_Y)
    slider(options, "Effect", EFFECT_Y)
    back.add(button("btnHelp", "jade", (160, 52), "帮助", anchor=("centre", "bottom"), at=(0, 24)))
    section.value("trackbarLeng", str(TRACK_W))
    section.value("scrollbarFilename", fill())
    help_window = section.section("WHelp")
    help_window.value("pos", point(0, 0))
    help_window.value("size", point(w, h))
