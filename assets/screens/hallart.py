"""The lobby's pictures and animations: the night backdrop and moon, the two glass bars,
the four big cards, the seal buttons of the bottom bar, the lights and the marquee strip.

The layout is in hall.py; this module only draws. Its animations are shipped with the
others (anim/steps.py reads ANIMATIONS of the screen modules).
"""
from anim.keyframes import Animation, Key, Movement
from theme import palette as p
from theme import widgets
from theme.picture import NineSlice, Picture
from theme.svg import at, disc, lifted, path, rect, text
from theme.tiles import standing

FOLDER = "pic/hall"
ANIM_FOLDER = "pic/anim"
BACK_W, BACK_H = 960, 540
TOP_H, BOTTOM_H = 80, 92
CARD_W, CARD_H = 198, 280
# Room round each card for its shadow; a card button is its picture.
CARD_PAD = 5
CARDS = {
    "ordinary": ("四人麻将", "jade", (1, 21, 11)),
    "ordinary2": ("二人麻将", "blue", (9, 5)),
    "match": ("比赛场", "red", (18, 28, 8)),
    "casino": ("娱乐场", "plum", (27, 17)),
}


def _slug(words):
    return "".join(ch if ch.isascii() and ch.isalnum() else f"u{ord(ch):x}" for ch in words)


def backdrop():
    """The night sky and two ridges; no round shapes, as the window stretches it to the screen."""
    w, h = BACK_W, BACK_H
    ridges = ("M0 330Q90 210 190 290T400 250T640 280T960 210V540H0Z", "M0 400Q140 300 280 370T560 350T960 330V540H0Z")
    body = rect(0, 0, w, h, "url(#night)") + "".join(path(d, "#071d24", 'opacity=".38"') for d in ridges)
    return Picture(f"{FOLDER}/back_{w}x{h}.jpg", w, h, body)


def bar(w, h, edge):
    """A strip of dark glass with a gold hairline on its inner edge ("bottom" or "top")."""
    line_y = h - 1.5 if edge == "bottom" else 0.5
    body = rect(0, 0, w, h, "#04181c", 0, 'fill-opacity=".58"') + rect(0, line_y, w, 1, p.GOLD, 0, 'opacity=".3"')
    return Picture(f"{FOLDER}/bar_{edge}_{w}x{h}.png", w, h, body)


def pill_body(x, y, w, h):
    return rect(x + 1, y + 1, w - 2, h - 2, "#04181c", h / 2 - 1,
                f'fill-opacity=".62" stroke="{p.GOLD}" stroke-opacity=".3"')


def pill(w=176, h=36):
    return Picture(f"{FOLDER}/pill_{w}x{h}.png", w, h, pill_body(0, 0, w, h))


def bar_with_pill(w, h, pill_at, pill_size):
    """The top bar with a balance pill drawn into it, for a balance whose own pill
    is a button that the build hides."""
    x, y = pill_at
    pw, ph = pill_size
    body = bar(w, h, "bottom").body + pill_body(x, y, pw, ph)
    return Picture(f"{FOLDER}/bar_bottom_{w}x{h}_pill_{x}_{y}_{pw}x{ph}.png", w, h, body)


def name_plate(w=150, h=36):
    body = rect(1, 1, w - 2, h - 2, "#04181c", 10, 'fill-opacity=".35"')
    return Picture(f"{FOLDER}/nameplate_{w}x{h}.png", w, h, body)


def jade_coin(r=11):
    side = 2 * r + 2
    c = side / 2
    body = disc(c, c, r, "url(#jade)", 'stroke="#0b3f2a"') + disc(c, c, r * .38, "#0b3f2a")
    return Picture(f"{FOLDER}/jadecoin_{r}.png", side, side, body)


def avatar_frame(side=66):
    body = rect(2, 2, side - 4, side - 4, "none", 14, f'stroke="{p.GOLD}" stroke-width="2" stroke-opacity=".55"')
    return Picture(f"{FOLDER}/avatarframe_{side}.png", side, side, body)


def sign():
    """The small chevron beside the avatar: it opens the personal centre."""
    body = disc(9, 9, 8, "url(#gold)", 'stroke="#9c6a17"') + path("M7 5L12 9L7 13", "none",
                                                                  f'stroke="{p.BROWN}" stroke-width="2" stroke-linecap="round"')
    return Picture(f"{FOLDER}/sign.png", 18, 18, body)


def _card_face(tone, title, hand, w):
    body = rect(0, 0, w, CARD_H, f"url(#{tone})", 20, f'stroke="{p.GOLD}" stroke-width="2"')
    body += disc(w / 2, 106, 80, p.PAPER, 'opacity=".1"')
    fan = "".join(at(w / 2, 240, lifted(standing(-30, -186, tile)), turn=(k - (len(hand) - 1) / 2) * 18)
                  for k, tile in enumerate(hand))
    return body + fan + text(w / 2, 228, title, 34, p.PAPER, p.BRUSH, weight=700)


def card(kind, wide=False, folder=FOLDER):
    """A big lobby card: a tone, a small fan of tiles and the room kind in the brush face.

    The check animations draw their own copy (folder "pic/anim"): a picture ships once."""
    title, tone, hand = CARDS[kind]
    w = CARD_W * 2 + 20 if wide else CARD_W
    body = lifted(at(CARD_PAD / 2, 1, _card_face(tone, title, hand, w)))
    suffix = "_wide" if wide else ""
    return Picture(f"{folder}/card_{kind}{suffix}.png", w + CARD_PAD, CARD_H + CARD_PAD + 2, body)


def shadow(w=900, h=40):
    """The soft reflection under the row of cards."""
    body = f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2}" ry="{h / 2 - 2}" fill="#000" opacity=".22" filter="url(#soft)"/>'
    return Picture(f"{FOLDER}/shadow_{w}x{h}.png", w, h, body)


def seal_item(glyph, caption, state="normal"):
    """A bottom-bar entry: a gold seal with its glyph and the caption under it."""
    w, h, r = 76, 78, 22
    tone = "gold"
    fill = f"url(#{tone}-down)" if state == "pressed" else f"url(#{tone})"
    dy = 1.5 if state == "pressed" else 0
    seal = disc(w / 2, 28 + dy, r, fill, f'stroke="{p.GOLD}" stroke-width="1.6"')
    seal += text(w / 2, 28 + dy, glyph, r * 1.2, p.BROWN, p.BRUSH, weight=700)
    body = lifted(seal) + text(w / 2, 64, caption, 15, p.PAPER)
    return Picture(f"{FOLDER}/item_{_slug(caption)}_{state}.png", w, h, body)


def rays(side, tone=p.GOLD):
    """A soft sunburst that turns behind a button."""
    c = side / 2
    beams = "".join(at(c, c, path(f"M0 0L{-side * .09} {-c * .95}L{side * .09} {-c * .95}Z", tone, 'opacity=".16"'),
                       turn=k * 30) for k in range(12))
    body = f'<g filter="url(#soft)">{beams}</g>'
    return Picture(f"{FOLDER}/rays_{side}.png", side, side, body)


def cloud(w=220, h=60):
    """A faint wisp of cloud that drifts under the moon."""
    body = path(f"M10 {h - 12}Q40 {h - 40} 80 {h - 26}Q110 {h - 52} 150 {h - 30}Q190 {h - 40} {w - 10} {h - 14}Z",
                p.PAPER, 'opacity=".06" filter="url(#soft)"')
    return Picture(f"{FOLDER}/cloud_{w}x{h}.png", w, h, body)


def moon_glow(side=150):
    """A soft halo that fades out towards its edge, so that no rim of it shows."""
    c = side / 2
    body = disc(c, c, c - 1, "url(#glow)", 'opacity=".28"')
    return Picture(f"{FOLDER}/moonglow_{side}.png", side, side, body)


def moon(side=74):
    """A lit full moon: warm light off centre, a darker limb and a few soft maria, so that
    it reads as the moon and not as an empty disc."""
    c = side / 2
    shade = ('<defs><radialGradient id="moonlight" cx=".4" cy=".38" r=".65">'
             '<stop stop-color="#fffaf0"/><stop offset=".6" stop-color="#f6e3ad"/>'
             '<stop offset="1" stop-color="#d9b66a"/></radialGradient></defs>')
    body = shade + disc(c, c, c - 1, "url(#moonlight)", f'stroke="{p.GOLD}" stroke-opacity=".6"')
    for dx, dy, r in ((.18, -.16, .16), (-.2, .12, .12), (.1, .26, .09), (-.05, -.3, .07)):
        body += disc(c + dx * side, c + dy * side, r * side, "#c9a45a", 'opacity=".28" filter="url(#soft)"')
    return Picture(f"{FOLDER}/moon_{side}.png", side, side, body)


def marquee_strip(w=520, h=34):
    body = rect(1, 1, w - 2, h - 2, "#04181c", h / 2 - 1, f'fill-opacity=".7" stroke="{p.GOLD}" stroke-opacity=".45"')
    return Picture(f"{FOLDER}/marquee_{w}x{h}.png", w, h, body)


def horn(side=30):
    body = (path("M6 12H11L20 6V24L11 18H6Z", "url(#gold)", 'stroke="#9c6a17" stroke-width=".8"')
            + path("M23 10Q27 15 23 20", "none", f'stroke="{p.GOLD}" stroke-width="1.8" stroke-linecap="round"'))
    return Picture(f"{FOLDER}/horn_{side}.png", side, side, body)


def dim():
    """The dark veil behind the lobby's own pop-ups, stretchable to the screen."""
    body = rect(0, 0, 40, 40, "#000", 0, 'opacity=".6"')
    return NineSlice(Picture(f"{FOLDER}/dim.png", 40, 40, body), (10, 10, 20, 20))


def menu_back(w=150, h=184):
    body = lifted(rect(2, 2, w - 4, h - 8, "#04181c", 14, f'fill-opacity=".85" stroke="{p.GOLD}" stroke-opacity=".5"'))
    return Picture(f"{FOLDER}/menu_{w}x{h}.png", w, h, body)


def spark_band(w=44, h=56):
    """The bright slanted band the light sweep slides over the quick-start button."""
    body = path(f"M{w * .45} 0H{w}L{w * .55} {h}H0Z", "#fffbe8", 'opacity=".6" filter="url(#soft)"')
    return Picture(f"{FOLDER}/sweep_{w}x{h}.png", w, h, body)


def button_glow(w, h):
    """A soft shine on the upper part of a button, blended onto it. It brightens what it
    lies on, so it covers only a band under the top edge: a light over the whole face
    would bleach the gold to yellow."""
    body = (f'<ellipse cx="{w / 2}" cy="{h * .3}" rx="{w * .36}" ry="{h * .16}" fill="#fff3c4" opacity=".7" '
            f'filter="url(#soft)"/>')
    return Picture(f"{FOLDER}/btnglow_{w}x{h}.png", w, h, body)


def arrow(up):
    glyph = "▲" if up else "▼"
    return widgets.seal(glyph, "slate", 14)


def pattern(w=90, h=56):
    """A corner ornament of the binding panel: two gold cloud curls."""
    body = path(f"M6 {h - 8}Q6 10 {w * .45} 10Q{w * .7} 10 {w * .7} 24Q{w * .7} 34 {w * .55} 34", "none",
                f'stroke="{p.GOLD}" stroke-width="2.2" stroke-linecap="round" opacity=".7"')
    body += disc(w * .55, 30, 4, p.GOLD, 'opacity=".6"')
    return Picture(f"{FOLDER}/pattern_{w}x{h}.png", w, h, body)


def field_label(words, w=120, h=44):
    body = text(w - 6, h / 2, words, 20, p.INK, anchor="end", weight=700)
    return Picture(f"{FOLDER}/label_{_slug(words)}_{w}x{h}.png", w, h, body)


# --- animations ------------------------------------------------------------------------

def _soft_glow(w, h, name):
    body = f'<ellipse cx="{w / 2}" cy="{h / 2}" rx="{w / 2 - 2}" ry="{h / 2 - 2}" fill="url(#glow)"/>'
    return Picture(f"pic/anim/{name}.png", w, h, body)


def _flash(side=240):
    c = side / 2
    body = disc(c, c, c - 4, "none", f'stroke="#fff3c4" stroke-width="6" filter="url(#soft)"') + disc(c, c, c * .5, "url(#glow)")
    return Picture(f"pic/anim/hallflash_{side}.png", side, side, body)


def _star(side=28):
    c = side / 2
    star = path(f"M{c} 0L{c * 1.2} {c * .8}L{side} {c}L{c * 1.2} {c * 1.2}L{c} {side}L{c * .8} {c * 1.2}L0 {c}L{c * .8} {c * .8}Z",
                "#fff3c4")
    return Picture(f"pic/anim/hallstar_{side}.png", side, side, star + disc(c, c, 2.5, "#ffffff"))


def card_glow():
    """A warm light that breathes behind a card."""
    parts = {"glow": _soft_glow(250, 330, "hallcardglow")}
    breathe = Movement("breathe", 2400, loop=True, tracks={
        "glow": [Key(0, opacity=70), Key(1200, scale=1.04, opacity=150, ease="sineInOut"),
                 Key(2400, opacity=70, ease="sineInOut")]})
    return Animation("hallCardGlow", (250, 330), parts, [breathe])


def twinkle():
    """Two stars that twinkle in turn on a card's tiles or on the quick-start button."""
    star = _star()
    parts = {"starA": star, "starB": star}
    play = Movement("twinkle", 1800, loop=True, tracks={
        "starA": [Key(0, x=-60, y=40, scale=.2, opacity=0), Key(400, x=-60, y=40, rotation=90, ease="sineOut"),
                  Key(800, x=-60, y=40, scale=.2, rotation=180, opacity=0), Key(1800, x=-60, y=40, scale=.2, opacity=0)],
        "starB": [Key(0, x=55, y=10, scale=.2, opacity=0), Key(900, x=55, y=10, scale=.2, opacity=0),
                  Key(1300, x=55, y=10, scale=.9, rotation=-90, ease="sineOut"),
                  Key(1700, x=55, y=10, scale=.2, rotation=-180, opacity=0), Key(1800, x=55, y=10, scale=.2, opacity=0)],
    })
    return Animation("hallTwinkle", (160, 120), parts, [play])


def quick_twinkle():
    """Two stars that twinkle in turn on the quick-start button's face, inside its round ends."""
    star = _star()
    play = Movement("twinkle", 2000, loop=True, tracks={
        "starA": [Key(0, x=-78, y=10, scale=.2, opacity=0), Key(400, x=-78, y=10, scale=.8, rotation=90, ease="sineOut"),
                  Key(800, x=-78, y=10, scale=.2, rotation=180, opacity=0), Key(2000, x=-78, y=10, scale=.2, opacity=0)],
        "starB": [Key(0, x=80, y=-8, scale=.2, opacity=0), Key(1000, x=80, y=-8, scale=.2, opacity=0),
                  Key(1400, x=80, y=-8, scale=.7, rotation=-90, ease="sineOut"),
                  Key(1800, x=80, y=-8, scale=.2, rotation=-180, opacity=0), Key(2000, x=80, y=-8, scale=.2, opacity=0)],
    })
    return Animation("hallQuickTwinkle", (224, 56), {"starA": star, "starB": star}, [play])


def _press():
    """The keys of a card pressed in: down, up past its rest and back."""
    return [Key(0), Key(120, scale=.92, ease="sineOut"), Key(300, scale=1.05, ease="sineOut"), Key(450, ease="sineIn")]


def _flash_keys():
    return [Key(0, scale=.6, opacity=0), Key(150, scale=.9, opacity=230, ease="sineOut"),
            Key(450, scale=1.35, opacity=0, ease="sineIn")]


def card_check(kind):
    """A card's own "check": the card presses in under a flash, then the chooser opens."""
    parts = {"card": card(kind, folder=ANIM_FOLDER), "flash": _flash()}
    check = Movement("check", 450, tracks={"card": _press(), "flash": _flash_keys()})
    name = {"ordinary": "hallCheckOrdinary", "match": "hallCheckMatch", "casino": "hallCheckCasino"}[kind]
    return Animation(name, (CARD_W + CARD_PAD, CARD_H + CARD_PAD + 2), parts, [check])


def shared_check():
    """The check shared by the cards without one of their own; movements 0, 1 and 2."""
    parts = {kind: card(kind, folder=ANIM_FOLDER) for kind in ("ordinary", "match", "ordinary2")}
    parts["flash"] = _flash()
    movements = [Movement(f"check{index}", 450, tracks={kind: _press(), "flash": _flash_keys()})
                 for index, kind in enumerate(("ordinary", "match", "ordinary2"))]
    return Animation("hallCheckShared", (CARD_W + CARD_PAD, CARD_H + CARD_PAD + 2), parts, movements)


def seal_glow():
    """The glow that breathes behind the shop's seal."""
    parts = {"glow": _soft_glow(90, 90, "hallsealglow")}
    breathe = Movement("breathe", 1600, loop=True, tracks={
        "glow": [Key(0, scale=.8, opacity=60), Key(800, scale=1.1, opacity=200, ease="sineInOut"),
                 Key(1600, scale=.8, opacity=60, ease="sineInOut")]})
    return Animation("hallSealGlow", (90, 90), parts, [breathe])


def button_focus():
    """The D-pad's light behind the focused lobby button: a gold halo that breathes."""
    side = 96
    c = side / 2
    halo = disc(c, c, c - 6, "url(#glow)") + disc(c, c, c - 8, "none", f'stroke="#fff3c4" stroke-width="3" '
                                                                       f'filter="url(#soft)"')
    parts = {"halo": Picture(f"{ANIM_FOLDER}/hallbuttonfocus.png", side, side, halo)}
    breathe = Movement("breathe", 1400, loop=True, tracks={
        "halo": [Key(0, scale=.95, opacity=200), Key(700, scale=1.08, opacity=255, ease="sineInOut"),
                 Key(1400, scale=.95, opacity=200, ease="sineInOut")]})
    return Animation("hallButtonFocus", (90, 90), parts, [breathe])


ANIMATIONS = (button_focus, card_glow, twinkle, quick_twinkle, lambda: card_check("ordinary"), lambda: card_check("match"),
              lambda: card_check("casino"), shared_check, seal_glow)


def anim_file(name):
    return f"pic/anim/{name}.anim"


def declare(ui):
    """Pictures only: hall.py lays them out."""
