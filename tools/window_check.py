"""From a first start to a discarded tile, in a real window.

The release game runs under a virtual X server against the practice service
(game_window.py) and is played with real mouse and key events: the first
start's registration, which logs in and quick-starts into a room, back to
the lobby (closing, with the Esc key, the notices' free-gift tab that opens
there), the four-seat chooser, a room, the table and one discard.

Where to click comes from the same build's driver, which first takes the same
road at the same size and reports where each control and tile was drawn.
Each step is checked from what the game says: the line it logs when a scene
reaches the screen ("shown: NAME") and its other log lines, and the screen
itself, against the driver's picture of the same control or by the tiles on
it. A step that does not come in its time ends the check with a message that
says which step and what the game said last.

Usage: window_check.py [--size WxH] [--shots DIR] [--seed N]; exit 0 when the tile was discarded.
"""

import argparse
import json
import os
import random
import shutil
import struct
import subprocess
import sys
import tempfile
import time

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from game_window import GameWindow, StepFailed, read_png, write_png  # noqa: E402

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
POLL_S = 0.25
SCENE_WAIT_S = 30
TABLE_WAIT_S = 90
TURN_WAIT_S = 120
DISCARD_WAIT_S = 6
SAME_PICTURE = 28.0  # mean difference, 0 to 255, under which two crops show the same thing
BRIGHT = 185  # every channel above this: a tile's face
MY_HAND_TOP = 60  # design points: my hand's tiles lie below this
FULL_HAND = 14
TRIES = 3
TILE_KIND_DISCARD = 5  # the kinds the driver reports for a tile among a seat's discards
TILE_KIND_SHOWN = 6  # and for one enlarged in its show place
DISCARD_FOLLOW_MS = 6000  # a played tile's way through the show place to the discards
DISCARD_STEP_MS = 100
FACE_SHARE = 0.3  # of a tile's rectangle that a face shows bright
# The hand shows 14 tiles a moment before the deal's last steps let it be
# played; a full hand that stays for this long is my turn.
STEADY_S = 2.0


class Driver:
    """The same build's driver, asked one command at a time."""

    def __init__(self, size, folder):
        self.folder = folder
        data = os.path.join(folder, "driver")
        os.makedirs(data)
        self.process = subprocess.Popen(
            [os.path.join(ROOT, "build", "release", "bin", "mahjong-drive"), "--size", size, "--data", data],
            stdin=subprocess.PIPE, stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, text=True)

    def run(self, command):
        self.process.stdin.write(command + "\n")
        self.process.stdin.flush()
        answer = json.loads(self.process.stdout.readline())
        if not answer.get("ok"):
            raise StepFailed(f"the driver refused '{command}': {answer.get('error')}")
        return answer

    def frame(self):
        return self.run("frame")

    def control(self, key):
        found = [c["rect"] for c in self.frame()["controls"] if c["key"] == key]
        if not found:
            raise StepFailed(f"the driver's frame has no control '{key}'")
        return found[-1]

    def text(self, wanted):
        for text in self.frame()["texts"]:
            if wanted in text["text"]:
                return text["rect"]
        raise StepFailed(f"the driver's frame shows no text with '{wanted}'")

    def shot(self, name):
        path = os.path.join(self.folder, name)
        self.run("shot " + path)
        return read_png(path)

    def wait_scene(self, prefix, limit_ms):
        for _ in range(limit_ms // 500):
            if self.frame()["scene"].startswith(prefix):
                return
            self.run("step 500")
        raise StepFailed(f"the driver never reached the scene '{prefix}'")

    def quit(self):
        try:
            self.run("quit")
        except (StepFailed, OSError, ValueError):
            pass
        self.process.wait(10)


def learn_the_first_room(driver, road):
    """The first start's registration and the room it quick-starts into."""
    driver.run("step 4000")
    road["register"] = driver.control("btnOK")
    road["register_shot"] = driver.shot("register.png")
    driver.run("tap btnOK")
    driver.wait_scene("room", 10000)
    driver.run("step 300")
    road["room_return"] = driver.control("btnReturn")
    road["room_shot"] = driver.shot("room.png")


def learn_the_lobby_notice(driver, road):
    """The notices' free-gift tab that the lobby opens when the newcomer
    first comes back to it; closed with the back key."""
    driver.run("step 500")
    keys = {c["key"] for c in driver.frame()["controls"]}
    if "cbGift" in keys and "btnclose" in keys:
        road["notice"] = driver.control("btnclose")
        road["notice_shot"] = driver.shot("notice.png")
        driver.run("key back")
        driver.run("step 300")


def learn_the_road(size, folder):
    """Where everything is, from the driver's run along the same road."""
    driver = Driver(size, folder)
    road = {}
    try:
        learn_the_first_room(driver, road)
        driver.run("tap btnReturn")
        driver.wait_scene("hall", 10000)
        learn_the_lobby_notice(driver, road)
        driver.run("step 3000")
        road["ordinary"] = driver.control("btnOrdinary")
        driver.run("tap btnOrdinary")
        driver.run("step 2000")
        road["room_card"] = driver.text("房")
        road["chooser_shot"] = driver.shot("chooser.png")
        driver.run("tap %f %f" % centre_of(road["room_card"]))
        driver.wait_scene("room", 10000)
        driver.wait_scene("game", 60000)
        learn_the_hand(driver, road)
        learn_my_first_discard(driver, road)
    finally:
        driver.quit()
    return road


def learn_the_hand(driver, road):
    """My full hand's row and the size of its tiles."""
    for _ in range(240):
        hand = my_hand(driver.frame())
        if len(hand) == FULL_HAND:
            road["hand"] = [t["rect"] for t in hand]
            road["hand_shot"] = driver.shot("hand.png")
            return
        driver.run("step 500")
    raise StepFailed("the driver's hand never showed 14 tiles")


def learn_my_first_discard(driver, road):
    """Where my first discard shows: the driver plays its rightmost tile,
    tapped twice as a finger does, and notes where the tile rests enlarged
    in my show place and then among my discards. (Another seat may claim it
    from the show place; then only that place is known.)"""
    for _ in range(TRIES):
        driver.run("step %d" % (STEADY_S * 1000))
        hand = my_hand(driver.frame())
        if len(hand) != FULL_HAND:
            continue
        rightmost = max(hand, key=lambda tile: tile["rect"][0])
        tap = "tap %f %f" % centre_of(rightmost["rect"])
        driver.run(tap)
        driver.run("step 300")
        driver.run(tap)
        places = follow_my_discard(driver)
        if places:
            road["discard_places"] = places
            return
    raise StepFailed("the driver's own discard never showed on the table")


def follow_my_discard(driver):
    shown = None
    for _ in range(DISCARD_FOLLOW_MS // DISCARD_STEP_MS):
        driver.run("step %d" % DISCARD_STEP_MS)
        tiles = [t for t in driver.frame()["tiles"] if t["seat"] == 0]
        for tile in tiles:
            if tile["kind"] == TILE_KIND_SHOWN:
                shown = tile["rect"]
            if tile["kind"] == TILE_KIND_DISCARD:
                return [place for place in (shown, tile["rect"]) if place]
    return [shown] if shown else []


def my_hand(frame):
    return [t for t in frame["tiles"] if t["seat"] == 0 and t["rect"][1] < MY_HAND_TOP]


def centre_of(rect):
    return rect[0] + rect[2] / 2, rect[1] + rect[3] / 2


class WindowCheck:
    def __init__(self, window, road, shots):
        self.window = window
        self.road = road
        self.shots = shots
        self.said = 0
        self.started = time.monotonic()

    def say(self, text):
        """One line for each step that happened, and a picture of the window
        when pictures are kept."""
        print(f"window check {time.monotonic() - self.started:6.1f} s  {text}", flush=True)
        if self.shots:
            self.said += 1
            self.keep(f"step-{self.said:02d}.png")

    def keep(self, name):
        os.makedirs(self.shots, exist_ok=True)
        write_png(self.window.screen(), os.path.join(self.shots, name))

    def crop(self, screen, rect, grow=0):
        left, top, width, height = self.window.to_screen(rect)
        return screen.crop(left - grow, top - grow, width + 2 * grow, height + 2 * grow)

    def wait_picture(self, rect, expected, step, timeout=SCENE_WAIT_S, shown=True):
        """Waits until the window shows (or no longer shows) what the driver
        drew inside the rectangle."""
        wanted = self.crop(expected, rect, grow=4)
        deadline = time.monotonic() + timeout
        difference = 255.0
        while time.monotonic() < deadline:
            difference = self.crop(self.window.screen(), rect, grow=4).difference(wanted)
            if (difference < SAME_PICTURE) == shown:
                return
            time.sleep(POLL_S)
        state = "show" if shown else "stop showing"
        raise StepFailed(f"{step}: the window did not {state} it in {timeout:g} s "
                         f"(difference {difference:.1f}, same under {SAME_PICTURE:g})")

    def click(self, rect):
        self.window.click(*self.window.centre(rect))

    def shown(self, scene, step, timeout=SCENE_WAIT_S, start=0):
        index, _, _ = self.window.wait_line(r"^shown: " + scene, timeout, step, start)
        self.say(f"{step}: the game shows its '{scene}' scene")
        return index

    def run(self):
        _, moment, _ = self.window.wait_line(r"^shown: splash", SCENE_WAIT_S, "start")
        self.say(f"start: the splash is on the screen {moment - self.window.started_at:.2f} s after starting")
        self.shown("login", "first start")
        self.wait_picture(self.road["register"], self.road["register_shot"], "the first start's registration")
        self.say("registration: the window is open")
        mark = self.window.line_count()
        self.click(self.road["register"])
        self.window.wait_line("账号注册成功", SCENE_WAIT_S, "registration", mark)
        self.window.wait_line("正在登录", SCENE_WAIT_S, "login", mark)
        self.say("registration: the account is registered and logs in")
        mark = self.shown("room", "login", start=mark)
        self.wait_picture(self.road["room_return"], self.road["room_shot"], "the quick-started room")
        self.click(self.road["room_return"])
        mark = self.shown("hall", "lobby", start=mark)
        self.close_notice()
        self.click(self.road["ordinary"])
        self.wait_picture(self.road["room_card"], self.road["chooser_shot"], "the four-seat chooser")
        self.say("lobby: the four-seat chooser lists its rooms")
        self.click(self.road["room_card"])
        mark = self.shown("room", "room", start=mark)
        self.shown("game", "table", TABLE_WAIT_S, start=mark)
        self.discard()

    def close_notice(self):
        if "notice" not in self.road:
            self.say("lobby: no notice window on this first start")
            return
        rect, picture = self.road["notice"], self.road["notice_shot"]
        self.wait_picture(rect, picture, "the notices' free-gift tab")
        self.window.key("Escape")
        self.wait_picture(rect, picture, "closing the free-gift tab with Esc", shown=False)
        self.say("lobby: the free-gift tab opened in the lobby and Esc closed it")

    # --- my tiles, read off the screen -------------------------------------------

    def hand_row(self):
        """The scan lines across my hand row and the columns it spans. (Only
        those: the right seat's melds reach down to the same height.)"""
        tiles = [self.window.to_screen(rect) for rect in self.road["hand"]]
        left, top, _, height = tiles[0]
        lines = [int(top + height * share) for share in (0.14, 0.17, 0.20)]
        first = int(min(tile[0] for tile in tiles))
        last = int(max(tile[0] + tile[2] for tile in tiles))
        return lines, range(first, last + 1)

    def bright_columns(self, screen, lines, span):
        columns = []
        for x in span:
            if any(min(screen.pixel(x, y)) > BRIGHT for y in lines):
                columns.append(x)
        return columns

    def face_width(self):
        lines, span = self.hand_row()
        return len(self.bright_columns(self.road["hand_shot"], lines, span)) / FULL_HAND

    def my_tiles(self, screen, face):
        lines, span = self.hand_row()
        columns = self.bright_columns(screen, lines, span)
        count = round(len(columns) / face) if columns else 0
        return count, (columns[-1] if columns else 0)

    def bright_share(self, screen, rect):
        """How much of a design rectangle shows a tile's bright face."""
        left, top, width, height = (int(value) for value in self.window.to_screen(rect))
        bright = total = 0
        for y in range(top, top + height):
            for x in range(left, left + width):
                total += 1
                if min(screen.pixel(x, y)) > BRIGHT:
                    bright += 1
        return bright / total if total else 0.0

    def discard(self):
        face = self.face_width()
        _, row_top, _, row_height = self.window.to_screen(self.road["hand"][0])
        for attempt in range(1, TRIES + 1):
            rightmost = self.wait_for_my_turn(face)
            x, y = rightmost - face / 2, row_top + row_height / 2
            self.say(f"table: my turn with {FULL_HAND} tiles; playing the rightmost (attempt {attempt})")
            self.window.click(x, y)
            time.sleep(0.3)
            self.window.click(x, y)
            if self.discard_landed(face):
                self.say("table: my tile left the hand and lies on the table")
                return
        raise StepFailed(f"discard: the tile did not reach the table in {TRIES} attempts")

    def wait_for_my_turn(self, face):
        deadline = time.monotonic() + TURN_WAIT_S
        steady = 0
        while time.monotonic() < deadline:
            count, rightmost = self.my_tiles(self.window.screen(), face)
            steady = steady + 1 if count == FULL_HAND else 0
            if steady * POLL_S >= STEADY_S:
                return rightmost
            time.sleep(POLL_S)
        raise StepFailed(f"table: my hand never showed {FULL_HAND} tiles in {TURN_WAIT_S} s")

    def shows_my_discard(self, screen):
        return any(self.bright_share(screen, place) > FACE_SHARE for place in self.road["discard_places"])

    def discard_landed(self, face):
        """One picture shows my hand at 13 tiles and a face in my show place
        or in the place of my first discard, where the driver saw its own.
        (The rest of the table is no measure: start hands shown at the deal,
        other seats' played tiles and claims come and go meanwhile.)"""
        deadline = time.monotonic() + DISCARD_WAIT_S
        while time.monotonic() < deadline:
            screen = self.window.screen()
            count, _ = self.my_tiles(screen, face)
            if count == FULL_HAND - 1 and self.shows_my_discard(screen):
                return True
            time.sleep(POLL_S / 2)
        return False

def keep_failure(window, shots):
    """The window as it was when a step failed, kept for a person."""
    if window.display is None:
        return ""
    folder = shots or tempfile.mkdtemp(prefix="mahjong-window-failure-")
    os.makedirs(folder, exist_ok=True)
    path = os.path.join(folder, "failure.png")
    try:
        write_png(window.screen(), path)
    except (OSError, StepFailed, struct.error, IndexError):
        return ""
    return path


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--size", default="1280x720")
    parser.add_argument("--shots", default="", help="folder that keeps a picture of the window after each step")
    parser.add_argument("--seed", type=int, default=random.randint(1, 2**31),
                        help="of the practice service's shuffles, to play a failed check's deal again")
    options = parser.parse_args()
    width, height = (int(part) for part in options.size.split("x"))
    for program in ("mahjong", "mahjong-drive", "mahjong-practice"):
        if not os.access(os.path.join(ROOT, "build", "release", "bin", program), os.X_OK):
            print(f"window check: build/release/bin/{program} is missing; run make build first", file=sys.stderr)
            return 1
    for tool in ("Xvfb", "xdotool"):
        if shutil.which(tool) is None:
            print(f"window check: {tool} is missing; tools/setup.sh installs it", file=sys.stderr)
            return 1
    folder = tempfile.mkdtemp(prefix="mahjong-road-")
    window = GameWindow(ROOT, width, height, options.seed)
    try:
        road = learn_the_road(options.size, folder)
        window.start()
        check = WindowCheck(window, road, options.shots)
        check.run()
    except (StepFailed, OSError, ValueError) as failure:
        print(f"window check FAILED: {failure}", file=sys.stderr)
        print(f"window check: the practice service's seed was {options.seed} (--seed plays it again)", file=sys.stderr)
        kept = keep_failure(window, options.shots)
        if kept:
            print(f"window check: the window at the failure is in {kept}", file=sys.stderr)
        return 1
    finally:
        window.stop()
        shutil.rmtree(folder, ignore_errors=True)
    print("window check passed: from the first start to a discarded tile in a real window")
    return 0


if __name__ == "__main__":
    sys.exit(main())
