"""Runs every screen module once for each of the six lists."""
import importlib
import pkgutil

import screens
from layout.model import SCREENS, LayoutError, Ui, resolve


def screen_modules():
    names = sorted(info.name for info in pkgutil.iter_modules(screens.__path__))
    return [importlib.import_module(f"screens.{name}") for name in names]


def collect(modules=None):
    """Maps each list's resource path to its resolved contents."""
    modules = screen_modules() if modules is None else modules
    lists = {}
    for screen in SCREENS:
        ui = Ui(screen)
        for module in modules:
            module.declare(ui)
        lists[screen.path] = resolve(ui)
    return lists


def all_pictures(lists):
    """Every picture any list names, once each; one path drawn two ways is an error."""
    pictures = {}
    for resolved in lists.values():
        for picture in resolved.pictures:
            known = pictures.setdefault(picture.path, picture)
            if known != picture:
                raise LayoutError(f"{picture.path} is drawn two different ways")
    return pictures
