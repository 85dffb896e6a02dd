"""Navigation layouts described as rows of controls, written in the toolkit's layout format.

A layout is a list of rows from the top of the screen down; a row lists the registered
names of its controls from left to right. Left and right move along a row; up and down
move to the row above or below, where the focus lands on the control last focused in that
row (the toolkit's group memory) or on its first shown one. A row that is all hidden is
passed over in the same direction, so the focus is never stranded in a window.
"""
from dataclasses import dataclass, field


@dataclass
class Layout:
    name: str
    rows: list  # list of lists of registered names, top row first
    first: str = ""  # the control that takes the focus first; the first of the first row by default
    menu: str = ""  # the control the menu key clicks
    back: str = ""  # the control the back key clicks
    notes: list = field(default_factory=list)  # comment lines written above the layout

    def names(self):
        return [name for row in self.rows for name in row]


def row_name(layout, index):
    # Row groups are named apart from every registered control, which the toolkit looks
    # up first when it resolves a neighbour.
    return f"{layout.name}.row{index}"


def first_control(layout):
    if layout.first:
        return layout.first
    return layout.rows[0][0]


def row_of(layout, name):
    for index, row in enumerate(layout.rows):
        if name in row:
            return index
    raise ValueError(f"{layout.name}: {name} is in no row")


def check(layout):
    names = layout.names()
    if not names:
        raise ValueError(f"{layout.name}: a layout needs at least one control")
    if len(names) != len(set(names)):
        raise ValueError(f"{layout.name}: a control stands in two places")
    if any(not row for row in layout.rows):
        raise ValueError(f"{layout.name}: an empty row")
    for name in names + [layout.first, layout.menu, layout.back]:
        if ":" in name or "," in name or name.startswith(";"):
            raise ValueError(f"{layout.name}: {name!r} cannot be written in a layout file")
    if layout.first and layout.first not in names:
        raise ValueError(f"{layout.name}: the first control {layout.first} is not laid out")


def layout_lines(layout):
    check(layout)
    lines = [f"; {note}" for note in layout.notes]
    lines.append(f"[Layout:{layout.name}]")
    first = first_control(layout)
    lines.append("{default}:" + row_name(layout, row_of(layout, first)))
    if layout.menu:
        lines.append("{menu}:" + layout.menu)
    if layout.back:
        lines.append("{back}:" + layout.back)
    count = len(layout.rows)
    for index, row in enumerate(layout.rows):
        lines.append(f"{row_name(layout, index)}:{{")
        for position, name in enumerate(row):
            left = row[position - 1] if position > 0 else ""
            right = row[position + 1] if position + 1 < len(row) else ""
            lines.append(f"{name}:{left},{right},,")
        lines.append("{default}:" + (first if first in row else row[0]))
        up = row_name(layout, index - 1) if index > 0 else ""
        down = row_name(layout, index + 1) if index + 1 < count else ""
        lines.append(f"}}:,,{up},{down}")
    return lines


def file_text(title, layouts):
    names = [layout.name for layout in layouts]
    if len(names) != len(set(names)):
        raise ValueError(f"{title}: two layouts share a name")
    lines = [f"; {title}"]
    for layout in layouts:
        lines.append("")
        lines.extend(layout_lines(layout))
    return "\n".join(lines) + "\n"
