#!/usr/bin/python3
"""Draws one section of a built layout list as the toolkit would place it, for a look.

    preview.py --res DIR --list iphone.plist --section MsgBox --out msgbox.png [--under pic/splash.jpg]

Pictures are drawn at their placed rectangles (captions centred on their buttons); this
is a check of the art and the layout, not a second renderer of the client.
"""
import argparse
import base64
import os
import subprocess
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

from layout.collect import collect  # noqa: E402
from layout.model import LayoutError  # noqa: E402

PICTURE_KEYS = ("filename", "upfile", "filename9")
# Text areas have no text of their own in a list; this stands in for what the code puts there.
SAMPLE_TEXT = "已断开服务器连接，是否重新连接？"
CAPTION_KEYS = ("filelabel", "fileUplabel")


def embed(res, path, x, y, w, h):
    with open(os.path.join(res, path), "rb") as source:
        data = base64.b64encode(source.read()).decode()
    kind = "jpeg" if path.endswith(".jpg") else "png"
    return f'<image x="{x}" y="{y}" width="{w}" height="{h}" href="data:image/{kind};base64,{data}" preserveAspectRatio="none"/>'


def picture_size(res, path):
    from buildkit import png
    w, h = png.size_of(os.path.join(res, path))
    return w / 2, h / 2


def draw(res, list_path, section, under):
    resolved = collect()[list_path]
    height = {"ipad.plist": 720, "iphone4.plist": 640}.get(os.path.basename(list_path), 540)
    tree = resolved.tree.get(section)
    if tree is None:
        raise LayoutError(f"{list_path} has no section {section}")
    body = embed(res, under, 0, 0, 960, height) + f'<rect width="960" height="{height}" opacity=".6"/>' if under else ""
    for placed in resolved.placements:
        if placed.section != section:
            continue
        values = tree[placed.key]
        top = height - placed.y - placed.h
        for key in PICTURE_KEYS:
            if key in values:
                grow = 5 if key == "filename9" else 0
                body += embed(res, values[key], placed.x - grow, top - grow, placed.w + 2 * grow, placed.h + 2 * grow)
                break
        for key in CAPTION_KEYS:
            if key in values:
                w, h = picture_size(res, values[key])
                body += embed(res, values[key], placed.x + (placed.w - w) / 2, top + (placed.h - h) / 2, w, h)
        if "fontsize" in values and "filename" not in values:
            size = int(values["fontsize"])
            body += (f'<text x="{placed.x + placed.w / 2}" y="{top + placed.h / 2 + size * .36}" font-size="{size}" '
                     f'font-family="Noto Sans CJK SC" text-anchor="middle" fill="#10242b">{SAMPLE_TEXT}</text>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="{height * 2}" viewBox="0 0 960 {height}">{body}</svg>', height


def gallery():
    """Every theme picture on the night background, straight from its SVG."""
    from theme import widgets
    from theme.picture import NineSlice
    from theme.svg import document, rect
    items = [widgets.panel(300, 180), widgets.ribbon(180, 46), widgets.title("提示")]
    for tone in ("gold", "slate", "red", "jade", "blue"):
        items += [widgets.button(tone, 160, 52, state) for state in widgets.BUTTON_STATES]
    items += [widgets.caption("确定"), widgets.caption("取消", "slate"), widgets.caption("购买", "disabled")]
    items += [widgets.close_button(), widgets.close_button("pressed"), widgets.tab(140, 48, True), widgets.tab(140, 48, False),
              widgets.list_row(300, 56, False), widgets.list_row(300, 56, True), widgets.check_box(False),
              widgets.check_box(True), widgets.radio(False), widgets.radio(True), widgets.edit_frame(240, 44),
              widgets.combo_box(240, 44), widgets.scrollbar()]
    items += [widgets.focus_frame(kind) for kind in widgets.FOCUS_KINDS]
    items += [widgets.seal(glyph, tone) for glyph, tone in (("商", "gold"), ("包", "gold"), ("享", "slate"), ("惠", "red"))]
    items += [widgets.coin(), widgets.avatar("jade", False), widgets.avatar("plum", True), widgets.felt(240, 135)]
    body, x, y, row = rect(0, 0, 960, 2000, "url(#night)"), 10, 10, 0
    for item in items:
        picture = item.picture if isinstance(item, NineSlice) else item
        if x + picture.width > 950:
            x, y, row = 10, y + row + 10, 0
        body += f'<svg x="{x}" y="{y}" width="{picture.width}" height="{picture.height}">{picture.body}</svg>'
        x, row = x + picture.width + 10, max(row, picture.height)
    height = y + row + 10
    return document(960, height, body.replace('height="2000"', f'height="{height}"'))


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("--out", required=True)
    parser.add_argument("--gallery", action="store_true", help="draw every theme picture instead of a section")
    for name in ("--res", "--list", "--section", "--under"):
        parser.add_argument(name)
    arguments = parser.parse_args()
    if arguments.gallery:
        svg = gallery()
    else:
        svg, _ = draw(arguments.res, arguments.list, arguments.section, arguments.under)
    subprocess.run(["rsvg-convert", "-o", arguments.out], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
