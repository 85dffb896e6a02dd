"""Pictures of the share, activity, notice and treasure-box windows: panels that carry
their title ribbon and fixed words, so a window needs no extra controls to look finished."""
from theme import palette as p
from theme import widgets
from theme.picture import Picture
from theme.svg import at, disc, lifted, path, rect, text

SHARE = "pic/share"
# The ribbon rises this far above the panel's top edge.
RIBBON_RISE = 22
RIBBON_H = 46


def _slug(words):
    return "".join(f"{ord(ch):x}" for ch in words)[:24]


def titled_panel(name, w, h, words, ribbon_w=220, notes=()):
    """A cream panel of w x h with its title ribbon across the top edge; the picture is
    RIBBON_RISE taller than the panel. notes: (x, y from the panel's top, words, size,
    colour, anchor) drawn on the panel."""
    total = h + RIBBON_RISE
    body = widgets.panel(w, h).body
    body = at(0, RIBBON_RISE, body)
    body += rect((w - ribbon_w) / 2 + 1.5, 1.5, ribbon_w - 3, RIBBON_H - 3, "url(#red)", (RIBBON_H - 3) / 2,
                 f'stroke="{p.GOLD}" stroke-width="2"')
    body += text(w / 2, RIBBON_H / 2, words, 26, p.PAPER, p.BRUSH, weight=700)
    for x, y, note, size, colour, anchor in notes:
        body += text(x, RIBBON_RISE + y, note, size, colour, anchor=anchor)
    return Picture(f"{SHARE}/{name}_{int(w)}x{int(h)}.png", w, total, body)


def field(w, h):
    """A recessed strip under a list or a text field, drawn on a panel."""
    return rect(0, 0, w, h, "#efe3c4", 12, 'stroke="#c9a86a" stroke-opacity=".7"')


def with_fields(picture, fields):
    """The picture with recessed strips (x, y from the top, w, h) added."""
    body = picture.body
    for x, y, w, h in fields:
        body += at(x, y, field(w, h))
    return Picture(picture.path.replace(".png", "_f.png"), picture.width, picture.height, body)


def chest(open_lid, w=150, h=130):
    """A treasure chest with gold bands and a lock; open, it lets out a warm light."""
    body = ""
    if open_lid:
        body += disc(w / 2, h * 0.35, h * 0.34, "#fff3b0", 'fill-opacity=".55"')
    box_y, box_h = h * 0.42, h * 0.5
    body += lifted(rect(w * 0.1, box_y, w * 0.8, box_h, "#8a4b1f", 10, f'stroke="{p.GOLD}" stroke-width="3"'))
    for band in (0.24, 0.7):
        body += rect(w * band, box_y, w * 0.06, box_h, "url(#gold)", 1, 'fill-opacity=".85"')
    lid_y = h * 0.12 if open_lid else h * 0.24
    lid = (f"M{w * 0.08} {lid_y + h * 0.2}V{lid_y + h * 0.08}Q{w * 0.5} {lid_y - h * 0.1} {w * 0.92} {lid_y + h * 0.08}"
           f"V{lid_y + h * 0.2}Z")
    body += path(lid, "#a45a24", f'stroke="{p.GOLD}" stroke-width="3" stroke-linejoin="round"')
    body += rect(w * 0.4, box_y + h * 0.04, w * 0.2, h * 0.2, "url(#gold)", 4, 'stroke="#7a4e10" stroke-width="1.5"')
    body += disc(w / 2, box_y + h * 0.12, h * 0.035, "#5a2d08")
    state = "open" if open_lid else "shut"
    return Picture(f"{SHARE}/chest_{state}_{w}x{h}.png", w, h, body)


def chest_stage(w, h):
    """The place of one chest: night glass with a gold rim and a glow where the chest sits."""
    body = (f'<radialGradient id="stageglow" gradientUnits="userSpaceOnUse" cx="{w / 2}" cy="{h * 0.62}" '
            f'r="{w * 0.55}"><stop offset="0" stop-color="#f0c869" stop-opacity=".45"/>'
            '<stop offset="1" stop-color="#f0c869" stop-opacity="0"/></radialGradient>')
    body += lifted(rect(3, 2, w - 6, h - 7, "url(#night)", 18, f'stroke="{p.GOLD}" stroke-width="2.5"'))
    body += rect(3, 2, w - 6, h - 7, "url(#stageglow)", 18)
    for x, y, r in ((w * 0.2, h * 0.18, 3), (w * 0.78, h * 0.12, 2.5), (w * 0.86, h * 0.34, 2), (w * 0.14, h * 0.4, 2)):
        body += disc(x, y, r, "#fff3cf", 'fill-opacity=".8"')
    return Picture(f"{SHARE}/cheststage_{w}x{h}.png", w, h, body)


def prize_frame(side=120):
    body = disc(side / 2, side / 2, side / 2 - 3, "#fff7df", f'stroke="{p.GOLD}" stroke-width="3"')
    return Picture(f"{SHARE}/prize_frame_{side}.png", side, side, body)


def shade(w, h):
    return Picture(f"{SHARE}/shade_{w}x{h}.png", w, h, rect(0, 0, w, h, "#000000", 14, 'fill-opacity=".35"'))


def hint_bubble(w, h):
    body = lifted(rect(2, 2, w - 4, h - 8, "#10242b", 12, f'stroke="{p.GOLD}" stroke-opacity=".6" fill-opacity=".9"'))
    return Picture(f"{SHARE}/bubble_{w}x{h}.png", w, h, body)


def words_picture(words, size, colour=p.PAPER):
    w, h = int(len(words) * size + 16), int(size * 1.6)
    body = text(w / 2, h / 2, words, size, colour, p.BRUSH, weight=700)
    return Picture(f"{SHARE}/words_{_slug(words)}_{size}.png", w, h, body)


def picture_card(words, w, h):
    """A stand-in picture: a card with words, for activities without one of their own."""
    body = lifted(rect(2, 2, w - 4, h - 6, "url(#jade)", 14, f'stroke="{p.GOLD}" stroke-width="2"'))
    body += text(w / 2, (h - 4) / 2, words, min(28, h / 3), p.PAPER, p.BRUSH, weight=700)
    return Picture(f"{SHARE}/card_{_slug(words)}_{w}x{h}.png", w, h, body)


def gold_prize(side=88):
    """The treasure box's gold prize: a stack of coins, at the path the box names."""
    body = ""
    for i, (x, y) in enumerate(((side * 0.34, side * 0.62), (side * 0.62, side * 0.62), (side * 0.48, side * 0.38))):
        body += lifted(disc(x, y, side * 0.2, "url(#gold)", f'stroke="{p.BROWN}" stroke-width="2"'))
        body += rect(x - side * 0.06, y - side * 0.06, side * 0.12, side * 0.12, "none", 1,
                     f'stroke="{p.BROWN}" stroke-width="2"')
    return Picture("pic/iphone/common/Items/40w.png", side, side, body)


def phone_card_prize(side=88):
    """The treasure box's phone-card fragments: a torn card, at the path the box names."""
    body = lifted(rect(side * 0.12, side * 0.22, side * 0.76, side * 0.56, "url(#jade)", 8,
                       f'stroke="{p.GOLD}" stroke-width="2"'))
    body += text(side / 2, side / 2, "话费", side * 0.22, p.PAPER, p.BRUSH, weight=700)
    return Picture("pic/iphone/common/Items/2008.png", side, side, body)


def box_light(side=170):
    """Rays behind an opened chest, drawn on black: the client turns the black clear
    (each pixel's alpha becomes its brightest colour), so the rays glow over anything."""
    cx, cy = side / 2, side * 0.86
    body = rect(0, 0, side, side, "#000000")
    body += (f'<radialGradient id="rays" gradientUnits="userSpaceOnUse" cx="0" cy="0" r="{side * 0.8}">'
             '<stop offset="0" stop-color="#fff6d0"/><stop offset=".4" stop-color="#f0c869"/>'
             '<stop offset="1" stop-color="#000000"/></radialGradient>')
    body += (f'<radialGradient id="halo" gradientUnits="userSpaceOnUse" cx="{cx}" cy="{cy - side * .3}" '
             f'r="{side * .32}"><stop offset="0" stop-color="#fff3cf" stop-opacity=".9"/>'
             '<stop offset="1" stop-color="#000000" stop-opacity="0"/></radialGradient>')
    for ray in range(9):
        turn = -80 + ray * 20
        body += at(cx, cy, path(f"M0 0L{-side * 0.06} {-side * 0.8}H{side * 0.06}Z", "url(#rays)"), 1, turn)
    body += disc(cx, cy - side * .3, side * .32, "url(#halo)")
    return Picture("pic/iphone/common/wTreasureBox/light.png", side, side, body)


def gift_card(w, h, emblem):
    """A free-gift card: ivory with a gold rim and a large brush character as a watermark
    on its right, so that a card whose text is still unknown does not look empty."""
    body = lifted(rect(3, 2, w - 6, h - 7, "url(#ivory)", 14, f'stroke="{p.GOLD}" stroke-width="1.5"'))
    body += text(w * .8, h * .52, emblem, h * .42, p.GOLD, p.BRUSH, weight=700, more='fill-opacity=".28"')
    return Picture(f"{SHARE}/giftcard_{_slug(emblem)}_{int(w)}x{int(h)}.png", w, h, body)
