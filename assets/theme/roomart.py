"""Pictures of the room-type chooser, the room list and the room scene: the lobby's night
backdrop, the room cards, their badges, the waiting table seen from above and the small
scene of two houses and a runner that walks while the player waits in the queue."""
from theme import palette as p
from theme.picture import Picture
from theme.svg import at, disc, lifted, path, rect, text
from theme.tiles import standing

ROOM = "pic/room"
CARD_W, CARD_H = 198, 270
CARD_TONES = ("jade", "blue", "red", "plum", "slate", "jade")
# The tiles fanned on each card, in the look's manner: low rooms show small suits.
CARD_HANDS = ((1, 21, 11), (9, 5), (18, 28, 8), (27, 17), (3, 13, 23), (29, 19))
RUNNER_W, RUNNER_H, RUNNER_FRAMES = 78, 87, 3


def _size(w, h):
    return f"{int(w)}x{int(h)}"


def backdrop(w, h):
    """The lobby's night sky with the moon and two ridges, one picture for each height."""
    ridges = (f"M0 {h * .61}Q{w * .09} {h * .39} {w * .2} {h * .54}T{w * .42} {h * .46}T{w * .67} {h * .52}"
              f"T{w} {h * .39}V{h}H0Z",
              f"M0 {h * .74}Q{w * .15} {h * .56} {w * .29} {h * .69}T{w * .58} {h * .65}T{w} {h * .61}V{h}H0Z")
    body = rect(0, 0, w, h, "url(#night)") + disc(w - 60, h * .24, 70, p.GOLD, 'opacity=".07"')
    body += disc(w - 60, h * .24, 36, "#fbeec2", 'opacity=".5"')
    body += "".join(path(d, "#071d24", 'opacity=".38"') for d in ridges)
    return Picture(f"{ROOM}/back_{_size(w, h)}.jpg", w, h, body)


def glass(w, h, r=12, name="glass"):
    """Dark glass with a faint gold rim, the look's bars and panels."""
    body = rect(1, 1, w - 2, h - 2, "#04181c", r, f'fill-opacity=".55" stroke="{p.GOLD}" stroke-opacity=".25"')
    return Picture(f"{ROOM}/{name}_{_size(w, h)}.png", w, h, body)


def card(index):
    """A room card: a tone, a pale halo and a fan of tiles in its upper half."""
    tone = CARD_TONES[index % len(CARD_TONES)]
    hand = CARD_HANDS[index % len(CARD_HANDS)]
    w, h = CARD_W + 10, CARD_H + 10
    body = lifted(rect(5, 3, CARD_W, CARD_H, f"url(#{tone})", 20, f'stroke="{p.GOLD}" stroke-width="2"'))
    body += disc(5 + CARD_W / 2, 96, 70, p.PAPER, 'opacity=".1"')
    fan = "".join(at(0, 0, lifted(standing(-30, -186, tile)), turn=(k - (len(hand) - 1) / 2) * 18)
                  for k, tile in enumerate(hand))
    body += at(5 + CARD_W / 2, 210, fan, scale=.72)
    body += rect(17, 168, CARD_W - 24, 92, "#04181c", 14, 'fill-opacity=".28"')
    return Picture(f"{ROOM}/card_{index}.png", w, h, body)


def default_card():
    return card(len(CARD_TONES) - 2)


def badge(words, tone):
    """A corner badge: "荐" for the room the client would choose, "热" for a busy one."""
    side = 52
    c = side / 2
    body = lifted(disc(c, c, c - 5, f"url(#{tone})", f'stroke="{p.GOLD}" stroke-width="2"'))
    body += text(c, c, words, 24, p.PAPER if tone != "gold" else p.BROWN, p.BRUSH, weight=700)
    return Picture(f"{ROOM}/badge_{tone}.png", side, side, body)


FLAGS = {1: "新"}


def flag(index):
    """A room card's flag: a small red pennant with one word, numbered as the server numbers it."""
    w, h = 44, 58
    body = lifted(path(f"M4 2H{w - 4}V{h - 6}L{w / 2} {h - 18}L4 {h - 6}Z", "url(#red)",
                       f'stroke="{p.GOLD}" stroke-width="2"'))
    body += text(w / 2, 22, FLAGS[index], 22, p.PAPER, p.BRUSH, weight=700)
    return Picture(f"{ROOM}/flag_{index}.png", w, h, body)


def rate_coin(side=22):
    """The small coin before a room card's rate."""
    c = side / 2
    body = disc(c, c, c - 1, "url(#gold)", 'stroke="#9c6a17" stroke-width="1.2"')
    body += rect(c - 3.5, c - 3.5, 7, 7, "#7a4e10")
    return Picture(f"{ROOM}/rate_coin_{side}.png", side, side, body)


def tab(words, on, w=178, h=56):
    """A chooser tab with its words: gold and raised when chosen, slate when not."""
    if on:
        face = lifted(rect(2, 2, w - 4, h - 7, "url(#gold)", 16, 'stroke="#fff3cf" stroke-opacity=".8"'))
        colour = p.BROWN
    else:
        face = rect(2, 2, w - 4, h - 7, "url(#slate)", 16, f'stroke="{p.GOLD}" stroke-opacity=".35"')
        colour = p.PAPER
    body = face + text(w / 2, (h - 5) / 2, words, 25, colour, p.BRUSH, weight=700)
    slug = "".join(f"u{ord(ch):x}" for ch in words)
    return Picture(f"{ROOM}/tab_{slug}_{'on' if on else 'off'}_{_size(w, h)}.png", w, h, body)


def table_top(w=360, h=260):
    """The waiting table seen from above: felt in a wooden rim, a wall of tiles on each side."""
    body = lifted(rect(10, 10, w - 20, h - 20, "#6b3b1c", 30, f'stroke="{p.GOLD}" stroke-opacity=".5" stroke-width="2"'))
    body += rect(26, 26, w - 52, h - 52, "url(#felt)", 20)
    for i in range(8):
        body += rect(w / 2 - 92 + i * 23, 44, 21, 14, "url(#jade)", 3)
        body += rect(w / 2 - 92 + i * 23, h - 58, 21, 14, "url(#jade)", 3)
    for i in range(5):
        body += rect(44, h / 2 - 58 + i * 23, 14, 21, "url(#jade)", 3)
        body += rect(w - 58, h / 2 - 58 + i * 23, 14, 21, "url(#jade)", 3)
    body += disc(w / 2, h / 2, 26, "url(#night)", f'stroke="{p.GOLD}" stroke-opacity=".6"')
    body += text(w / 2, h / 2, "東", 24, p.GOLD, p.BRUSH, weight=700)
    return Picture(f"{ROOM}/table_{_size(w, h)}.png", w, h, body)


def empty_seat(tone):
    """A chair waiting for a player: a round seat with a faint figure."""
    side = 76
    c = side / 2
    body = lifted(disc(c, c, c - 6, f"url(#{tone})", f'stroke="{p.GOLD}" stroke-width="2" fill-opacity=".85"'))
    body += disc(c, c - 9, 11, p.PAPER, 'opacity=".55"') + path(f"M{c - 18} {c + 20}Q{c} {c - 2} {c + 18} {c + 20}Z",
                                                                  p.PAPER, 'opacity=".55"')
    return Picture(f"{ROOM}/seat_{tone}.png", side, side, body)


def state_mark():
    body = rect(1, 1, 118, 34, "url(#red)", 17, f'stroke="{p.GOLD}"') + text(60, 18, "开局中", 18, p.PAPER, weight=700)
    return Picture(f"{ROOM}/state.png", 120, 36, body)


def road(w=460, h=110):
    """The queue scene's ground: a path under the night sky between the two houses."""
    body = rect(0, 0, w, h, "#04181c", 18, f'fill-opacity=".5" stroke="{p.GOLD}" stroke-opacity=".25"')
    body += path(f"M20 {h - 18}Q{w / 2} {h - 40} {w - 20} {h - 18}", "none",
                 'stroke="#e6dfc8" stroke-opacity=".35" stroke-width="6" stroke-dasharray="14 10"')
    return Picture(f"{ROOM}/road_{_size(w, h)}.png", w, h, body)


def house(lit):
    """A small house; its windows glow when lit."""
    w, h = 86, 86
    window = "#ffd866" if lit else "#243c44"
    body = path("M8 40L43 8L78 40Z", "url(#red)" if lit else "#5b2a24", f'stroke="{p.GOLD}" stroke-opacity=".6"')
    body += rect(16, 40, 54, 40, "url(#paper)" if lit else "#6d6656", 3)
    body += rect(24, 50, 14, 14, window, 2) + rect(48, 50, 14, 14, window, 2) + rect(37, 62, 12, 18, "#5a2d08", 2)
    if lit:
        body += disc(31, 57, 14, "#ffd866", 'opacity=".25"') + disc(55, 57, 14, "#ffd866", 'opacity=".25"')
    return Picture(f"{ROOM}/house_{'lit' if lit else 'dark'}.png", w, h, body)


def runner():
    """Three frames of a walking figure, one above the other."""
    w, h = RUNNER_W, RUNNER_H
    body = ""
    swings = ((-10, 10), (0, 0), (10, -10))
    for frame, (front, back) in enumerate(swings):
        y = frame * h
        cx = w / 2
        legs = (path(f"M{cx} {y + 58}L{cx + front} {y + 82}", "none", f'stroke="{p.PAPER}" stroke-width="6" stroke-linecap="round"')
                + path(f"M{cx} {y + 58}L{cx + back} {y + 82}", "none", f'stroke="#d9d1b8" stroke-width="6" stroke-linecap="round"'))
        arms = path(f"M{cx - 14 + back * .6} {y + 52}L{cx} {y + 36}L{cx + 14 + front * .6} {y + 52}", "none",
                    f'stroke="#f8d6b3" stroke-width="5" stroke-linecap="round" stroke-linejoin="round"')
        body += legs + rect(cx - 11, y + 30, 22, 32, "url(#jade)", 8) + arms
        body += disc(cx, y + 20, 12, "#f8d6b3") + path(f"M{cx - 12} {y + 18}Q{cx} {y + 2} {cx + 12} {y + 18}Z", p.INK)
    return Picture(f"{ROOM}/runner.png", w, h * RUNNER_FRAMES, body)


def queue_button(words, tone, w=220, h=62):
    """The queue box's two faces: "准备" to join the queue, "取消准备" to leave it."""
    face = lifted(rect(1, 1, w - 2, h - 6, f"url(#{tone})", (h - 6) / 2, 'stroke="#fff3cf" stroke-opacity=".7"'))
    body = face + text(w / 2, (h - 5) / 2, words, 27, p.caption_colour(tone), weight=700)
    slug = "".join(f"u{ord(ch):x}" for ch in words)
    return Picture(f"{ROOM}/queue_{slug}_{tone}.png", w, h, body)


def side_panel(w, h):
    """The description panel's frame: solid night with a gold rim, so that the backdrop's
    moon does not show through the text on it."""
    body = rect(1, 1, w - 2, h - 2, "#061b20", 16, f'stroke="{p.GOLD}" stroke-opacity=".6" stroke-width="2"')
    return Picture(f"{ROOM}/desc_{_size(w, h)}.png", w, h, body)


def prize_title():
    w, h = 200, 44
    body = rect(1.5, 1.5, w - 3, h - 3, "url(#red)", (h - 3) / 2, f'stroke="{p.GOLD}" stroke-width="2"')
    body += text(w / 2, h / 2, "比赛奖励", 24, p.PAPER, p.BRUSH, weight=700)
    return Picture(f"{ROOM}/prize_title.png", w, h, body)


def loading_figure():
    """The hostess who keeps the waiting player company: a large avatar on a round halo."""
    side = 150
    body = disc(side / 2, side / 2, side / 2 - 4, p.GOLD, 'opacity=".12"')
    figure = (rect(0, 0, 56, 56, "url(#plum)", 12) + path("M8 55Q10 41 28 41Q46 41 48 55Z", p.PAPER)
              + disc(14, 14, 7, p.INK) + disc(42, 14, 7, p.INK) + disc(28, 24, 16, p.INK) + disc(28, 29, 13.5, "#f8d6b3")
              + path("M13 26Q16 10 29 12Q42 12 43 26Q31 25 26 18Q22 25 13 26Z", p.INK)
              + disc(23, 30, 1.6, p.INK) + disc(33, 30, 1.6, p.INK)
              + path("M24 35Q28 39 32 35", "none", f'stroke="{p.RED}" stroke-width="1.4" stroke-linecap="round"')
              + rect(1, 1, 54, 54, "none", 12, f'stroke="{p.GOLD}" stroke-width="2"'))
    body += at(25, 25, figure, 100 / 56)
    return Picture(f"{ROOM}/hostess.png", side, side, body)
