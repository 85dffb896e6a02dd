"""The shipped D-pad navigation files against the names the client's windows register."""
import glob
import os
import re
import sys
import unittest

ROOT = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..")
ASSETS = os.path.join(ROOT, "assets")
sys.path.insert(0, ASSETS)

from navigation.grid import Layout, file_text  # noqa: E402
from navigation.scenes import FILES  # noqa: E402

CALL = re.compile(r"RegisterControl\(\s*([^,]+?)\s*,")
LITERAL = re.compile(r'^"([^"]*)"$')
NUMBERED = re.compile(r'^"([^"]*)"\s*\+\s*std::to_string\(')
PAIR_NAME = re.compile(r'\{\s*"([^"]+)"\s*,\s*m_p')
# A pop-up's helper that registers (name, control) pairs and applies its own layout.
HELPER = re.compile(r"registerAndUseLayout\(\s*\{(.*?)\}\s*\);", re.S)


def constant(name, sources):
    """A name constant or array of names, from the calling file first, then its header."""
    for text in sources:
        single = re.search(r"\b%s\s*=\s*\"([^\"]*)\"" % re.escape(name), text)
        if single:
            return [single.group(1)]
        array = re.search(r"\b%s\s*\[[^\]]*\]\s*=\s*\{([^}]*)\}" % re.escape(name), text)
        if array:
            return re.findall(r'"([^"]*)"', array.group(1))
    raise AssertionError(f"the name constant {name} is defined nowhere")


def registered_names():
    """(exact names, numbered prefixes) the client registers for the D-pad."""
    names, prefixes = set(), set()
    for path in glob.glob(os.path.join(ROOT, "Classes", "**", "*.cpp"), recursive=True):
        with open(path, encoding="utf-8") as source:
            text = source.read()
        if "/VKControls/" in path:
            continue
        for pairs in HELPER.findall(text):
            names.update(PAIR_NAME.findall(pairs))
        calls = CALL.findall(text)
        if not calls:
            continue
        sources = [text]
        header = os.path.splitext(path)[0] + ".h"
        if os.path.exists(header):
            with open(header, encoding="utf-8") as source:
                sources.append(source.read())
        for argument in calls:
            if LITERAL.match(argument):
                names.add(LITERAL.match(argument).group(1))
            elif NUMBERED.match(argument):
                prefixes.add(NUMBERED.match(argument).group(1))
            elif re.match(r"^k\w+(\[\w+\])?$", argument):
                names.update(constant(argument.split("[")[0], sources))
            elif re.match(r"^\w+$", argument):
                # A name taken from a table of (name, control) pairs in the same file.
                pairs = PAIR_NAME.findall(text)
                if not pairs:
                    raise AssertionError(f"{path}: cannot tell the names registered through {argument}")
                names.update(pairs)
            else:
                raise AssertionError(f"{path}: cannot read the name in RegisterControl({argument}, ...)")
    return names, prefixes


def is_registered(name, names, prefixes):
    return name in names or any(re.fullmatch(re.escape(prefix) + r"\d+", name) for prefix in prefixes)


class ShippedLayoutsTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.names, cls.prefixes = registered_names()

    def test_the_scan_finds_the_windows_names(self):
        # One name of each kind the scan reads: a literal, a constant, a constant array,
        # a numbered name, a table of pairs and a pair handed to the pop-up's helper.
        for name in ("btnOk", "roomlist", "btnPiao2", "btnPickFree1", "WCPGBarbtnHu", "edMobile"):
            self.assertTrue(is_registered(name, self.names, self.prefixes), name)

    def test_every_laid_out_name_is_registered(self):
        for path, (_, layouts) in FILES.items():
            for layout in layouts:
                for name in layout.names() + [n for n in (layout.menu, layout.back) if n]:
                    with self.subTest(file=path, layout=layout.name, name=name):
                        self.assertTrue(is_registered(name, self.names, self.prefixes))

    def test_every_registered_name_is_laid_out(self):
        laid_out = {name for _, layouts in FILES.values() for layout in layouts
                    for name in layout.names() + [layout.menu, layout.back]}
        for name in sorted(self.names):
            with self.subTest(name=name):
                self.assertIn(name, laid_out)
        for prefix in sorted(self.prefixes):
            with self.subTest(prefix=prefix):
                self.assertTrue(any(re.fullmatch(re.escape(prefix) + r"\d+", name) for name in laid_out))

    def test_the_casino_windows_layouts_are_shipped_where_they_open(self):
        # The table's slot panel applies its layout in the table's control layer; the lobby's
        # slot game and blackjack in any scene after the login.
        opened = {"WMiniTiger": ["pic2/layout_game.txt"],
                  "WTiger": ["pic2/layout_hall.txt", "pic2/layout_room.txt", "pic2/layout_game.txt"],
                  "WBlackJack": ["pic2/layout_hall.txt", "pic2/layout_room.txt", "pic2/layout_game.txt"]}
        for window, files in opened.items():
            header = os.path.join(ROOT, "Classes", "Lobby", "src", "casino", window + ".h")
            with open(header, encoding="utf-8") as source:
                (name,) = constant("kNavigateLayout", [source.read()])
            for path in files:
                with self.subTest(window=window, file=path):
                    self.assertIn(name, [layout.name for layout in FILES[path][1]])

    def test_a_layout_that_cannot_be_written_is_refused(self):
        bad = (Layout("Twice", [["a", "b"], ["a"]]), Layout("Empty", [[]]), Layout("Colon", [["a:b"]]),
               Layout("Stray", [["a"]], first="b"))
        for layout in bad:
            with self.subTest(layout=layout.name):
                with self.assertRaises(ValueError):
                    file_text("bad", [layout])


if __name__ == "__main__":
    unittest.main()
