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
                     f'font-family="Noto Sans CJK SC" text-anchor="middle" fill="#10242b">已断开服务器连接，是否重新连接？</text>')
    return f'<svg xmlns="http://www.w3.org/2000/svg" width="1920" height="{height * 2}" viewBox="0 0 960 {height}">{body}</svg>', height


def main():
    parser = argparse.ArgumentParser()
    for name in ("--res", "--list", "--section", "--out"):
        parser.add_argument(name, required=True)
    parser.add_argument("--under")
    arguments = parser.parse_args()
    svg, _ = draw(arguments.res, arguments.list, arguments.section, arguments.under)
    subprocess.run(["rsvg-convert", "-o", arguments.out], input=svg.encode(), check=True)


if __name__ == "__main__":
    main()
