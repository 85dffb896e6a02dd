"""Controls made from the theme, with the layout keys each toolkit class reads."""
from layout.model import Control, nine_slice_values
from theme import widgets
from theme.picture import NineSlice, Picture

CENTRE = ("centre", "centre")


def window(key, picture=None, size=None, at=(0, 0), anchor=CENTRE, only=None, **values):
    """A window: a plain background picture, a stretchable one, or none (children only)."""
    if isinstance(picture, NineSlice):
        values.update(nine_slice_values(picture))
    elif isinstance(picture, Picture):
        values["filename"] = picture
        size = size or (picture.width, picture.height)
    return Control(key, size, at, anchor, values, only)


def image(key, picture, at=(0, 0), anchor=CENTRE, only=None, **values):
    """A picture that takes its own size."""
    values = {"autosize": "1", "filename": picture, **values}
    return Control(key, (picture.width, picture.height), at, anchor, values, only)


def button(key, tone, size, caption=None, caption_size=22, at=(0, 0), anchor=CENTRE, only=None, **values):
    """A round button with its pressed look and, optionally, a caption picture."""
    w, h = size
    values = {"filename": widgets.button(tone, w, h), "filedown": widgets.button(tone, w, h, "pressed"), **values}
    if caption:
        values["filelabel"] = widgets.caption(caption, tone, caption_size)
    return Control(key, size, at, anchor, values, only)


def seal_button(key, glyph, tone="gold", r=20, at=(0, 0), anchor=CENTRE, only=None, **values):
    normal = widgets.seal(glyph, tone, r)
    values = {"filename": normal, "filedown": widgets.seal(glyph, tone, r, "pressed"), **values}
    return Control(key, (normal.width, normal.height), at, anchor, values, only)


def close_button(key="btnClose", at=(0, 0), anchor=("right", "top"), only=None):
    normal = widgets.close_button()
    values = {"filename": normal, "filedown": widgets.close_button("pressed")}
    return Control(key, (normal.width, normal.height), at, anchor, values, only)


def check_box(key, caption=None, at=(0, 0), anchor=CENTRE, only=None, radio=False, **values):
    off = widgets.radio(False) if radio else widgets.check_box(False)
    on = widgets.radio(True) if radio else widgets.check_box(True)
    values = {"upfile": off, "downfile": on, **values}
    if caption:
        values["fileUplabel"] = values["fileDownlabel"] = widgets.caption(caption, "slate", 18)
    return Control(key, (off.width, off.height), at, anchor, values, only)


def label(key, size, font_size=20, colour=(251, 245, 230), align=1, at=(0, 0), anchor=CENTRE, only=None, **values):
    """A text label: the toolkit's font size, colour in decimal components, alignment 0/1/2."""
    values = {"fontsize": str(font_size), "fontcolor": "{%d,%d,%d}" % colour, "align": str(align), **values}
    return Control(key, size, at, anchor, values, only)


def rich_text(key, size, font_size=22, colour=(16, 36, 43), at=(0, 0), anchor=CENTRE, only=None, **values):
    values = {"fontsize": str(font_size), "color": "{%d,%d,%d}" % colour, **values}
    return Control(key, size, at, anchor, values, only)


def list_view(key, size, row_height, columns, scrollbar_style=2, horizontal=False, at=(0, 0), anchor=CENTRE,
              only=None, **values):
    """A scrolling list of rows: the row picture, the row height and one sub-section per
    column (width, horizontal alignment 0/1/2, vertical alignment 1 centre, 3 top)."""
    w, h = size
    values = {
        "ItemHeight": str(int(row_height)),
        "columns": str(len(columns)),
        "itemImgName": widgets.list_row(w if not horizontal else row_height, row_height if not horizontal else h, False),
        "ScrollBar": {"SCROLLORIENTATION": "1" if horizontal else "0", "SCROLLBARSTYLE": str(scrollbar_style),
                      "SCROLLINTERVALMODE": "0"},
        **values,
    }
    for index, (width, horz, vert) in enumerate(columns):
        values[f"column{index}"] = {"Width": str(int(width)), "HorzAlign": str(horz), "VertAlign": str(vert)}
    return Control(key, size, at, anchor, values, only)


def list_box(key, size, text_colour=(251, 245, 230), at=(0, 0), anchor=CENTRE, only=None, **values):
    """A drop-down text list: its back picture and the items' colour as one 0xBBGGRR number."""
    r, g, b = text_colour
    frame = widgets.list_back()
    # The list box names its stretchable picture "filename", beside the two rectangles.
    back = {"filename": frame.picture, "imgRect": frame.image_rect(), "inRect": frame.inner_rect(),
            "fontcolor": str(r | g << 8 | b << 16)}
    return Control(key, size, at, anchor, {"back": back, **values}, only)
