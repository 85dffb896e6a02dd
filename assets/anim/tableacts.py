"""The table's announcements: a claim or a win at a seat ("aniAct"), the discarder of a
winning tile and a passed win ("aniHu"), a doubling ("aniDouble") and a bonus pool win
("aniTesupaixin"). Each movement shows one seal that springs up and fades."""
from anim.keyframes import Animation, Key, Movement
from theme import palette as p
from theme.picture import Picture
from theme.svg import disc, rect, text

FOLDER = "pic/anim/act"
SEAL = 96
SPRING = 1.15  # the seal's size at the top of its spring, against its picture
RISE = 20      # how far it rises as it fades


def _seal(name, words, tone):
    size = 44 if len(words) == 1 else 26
    body = disc(SEAL / 2, SEAL / 2, SEAL / 2 - 3, f"url(#{tone})", f'stroke="{p.GOLD}" stroke-width="4"')
    body += text(SEAL / 2, SEAL / 2, words, size, p.PAPER, p.BRUSH, weight=700)
    return Picture(f"{FOLDER}_{name}.png", SEAL, SEAL, body)


def _plate(name, words):
    w, h = 300, 84
    body = rect(2, 2, w - 4, h - 4, "url(#red)", 18, f'stroke="{p.GOLD}" stroke-width="3"')
    body += text(w / 2, h / 2, words, 40, "url(#gold)", p.BRUSH, weight=700)
    return Picture(f"{FOLDER}_{name}.png", w, h, body)


def _springs(parts, shown):
    """One movement: the part `shown` springs up and fades; the others stay hidden."""
    tracks = {}
    for name in parts:
        if name == shown:
            tracks[name] = [Key(0, scale=.3, opacity=0), Key(180, scale=SPRING, ease="backOut"), Key(300),
                            Key(900), Key(1200, y=RISE, opacity=0, ease="sineIn")]
        else:
            tracks[name] = [Key(0, opacity=0), Key(1200, opacity=0)]
    return tracks


def _animation(name, seals, size=(SEAL, SEAL)):
    parts = {part: picture for part, picture in seals}
    movements = [Movement(part, 1200, tracks=_springs(parts, part)) for part, _ in seals]
    return Animation(name, size, parts, movements)


def act():
#Played by index : 0 pung, 1 win, 2 bu, 3 chow, 4 and 5 kong, 6 ting.
    words = [("peng", "碰", "blue"), ("hu", "胡", "red"), ("bu", "补", "jade"), ("chi", "吃", "jade"),
             ("gang", "杠", "plum"), ("gang2", "杠", "plum"), ("ting", "听", "blue")]
    return _animation("aniAct", [(name, _seal(name, glyph, tone)) for name, glyph, tone in words])


def hu():
    return _animation("aniHu", [("pao", _seal("pao", "放炮", "slate")), ("guo", _seal("guo", "过", "slate"))])


def double():
    labels = ["加倍", "再加倍", "三倍", "四倍"]
    return _animation("aniDouble", [(f"double{i}", _seal(f"double{i}", label, "red")) for i, label in enumerate(labels)])


def pool():
    return _animation("aniTesupaixin", [("pool", _plate("pool", "奖池大奖"))], size=(300, 84))


ANIMATIONS = (act, hu, double, pool)
