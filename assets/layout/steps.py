"""Steps that write the six layout lists and draw every picture they name."""
import os
import plistlib

from buildkit.render import svg_to_file, write_atomically
from buildkit.steps import Step
from layout.collect import all_pictures, collect

RENDER_CODE = ("buildkit/render.py", "buildkit/png.py")


def write_list(out_dir, path, tree):
    data = plistlib.dumps(tree, fmt=plistlib.FMT_XML, sort_keys=True)
    write_atomically(os.path.join(out_dir, path), data)


def render_picture(out_dir, path, svg, width, height):
    svg_to_file(svg, width, height, os.path.join(out_dir, path))


def picture_step(picture):
    width, height = picture.pixel_size()
    return Step(f"picture {picture.path}", [picture.path], render_picture,
                {"path": picture.path, "svg": picture.svg(), "width": width, "height": height}, RENDER_CODE)


def steps():
    lists = collect()
    out = [Step(f"list {path}", [path], write_list, {"path": path, "tree": resolved.tree}, ("layout/steps.py",))
           for path, resolved in lists.items()]
    out += [picture_step(picture) for picture in all_pictures(lists).values()]
    return out
