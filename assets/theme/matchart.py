"""Pictures of the match windows: the match list's banners, the trophy, the column heads of
the ranking, the waiting dots, the relive token and the diploma's certificate."""
from theme import palette as p
from theme.picture import Picture
from theme.svg import disc, lifted, path, rect, text

MATCH = "pic/match"
BAR_TONES = ("red", "blue", "jade", "plum")


def _size(w, h):
    return f"{int(w)}x{int(h)}"


def trophy(side=64):
    """A gold cup on a dark disc, the match's mark."""
    c = side / 2
    s = side / 64
    cup = (path(f"M{20 * s} {14 * s}H{44 * s}V{26 * s}Q{44 * s} {40 * s} {32 * s} {41 * s}"
                f"Q{20 * s} {40 * s} {20 * s} {26 * s}Z", "url(#gold)", f'stroke="{p.BROWN}" stroke-width="{1.2 * s:.2f}"')
           + path(f"M{20 * s} {18 * s}Q{11 * s} {18 * s} {13 * s} {26 * s}Q{15 * s} {32 * s} {21 * s} {31 * s}", "none",
                  f'stroke="{p.GOLD}" stroke-width="{2.4 * s:.2f}"')
           + path(f"M{44 * s} {18 * s}Q{53 * s} {18 * s} {51 * s} {26 * s}Q{49 * s} {32 * s} {43 * s} {31 * s}", "none",
                  f'stroke="{p.GOLD}" stroke-width="{2.4 * s:.2f}"')
           + rect(29 * s, 41 * s, 6 * s, 6 * s, p.GOLD) + rect(22 * s, 47 * s, 20 * s, 5 * s, "url(#gold)", 2 * s))
    body = disc(c, c, c - 2, "#04181c", f'fill-opacity=".6" stroke="{p.GOLD}" stroke-opacity=".7"') + cup
    return Picture(f"{MATCH}/trophy_{side}.png", side, side, body)


def banner(kind, w, h):
    """A match row: a coloured strip on dark glass with the trophy at its left end."""
    tone = BAR_TONES[kind % len(BAR_TONES)] if kind >= 0 else "slate"
    body = lifted(rect(2, 2, w - 4, h - 6, "#04181c", 16, f'fill-opacity=".72" stroke="{p.GOLD}" stroke-opacity=".55"'))
    body += rect(8, 8, 10, h - 18, f"url(#{tone})", 5)
    side = h - 24
    mark = trophy(64)
    body += f'<g transform="translate(26 {10}) scale({side / 64:.3f})">' + mark.body + "</g>"
    name = f"bar_{kind}" if kind >= 0 else "bar"
    return Picture(f"{MATCH}/{name}_{_size(w, h)}.png", w, h, body)


def heading(words, w, h, size=18):
    """Column heads of a list: texts spread over a quiet strip."""
    body = rect(1, 1, w - 2, h - 2, "#04181c", 8, f'fill-opacity=".55" stroke="{p.GOLD}" stroke-opacity=".3"')
    step = w / len(words)
    for index, word in enumerate(words):
        body += text(step * index + step / 2, h / 2, word, size, p.GOLD, weight=700)
    slug = "_".join(format(ord(c), "x") for word in words for c in word)
    return Picture(f"{MATCH}/heading_{slug}_{_size(w, h)}_{size}.png", w, h, body)


def section_title(word, w, h, size=20):
    """The title of a part of an ivory panel: paper words on a red ribbon with a gold rim."""
    body = rect(1.5, 1.5, w - 3, h - 3, "url(#red)", (h - 3) / 2, f'stroke="{p.GOLD}" stroke-width="1.5"')
    body += text(w / 2, h / 2, word, size, p.PAPER, p.BRUSH, weight=700)
    slug = "_".join(format(ord(c), "x") for c in word)
    return Picture(f"{MATCH}/section_{slug}_{_size(w, h)}_{size}.png", w, h, body)


def dark_frame(w, h, name):
    body = rect(1, 1, w - 2, h - 2, "#04181c", 12, f'fill-opacity=".55" stroke="{p.GOLD}" stroke-opacity=".4"')
    return Picture(f"{MATCH}/{name}_{_size(w, h)}.png", w, h, body)


def round_bar(w, h):
    """A round's bar: deep jade, so that light and yellow words read on it."""
    body = rect(1, 1, w - 2, h - 2, "#17443f", 8, f'stroke="{p.GOLD}" stroke-opacity=".5"')
    return Picture(f"{MATCH}/round_bar_{_size(w, h)}.png", w, h, body)


def ivory_frame(w, h, name):
    body = rect(1, 1, w - 2, h - 2, "#fffdf7", 12, 'stroke="#d9c48f" stroke-width="1.5"')
    return Picture(f"{MATCH}/{name}_{_size(w, h)}.png", w, h, body)


def row(w, h, name):
    """A thin ivory row with a gold hairline under it."""
    body = rect(1, 1, w - 2, h - 2, "#fffaf0", 8, 'stroke="#e6d5a8"')
    return Picture(f"{MATCH}/{name}_{_size(w, h)}.png", w, h, body)


def hairline(w):
    body = rect(0, 0, w, 1.5, p.GOLD, 0, 'opacity=".55"')
    return Picture(f"{MATCH}/line_{int(w)}.png", w, 2, body)


def dots(frame):
    """Three waiting dots, the lit one moving along."""
    w, h = 90, 24
    body = "".join(disc(15 + i * 30, h / 2, 8, p.GOLD if i == frame else "#51707a") for i in range(3))
    return Picture(f"{MATCH}/dots_{frame}.png", w, h, body)


def hourglass(side=72):
    c = side / 2
    body = disc(c, c, c - 2, "url(#slate)", f'stroke="{p.GOLD}" stroke-width="2"')
    body += path(f"M{c - 14} {c - 18}H{c + 14}L{c + 2} {c}L{c + 14} {c + 18}H{c - 14}L{c - 2} {c}Z", "url(#gold)",
                 f'stroke="{p.BROWN}" stroke-width="1.2"')
    return Picture(f"{MATCH}/hourglass_{side}.png", side, side, body)


def relive_token(side=96):
    """A heart over a coin: staying in the match for a price."""
    c = side / 2
    body = lifted(disc(c, c, c - 6, "url(#gold)", f'stroke="{p.BROWN}" stroke-width="2"'))
    heart = (f"M{c} {c + 20}C{c - 34} {c - 2} {c - 18} {c - 28} {c} {c - 12}"
             f"C{c + 18} {c - 28} {c + 34} {c - 2} {c} {c + 20}Z")
    body += path(heart, "url(#red)", 'stroke="#fff3cf" stroke-width="2"')
    return Picture(f"{MATCH}/relive_{side}.png", side, side, body)


def certificate(w, h):
    """The diploma: a red certificate with a double gold border and a seal."""
    body = lifted(rect(3, 2, w - 6, h - 8, "url(#red)", 18, f'stroke="{p.GOLD}" stroke-width="4"'))
    body += rect(18, 16, w - 36, h - 38, "url(#paper)", 10, f'stroke="{p.GOLD}" stroke-width="2"')
    body += rect(26, 24, w - 52, h - 54, "none", 8, f'stroke="{p.GOLD}" stroke-opacity=".6" stroke-width="1"')
    body += text(w / 2, 58, "荣誉证书", 40, p.RED, p.BRUSH, weight=700)
    body += disc(w - 84, h - 96, 34, p.RED, 'opacity=".85"') + text(w - 84, h - 96, "赛", 34, p.PAPER, p.BRUSH, weight=700)
    return Picture(f"{MATCH}/diploma_{_size(w, h)}.png", w, h, body)


def dim(w, h):
    body = rect(0, 0, w, h, "#000000", 0, 'opacity=".55"')
    return Picture(f"{MATCH}/dim_{_size(w, h)}.png", w, h, body)
