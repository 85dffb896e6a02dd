"""The release game in a real X window, against the practice service.

Starts a virtual X server on a free display (its screen kept in a file that
can be read back), the practice service on free ports and then the game,
pointed at that service, with a data directory of its own. The game's log
lines are collected with the moment each arrived, so that a step can wait
for what the program says. Mouse and key events go to the window through
xdotool, as a person's would. Everything started is stopped at the end.
Python's standard library only.
"""

import os
import re
import select
import shutil
import signal
import struct
import subprocess
import tempfile
import threading
import time
import zlib

START_WAIT_S = 20
STOP_WAIT_S = 5
PRESS_S = 0.08  # between a button's press and its release
PRACTICE_LINE = re.compile(r"mahjong-practice: web (\S+), four-seat (\d+), two-player (\d+)")


class StepFailed(Exception):
    """A step of the road did not happen; the message says which."""


class Screen:
    """One picture of the screen: rows of pixels, three bytes each (RGB)."""

    def __init__(self, width, height, rgb):
        self.width = width
        self.height = height
        self.rgb = rgb

    def pixel(self, x, y):
        at = (y * self.width + x) * 3
        return self.rgb[at], self.rgb[at + 1], self.rgb[at + 2]

    def crop(self, left, top, width, height):
        left, top = max(0, int(left)), max(0, int(top))
        right, bottom = min(self.width, int(left + width)), min(self.height, int(top + height))
        rows = bytearray()
        for y in range(top, bottom):
            rows += self.rgb[(y * self.width + left) * 3:(y * self.width + right) * 3]
        return Screen(right - left, bottom - top, bytes(rows))

    def difference(self, other):
        """Mean absolute difference of two pictures of one size, 0 to 255."""
        if (self.width, self.height) != (other.width, other.height) or not self.rgb:
            return 255.0
        total = sum(abs(a - b) for a, b in zip(self.rgb, other.rgb))
        return total / len(self.rgb)


def write_png(screen, path):
    """Saves a picture as an 8-bit RGB PNG, for a person to look at."""
    stride = screen.width * 3
    rows = b"".join(b"\x00" + screen.rgb[y * stride:(y + 1) * stride] for y in range(screen.height))

    def chunk(tag, body):
        return struct.pack(">I", len(body)) + tag + body + struct.pack(">I", zlib.crc32(tag + body))

    header = struct.pack(">IIBBBBB", screen.width, screen.height, 8, 2, 0, 0, 0)
    with open(path, "wb") as target:
        target.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", header) + chunk(b"IDAT", zlib.compress(rows, 6))
                     + chunk(b"IEND", b""))


def read_png(path):
    """A PNG of 8-bit RGB or RGBA, as the driver's screenshots are."""
    with open(path, "rb") as source:
        data = source.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise StepFailed(f"{path} is not a PNG picture")
    at, packed, width, height, kind = 8, b"", 0, 0, 0
    while at < len(data):
        (length,) = struct.unpack(">I", data[at:at + 4])
        tag, body = data[at + 4:at + 8], data[at + 8:at + 8 + length]
        at += 12 + length
        if tag == b"IHDR":
            width, height, depth, kind, _, _, interlaced = struct.unpack(">IIBBBBB", body)
            if depth != 8 or kind not in (2, 6) or interlaced:
                raise StepFailed(f"{path}: only 8-bit RGB or RGBA pictures are read")
        elif tag == b"IDAT":
            packed += body
    step = 3 if kind == 2 else 4
    raw = zlib.decompress(packed)
    stride = width * step
    rgb = bytearray()
    previous = bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        line = unfilter(raw[start], bytearray(raw[start + 1:start + 1 + stride]), previous, step)
        for x in range(width):
            rgb += line[x * step:x * step + 3]
        previous = line
    return Screen(width, height, bytes(rgb))


def unfilter(kind, line, previous, step):
    for i in range(len(line)):
        left = line[i - step] if i >= step else 0
        up = previous[i]
        corner = previous[i - step] if i >= step else 0
        if kind == 1:
            line[i] = (line[i] + left) & 255
        elif kind == 2:
            line[i] = (line[i] + up) & 255
        elif kind == 3:
            line[i] = (line[i] + ((left + up) >> 1)) & 255
        elif kind == 4:
            guess = left + up - corner
            near = min((abs(guess - left), 0, left), (abs(guess - up), 1, up), (abs(guess - corner), 2, corner))
            line[i] = (line[i] + near[2]) & 255
    return line


def read_xwd(path):
    """The virtual X server's screen file: a 32-bit TrueColor XWD dump."""
    with open(path, "rb") as source:
        data = source.read()
    fields = struct.unpack(">25I", data[:100])
    header, width, height = fields[0], fields[4], fields[5]
    bits, stride, colours = fields[11], fields[12], fields[19]
    if bits != 32:
        raise StepFailed(f"the screen has {bits} bits a pixel; 32 were asked for")
    start = header + colours * 12
    rgb = bytearray(width * height * 3)
    for y in range(height):
        row = data[start + y * stride:start + y * stride + width * 4]
        rgb[y * width * 3 + 0:(y + 1) * width * 3:3] = row[2::4]
        rgb[y * width * 3 + 1:(y + 1) * width * 3:3] = row[1::4]
        rgb[y * width * 3 + 2:(y + 1) * width * 3:3] = row[0::4]
    return Screen(width, height, bytes(rgb))


class LogReader:
    """Collects a process's output lines, each with when it arrived."""

    def __init__(self, stream):
        self.lines = []
        self.changed = threading.Condition()
        self.thread = threading.Thread(target=self.read, args=(stream,), daemon=True)
        self.thread.start()

    def read(self, stream):
        for raw in iter(stream.readline, b""):
            line = raw.decode("utf-8", "replace").rstrip("\n")
            with self.changed:
                self.lines.append((time.monotonic(), line))
                self.changed.notify_all()
        with self.changed:
            self.lines.append((time.monotonic(), None))
            self.changed.notify_all()

    def wait_for(self, pattern, timeout, start=0):
        """The first line from `start` on that matches: (index, moment, line)."""
        wanted = re.compile(pattern)
        deadline = time.monotonic() + timeout
        with self.changed:
            index = start
            while True:
                while index < len(self.lines):
                    moment, line = self.lines[index]
                    if line is None:
                        return None
                    if wanted.search(line):
                        return index, moment, line
                    index += 1
                left = deadline - time.monotonic()
                if left <= 0:
                    return None
                self.changed.wait(left)

    def tail(self, count=15):
        with self.changed:
            return [line for _, line in self.lines[-count:] if line is not None]


class GameWindow:
    """The virtual display, the practice service and the game, started in
    that order and stopped in the other."""

    def __init__(self, root, width=1280, height=720, seed=0):
        self.root = root
        self.width = width
        self.height = height
        self.seed = seed  # of the practice service's shuffles; 0 lets it pick one
        self.bin = os.path.join(root, "build", "release", "bin")
        self.folder = tempfile.mkdtemp(prefix="mahjong-window-")
        self.display = None
        self.xserver = None
        self.practice = None
        self.game = None
        self.log = None
        self.started_at = 0.0
        self.web = ""
        self.ports = (0, 0)

    # --- starting and stopping -------------------------------------------------

    def start_display(self):
        reading, writing = os.pipe()
        screen = f"{self.width}x{self.height}x24"
        self.xserver = subprocess.Popen(
            ["Xvfb", "-displayfd", str(writing), "-screen", "0", screen, "-nolisten", "tcp", "-fbdir", self.folder],
            pass_fds=(writing,), stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, stdin=subprocess.DEVNULL)
        os.close(writing)
        number = b""
        deadline = time.monotonic() + START_WAIT_S
        while not number.endswith(b"\n") and time.monotonic() < deadline:
            ready, _, _ = select.select([reading], [], [], 0.5)
            if ready:
                chunk = os.read(reading, 16)
                if not chunk:
                    break
                number += chunk
        os.close(reading)
        if not number.strip().isdigit():
            raise StepFailed("the virtual X server did not start (is xvfb installed?)")
        self.display = ":" + number.strip().decode()

    def start_practice(self):
        data = os.path.join(self.folder, "practice")
        os.makedirs(data)
        command = [os.path.join(self.bin, "mahjong-practice"), "--data", data, "--web-port", "0", "--game-port", "0",
                   "--game2-port", "0", "--seed", str(self.seed)]
        self.practice = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.PIPE,
                                         stdin=subprocess.DEVNULL)
        said = LogReader(self.practice.stderr)
        found = said.wait_for(PRACTICE_LINE.pattern, START_WAIT_S)
        if found is None:
            raise StepFailed("the practice service did not say where it listens: " + " | ".join(said.tail()))
        match = PRACTICE_LINE.search(found[2])
        self.web = match.group(1)
        self.ports = (int(match.group(2)), int(match.group(3)))

    def start_game(self):
        """The game on a first start: a data directory of its own each time."""
        data = tempfile.mkdtemp(prefix="game-", dir=self.folder)
        environment = dict(os.environ, DISPLAY=self.display)
        environment.pop("SDL_VIDEODRIVER", None)
        command = [os.path.join(self.bin, "mahjong"), "--size", f"{self.width}x{self.height}", "--data", data,
                   "--game", f"127.0.0.1:{self.ports[0]}", "--game2", f"127.0.0.1:{self.ports[1]}", "--web", self.web]
        self.started_at = time.monotonic()
        self.game = subprocess.Popen(command, env=environment, stdout=subprocess.PIPE,
                                     stderr=subprocess.STDOUT, stdin=subprocess.DEVNULL)
        self.log = LogReader(self.game.stdout)

    def start(self):
        self.start_display()
        self.start_practice()
        self.start_game()

    def stop_game(self):
        if self.game is not None:
            stop(self.game)
            self.game = None

    def stop(self):
        self.stop_game()
        for process in (self.practice, self.xserver):
            if process is not None:
                stop(process)
        self.practice = self.xserver = None
        shutil.rmtree(self.folder, ignore_errors=True)

    # --- what the program says ---------------------------------------------------

    def wait_line(self, pattern, timeout, step, start=0):
        found = self.log.wait_for(pattern, timeout, start)
        if found is None:
            exited = self.game.poll()
            how = f"the game exited with status {exited}" if exited is not None else f"{timeout:g} s passed"
            raise StepFailed(f"{step}: no line matching '{pattern}' ({how}); the game's last lines:\n  "
                             + "\n  ".join(self.log.tail()))
        return found

    def line_count(self):
        with self.log.changed:
            return len(self.log.lines)

    def screen(self):
        return read_xwd(os.path.join(self.folder, "Xvfb_screen0"))

    # --- a person's hands ----------------------------------------------------------

    def xdotool(self, *words):
        environment = dict(os.environ, DISPLAY=self.display)
        result = subprocess.run(["xdotool", *words], env=environment, capture_output=True, text=True, timeout=10)
        if result.returncode != 0:
            raise StepFailed("xdotool " + " ".join(words) + " failed: " + result.stderr.strip())

    def click(self, x, y):
        self.xdotool("mousemove", str(int(x)), str(int(y)))
        self.xdotool("mousedown", "1")
        time.sleep(PRESS_S)
        self.xdotool("mouseup", "1")

    def key(self, name):
        self.xdotool("key", name)

    # --- design points -------------------------------------------------------------

    def design_height(self):
        """The layout's height in points for this window, as the game picks it."""
        ratio = self.width / self.height
        return 720 if ratio < 1.4 else 640 if ratio < 1.6375 else 540

    def to_screen(self, rect):
        """A design rectangle [x, y, w, h] (origin bottom left) in window pixels
        (origin top left): (left, top, width, height)."""
        scale_x = self.width / 960
        scale_y = self.height / self.design_height()
        x, y, w, h = rect
        return (x * scale_x, (self.design_height() - y - h) * scale_y, w * scale_x, h * scale_y)

    def centre(self, rect):
        left, top, width, height = self.to_screen(rect)
        return left + width / 2, top + height / 2


def stop(process):
    """Asks a process to end, then makes it."""
    if process.poll() is None:
        process.send_signal(signal.SIGTERM)
        try:
            process.wait(STOP_WAIT_S)
        except subprocess.TimeoutExpired:
            process.kill()
            process.wait()
