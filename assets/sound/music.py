"""Two calm background loops on pentatonic scales: a plucked melody over a soft drone.

Each loop is a whole number of bars with a drone that starts and ends at the same level,
so it can repeat without a seam.
"""
NOTE_SECONDS = 0.5

LOOPS = {
    # The lobby: C major pentatonic, unhurried.
    "bgm_hall": {
        "drone": ("C3", "G3"),
        "melody": ["E4", "G4", "A4", "G4", "E4", "D4", "C4", "-", "D4", "E4", "G4", "E4", "D4", "C4", "D4", "-",
                   "G4", "A4", "C5", "A4", "G4", "E4", "D4", "-", "E4", "D4", "C4", "D4", "E4", "-", "C4", "-"],
    },
    # The table: A minor pentatonic, a little livelier, still quiet under the table's sounds.
    "bgm_game": {
        "drone": ("A2", "E3"),
        "melody": ["A4", "C5", "D5", "E5", "D5", "C5", "A4", "-", "G4", "A4", "C5", "A4", "G4", "E4", "G4", "-",
                   "A4", "C5", "E5", "G5", "E5", "D5", "C5", "-", "D5", "C5", "A4", "G4", "A4", "-", "A4", "-"],
    },
}


def melody_parts(notes):
    """One sox synth chain a note: a pluck for a note, silence for a rest."""
    parts = []
    for note in notes:
        if note == "-":
            parts.append(["synth", str(NOTE_SECONDS), "sine", "0", "gain", "-120"])
        else:
            parts.append(["synth", str(NOTE_SECONDS), "pluck", note, "fade", "0", str(NOTE_SECONDS), "0.2", "gain", "-9"])
    return parts


def drone(notes, seconds):
    chain = ["synth", f"{seconds}"]
    for note in notes:
        chain += ["sine", note]
    return chain + ["tremolo", "0.25", "30", "gain", "-26"]


def music_path(name):
    return f"sound/{name}.ogg"
