"""The table's birds (section "bird") and the pictures of its effects and seat faces.

Birds start at the table's centre and land beside each seat's discards, two to a seat.
"""
from layout.model import point
from theme import tableart

WIDTH = 960


def _bird_slots(height):
    mid = height / 2
    return {0: (WIDTH / 2 - 48, mid - 150), 1: (610, mid - 27), 2: (WIDTH / 2 - 48, mid + 98),
            3: (310, mid - 27)}


def declare(ui):
    bird = ui.section("bird")
    tile, hit1, hit2 = tableart.bird_frames()
    height = ui.screen.height
    bird.value("createPos", point(WIDTH / 2 - 20, height / 2 - 27))
    for seat, (x, y) in _bird_slots(height).items():
        for slot in range(2):
            bird.value(f"pos{seat}{slot}", point(x + slot * 48, y))
    bird.value("faceSize", "{{5,4},{30,42}}")
    bird.value("file0", tile)
    bird.value("file1", hit1)
    bird.value("file2", hit2)
    for picture in tableart.all_pictures():
        ui.picture(picture)
