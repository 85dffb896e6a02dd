"""The table scene: sections "game" (four seats), "gameMatch" (a match table) and "gameERMJ"
(two players).

The tiles of every seat are placed by "MJCard" / "MJCardERMJ" (tablecards.py): the hands run
along the screen's edges and the discards sit around the centre. Everything else goes into
the free bands between them: my face, the emotion and auto-play seals and the left seat's
face in the band between the left hand and the left discards; the right seat's face, the top
seat's face and the menu seal in the band on the right; the table line under the top hand,
and the turn clock in the middle. Positions follow the design height, as the tiles do.
"""
import math

from anim import tableacts
from anim.keyframes import Animation, Key, Movement
from layout.controls import button, image, label, seal_button, window
from layout.model import number, point
from screens import settlement, tablesocial
from theme import palette as p
from theme import settlementart, tableart, widgets
from theme.picture import NineSlice, Picture
from theme.svg import lifted, rect, text

WIDTH = 960
FACE_W, FACE_H = 104, 126
AVATAR = 64
LEFT_BAND = 62     # x of the band between the left hand and the left discards
RIGHT_BAND = 796   # x of the band between the right discards and the right hand
# The table line hangs just under the top hand, so that the jackpot under it
# clears the top seat's third row of discards on the 3:2 screen.
INFO_TOP = 66
TING_AT, TING_SIDE = (660, 92), 54  # the ting seal's lower left corner and its box
GOLD_TEXT = (240, 200, 105)
HINT_GAP = 4
# A claim's seal stands beside the face, towards the table, this far from it.
ANNOUNCE_GAP = 4
FOLDER = "pic/game/"


# The cloth's inner rim, drawn this wide: the discards of every seat stand inside it.
RIM_X, RIM_HALF_H, RIM_STROKE = 170, 176, 2


def rim(h):
    """(x, y, w, h) of the cloth's inner rim, centred on the table's middle."""
    return RIM_X, h / 2 - RIM_HALF_H, WIDTH - 2 * RIM_X, 2 * RIM_HALF_H


def felt(h):
    """The table cloth, with a faint inner rim where the discards lie."""
    body = rect(0, 0, WIDTH, h, "url(#felt)")
    body += rect(*rim(h), "none", 28, f'stroke="{p.PAPER}" stroke-opacity=".16" stroke-width="{RIM_STROKE}"')
    return Picture(f"{FOLDER}table_felt_{int(h)}.jpg", WIDTH, h, body)


def line_back():
    return Picture(f"{FOLDER}table_line.png", 400, 30, rect(0, 0, 400, 30, "#0c2530", 15, 'opacity=".72"'))


def face_back():
    body = lifted(rect(2, 2, FACE_W - 4, FACE_H - 6, "#0c2530", 12, f'opacity=".86" stroke="{p.GOLD}" stroke-opacity=".45"'))
    return Picture(f"{FOLDER}face_back.png", FACE_W, FACE_H, body)


def ting_panel_back():
    # Stretched to the panel's width, which follows the number of waits.
    body = rect(1, 1, 118, 108, "#0c2530", 14, f'opacity=".9" stroke="{p.GOLD}"')
    return NineSlice(Picture(f"{FOLDER}ting_panel.png", 120, 110, body), (18, 18, 84, 74))


def ready_flag():
    body = rect(0, 0, 56, 28, "url(#jade)", 14, f'stroke="{p.GOLD}"') + text(28, 14, "准备", 16, p.PAPER, weight=700)
    return Picture(f"{FOLDER}ready_flag.png", 56, 28, body)


def drawn_hand_frame():
    """The one frame of the drawn-hand banner: the settlement's drawn-hand picture,
    which opens over it at the same place and hides it."""
    drawn = settlementart.drawn_hand()
    return Picture("pic/anim/liuju_0.png", drawn.width, drawn.height, drawn.body)


def double_back():
    w, h = 420, 210
    return Picture(f"{FOLDER}double_hint.png", w, h, lifted(rect(2, 2, w - 4, h - 8, "url(#paper)", 18, f'stroke="{p.GOLD}" stroke-width="2"')))


def double_caption(words, colour):
    """The words of the doubling hint's win or loss part, at the left of the amount."""
    w, h = 380, 60
    return Picture(f"{FOLDER}double_{''.join(f'{ord(c):x}' for c in words)}.png", w, h,
                   text(50, 12, words, 22, colour, weight=700))


def _sub(parent, key, x, y, w, h, picture=None):
    """A control whose children are read from its own dictionary: its place and size, then
    children placed from its bottom-left corner."""
    entry = parent.section(key)
    entry.value("pos", point(x, y))
    entry.value("size", point(w, h))
    if picture is not None:
        entry.value("filename", picture)
    return entry


BL = ("left", "bottom")
TL = ("left", "top")


def seat_face(parent, key, x, y, chat_left=False):
    """One seat face: the avatar over its name and gold; the bubble opens towards the table."""
    face = _sub(parent, key, x, y, FACE_W, FACE_H, face_back())
    face.value("readyflagpos", point(FACE_W / 2 - 28, FACE_H + 4))
    face.value("waitpos", point(FACE_W / 2, FACE_H / 2))
    # A claim's seal plays beside the face, on the table's side and level
    # with its middle: over the face it would hide the avatar, and over the
    # top seat's face it would run off the shortest screen.
    reach = math.ceil(tableacts.SEAL / 2 * tableacts.SPRING) + ANNOUNCE_GAP
    face.value("aniPos", point(-reach if chat_left else FACE_W + reach, FACE_H / 2))
    plates = tableart.face_plates()
    top = FACE_H - 8 - AVATAR
    face.add(window("headFrame", plates[0], anchor=BL, at=((FACE_W - 72) / 2, top - 4)))
    face.add(window("headPic", size=(AVATAR, AVATAR), anchor=BL, at=((FACE_W - AVATAR) / 2, top)))
    face.add(label("name", (FACE_W - 8, 22), font_size=16, anchor=BL, at=(4, 26)))
    face.add(label("gold", (FACE_W - 8, 20), font_size=15, colour=GOLD_TEXT, anchor=BL, at=(4, 5)))
    face.add(window("wOrd", size=(44, 44), anchor=BL, at=(FACE_W - 30, FACE_H - 30)))
    face.add(label("lbOrd", (40, 20), font_size=15, anchor=BL, at=(FACE_W - 28, FACE_H - 20)))
    # The bubble opens beside the face, towards the table: a face on the right
    # side anchors the bubble at its top-right corner, so it grows leftwards.
    bubble_at = (0, FACE_H - 6) if chat_left else (FACE_W + 4, FACE_H - 50)
    face.add(window("wChatBack", plates[2], anchor=BL, at=bubble_at))
    face.add(label("lbChat", (150, 24), font_size=15, colour=(16, 36, 43), anchor=BL, at=(5, 12)))
    face.add(window("wTotalFan", plates[3], anchor=BL, at=((FACE_W - 70) / 2, FACE_H + 2)))
    # The count is drawn inside its plate, so it is placed in the plate's points.
    face.add(label("lbTotalFan", (66, 24), font_size=15, anchor=BL, at=(2, 0), fontname="fonts/tingcount.fnt"))
    face.add(window("imgTingFlag", plates[4], anchor=BL, at=(2, FACE_H - 30)))
    # The small icons (banker, bird, start hands, discard win) stand in a
    # column beside the face on the table's side, four and then three more in
    # a second column further in.
    for i in range(7):
        column, row = divmod(i, 4)
        x = -30 - column * 30 if chat_left else FACE_W + 2 + column * 30
        face.value(f"iconPos{i}", point(x, FACE_H - 30 - row * 30))
    # The leaderboard crown sits on the avatar's upper left corner.
    face.value("crownFilename", f"{FOLDER}crown%d.png")
    face.add(window("imgCrown", size=(36, 26), anchor=BL, at=(4, FACE_H - 26)))
    return face


def _faces(game, h, two_player):
    mid = h / 2
    seat_face(game, "playerFace0", LEFT_BAND, 138)
    if two_player:
        # Opposite me, under the right band's seals.
        seat_face(game, "playerFace1", RIGHT_BAND, h - 250, chat_left=True)
        return
    # A little in from the band, so that the right seat's tile shown over
    # the end of its hand stays clear of the faces.
    right = RIGHT_BAND - 4
    seat_face(game, "playerFace1", right, mid - 62, chat_left=True)
    seat_face(game, "playerFace2", right, mid + 76, chat_left=True)
    seat_face(game, "playerFace3", LEFT_BAND, mid + 20)


def _info(game, h):
    """The table line under the top hand. Its labels are children of the table's back
    window, so they are placed on the screen, over the line's back; all keep their
    distance from the top edge."""
    x0, top = (WIDTH - 400) / 2, INFO_TOP
    info = _sub(game, "tableInfo", x0, h - top - 30, 400, 30)
    # The line's back is the table's second background picture, always shown.
    game.add(image("backimg2", line_back(), anchor=TL, at=(x0, top)))
    info.add(label("tableName", (10, 20), font_size=15, anchor=TL, at=(x0, top + 5)))
    info.add(label("rate", (10, 20), font_size=15, anchor=TL, at=(x0 + 390, top + 5)))
    info.add(label("tableID", (390, 24), font_size=16, anchor=TL, at=(x0 + 5, top + 3)))
    # The match's name and rules go under the clock, left of the jackpot that
    # hangs under the table line.
    hint_x = LEFT_BAND + 70
    hint_w = tablesocial.jackpot_left() - HINT_GAP - hint_x
    info.add(label("matchHint", (hint_w, 22), font_size=15, colour=GOLD_TEXT, align=0, anchor=TL,
                   at=(hint_x, top + 34)))


def _buttons(game, h):
    game.add(button("btnReady", "gold", (170, 58), "准备", caption_size=26, anchor=("centre", "centre"), at=(0, -70)))
    game.add(seal_button("btnEmotion", "聊", "jade", r=20, anchor=("left", "bottom"), at=(LEFT_BAND + 4, 96)))
    game.add(seal_button("btnAutoOutCard", "托", "blue", r=20, anchor=("left", "bottom"), at=(LEFT_BAND + 58, 96)))
    game.add(seal_button("btnting", "听", "red", r=22, anchor=("left", "bottom"), at=TING_AT))
    # The ranking, the slot machine and quick pay stand in a column at the right, between
    # my show slot and the right hand, under the right seat's face.
    game.add(seal_button("btnOrdList", "榜", "slate", r=16, anchor=BL, at=(RIGHT_BAND + 70, 100)))
    game.add(seal_button("btnMiniTiger", "虎", "plum", r=16, anchor=BL, at=(RIGHT_BAND + 70, 136)))
    game.value("ccpMiniTiger", point(RIGHT_BAND - 380, 116))
    game.add(seal_button("btnNewQuickPay", "充", "gold", r=16, anchor=BL, at=(RIGHT_BAND + 70, 172)))
    # The ting seal glows while it is shown.
    game.value("anibtnting", {"name": "anibtnting", "csbFile": "pic/anim/anibtnting.anim", "pos": point(22, 22)})


def _clock(game, h):
    game.add(window("timeback", size=(10, 10), anchor=("left", "top"), at=(0, 0)))
    game.add(label("time", (64, 22), font_size=15, colour=GOLD_TEXT, anchor=TL, at=(LEFT_BAND + 2, 76)))
    game.add(window("netBattery", size=(40, 20), anchor=TL, at=(LEFT_BAND + 66, 77)))


def _timer(game, h):
    timers, arrow = tableart.timer_pictures()
    values = tableart.timer_values()
    game.add(window("timer", timers[4], anchor=("centre", "centre"), at=(0, 0), numFont="fonts/numFont.fnt", **values))


def _windows(game, h, two_player):
    # Choices end 20 points short of 960 less this x: clear of my face on the
    # left and of the right seats on the right.
    game.add(window("CPGBar", size=(560, 120), anchor=("left", "bottom"), at=(150, 96)))
    # Its top stays under the turn clock on the shortest screen, and the fans
    # under its tiles (their labels hang below its edge) stay above my hand.
    game.add(window("wting", ting_panel_back(), size=(120, 112), anchor=("centre", "bottom"), at=(0, 116)))
    game.add(window("callBoard", size=(200, 120), anchor=("centre", "centre")))
    game.add(window("mjtable", size=(10, 10), anchor=("centre", "centre")))
    game.value("readyFlag", ready_flag())
    game.value("tingcount", "fonts/tingcount.fnt")
    game.value("tingfan", "fonts/tingfan.fnt")
    # The hint's words sit over my discards, the hand rising on their left.
    hand_w, text_w = tableart.HINT_HAND[0], tableart.HINT_TEXT[0]
    game.value("outcardHint", tableart.outcard_hint_values((WIDTH - text_w + hand_w) / 2, h / 2 - 120))
    # The drawn hand's banner is a frame sequence: the code adds the frame number and ".png".
    banner_y = h / 2 + settlement.DRAWN_PICTURE_Y
    game.value("aniLiuju", {"pos": point(WIDTH / 2, banner_y), "path": "pic/anim/liuju_", "frames": number(1)})
    hint = game.section("doubleHint")
    w, h2 = 420, 210
    pop = _sub(hint, "wDoubleHint", (WIDTH - w) / 2, (h - h2) / 2, w, h2, double_back())
    del pop
    # What the asked player stands to win, or the other to lose: the words on the part, the amount in digits beside them.
    hint.add(window("wDoubleHintWin", double_caption("可赢", p.RED), anchor=BL, at=(20, 110)))
    hint.add(window("wDoubleHintLost", double_caption("将输", p.BLUE), anchor=BL, at=(20, 110)))
    hint.add(label("lbDoubleHint", (380, 26), font_size=18, colour=(16, 36, 43), anchor=BL, at=(20, 90)))
    hint.add(label("lbDoubleWinGold", (200, 30), font_size=22, anchor=BL, at=(110, 136), fontname="fonts/scoreFont.fnt",
                   align="0"))
    hint.add(label("lbDoubleLostGold", (200, 30), font_size=22, anchor=BL, at=(110, 136),
                   fontname="fonts/scoreFont.fnt", align="0"))
    hint.add(button("btnHuInDoubleHint", "red", (150, 52), "胡牌", anchor=BL, at=(40, 24)))
    hint.add(button("btnDoubleInDoubleHint", "gold", (150, 52), "加倍", anchor=BL, at=(230, 24)))
    animations = game.section("MJAnimation")
    animations.value("aniDuiju", {"sName": "aniDuiju", "sJson": "pic/anim/aniDuiju.anim", "sPlist": "", "sPng": "",
                                  "pos": point(WIDTH / 2, h / 2 + 40)})
    # A claim plays at the seat face's point: these places are offsets from it.
    for key in ("aniAct", "aniHu", "aniDouble"):
        animations.value(key, {"sName": key, "csbFile": f"pic/anim/{key}.anim", "pos": point(0, 0)})
    animations.value("aniTesupaixin", {"sName": "aniTesupaixin", "sJson": "pic/anim/aniTesupaixin.anim", "sPlist": "",
                                       "sPng": "", "pos": point(WIDTH / 2, h / 2 + 90)})


def order_frame_back():
    w, h = 340, 200
    return Picture(f"{FOLDER}order_frame.png", w, h, rect(1, 1, w - 2, h - 2, "#0c2530", 14, f'opacity=".9" stroke="{p.GOLD}"'))


def order_frame_title():
    body = rect(0, 0, 160, 30, "url(#red)", 15, f'stroke="{p.GOLD}"') + text(80, 15, "比赛排名", 17, p.PAPER, weight=700)
    return Picture(f"{FOLDER}order_frame_title.png", 160, 30, body)


def _order_frame(game, h):
    """The frame behind the match ranking: out past the right edge until the ranking
    button slides it in (the table moves it; its title sits on its top edge)."""
    frame = _sub(game, "wOrdListFrame", 1026, 19, 340, 200, order_frame_back())
    frame.add(image("imgOrdListFrameTitle", order_frame_title(), anchor=BL, at=(90, 184)))


def ting_glow():
    body = '<circle cx="30" cy="30" r="26" fill="none" stroke="#f6d77a" stroke-width="4" opacity=".85"/>'
    return Picture("pic/anim/anibtnting_glow.png", 60, 60, body)


def ting_seal_animation():
    """A ring of light that swells and fades around the ting seal, over and over."""
    glow = Movement("glow", 1200, loop=True, tracks={
        "glow": [Key(0, scale=.8, opacity=220), Key(900, scale=1.25, opacity=0, ease="sineOut"), Key(1200, scale=.8, opacity=0)],
    })
    return Animation("anibtnting", (60, 60), {"glow": ting_glow()}, [glow])


ANIMATIONS = (ting_seal_animation,)


def _declare_table(ui, name, two_player):
    h = ui.screen.height
    game = ui.section(name)
    game.value("pos", point(0, 0))
    game.value("size", point(WIDTH, h))
    game.value("bgm", "sound/bgm_game.ogg")
    game.add(window("back", size=(WIDTH, h), anchor=("left", "bottom")))
    game.add(image("backimg1", felt(h), anchor=("left", "bottom")))
    _info(game, h)
    _clock(game, h)
    _buttons(game, h)
    _faces(game, h, two_player)
    _timer(game, h)
    _windows(game, h, two_player)
    game.value("timerfile", tableart.timer_values()["timerfile"])
    # The seat faces' small icons (banker, bird, start hands) come from here.
    game.value("iconPath", "pic/game/")
    # The rank badges of matches: first, second, third and any other place.
    for index, name in enumerate(("rank1.png", "rank2.png", "rank3.png", "rank.png")):
        game.value(f"wOrdPath{index}", f"{FOLDER}{name}")
    _order_frame(game, h)
    game.value("dice", tableart.dice_values(WIDTH / 2, h / 2))
    for picture in tableart.all_pictures():
        ui.picture(picture)
    ui.picture(drawn_hand_frame())


def declare(ui):
    _declare_table(ui, "game", two_player=False)
    _declare_table(ui, "gameMatch", two_player=False)
    _declare_table(ui, "gameERMJ", two_player=True)
