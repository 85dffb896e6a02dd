"""A picture of the theme: where it ships, its size in points and how it is drawn."""
from dataclasses import dataclass

from theme.svg import PIXELS_PER_POINT, document


@dataclass(frozen=True)
class Picture:
    path: str  # resource path, for example "pic/common/btn_gold_160x52.png"
    width: float  # design points
    height: float
    body: str  # SVG drawn in points, origin top left

    def svg(self):
        return document(self.width, self.height, self.body)

    def pixel_size(self):
        return round(self.width * PIXELS_PER_POINT), round(self.height * PIXELS_PER_POINT)


@dataclass(frozen=True)
class NineSlice:
    """A stretchable picture: the whole picture is used and inner is its stretchable centre.

    Both rectangles are written in points of the picture, top-left origin, as the toolkit
    sizes every picture in points.
    """
    picture: Picture
    inner: tuple  # (x, y, w, h)

    def image_rect(self):
        return f"{{{{0,0}},{{{_num(self.picture.width)},{_num(self.picture.height)}}}}}"

    def inner_rect(self):
        x, y, w, h = (_num(v) for v in self.inner)
        return f"{{{{{x},{y}}},{{{w},{h}}}}}"


def _num(value):
    return str(int(value)) if float(value).is_integer() else f"{value:g}"
