"""emotion.plist: the table's quick phrases, by the speaker's sex and four classes.

Each phrase names a voice of sound/voices.EMOTION_VOICES, so every sound ships with the
application and none has to be fetched; the download address stays for phrases a later
list may add.
"""
import os
import plistlib

from buildkit.render import write_atomically
from buildkit.steps import Step
from config.settings import web
from sound.voices import EMOTION_PHRASES

SEXES = 2


def phrase_list():
    tree = {"downloadUrl": web("voice/")}
    for sex in range(SEXES):
        classes = {}
        for emotion_class, phrases in enumerate(EMOTION_PHRASES):
            classes[f"class{emotion_class}"] = {
                str(index): {"ID": phrase_id, "desc": words, "sound": sound, "time": 2}
                for index, (phrase_id, sound, words, _pinyin) in enumerate(phrases)
            }
        tree[f"sex{sex}"] = classes
    return tree


def write_phrases(out_dir, tree):
    write_atomically(os.path.join(out_dir, "emotion.plist"), plistlib.dumps(tree, fmt=plistlib.FMT_XML, sort_keys=True))


def steps():
    return [Step("config emotion.plist", ["emotion.plist"], write_phrases, {"tree": phrase_list()},
                 ("config/emotions.py", "sound/voices.py"))]
