"""The D-pad navigation files, one per scene, written beside the D-pad layout lists."""
import os

from buildkit.render import write_atomically
from buildkit.steps import Step
from navigation.grid import file_text
from navigation.scenes import FILES


def write_navigation(out_dir, path, text):
    write_atomically(os.path.join(out_dir, path), text.encode("utf-8"))


def steps():
    return [Step(f"navigation {path}", [path], write_navigation, {"path": path, "text": file_text(title, layouts)},
                 ("navigation/steps.py",))
            for path, (title, layouts) in FILES.items()]
