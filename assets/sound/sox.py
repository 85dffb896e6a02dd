"""Running sox and espeak-ng for the sound steps."""
import os
import subprocess
import tempfile

RATE = "44100"
# Ogg Vorbis quality for effects and music: small files, no audible loss at this length.
QUALITY = "4"


def run(arguments):
    subprocess.run(arguments, capture_output=True, check=True)


def synth_to_ogg(out_path, synth, channels=1, effects=()):
    """One sox call from silence: `synth` and `effects` are sox effect arguments."""
    _in_temp_then_move(out_path, lambda temporary: run(
        ["sox", "-n", "-r", RATE, "-c", str(channels), "-C", QUALITY, temporary] + list(synth) + list(effects)))


def concat(path, parts):
    """Joins pieces made from silence (each a list of sox effect arguments) end to end."""
    with tempfile.TemporaryDirectory() as folder:
        pieces = []
        for index, synth in enumerate(parts):
            piece = os.path.join(folder, f"{index:04d}.wav")
            run(["sox", "-n", "-r", RATE, "-c", "1", piece] + list(synth))
            pieces.append(piece)
        run(["sox"] + pieces + [path])


def mix_to_ogg(out_path, layers, effects=()):
    """Mixes pieces made from silence (each a list of sox effect arguments, or a file)."""
    with tempfile.TemporaryDirectory() as folder:
        files = []
        for index, layer in enumerate(layers):
            if isinstance(layer, str):
                files.append(layer)
                continue
            piece = os.path.join(folder, f"layer{index}.wav")
            run(["sox", "-n", "-r", RATE, "-c", "1", piece] + list(layer))
            files.append(piece)
        _in_temp_then_move(out_path, lambda temporary: run(["sox", "-m"] + files + ["-C", QUALITY, temporary] + list(effects)))


def speak_to_ogg(out_path, pinyin, voice, pitch, speed):
    """espeak-ng speaks numbered pinyin; sox trims the silence round it and evens the level."""
    with tempfile.TemporaryDirectory() as folder:
        spoken = os.path.join(folder, "spoken.wav")
        run(["espeak-ng", "-v", voice, "-p", str(pitch), "-s", str(speed), "-w", spoken, pinyin])
        _in_temp_then_move(out_path, lambda temporary: run(
            ["sox", spoken, "-r", RATE, "-C", QUALITY, temporary, "silence", "1", "0.02", "0.5%",
             "reverse", "silence", "1", "0.02", "0.5%", "reverse", "norm", "-1"]))


def _in_temp_then_move(out_path, make):
    folder = os.path.dirname(out_path)
    os.makedirs(folder, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=folder, prefix=".part-", suffix=".ogg")
    os.close(handle)
    try:
        make(temporary)
        os.chmod(temporary, 0o644)
        os.replace(temporary, out_path)
    except BaseException:
        os.unlink(temporary)
        raise
