"""The splash picture: night landscape, moon, a fan of tiles and the product name.

The splash scene centres it and stretches it by the fit rates (1 across, height / 540 up),
so it is drawn for 960 x 540 and keeps its round shapes near the middle band small.
"""
from theme import palette as p
from theme.picture import Picture
from theme.svg import at, disc, lifted, path, rect, text
from theme.tiles import standing

WIDTH, HEIGHT = 960, 540


def splash():
    ridges = ("M0 360Q90 250 190 320T400 290T640 310T960 250V540H0Z", "M0 430Q140 340 280 400T560 385T960 360V540H0Z")
    body = rect(0, 0, WIDTH, HEIGHT, "url(#night)")
    body += disc(820, 120, 90, p.GOLD, 'opacity=".07"') + disc(820, 120, 46, "#fbeec2", 'opacity=".5"')
    body += "".join(path(d, "#071d24", 'opacity=".42"') for d in ridges)
    hand = (1, 21, 11, 9, 28)
    fan = "".join(at(0, 0, lifted(standing(-30, -186, tile)), turn=(k - (len(hand) - 1) / 2) * 14)
                  for k, tile in enumerate(hand))
    body += at(480, 350, fan, scale=1.3)
    body += text(480, 392, "墨竹湾麻将", 64, p.GOLD, p.BRUSH, weight=700, more='stroke="#3a1f05" stroke-width="1.2"')
    body += text(480, 452, "四人麻将 · 二人麻将 · 比赛场 · 娱乐场", 20, p.PAPER)
    return Picture("pic/splash.jpg", WIDTH, HEIGHT, body)


def declare(ui):
    ui.picture(splash())
