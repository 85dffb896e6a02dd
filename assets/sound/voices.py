"""Spoken voices of the seats: a table of (file, numbered pinyin), read by two speakers.

Seat voices are played from "sound/0/boy/" or "sound/0/girl/" + file + ".ogg". espeak-ng's
pinyin voice reads numbered pinyin; the plain Mandarin voice would read some characters
as English.
"""

VOICE = "cmn-latn-pinyin"
SPEAKERS = {
    # folder: (espeak variant, pitch 0-99, words a minute)
    "boy": ("m3", 38, 150),
    "girl": ("f2", 62, 155),
}

# file -> numbered pinyin of what the seat says
VOICE_TABLE = {
    "chi": "chi1",
    "peng": "peng4",
    "gang": "gang4",
    "ting": "ting1",
    "hu1": "hu2",
    "hu2": "hu2 le5",
    "zimo1": "zi4 mo1",
}


def voice_path(speaker, name):
    return f"sound/0/{speaker}/{name}.ogg"
