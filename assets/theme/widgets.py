"""The theme's pictures: panels, ribbons, buttons, tabs, rows, boxes, frames and icons.

Each factory returns a Picture named after what it draws and its size, so two screens
asking for the same thing share one file.
"""
from theme import palette as p
from theme.picture import NineSlice, Picture
from theme.svg import at, disc, lifted, path, rect, text, text_width

COMMON = "pic/common"
EDGE = 'stroke="#0b2f28" stroke-opacity=".45" stroke-width=".8"'
BUTTON_STATES = ("normal", "pressed", "disabled")
# Room left under raised things for the soft shadow the lift filter casts.
SHADOW_ROOM = 5


def _size(w, h):
    return f"{int(w)}x{int(h)}"


def _fill(tone, state):
    if state == "disabled":
        return "url(#grey)"
    return f"url(#{tone}-down)" if state == "pressed" else f"url(#{tone})"


def panel(w, h):
    """The cream dialog with its gold rim."""
    body = lifted(rect(3, 2, w - 6, h - SHADOW_ROOM - 3, "url(#paper)", 20, f'stroke="{p.GOLD}" stroke-width="3"'))
    return Picture(f"{COMMON}/panel_{_size(w, h)}.png", w, h, body)


def ribbon(w, h):
    """The red title ribbon that sits across a panel's top edge."""
    body = rect(1.5, 1.5, w - 3, h - 3, "url(#red)", (h - 3) / 2, f'stroke="{p.GOLD}" stroke-width="2"')
    return Picture(f"{COMMON}/ribbon_{_size(w, h)}.png", w, h, body)


def title(words, size=26):
    """A ribbon's title, in the brush face."""
    w, h = int(text_width(words, size) + 16), int(size * 1.5)
    body = text(w / 2, h / 2, words, size, p.PAPER, p.BRUSH, weight=700)
    return Picture(f"{COMMON}/title_{_slug(words)}_{size}.png", w, h, body)


def button(tone, w, h, state="normal"):
    """A round button in one tone; pressed is darker and disabled is grey."""
    face = rect(1, 1, w - 2, h - SHADOW_ROOM, _fill(tone, state), (h - SHADOW_ROOM) / 2,
                'stroke="#fff3cf" stroke-opacity=".7"')
    body = lifted(face) if state != "pressed" else at(0, 1.5, face)
    return Picture(f"{COMMON}/btn_{tone}_{state}_{_size(w, h)}.png", w, h, body)


def caption(words, tone="gold", size=22):
    """A button caption as a picture, coloured for the button's tone."""
    w, h = int(text_width(words, size) + 12), int(size * 1.5)
    colour = p.GREY_TEXT if tone == "disabled" else p.caption_colour(tone)
    body = text(w / 2, h / 2, words, size, colour, weight=700)
    return Picture(f"{COMMON}/cap_{_slug(words)}_{tone}_{size}.png", w, h, body)


def seal(glyph, tone="gold", r=20, state="normal"):
    """A round seal with one glyph: the icons of the look's bottom bar."""
    side = 2 * r + 2 * SHADOW_ROOM
    c = side / 2
    glyph_colour = p.caption_colour(tone) if state != "disabled" else p.GREY_TEXT
    body = lifted(disc(c, c - 1, r, _fill(tone, state), f'stroke="{p.GOLD}" stroke-width="{r / 14:.2f}"')
                  + text(c, c - 1, glyph, r * 1.2, glyph_colour, p.BRUSH, weight=700))
    return Picture(f"{COMMON}/seal_{_slug(glyph)}_{tone}_{state}_{r}.png", side, side, body)


def close_button(state="normal"):
    return seal("×", "slate", 18, state)


def tab(w, h, on):
    """A tab: gold and raised when on, a quiet slate when off."""
    if on:
        body = lifted(rect(1, 1, w - 2, h - 3, "url(#gold)", 12, 'stroke="#fff3cf" stroke-opacity=".8"'))
    else:
        body = rect(1, 1, w - 2, h - 3, "url(#slate)", 12, f'stroke="{p.GOLD}" stroke-opacity=".35"')
    return Picture(f"{COMMON}/tab_{'on' if on else 'off'}_{_size(w, h)}.png", w, h, body)


def list_row(w, h, selected):
    """A list row over a dark panel; the selected one glows gold."""
    if selected:
        body = rect(1, 1, w - 2, h - 2, "url(#gold)", 8, f'fill-opacity=".9" stroke="{p.GOLD}"')
    else:
        body = (rect(1, 1, w - 2, h - 2, "#04181c", 8, f'fill-opacity=".45" stroke="{p.GOLD}" stroke-opacity=".2"'))
    return Picture(f"{COMMON}/row_{'on' if selected else 'off'}_{_size(w, h)}.png", w, h, body)


def list_back(w=120, h=90):
    """The dark drop-down under a combo box, stretchable between its rounded corners."""
    body = rect(1, 1, w - 2, h - 2, "#0d3a40", 10, f'fill-opacity=".92" stroke="{p.GOLD}" stroke-opacity=".6"')
    return NineSlice(Picture(f"{COMMON}/listback_{_size(w, h)}.png", w, h, body), (14, 14, w - 28, h - 28))


def check_box(on, side=32):
    box = rect(2, 2, side - 4, side - 4, "url(#ivory)", 7, f'stroke="{p.GOLD}" stroke-width="2"')
    tick = path(f"M{side * .25} {side * .52}L{side * .43} {side * .7}L{side * .76} {side * .32}", "none",
                f'stroke="{p.JADE}" stroke-width="{side * .12:.1f}" stroke-linecap="round" stroke-linejoin="round"')
    body = box + (tick if on else "")
    return Picture(f"{COMMON}/check_{'on' if on else 'off'}_{side}.png", side, side, body)


def radio(on, side=32):
    c = side / 2
    body = disc(c, c, c - 2, "url(#ivory)", f'stroke="{p.GOLD}" stroke-width="2"')
    if on:
        body += disc(c, c, c * .45, "url(#jade)")
    return Picture(f"{COMMON}/radio_{'on' if on else 'off'}_{side}.png", side, side, body)


def edit_frame(w=120, h=44):
    """The frame of a text field, stretchable between its rounded corners."""
    body = rect(1, 1, w - 2, h - 2, "#fffdf7", 8, 'stroke="#51707a" stroke-width="1.5"')
    return NineSlice(Picture(f"{COMMON}/edit_{_size(w, h)}.png", w, h, body), (12, 12, w - 24, h - 24))


def combo_box(w, h):
    """A closed combo box: a field with the drop arrow on a slate cap."""
    cap = h - 8
    body = (rect(1, 1, w - 2, h - 2, "#fffdf7", 8, 'stroke="#51707a" stroke-width="1.5"')
            + rect(w - cap - 4, 4, cap, cap, "url(#slate)", 6)
            + path(f"M{w - cap - 4 + cap * .28} {h * .42}L{w - 4 - cap * .5} {h * .62}L{w - 4 - cap * .28} {h * .42}Z", p.PAPER))
    return Picture(f"{COMMON}/combo_{_size(w, h)}.png", w, h, body)


def scrollbar():
    """The scrollbar sheet: the left half is the track, the right half the thumb.

    The toolkit cuts each half into a top cap, a 2-pixel middle it stretches and a bottom
    cap. The rounded ends stay well inside the caps and the band around the middle is
    flat, so the cut lands on flat colour whether it is counted in pixels or points.
    """
    half, h = 12, 22
    track = rect(3, 1, half - 6, h - 2, "#04181c", 3, f'fill-opacity=".55" stroke="{p.GOLD}" stroke-opacity=".3" stroke-width=".8"')
    thumb = rect(half + 2, 1, half - 4, h - 2, "url(#gold)", 4, 'stroke="#9c6a17" stroke-width=".8"')
    # A vertical gradient would make the stretched middle a different shade from the caps.
    thumb += rect(half + 2.5, 5, half - 5, h - 10, "#e9bb5a")
    return Picture(f"{COMMON}/scrollbar.png", 2 * half, h, track + thumb)


# The five shared focus frames (buttons, pictures, check boxes, text fields, combo boxes).
FOCUS_KINDS = {"button": 22, "image": 12, "checkbox": 10, "input": 10, "combo": 10}


def focus_frame(kind):
    """A glowing gold rim, transparent inside, stretchable between its corners."""
    radius = FOCUS_KINDS[kind]
    side = 2 * radius + 24
    glow = rect(2, 2, side - 4, side - 4, "none", radius, f'stroke="{p.GOLD}" stroke-width="5" filter="url(#soft)"')
    rim = rect(4, 4, side - 8, side - 8, "none", radius - 2, 'stroke="#fff3c4" stroke-width="2.4"')
    corner = radius + 4
    picture = Picture(f"{COMMON}/focus_{kind}.png", side, side, glow + rim)
    return NineSlice(picture, (corner, corner, side - 2 * corner, side - 2 * corner))


def coin(r=11):
    side = 2 * r + 2
    c = side / 2
    body = disc(c, c, r, "url(#gold)", 'stroke="#9c6a17"') + rect(c - r * .32, c - r * .32, r * .64, r * .64, "#7a4e10")
    return Picture(f"{COMMON}/coin_{r}.png", side, side, body)


def avatar(tone, girl, side=56):
    buns = disc(14, 14, 7, p.INK) + disc(42, 14, 7, p.INK) if girl else ""
    face = (rect(0, 0, 56, 56, f"url(#{tone})", 12) + path("M8 55Q10 41 28 41Q46 41 48 55Z", p.PAPER)
            + buns + disc(28, 24, 16, p.INK) + disc(28, 29, 13.5, "#f8d6b3")
            + path("M13 26Q16 10 29 12Q42 12 43 26Q31 25 26 18Q22 25 13 26Z", p.INK)
            + disc(23, 30, 1.6, p.INK) + disc(33, 30, 1.6, p.INK)
            + path("M24 35Q28 39 32 35", "none", f'stroke="{p.RED}" stroke-width="1.4" stroke-linecap="round"')
            + rect(1, 1, 54, 54, "none", 12, f'stroke="{p.GOLD}" stroke-width="2"'))
    kind = "girl" if girl else "boy"
    return Picture(f"{COMMON}/avatar_{kind}_{tone}_{side}.png", side, side, at(0, 0, face, side / 56))


def felt(w, h):
    """The table's felt with the faint gold ring of the look."""
    ring_w, ring_h = w * .57, h * .53
    body = rect(0, 0, w, h, "url(#felt)") + rect((w - ring_w) / 2, (h - ring_h) / 2 - h * .03, ring_w, ring_h, "none", 26,
                                                 f'stroke="{p.GOLD}" stroke-opacity=".14" stroke-width="2"')
    return Picture(f"pic/game/felt_{_size(w, h)}.png", w, h, body)


def separator(w):
    body = rect(0, 0.5, w, 1, p.GOLD, 0, 'opacity=".55"')
    return Picture(f"{COMMON}/separator_{int(w)}.png", w, 2, body)


def _slug(words):
    """File names stay ASCII: glyphs become their code points."""
    return "".join(ch if ch.isascii() and ch.isalnum() else f"u{ord(ch):x}" for ch in words)


def spinner(side=44):
    """The waiting box's ring of twelve dots that fade round it; the box turns it."""
    c = side / 2
    dots = ""
    for index in range(12):
        opacity = 0.2 + 0.8 * index / 11
        dots += at(c, c, disc(0, -(c - 5), 3.6, p.GOLD, f'opacity="{opacity:.2f}"'), turn=index * 30)
    return Picture(f"{COMMON}/spinner_{side}.png", side, side, dots)


def ribbon_title(words, w=220, h=46, size=26):
    """A title ribbon with its words drawn on, for boxes that show it as one picture."""
    body = (rect(1.5, 1.5, w - 3, h - 3, "url(#red)", (h - 3) / 2, f'stroke="{p.GOLD}" stroke-width="2"')
            + text(w / 2, h / 2, words, size, p.PAPER, p.BRUSH, weight=700))
    return Picture(f"{COMMON}/ribbon_{_slug(words)}_{_size(w, h)}.png", w, h, body)
