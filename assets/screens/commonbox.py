"""Values of the shared boxes' section that belong to no single window."""
from theme import widgets


def declare(ui):
    ui.section("CommonBox").value("scrollbarfile", widgets.scrollbar())
