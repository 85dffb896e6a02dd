"""The "对局开始" banner that opens a hand."""
from anim.keyframes import Animation, Key, Movement
from theme import palette as p
from theme.picture import Picture
from theme.svg import disc, path, rect, text

FOLDER = "pic/anim/duiju"


def _glow():
    return Picture(f"{FOLDER}_glow.png", 440, 180, '<ellipse cx="220" cy="90" rx="220" ry="90" fill="url(#glow)"/>')


def _back():
    w, h = 380, 86
    tails = (path(f"M30 20L-0 20L18 {h / 2}L0 {h - 14}L30 {h - 14}Z", "#8f2219")
             + path(f"M{w - 30} 20L{w} 20L{w - 18} {h / 2}L{w} {h - 14}L{w - 30} {h - 14}Z", "#8f2219"))
    band = rect(22, 8, w - 44, h - 16, "url(#red)", 14, f'stroke="{p.GOLD}" stroke-width="3"')
    inner = rect(32, 16, w - 64, h - 32, "none", 9, f'stroke="{p.GOLD}" stroke-opacity=".5" stroke-width="1.2"')
    return Picture(f"{FOLDER}_back.png", w, h, tails + band + inner)


def _title():
    words, size = "对局开始", 48
    w, h = 240, 72
    more = 'stroke="#3a1f05" stroke-width="3" stroke-linejoin="round" paint-order="stroke"'
    return Picture(f"{FOLDER}_title.png", w, h, text(w / 2, h / 2, words, size, "url(#gold)", p.BRUSH, weight=700, more=more))


def _spark():
    star = path("M20 0L24 16L40 20L24 24L20 40L16 24L0 20L16 16Z", "#fff3c4")
    return Picture(f"{FOLDER}_spark.png", 40, 40, star + disc(20, 20, 4, "#ffffff"))


def start_banner():
    spark = _spark()
    parts = {"glow": _glow(), "back": _back(), "title": _title(), "sparkLeft": spark, "sparkRight": spark}
    play = Movement("play", 1600, tracks={
        "glow": [Key(0, scale=.3, opacity=0), Key(300, scale=1.15, opacity=200, ease="sineOut"),
                 Key(1300, scale=1.3, opacity=150), Key(1600, scale=1.4, opacity=0, ease="sineIn")],
        "back": [Key(0, scale=.2, opacity=0), Key(300, ease="backOut"), Key(1300),
                 Key(1600, scale=1.1, opacity=0, ease="sineIn")],
        "title": [Key(0, y=40, scale=2, opacity=0), Key(150, y=40, scale=2, opacity=0),
                  Key(450, ease="backOut"), Key(1300), Key(1600, opacity=0, ease="sineIn")],
        "sparkLeft": [Key(0, x=-150, y=22, scale=.2, opacity=0), Key(450, x=-150, y=22, scale=.2, opacity=0),
                      Key(650, x=-150, y=22, rotation=90, ease="sineOut"),
                      Key(950, x=-150, y=22, scale=.3, rotation=180, opacity=0)],
        "sparkRight": [Key(0, x=150, y=-22, scale=.2, opacity=0), Key(550, x=150, y=-22, scale=.2, opacity=0),
                       Key(750, x=150, y=-22, rotation=-90, ease="sineOut"),
                       Key(1050, x=150, y=-22, scale=.3, rotation=-180, opacity=0)],
    }, events=[(450, "hit")])
    return Animation("aniDuiju", (440, 180), parts, [play])


ANIMATIONS = (start_banner,)
