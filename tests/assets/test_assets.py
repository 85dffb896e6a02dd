"""Checks of the generated resource tree: lists, pictures, anchors, fonts and rebuilds."""
import json
import os
import plistlib
import re
import subprocess
import sys
import tempfile
import unittest

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
sys.path.insert(0, ASSETS)

from buildkit import png  # noqa: E402
from layout.collect import collect  # noqa: E402
from layout.controls import button, window  # noqa: E402
from layout.model import SCREENS, point  # noqa: E402
from sound.effects import EFFECTS, effect_path  # noqa: E402
from sound.music import LOOPS, music_path  # noqa: E402
from sound.voices import SEAT_EFFECTS, SPEAKERS, VOICE_TABLE, voice_path  # noqa: E402

CLASSES = os.path.join(ASSETS, "..", "Classes")
GROUPS = "layout,config,fonts,anim"
# A call that plays "sound/" + name + ".ogg": the table's and the scene's effects and the casino's sounds
# (one argument); the names are every literal between the call's brackets, so both arms of a choice count.
EFFECT_CALL = re.compile(r"\b(?:playEffect|playTableEffect|playSound)\(([^;]*?)\);")
# A seat's own voice: Player::playSound(name, chat) plays "sound/0/<speaker>/" + name + ".ogg".
VOICE_CALL = re.compile(r"\bplaySound\(\"([^\"]+)\",")
LITERAL = re.compile(r"\"([^\"]*)\"")
RESOURCE = re.compile(r"^(pic|pic2|fonts|sound)/.+\.(png|jpg|anim|fnt|ogg)$")


def build(out, groups=GROUPS):
    return subprocess.run([sys.executable, os.path.join(ASSETS, "build.py"), "--out", out, "--only", groups,
                           "--jobs", "4"], capture_output=True, text=True)


def load_json(path):
    with open(path, encoding="utf-8") as source:
        return json.load(source)


def load_plist(path):
    with open(path, "rb") as source:
        return plistlib.load(source)


def strings_in(value):
    if isinstance(value, dict):
        for item in value.values():
            yield from strings_in(item)
    elif isinstance(value, str):
        yield value


def client_sources():
    for folder, _, files in os.walk(CLASSES):
        for name in files:
            if name.endswith((".cpp", ".h")):
                with open(os.path.join(folder, name), encoding="utf-8") as source:
                    yield os.path.relpath(os.path.join(folder, name), CLASSES), source.read()


def played_sounds():
    """(source, path) for every sound the client plays by a literal name."""
    for where, text in client_sources():
        for call in EFFECT_CALL.finditer(text):
            # A call that builds its path ("sound/" + name + ".ogg") is the player itself.
            if VOICE_CALL.match(call.group(0)) or "+" in call.group(1):
                continue
            for name in LITERAL.findall(call.group(1)):
                if name:
                    yield where, effect_path(name)
        for name in VOICE_CALL.findall(text):
            for speaker in SPEAKERS:
                yield where, voice_path(speaker, name)


def made_sounds():
    made = {effect_path(name) for name in EFFECTS} | {music_path(name) for name in LOOPS}
    for speaker in SPEAKERS:
        made |= {voice_path(speaker, name) for name in (*VOICE_TABLE, *SEAT_EFFECTS)}
    return made


class PlayedSounds(unittest.TestCase):
    def test_every_sound_played_by_name_is_made(self):
        made = made_sounds()
        played = list(played_sounds())
        self.assertGreater(len(played), 20, "the scan of the client's sources found too few sounds")
        for where, path in played:
            self.assertTrue(path in made, f"{where} plays {path}, which the asset build does not make")


class AnchoredFixture:
    """A module with one control for each vertical anchor, as a screen module would write it."""

    @staticmethod
    def declare(ui):
        hud = ui.section("fixture")
        hud.add(window("top", size=(200, 60), anchor=("left", "top"), at=(10, 10)))
        hud.add(window("bottom", size=(200, 60), anchor=("right", "bottom"), at=(10, 10)))
        panel = hud.add(window("middle", size=(300, 200), anchor=("centre", "centre")))
        panel.add(button("ok", "gold", (120, 48), "确定", anchor=("centre", "bottom"), at=(0, 20)))


class GeneratedTree(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.folder = tempfile.TemporaryDirectory()
        cls.out = cls.folder.name
        result = build(cls.out)
        if result.returncode != 0:
            raise AssertionError(result.stderr)
        cls.lists = {screen.path: load_plist(os.path.join(cls.out, screen.path)) for screen in SCREENS}

    @classmethod
    def tearDownClass(cls):
        cls.folder.cleanup()

    def test_every_named_resource_exists(self):
        named = 0
        for path, tree in self.lists.items():
            for value in strings_in(tree):
                # A format ("pic/gift/%s.png") names the files the code fills it with.
                if RESOURCE.match(value) and "%" not in value:
                    if value.startswith("sound/") and "sound" not in GROUPS:
                        continue  # the sounds are not made for this test
                    named += 1
                    self.assertTrue(os.path.isfile(os.path.join(self.out, value)), f"{path} names missing {value}")
        self.assertGreater(named, 10)

    def test_lists_hold_the_placed_rectangles_inside_the_screen(self):
        for screen in SCREENS:
            resolved = collect()[screen.path]
            self.assertTrue(resolved.placements, screen.path)
            for placed in resolved.placements:
                where = f"{screen.path} {placed.section}/{placed.key}"
                entry = self.lists[screen.path]
                for part in placed.section.split("/"):
                    entry = entry[part]
                entry = entry[placed.key]
                self.assertEqual(entry["pos"], point(*placed.local), where)
                self.assertEqual(entry["size"], point(placed.w, placed.h), where)
                self.assertGreaterEqual(placed.x, 0, where)
                self.assertGreaterEqual(placed.y, 0, where)
                self.assertLessEqual(placed.x + placed.w, screen.width, where)
                self.assertLessEqual(placed.y + placed.h, screen.height, where)

    def test_pictures_have_two_pixels_a_point(self):
        for picture in collect()["iphone.plist"].pictures:
            width, height = png.size_of(os.path.join(self.out, picture.path)) if picture.path.endswith(".png") else (None, None)
            if width is not None:
                self.assertEqual((width, height), picture.pixel_size(), picture.path)

    def test_no_text_under_fourteen_points(self):
        for picture in collect()["iphone.plist"].pictures:
            for size in re.findall(r'font-size="([\d.]+)"', picture.svg()):
                self.assertGreaterEqual(float(size), 14, picture.path)

    def test_pop_up_buttons_keep_clear_of_each_other(self):
        def span(entry):
            x, y = (float(n) for n in entry["pos"].strip("{}").split(","))
            w, h = (float(n) for n in entry["size"].strip("{}").split(","))
            return x, y, x + w, y + h

        def overlap(a, b):
            return a[0] < b[2] and b[0] < a[2] and a[1] < b[3] and b[1] < a[3]

        for screen in SCREENS:
            boxes = self.lists[screen.path]["CommonBox"]
            match, tiger = boxes["wMatchInfo"], boxes["wTiger"]
            pairs = (("the sign-up box and the 21 seal", match["chkEnterfor"], match["btnBlackJack"]),
                     ("the sign-up box and the promotion seal", match["chkEnterfor"], match["btnPromotion"]),
                     ("the slot's start and help", tiger["btnStart"], tiger["btnHelp"]),
                     ("the slot's help and ranking seals", tiger["btnHelp"], tiger["btnPaiHang"]),
                     ("the table's quick-pay panel and the quick-pay box", boxes["WGameQuickPay"],
                      boxes["wQuickPayMsgBox"]["back"]))
            for what, one, other in pairs:
                self.assertFalse(overlap(span(one), span(other)), f"{screen.path}: {what} overlap")
            panel_w = span(tiger["wBack"])[2] - span(tiger["wBack"])[0]
            self.assertLessEqual(span(tiger["btnPaiHang"])[2], panel_w, f"{screen.path}: the ranking seal leaves the slot")

    def test_dpad_lists_carry_focus_frames_and_drop_touch_only_controls(self):
        for name in ("ipad.plist", "iphone4.plist", "iphone.plist"):
            touch, dpad = self.lists[name], self.lists["pic2/" + name]
            self.assertNotIn("tvRes", touch)
            frames = dpad["tvRes"]
            self.assertEqual(set(frames), {"defaultBtnFocus", "defaultImgFocus", "defaultCheckBoxFocus",
                                           "defaultInputFocus", "defaultCombFocus"})
            for frame in frames.values():
                self.assertRegex(frame["imgRect"], r"^\{\{0,0\},\{\d+,\d+\}\}$")
                self.assertRegex(frame["inRect"], r"^\{\{\d+,\d+\},\{\d+,\d+\}\}$")
            self.assertIn("btnClose", touch["MsgBox"])
            self.assertNotIn("btnClose", dpad["MsgBox"])

    def test_message_box_caption_lists_count_from_zero(self):
        box = self.lists["iphone.plist"]["MsgBox"]
        for key in ("filenameBtnOK", "filenameBtnCancel"):
            self.assertEqual(sorted(box[key]), [str(i) for i in range(len(box[key]))])
        for key in ("back", "winNameBack", "windowName", "wMiddle", "btnOK", "btnCancel", "Msg", "wSeparate"):
            self.assertIn(key, box)

    def test_configuration_channels_and_placeholders(self):
        config = load_plist(os.path.join(self.out, "config.plist"))
        channels = config["update"]
        self.assertEqual(channels["tv"]["keyboard"], "1")
        self.assertEqual(channels["38zeb"]["keyboard"], "0")
        self.assertEqual({channel["verType"] for name, channel in channels.items() if isinstance(channel, dict)},
                         {"0", "1", "3", "4", "5", "6", "7"})
        self.assertEqual([name for name, channel in channels.items()
                          if isinstance(channel, dict) and channel.get("newsdk") == "1"], ["kit"])
        self.assertEqual(config["Server"], {"Address": "${gameHost}", "Port": "${gamePort}"})
        with open(os.path.join(ASSETS, "README.md"), encoding="utf-8") as source:
            readme = source.read()
        used = set()
        for tree in [config] + list(self.lists.values()):
            for value in strings_in(tree):
                used.update(re.findall(r"\$\{(\w+)\}", value))
        self.assertIn("webBase", used)
        for name in used:
            self.assertIn(f"`${{{name}}}`", readme, f"placeholder {name} has no documented default")

    def test_bitmap_fonts_locate_inked_glyphs(self):
        for name in ("numFont", "scoreFont", "tingcount", "tingfan"):
            font = load_json(os.path.join(self.out, "fonts", f"{name}.fnt"))
            sheet = png.read_file(os.path.join(self.out, font["image"]))
            for character in "0123456789":
                x, y, w, h, _, y_offset, advance = font["glyphs"][character]
                self.assertTrue(w > 0 and h > 0 and advance >= w, f"{name} {character}")
                self.assertLessEqual(x + w, sheet.width)
                self.assertLessEqual(y + h, sheet.height)
                edge = [sheet.alpha(x + i, y) for i in range(w)]  # the top row of the box holds ink
                self.assertTrue(max(edge) > 0, f"{name} {character} box starts above its ink")
                self.assertLessEqual(y_offset + h, font["lineHeight"])
        timer = load_json(os.path.join(self.out, "fonts", "numFont.fnt"))
        self.assertEqual(len({timer["glyphs"][digit][6] for digit in "0123456789"}), 1, "timer digits must not shift")

    def test_animation_parts_exist_and_keys_run_forward(self):
        animation = load_json(os.path.join(self.out, "pic/anim/aniDuiju.anim"))
        parts = {part["name"] for part in animation["parts"]}
        for part in animation["parts"]:
            self.assertTrue(os.path.isfile(os.path.join(self.out, part["image"])))
        for movement in animation["movements"]:
            for track in movement["tracks"]:
                self.assertIn(track["part"], parts)
                times = [key["t"] for key in track["keys"]]
                self.assertEqual(times, sorted(times))
                self.assertLessEqual(times[-1], movement["duration"])


class Anchoring(unittest.TestCase):
    def test_three_heights_differ_as_anchored(self):
        lists = collect([AnchoredFixture])
        placed = {(screen.height, p.key): p for screen in SCREENS[:3] for p in lists[screen.path].placements}
        for key in ("top", "bottom", "middle", "ok"):
            ys = {height: placed[(height, key)].y for height in (720, 640, 540)}
            if key == "top":
                self.assertEqual({height - y for height, y in ys.items()}, {60 + 10}, key)
            elif key == "bottom":
                self.assertEqual(set(ys.values()), {10}, key)
            elif key == "middle":
                self.assertEqual(ys, {720: 260, 640: 220, 540: 170}, key)
            else:  # a child follows its centred parent
                self.assertEqual(ys, {720: 280, 640: 240, 540: 190}, key)
        self.assertEqual(placed[(540, "bottom")].x, 960 - 200 - 10)

    def test_real_screens_follow_their_anchors(self):
        lists = collect()
        for folder in ("", "pic2/"):
            by_key = {}
            for screen in SCREENS:
                if screen.folder != folder:
                    continue
                for placed in lists[screen.path].placements:
                    if placed.top_level:
                        by_key.setdefault((placed.section, placed.key), {})[screen.height] = placed
            for key, heights in by_key.items():
                self.assertEqual(len(heights), 3, key)
                gaps = {self._gap(p, height) for height, p in heights.items()}
                self.assertEqual(len(gaps), 1, f"{key} does not keep its anchored distance")

    @staticmethod
    def _gap(placed, height):
        vertical = placed.anchor[1]
        if vertical == "bottom":
            return placed.y
        if vertical == "top":
            return height - placed.y - placed.h
        return placed.y + placed.h / 2 - height / 2


class Rebuilds(unittest.TestCase):
    def test_unchanged_steps_are_skipped_and_lost_outputs_remade(self):
        with tempfile.TemporaryDirectory() as out:
            first = build(out, "config,anim")
            self.assertEqual(first.returncode, 0, first.stderr)
            self.assertRegex(first.stdout, r"assets: [1-9]\d* made, 0 up to date")
            again = build(out, "config,anim")
            self.assertRegex(again.stdout, r"assets: 0 made, \d+ up to date, 0 failed")
            os.unlink(os.path.join(out, "pic/anim/duiju_title.png"))
            with open(os.path.join(out, ".stamps.json"), "w") as stamps:
                stamps.write("{broken")  # a damaged stamp file means a full rebuild, not a failure
            repaired = build(out, "config,anim")
            self.assertEqual(repaired.returncode, 0, repaired.stderr)
            self.assertTrue(os.path.isfile(os.path.join(out, "pic/anim/duiju_title.png")))

    def test_unknown_group_is_one_clear_error(self):
        with tempfile.TemporaryDirectory() as out:
            result = build(out, "layout,paint")
            self.assertNotEqual(result.returncode, 0)
            self.assertIn("unknown group: paint", result.stderr)


if __name__ == "__main__":
    unittest.main()
