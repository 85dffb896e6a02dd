"""Animation documents and the part pictures they name."""
from anim.banners import ANIMATIONS as BANNERS
from anim.keyframes import write_animation
from buildkit.steps import Step
from anim.tableacts import ANIMATIONS as TABLE_ACTS
from layout.steps import picture_step

ANIMATIONS = BANNERS + TABLE_ACTS


def steps():
    out, pictures = [], {}
    for make in ANIMATIONS:
        animation = make()
        out.append(Step(f"anim {animation.path}", [animation.path], write_animation,
                        {"path": animation.path, "document": animation.as_json()}, ("anim/keyframes.py",)))
        for picture in animation.parts.values():
            pictures[picture.path] = picture
    return out + [picture_step(picture) for picture in pictures.values()]
