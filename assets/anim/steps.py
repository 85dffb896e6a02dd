"""Animation documents and the part pictures they name."""
from anim.banners import ANIMATIONS as BANNERS
from anim.keyframes import write_animation
from buildkit.steps import Step
from anim.tableacts import ANIMATIONS as TABLE_ACTS
from layout.collect import screen_modules
from layout.steps import picture_step

ANIMATIONS = BANNERS + TABLE_ACTS


def _makers():
    """The shared animations, then those a screen module ships beside its layout."""
    return list(ANIMATIONS) + [make for module in screen_modules() for make in getattr(module, "ANIMATIONS", ())]


def steps():
    out, pictures = [], {}
    for make in _makers():
        animation = make()
        out.append(Step(f"anim {animation.path}", [animation.path], write_animation,
                        {"path": animation.path, "document": animation.as_json()}, ("anim/keyframes.py",)))
        for picture in animation.parts.values():
            pictures[picture.path] = picture
    return out + [picture_step(picture) for picture in pictures.values()]
