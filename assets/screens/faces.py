"""Player avatars: the folder and count config.plist "face" names.

A player's pictures are the folder + "boy" or "girl" + number + ".png", and at the table
"boyInGame" or "girlInGame" + number + ".png".
"""
from theme import widgets
from theme.picture import Picture

FOLDER = "pic/face/"
COUNT = 4
TONES = ("jade", "blue", "red", "plum")
LOBBY_SIDE, TABLE_SIDE = 56, 64


def _renamed(picture, path):
    return Picture(path, picture.width, picture.height, picture.body)


def declare(ui):
    for number, tone in enumerate(TONES[:COUNT]):
        for kind, girl in (("boy", False), ("girl", True)):
            ui.picture(_renamed(widgets.avatar(tone, girl, LOBBY_SIDE), f"{FOLDER}{kind}{number}.png"))
            ui.picture(_renamed(widgets.avatar(tone, girl, TABLE_SIDE), f"{FOLDER}{kind}InGame{number}.png"))
