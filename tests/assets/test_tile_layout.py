"""The tile layout of both game types: every slot on screen and no two tiles of different
places on top of each other, at each design height."""
import os
import re
import sys
import unittest

ASSETS = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "assets")
sys.path.insert(0, ASSETS)

from anim import tableacts  # noqa: E402
from layout.model import HEIGHTS, SCREENS, Screen, Ui, resolve  # noqa: E402
from screens import settlement, table, tablecards, tablesocial, tablewindows  # noqa: E402
from theme import tableart, widgets  # noqa: E402

POINT = re.compile(r"^\{(-?[\d.]+),(-?[\d.]+)\}$")
RECT = re.compile(r"^\{\{(-?[\d.]+),(-?[\d.]+)\},\{([\d.]+),([\d.]+)\}\}$")
EXTRA_DISCARDS = 2  # a long hand's 24th and 25th discards carry on along the last row
# What stands on the two-player table through a hand; the ready button, the
# claim bar, the ting panel, the dice and the pop-ups come and go over it.
STANDING = ("backimg2", "time", "netBattery", "btnEmotion", "btnAutoOutCard", "btnting", "btnOrdList",
            "btnMiniTiger", "btnNewQuickPay", "timer")
SIZE = re.compile(r"_(\d+)x(\d+)\.png$")


def parse_point(text):
    x, y = POINT.match(text).groups()
    return float(x), float(y)


def frame_size(file):
    w, h = SIZE.search(file).groups()
    return float(w), float(h)


def boxes(section):
    """(seat, place, slot, x, y, w, h, key) of every tile the section can show."""
    out = []
    for seat in range(4):
        data = section[f"seatCard{seat}"]
        for key, place, count in (("handCard", "row", 16), ("downCard", "row", 16), ("CPG", "row", 16),
                                  ("outCard", "out", 23)):
            w, h = frame_size(data[key]["file"])
            points = [parse_point(data[key][str(i)]) for i in range(count)]
            if key == "outCard":
                (ax, ay), (bx, by) = points[-2], points[-1]
                points += [(bx + (bx - ax) * k, by + (by - ay) * k) for k in range(1, EXTRA_DISCARDS + 1)]
            out += [(seat, place, i, x, y, w, h, key) for i, (x, y) in enumerate(points)]
        w, h = frame_size(data["hitCard"]["file"])
        x, y = parse_point(data["hitCard"]["showPos"])
        out.append((seat, "show", 0, x, y, w, h, "hitCard"))
    return out


def resolved_trees(*screens):
    """(list, height, resolved tree) of the screens' sections at each design height."""
    for name, height in HEIGHTS.items():
        ui = Ui(Screen(name, "", 960, height))
        for screen in screens:
            screen.declare(ui)
        yield name, height, resolve(ui).tree


def seal_box(face):
    """(x, y, w, h) a claim's seal covers at its seat face: at the top of its spring,
    and risen as it fades."""
    x, y = parse_point(face["pos"])
    ax, ay = parse_point(face["aniPos"])
    cx, cy = x + ax, y + ay
    half = tableacts.SEAL / 2 * tableacts.SPRING
    top = cy + max(half, tableacts.SEAL / 2 + tableacts.RISE)
    return cx - half, cy - half, 2 * half, top - (cy - half)


def face_box(face):
    x, y = parse_point(face["pos"])
    w, h = parse_point(face["size"])
    return x, y, w, h


def rects_overlap(a, b):
    return a[0] < b[0] + b[2] and b[0] < a[0] + a[2] and a[1] < b[1] + b[3] and b[1] < a[1] + a[3]


def overlap(a, b):
    return a[3] < b[3] + b[5] and b[3] < a[3] + a[5] and a[4] < b[4] + b[6] and b[4] < a[4] + a[6]


def may_share(a, b):
    # A seat's hand, laid-down and meld tiles take turns on one row, and a
    # seat's tile in the show slot may stand over the hand it came out of.
    if a[0] != b[0]:
        return False
    return {a[1], b[1]} in ({"row"}, {"row", "show"})


class TileLayoutTest(unittest.TestCase):
    def sections(self):
        for name, height in HEIGHTS.items():
            ui = Ui(Screen(name, "", 960, height))
            tablecards.declare(ui)
            tree = resolve(ui).tree
            for section in ("MJCard", "MJCardERMJ"):
                seats = (0, 2) if section == "MJCardERMJ" else (0, 1, 2, 3)
                yield name, height, section, [b for b in boxes(tree[section]) if b[0] in seats]

    def test_every_tile_is_on_screen(self):
        for name, height, section, tiles in self.sections():
            for tile in tiles:
                with self.subTest(list=name, section=section, tile=tile[:3]):
                    self.assertGreaterEqual(tile[3], 0)
                    self.assertGreaterEqual(tile[4], 0)
                    self.assertLessEqual(tile[3] + tile[5], 960)
                    self.assertLessEqual(tile[4] + tile[6], height)

    def test_no_two_places_overlap(self):
        for name, _, section, tiles in self.sections():
            for i, a in enumerate(tiles):
                for b in tiles[i + 1:]:
                    if may_share(a, b) or (a[:2] == b[:2]):
                        continue
                    with self.subTest(list=name, section=section, a=a[:3], b=b[:3]):
                        self.assertFalse(overlap(a, b))

    def test_discards_lie_inside_the_cloths_rim_and_clear_of_the_clock(self):
        for name, height, section, tiles in self.sections():
            x, y, w, h = table.rim(height)
            edge = table.RIM_STROKE / 2
            left, bottom, right, top = x + edge, y + edge, x + w - edge, y + h - edge
            side = tableart.TIMER
            clock = (None, "clock", 0, (960 - side) / 2, (height - side) / 2, side, side)
            for tile in (t for t in tiles if t[1] == "out"):
                with self.subTest(list=name, section=section, tile=tile[:3]):
                    self.assertTrue(left < tile[3] and tile[3] + tile[5] < right)
                    self.assertTrue(bottom < tile[4] and tile[4] + tile[6] < top)
                    self.assertFalse(overlap(tile, clock))

    def test_no_tile_in_the_show_slot_covers_a_seat_face(self):
        for name, height, tree in resolved_trees(tablecards, table):
            for section, scene, seats in (("MJCard", "game", 4), ("MJCardERMJ", "gameERMJ", 2)):
                faces = [tree[scene][f"playerFace{seat}"] for seat in range(seats)]
                shows = [b for b in boxes(tree[section]) if b[1] == "show"]
                for face in faces:
                    (x, y), (w, h) = parse_point(face["pos"]), parse_point(face["size"])
                    # The face's panel is drawn 2 points inside its box.
                    panel = (None, "face", 0, x + 2, y + 2, w - 4, h - 4)
                    for show in shows:
                        with self.subTest(list=name, section=section, face=face["pos"], seat=show[0]):
                            self.assertFalse(overlap(show, panel))

    def test_slots_of_one_place_do_not_overlap(self):
        for name, _, section, tiles in self.sections():
            for place in ("out",):
                group = [t for t in tiles if t[1] == place]
                for i, a in enumerate(group):
                    for b in group[i + 1:]:
                        with self.subTest(list=name, section=section, a=a[:3], b=b[:3]):
                            self.assertFalse(overlap(a, b))

    @staticmethod
    def standing_controls(height, scene):
        """(name, x, y, w, h) of a table's labels, buttons, faces and jackpot, the
        auto-bet switch with its caption."""
        ui = Ui(Screen("list", "", 960, height))
        table.declare(ui)
        tablesocial.declare(ui)
        resolved = resolve(ui)
        boxes = [(p.key, p.x, p.y, p.w, p.h) for p in resolved.placements
                 if (p.section == scene and p.key in STANDING) or p.section == f"{scene}/tableInfo"
                 or (p.section == "CommonBox/WJackPot" and p.key == "wPot")]
        for p in resolved.placements:
            if p.section == "CommonBox/WJackPot" and p.key == "chAutoBet":
                caption = widgets.caption("自动下注", "slate", 18)
                boxes.append((p.key, p.x, p.y, p.w + 6 + caption.width, p.h))
        seats = 2 if scene == "gameERMJ" else 4
        for seat in range(seats):
            face = resolved.tree[scene][f"playerFace{seat}"]
            (x, y), (w, h) = parse_point(face["pos"]), parse_point(face["size"])
            boxes.append((f"playerFace{seat}", x, y, w, h))
        return boxes

    def test_discards_keep_clear_of_the_tables_controls(self):
        for name, height in HEIGHTS.items():
            ui = Ui(Screen(name, "", 960, height))
            tablecards.declare(ui)
            tree = resolve(ui).tree
            for scene, section, seats in (("game", "MJCard", (0, 1, 2, 3)), ("gameMatch", "MJCard", (0, 1, 2, 3)),
                                          ("gameERMJ", "MJCardERMJ", (0, 2))):
                tiles = [b for b in boxes(tree[section]) if b[0] in seats and b[1] in ("out", "show")]
                self.assertEqual(len([t for t in tiles if t[1] == "out"]), len(seats) * (23 + EXTRA_DISCARDS))
                self.assert_clear_of(tiles, self.standing_controls(height, scene), list=name, scene=scene)

    def assert_clear_of(self, tiles, controls, **where):
        for key, x, y, w, h in controls:
            control = (None, key, 0, x, y, w, h)
            for tile in tiles:
                with self.subTest(**where, control=key, tile=tile[:3]):
                    self.assertFalse(overlap(tile, control))

    def test_hands_and_melds_keep_clear_of_the_tables_controls_and_bonus_pool(self):
        for name, height, tree in resolved_trees(tablecards, tablewindows):
            for scene, section, seats in (("game", "MJCard", (0, 1, 2, 3)), ("gameERMJ", "MJCardERMJ", (0, 2))):
                # A hand holds fourteen tiles at most: the slot past the drawn one stays empty.
                tiles = [b for b in boxes(tree[section]) if b[0] in seats and b[1] == "row"
                         and (b[7] == "CPG" or b[2] <= tablecards.DRAWN_SLOT)]
                pool = tree[scene]["WHandselPool"]
                (x, y), (w, h) = parse_point(pool["pos"]), parse_point(pool["size"])
                controls = self.standing_controls(height, scene) + [("WHandselPool", x, y, w, h)]
                self.assert_clear_of(tiles, controls, list=name, scene=scene)

    def test_the_jackpot_keeps_clear_of_the_tables_labels_and_faces(self):
        for name, height in HEIGHTS.items():
            for scene in ("game", "gameMatch", "gameERMJ"):
                controls = [(None, key, 0, x, y, w, h) for key, x, y, w, h in self.standing_controls(height, scene)]
                jackpot = [c for c in controls if c[1] in ("wPot", "chAutoBet")]
                # The table line's labels lie on its back picture.
                others = [c for c in controls if c not in jackpot]
                for pot in jackpot:
                    for other in others:
                        with self.subTest(list=name, scene=scene, jackpot=pot[1], control=other[1]):
                            self.assertFalse(overlap(pot, other))

    def test_the_ting_panel_opens_under_the_turn_clock(self):
        for name, height in HEIGHTS.items():
            ui = Ui(Screen(name, "", 960, height))
            table.declare(ui)
            for scene in ("game", "gameERMJ"):
                placed = {p.key: p for p in resolve(ui).placements if p.section == scene}
                panel, clock = placed["wting"], placed["timer"]
                with self.subTest(list=name, scene=scene):
                    self.assertLessEqual(panel.y + panel.h, clock.y)

    def test_claim_seals_stay_on_screen_and_clear_of_the_faces(self):
        for screen in SCREENS:
            ui = Ui(screen)
            table.declare(ui)
            tree = resolve(ui).tree
            for scene, seats in (("game", 4), ("gameMatch", 4), ("gameERMJ", 2)):
                faces = [tree[scene][f"playerFace{seat}"] for seat in range(seats)]
                for seat, face in enumerate(faces):
                    x, y, w, h = seal_box(face)
                    with self.subTest(list=screen.path, scene=scene, seat=seat):
                        self.assertGreaterEqual(x, 0)
                        self.assertGreaterEqual(y, 0)
                        self.assertLessEqual(x + w, screen.width)
                        self.assertLessEqual(y + h, screen.height)
                        for other in faces:
                            self.assertFalse(rects_overlap((x, y, w, h), face_box(other)))

    def test_two_player_winning_tiles_stand_between_the_totals_and_the_fan_items(self):
        for screen in SCREENS:
            ui = Ui(screen)
            settlement.declare(ui)
            face = resolve(ui).tree["gameERMJ"]["balance"]["balanceERMJ"]
            _, y = parse_point(face["winCardsPos"])
            _, items = parse_point(face["lvHuType"]["pos"])
            with self.subTest(list=screen.path):
                self.assertGreaterEqual(y, settlement.TOTALS_TOP)
                self.assertLessEqual(y + settlement.WIN_TILE_H, items)
                # Halfway: no empty band opens above them on a tall screen.
                self.assertAlmostEqual(y - settlement.TOTALS_TOP, items - y - settlement.WIN_TILE_H, delta=1)

    def test_face_rectangles_lie_inside_their_frames(self):
        for name, _, section, _ in self.sections():
            ui = Ui(Screen(name, "", 960, HEIGHTS[name]))
            tablecards.declare(ui)
            tree = resolve(ui).tree[section]
            for seat in range(4):
                for key in ("handCard", "downCard", "CPG", "outCard", "hitCard"):
                    entry = tree[f"seatCard{seat}"][key]
                    w, h = frame_size(entry["file"])
                    x, y, fw, fh = (float(v) for v in RECT.match(entry["faceRect"]).groups())
                    with self.subTest(list=name, section=section, seat=seat, key=key):
                        self.assertLessEqual(x + fw, w)
                        self.assertLessEqual(y + fh, h)
                        # Centred across, so the mirrored seats place faces alike.
                        self.assertAlmostEqual(x, w - x - fw)


if __name__ == "__main__":
    unittest.main()
