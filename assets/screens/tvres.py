"""The shared D-pad focus frames, read by the login scene in navigation mode."""
from layout.model import nine_slice_values, point
from theme import widgets

FRAMES = {
    "defaultBtnFocus": "button",
    "defaultImgFocus": "image",
    "defaultCheckBoxFocus": "checkbox",
    "defaultInputFocus": "input",
    "defaultCombFocus": "combo",
}


def declare(ui):
    if not ui.dpad:
        return
    section = ui.section("tvRes")
    for key, kind in FRAMES.items():
        frame = widgets.focus_frame(kind)
        values = nine_slice_values(frame)
        # The toolkit starts the frame at this size plus 20 a side, then fits it to each control.
        values["size"] = point(frame.picture.width - 20, frame.picture.height - 20)
        section.value(key, values)
