"""Steps for the effects, the music loops and the spoken voices."""
import os
import tempfile

from buildkit.steps import Step
from sound import sox
from sound.effects import EFFECTS, effect_path
from sound.music import LOOPS, NOTE_SECONDS, drone, melody_parts, music_path
from sound.voices import SEAT_EFFECTS, SPEAKERS, VOICE, VOICE_TABLE, voice_path

CODE = ("sound/sox.py",)


def make_effect(out_dir, path, channels, chain):
    sox.synth_to_ogg(os.path.join(out_dir, path), chain, channels)


def make_music(out_dir, path, melody, drone_chain):
    with tempfile.TemporaryDirectory() as folder:
        line = os.path.join(folder, "melody.wav")
        sox.concat(line, melody)
        sox.mix_to_ogg(os.path.join(out_dir, path), [line, drone_chain], ["reverb", "40", "norm", "-6"])


def make_voice(out_dir, path, pinyin, voice, pitch, speed):
    sox.speak_to_ogg(os.path.join(out_dir, path), pinyin, voice, pitch, speed)


def steps():
    out = [Step(f"effect {name}", [effect_path(name)], make_effect,
                {"path": effect_path(name), "channels": channels, "chain": chain}, CODE)
           for name, (channels, chain) in EFFECTS.items()]
    for name, loop in LOOPS.items():
        seconds = len(loop["melody"]) * NOTE_SECONDS
        out.append(Step(f"music {name}", [music_path(name)], make_music,
                        {"path": music_path(name), "melody": melody_parts(loop["melody"]),
                         "drone_chain": drone(loop["drone"], seconds)}, CODE + ("sound/steps.py",)))
    for speaker, (variant, pitch, speed) in SPEAKERS.items():
        # A seat that shows its tiles lays them down with the table's own sound.
        for name in SEAT_EFFECTS:
            channels, chain = EFFECTS[name]
            path = voice_path(speaker, name)
            out.append(Step(f"seat effect {path}", [path], make_effect,
                            {"path": path, "channels": channels, "chain": chain}, CODE))
        for name, pinyin in VOICE_TABLE.items():
            path = voice_path(speaker, name)
            out.append(Step(f"voice {path}", [path], make_voice,
                            {"path": path, "pinyin": pinyin, "voice": f"{VOICE}+{variant}", "pitch": pitch, "speed": speed},
                            CODE))
    return out
