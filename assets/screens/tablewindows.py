"""The table's own windows: the piao chooser ("game" and "gameMatch"/"Piao"), the bonus pool
(each table's "WHandselPool"), the network and battery indicator ("game"/"netBattery"), the
control panel ("CommonBox"/"ctrlPnl") and the auto-play overlay ("CommonBox"/"wAutoOutCard").

The pool, the indicator and the control panel are small windows on the table; their
parts are placed inside them, so their sections list them with positions of their own.
"""
from layout.controls import button, label, window
from layout.model import Control, point
from theme import settlementart as art
from theme import widgets

SCORE_FONT = "fonts/scoreFont.fnt"
GOLD_FONT = "fonts/numFont.fnt"
PIAO = (600, 250)
STAKES = (1, 2, 5)
CONTROL_BUTTONS = (("btnSetup", "设"), ("btnShop", "商"), ("btnBag", "包"), ("btnEmotion", "表"),
                   ("btnAutoOutCard", "托"), ("btnReturnRoom", "退"))
SEAL_R = 24


def declare(ui):
    game = ui.section("game")
    # Piao is played at four seats only: the ordinary and the match table.
    for scene in ("game", "gameMatch"):
        _piao(ui, ui.section(scene).section("Piao"))
    for scene in ("game", "gameMatch", "gameERMJ"):
        _pool(ui, ui.section(scene).section("WHandselPool"))
    _net_battery(ui, game)
    boxes = ui.section("CommonBox")
    _control_panel(ui, boxes.section("ctrlPnl"))
    _auto_play(ui, boxes.section("wAutoOutCard"))


def _box(section, x, y, w, h):
    section.value("pos", point(x, y))
    section.value("size", point(w, h))


def _part(picture, x, y, **values):
    entry = {"pos": point(x, y), "size": point(picture.width, picture.height), "filename": picture, **values}
    return entry


def _piao(ui, piao):
    w, h = PIAO
    _box(piao, (ui.screen.width - w) / 2, (ui.screen.height - h) / 2, w, h)
    piao.value("filename", widgets.panel(w, h))
    piao.value("btnFontName", SCORE_FONT)
    for index, stake in enumerate(STAKES):
        normal, pressed = art.stake_button(stake), art.stake_button(stake, "pressed")
        piao.value(f"btnPiao{index + 1}", {"pos": point(24 + index * 188, 24), "size": point(normal.width, normal.height),
                                          "filename": normal, "filedown": pressed})
    timer = art.timer_back()
    piao.value("timeback", _part(timer, (w - timer.width) / 2, h - timer.height - 18))
    piao.value("lbTimer", {"pos": point((w - 30) / 2, h - timer.height - 16), "size": point(30, 24),
                           "fontname": "fonts/whiteFont.fnt", "align": "1"})


def _pool(ui, pool):
    panel = art.pool_panel()
    # Top left, between the left seat's column of tiles and the top seat's hand.
    x, y = 56, ui.screen.height - 8 - panel.height
    _box(pool, x, y, panel.width, panel.height)
    pool.value("imgPool", _part(panel, 0, 0, autosize="1"))
    question = widgets.seal("?", "gold", 12)
    pool.value("btnQuestion", {"pos": point(panel.width - question.width - 3, 4),
                               "size": point(question.width, question.height), "filename": question,
                               "filedown": widgets.seal("?", "gold", 12, "pressed")})
    pool.value("handselPoolFontfnt", "fonts/whiteFont.fnt")
    pool.value("lbMoneyNumPos", {"lbNumPos": point(panel.width - 40, 21)})
    rules = art.rules_panel()
    pool.value("imgRulesDisplay", _part(rules, 0, -rules.height - 6, autosize="1"))
    content = art.rules_text()
    pool.value("list", {"pos": point(20, 20), "size": point(content.width, rules.height - 40),
                        "ItemHeight": str(int(content.height)), "columns": "1",
                        "column0": {"Width": str(int(content.width)), "HorzAlign": "0", "VertAlign": "3"}})
    pool.value("imgRulescontent", _part(content, 0, 0, autosize="1"))
    news = art.announcement()
    # The announcement rises over the table's centre; its place is on the table, not in the panel.
    pool.value("imgMoneyRadioNum", _part(news, (ui.screen.width - news.width) / 2, ui.screen.height / 2 + 40,
                                          autosize="1"))
    pool.value("lbMoneyNum", {"pos": point(240, 22), "size": point(120, 30), "fontname": SCORE_FONT, "align": "1"})


def _net_battery(ui, game):
    """The indicator's parts. The table places the indicator beside its clock; without
    that place it goes to the top right."""
    w, h = 90, 30
    placed = game.entries.get("netBattery")
    if isinstance(placed, Control):
        placed.size = (w, h)
        parts = placed.values
    else:
        net = game.section("netBattery")
        _box(net, ui.screen.width - 80 - w, ui.screen.height - 8 - h, w, h)
        parts = _SectionValues(net)
    parts["3g"] = _part(art.signal("3g"), 0, 0, autosize="1")
    parts["wifi"] = _part(art.signal("wifi"), 0, 0, autosize="1")
    back = art.battery(False)
    parts["batteryBack"] = _part(back, 42, 1, autosize="1")
    level = art.battery(True)
    parts["battery"] = {"pos": point(45, 8), "size": point(level.width, level.height), "filename": level,
                        "autosize": "0", "stretch": "1"}
    parts["iswidth"] = "1"


class _SectionValues:
    """Lets the parts be written into a section as into the placed control's values."""

    def __init__(self, section):
        self.section = section

    def __setitem__(self, key, value):
        self.section.value(key, value)


def _control_panel(ui, panel):
    count = len(CONTROL_BUTTONS)
    side = 2 * SEAL_R + 10
    w, h = count * (side + 6) + 18, side + 44
    # Under the table line and the room's jackpot plate, in the middle, clear
    # of the seat faces on both sides.
    _box(panel, (ui.screen.width - w) / 2, ui.screen.height - 162 - h, w, h)
    panel.value("filename", art.control_strip(w, h))
    panel.value("isCheckedHide", "0")
    names = {"btnSetup": "设置", "btnShop": "商城", "btnBag": "背包", "btnEmotion": "表情", "btnAutoOutCard": "托管",
             "btnReturnRoom": "离开"}
    for index, (key, glyph) in enumerate(CONTROL_BUTTONS):
        tone = "red" if key == "btnReturnRoom" else "gold"
        normal = widgets.seal(glyph, tone, SEAL_R)
        x = 12 + index * (side + 6)
        caption = widgets.caption(names[key], "slate", 16)
        # The caption sits under its seal, centred.
        panel.value(key, {"pos": point(x, 32), "size": point(normal.width, normal.height), "filename": normal,
                          "filedown": widgets.seal(glyph, tone, SEAL_R, "pressed"), "filelabel": caption,
                          "posLabel": point((normal.width - caption.width) / 2, -caption.height - 2)})


def _auto_play(ui, auto):
    width, height = ui.screen.width, ui.screen.height
    _box(auto, 0, 0, width, height)
    back = auto.add(window("autoOutCardBack", art.auto_back(width, height), anchor=("left", "bottom")))
    left = ("left", "bottom")
    back.add(window("imgRelaxHint", art.relax_hint(), anchor=left, at=(40, 62)))
    back.add(window("girl", art.robot(), anchor=left, at=(770, 10)))
    back.add(button("btnClose", "gold", (200, 56), "取消托管", anchor=left, at=(540, 44)))
