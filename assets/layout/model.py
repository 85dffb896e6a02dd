"""Screens, sections and controls: one description, laid out for each of the six lists.

A control is placed by an anchor inside its parent (the screen for a section's own
controls, the parent control for children) and an offset in design points from that
anchor's edges. Positions come out as the lower-left corner, origin bottom left, which is
how the toolkit reads "pos".
"""
from dataclasses import dataclass

from theme.picture import NineSlice, Picture

HORIZONTAL = ("left", "centre", "right")
VERTICAL = ("bottom", "centre", "top")
TOUCH, DPAD = "touch", "dpad"


class LayoutError(Exception):
    pass


@dataclass(frozen=True)
class Screen:
    list_name: str  # "ipad.plist"
    folder: str  # "" for touch, "pic2/" for the D-pad channel
    width: int
    height: int

    @property
    def dpad(self):
        return self.folder == "pic2/"

    @property
    def path(self):
        return self.folder + self.list_name


DESIGN_WIDTH = 960
HEIGHTS = {"ipad.plist": 720, "iphone4.plist": 640, "iphone.plist": 540}
SCREENS = tuple(Screen(name, folder, DESIGN_WIDTH, height)
                for folder in ("", "pic2/") for name, height in HEIGHTS.items())


def number(value):
    value = round(float(value), 2)
    return str(int(value)) if value.is_integer() else f"{value:g}"


def point(x, y):
    return f"{{{number(x)},{number(y)}}}"


def place(parent_size, size, anchor, offset):
    """The lower-left corner of a box of `size` anchored inside a parent box."""
    horizontal, vertical = anchor
    if horizontal not in HORIZONTAL or vertical not in VERTICAL:
        raise LayoutError(f"unknown anchor {anchor}")
    (pw, ph), (w, h), (dx, dy) = parent_size, size, offset
    x = {"left": dx, "centre": (pw - w) / 2 + dx, "right": pw - w - dx}[horizontal]
    y = {"bottom": dy, "centre": (ph - h) / 2 + dy, "top": ph - h - dy}[vertical]
    return x, y


def picture_values(value, pictures):
    """Turns pictures inside a value into their paths, noting each picture."""
    if isinstance(value, Picture):
        pictures.append(value)
        return value.path
    if isinstance(value, dict):
        return {key: picture_values(item, pictures) for key, item in value.items()}
    if isinstance(value, (int, float)):
        return number(value)
    return value


class Control:
    def __init__(self, key, size=None, at=(0, 0), anchor=("left", "bottom"), values=None, only=None):
        self.key = key
        self.size = size
        self.offset = at
        self.anchor = anchor
        self.values = dict(values or {})
        self.only = only
        self.children = []

    def add(self, child):
        self.children.append(child)
        return child

    def shows_on(self, screen):
        return self.only is None or self.only == (DPAD if screen.dpad else TOUCH)


class Section:
    def __init__(self, name):
        self.name = name
        self.entries = {}

    def _claim(self, key, entry):
        if key in self.entries:
            raise LayoutError(f"{self.name}: key {key} declared twice")
        self.entries[key] = entry
        return entry

    def add(self, control):
        return self._claim(control.key, control)

    def value(self, key, value):
        self._claim(key, value)

    def section(self, name):
        existing = self.entries.get(name)
        if isinstance(existing, Section):
            return existing
        return self._claim(name, Section(f"{self.name}/{name}"))


@dataclass
class Placement:
    """Where one control of one list ended up, in screen points."""
    section: str
    key: str
    x: float
    y: float
    w: float
    h: float
    anchor: tuple
    top_level: bool
    local: tuple  # the position written to the list, inside the parent


class Ui:
    """What the screen modules write into for one list."""

    def __init__(self, screen):
        self.screen = screen
        self.sections = {}
        self.extra_pictures = []

    @property
    def dpad(self):
        return self.screen.dpad

    def section(self, name):
        if name not in self.sections:
            self.sections[name] = Section(name)
        return self.sections[name]

    def picture(self, picture):
        """A picture shipped for code that names it directly, outside any list."""
        self.extra_pictures.append(picture)


class Resolved:
    def __init__(self):
        self.tree = {}
        self.pictures = []
        self.placements = []


def resolve(ui):
    """The list's dictionary, every picture it names and where each control lies."""
    out = Resolved()
    screen_size = (ui.screen.width, ui.screen.height)
    for name, section in ui.sections.items():
        out.tree[name] = _resolve_section(section, ui.screen, screen_size, out)
    out.pictures.extend(ui.extra_pictures)
    return out


def _resolve_section(section, screen, screen_size, out):
    tree = {}
    for key, entry in section.entries.items():
        if isinstance(entry, Section):
            tree[key] = _resolve_section(entry, screen, screen_size, out)
        elif isinstance(entry, Control):
            _resolve_control(entry, section.name, tree, screen, screen_size, (0, 0), True, out)
        else:
            tree[key] = picture_values(entry, out.pictures)
    return tree


def _resolve_control(control, section_name, tree, screen, parent_size, origin, top_level, out):
    if not control.shows_on(screen):
        return
    if control.key in tree:
        raise LayoutError(f"{section_name}: key {control.key} declared twice")
    if control.size is None:
        raise LayoutError(f"{section_name}/{control.key}: no size")
    x, y = place(parent_size, control.size, control.anchor, control.offset)
    entry = {"pos": point(x, y), "size": point(*control.size)}
    entry.update(picture_values(control.values, out.pictures))
    tree[control.key] = entry
    ax, ay = origin[0] + x, origin[1] + y
    out.placements.append(Placement(section_name, control.key, ax, ay, control.size[0], control.size[1],
                                    control.anchor, top_level, (x, y)))
    for child in control.children:
        _resolve_control(child, section_name, tree, screen, control.size, (ax, ay), False, out)


def nine_slice_values(frame):
    return {"filename9": frame.picture, "imgRect": frame.image_rect(), "inRect": frame.inner_rect()}


__all__ = ["Control", "Section", "Ui", "Screen", "SCREENS", "resolve", "NineSlice", "LayoutError", "TOUCH", "DPAD"]
