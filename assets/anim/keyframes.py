"""Keyframe animations: parts (pictures), movements of tracks and named events, as .anim JSON.

x and y are design points from the animation's centre; times are milliseconds from the
movement's start. A key's ease shapes the way from the key before it.
"""
import json
import os
from dataclasses import dataclass, field

from buildkit.render import write_atomically

EASES = ("linear", "sineIn", "sineOut", "sineInOut", "backIn", "backOut", "backInOut")


class AnimationError(Exception):
    pass


@dataclass
class Key:
    t: int
    x: float = 0
    y: float = 0
    scale: float = 1
    rotation: float = 0
    opacity: int = 255
    ease: str = "linear"

    def as_json(self):
        out = {"t": self.t, "x": self.x, "y": self.y, "scale": self.scale, "rotation": self.rotation,
               "opacity": self.opacity}
        if self.ease != "linear":
            out["ease"] = self.ease
        return out


@dataclass
class Movement:
    name: str
    duration: int
    loop: bool = False
    tracks: dict = field(default_factory=dict)  # part name -> list of Key
    events: list = field(default_factory=list)  # (t, name)


@dataclass
class Animation:
    name: str
    size: tuple
    parts: dict  # part name -> Picture
    movements: list

    @property
    def path(self):
        return f"pic/anim/{self.name}.anim"

    def check(self):
        for movement in self.movements:
            for part, keys in movement.tracks.items():
                if part not in self.parts:
                    raise AnimationError(f"{self.name}/{movement.name}: no part {part}")
                times = [key.t for key in keys]
                if times != sorted(times) or times[0] < 0 or times[-1] > movement.duration:
                    raise AnimationError(f"{self.name}/{movement.name}/{part}: keys out of order or past the end")
                if any(key.ease not in EASES for key in keys):
                    raise AnimationError(f"{self.name}/{movement.name}/{part}: unknown ease")
            if any(not 0 <= t <= movement.duration for t, _ in movement.events):
                raise AnimationError(f"{self.name}/{movement.name}: event past the end")

    def as_json(self):
        self.check()
        return {
            "name": self.name,
            "size": list(self.size),
            "parts": [{"name": name, "image": picture.path} for name, picture in self.parts.items()],
            "movements": [{
                "name": movement.name, "duration": movement.duration, "loop": movement.loop,
                "tracks": [{"part": part, "keys": [key.as_json() for key in keys]} for part, keys in movement.tracks.items()],
                "events": [{"t": t, "name": name} for t, name in movement.events],
            } for movement in self.movements],
        }


def write_animation(out_dir, path, document):
    write_atomically(os.path.join(out_dir, path), json.dumps(document, ensure_ascii=False, indent=1).encode())
