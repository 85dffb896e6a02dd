"""Figures of the release game in a real window under a virtual X server.

  startup  seconds from starting `mahjong` to the line it logs when its first
           frame reaches the screen ("shown: splash"), on a first start;
           several starts, each with a fresh data directory
  still    the share of one core the game uses on a screen on which nothing
           moves: the room after its queue is stopped ("请点击【准备】开始游戏"
           with the Ready button), reached by real clicks; its CPU time
           (all threads, from /proc) over a fixed wall time, with the screen
           compared before and after to show that nothing moved

Usage: window_figures.py OUT.json [--starts N] [--still-seconds S]
"""

import argparse
import json
import os
import shutil
import sys
import tempfile
import time

TOOLS = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
sys.path.insert(0, TOOLS)
from game_window import GameWindow, StepFailed  # noqa: E402
from window_check import Driver, WindowCheck, learn_the_first_room  # noqa: E402

ROOT = os.path.dirname(TOOLS)
SIZE = (1280, 720)
SETTLE_S = 3


def cpu_seconds(pid):
    """User and system time of the whole process so far."""
    with open(f"/proc/{pid}/stat", encoding="ascii") as source:
        fields = source.read().rsplit(")", 1)[1].split()
    ticks = int(fields[11]) + int(fields[12])
    return ticks / os.sysconf("SC_CLK_TCK")


def measure_startups(window, starts):
    seconds = []
    for _ in range(starts):
        window.start_game()
        _, moment, _ = window.wait_line(r"^shown: splash", 30, "start")
        seconds.append(moment - window.started_at)
        window.stop_game()
    return seconds


def learn_the_still_room(folder):
    """Where the registration and the room's queue button are, from the driver."""
    driver = Driver(f"{SIZE[0]}x{SIZE[1]}", folder)
    road = {}
    try:
        learn_the_first_room(driver, road)
        road["queue"] = driver.control("chkQueue")
        driver.run("tap chkQueue")
        driver.run("step 2000")
        road["still_shot"] = driver.shot("still.png")
    finally:
        driver.quit()
    return road


def measure_still(window, road, seconds):
    window.start_game()
    check = WindowCheck(window, road, "")
    check.shown("login", "first start")
    check.wait_picture(road["register"], road["register_shot"], "the first start's registration")
    check.click(road["register"])
    check.shown("room", "login")
    check.wait_picture(road["room_return"], road["room_shot"], "the quick-started room")
    check.click(road["queue"])
    check.wait_picture(road["queue"], road["still_shot"], "the room with its queue stopped")
    time.sleep(SETTLE_S)
    before = window.screen()
    started, used = time.monotonic(), cpu_seconds(window.game.pid)
    time.sleep(seconds)
    used = cpu_seconds(window.game.pid) - used
    wall = time.monotonic() - started
    moved = before.difference(window.screen())
    window.stop_game()
    return {"screen": "the room with its queue stopped", "seconds": wall, "cpu_seconds": used,
            "core_share": used / wall, "screen_difference": moved}


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("out")
    parser.add_argument("--starts", type=int, default=5)
    parser.add_argument("--still-seconds", type=float, default=30)
    options = parser.parse_args()
    folder = tempfile.mkdtemp(prefix="mahjong-figures-")
    window = GameWindow(ROOT, *SIZE)
    try:
        road = learn_the_still_room(folder)
        window.start_display()
        window.start_practice()
        figures = {"startup_seconds": measure_startups(window, options.starts),
                   "still": measure_still(window, road, options.still_seconds)}
    except (StepFailed, OSError, ValueError) as failure:
        print(f"window figures: {failure}", file=sys.stderr)
        return 1
    finally:
        window.stop()
        shutil.rmtree(folder, ignore_errors=True)
    with open(options.out, "w", encoding="utf-8") as target:
        json.dump(figures, target, indent=2)
    return 0


if __name__ == "__main__":
    sys.exit(main())
