"""Reading and writing PNG pictures with zlib alone.

The font generator measures glyph ink from rendered sheets and the JPEG step needs raw
pixels, so only 8-bit, non-interlaced greyscale, RGB and RGBA pictures are read: the kinds
rsvg-convert writes.
"""
import struct
import zlib

SIGNATURE = b"\x89PNG\r\n\x1a\n"
CHANNELS = {0: 1, 2: 3, 4: 2, 6: 4}


class PngError(Exception):
    pass


class Picture:
    """Decoded pixels as rows of RGBA bytes."""

    def __init__(self, width, height, rows):
        self.width = width
        self.height = height
        self.rows = rows

    def alpha(self, x, y):
        return self.rows[y][x * 4 + 3]


def _chunks(data):
    if not data.startswith(SIGNATURE):
        raise PngError("not a PNG picture")
    offset = len(SIGNATURE)
    while offset + 8 <= len(data):
        length, kind = struct.unpack(">I4s", data[offset:offset + 8])
        body = data[offset + 8:offset + 8 + length]
        if len(body) != length:
            raise PngError("truncated chunk")
        yield kind, body
        offset += 12 + length


def _paeth(a, b, c):
    p = a + b - c
    pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
    if pa <= pb and pa <= pc:
        return a
    return b if pb <= pc else c


def _unfilter(kind, row, previous, step):
    if kind == 0:
        return row
    out = bytearray(row)
    if kind == 2:
        return bytearray((x + y) & 0xFF for x, y in zip(row, previous))
    for i in range(len(out)):
        left = out[i - step] if i >= step else 0
        if kind == 1:
            out[i] = (out[i] + left) & 0xFF
        elif kind == 3:
            out[i] = (out[i] + ((left + previous[i]) >> 1)) & 0xFF
        elif kind == 4:
            corner = previous[i - step] if i >= step else 0
            out[i] = (out[i] + _paeth(left, previous[i], corner)) & 0xFF
        else:
            raise PngError(f"unknown row filter {kind}")
    return out


def _to_rgba(row, channels):
    if channels == 4:
        return bytes(row)
    out = bytearray()
    for i in range(0, len(row), channels):
        pixel = row[i:i + channels]
        if channels == 1:
            out += bytes((pixel[0], pixel[0], pixel[0], 255))
        elif channels == 2:
            out += bytes((pixel[0], pixel[0], pixel[0], pixel[1]))
        else:
            out += bytes(pixel) + b"\xff"
    return bytes(out)


def read(data):
    header, packed = None, bytearray()
    for kind, body in _chunks(data):
        if kind == b"IHDR":
            header = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            packed += body
    if header is None:
        raise PngError("no header")
    width, height, depth, colour, _, _, interlace = header
    if depth != 8 or interlace or colour not in CHANNELS:
        raise PngError("only 8-bit non-interlaced pictures are read")
    channels = CHANNELS[colour]
    stride = width * channels
    raw = zlib.decompress(bytes(packed))
    if len(raw) < (stride + 1) * height:
        raise PngError("pixel data too short")
    rows, previous = [], bytearray(stride)
    for y in range(height):
        start = y * (stride + 1)
        row = _unfilter(raw[start], raw[start + 1:start + 1 + stride], previous, channels)
        previous = row
        rows.append(_to_rgba(row, channels))
    return Picture(width, height, rows)


def read_file(path):
    with open(path, "rb") as source:
        return read(source.read())


def size_of(path):
    """Width and height from the header alone."""
    with open(path, "rb") as source:
        head = source.read(24)
    if not head.startswith(SIGNATURE) or head[12:16] != b"IHDR":
        raise PngError("not a PNG picture")
    return struct.unpack(">II", head[16:24])


def _chunk(kind, body):
    return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)


def write(picture):
    header = struct.pack(">IIBBBBB", picture.width, picture.height, 8, 6, 0, 0, 0)
    raw = b"".join(b"\x00" + row for row in picture.rows)
    return SIGNATURE + _chunk(b"IHDR", header) + _chunk(b"IDAT", zlib.compress(raw, 9)) + _chunk(b"IEND", b"")


def to_ppm(picture, background=(255, 255, 255)):
    """Flattens the picture on a background colour into a binary PPM for cjpeg."""
    out = bytearray(f"P6 {picture.width} {picture.height} 255\n".encode())
    for row in picture.rows:
        line = bytearray(picture.width * 3)
        if row[3::4] == b"\xff" * picture.width:
            for c in range(3):
                line[c::3] = row[c::4]
        else:
            for i in range(picture.width):
                a = row[i * 4 + 3]
                for c in range(3):
                    line[i * 3 + c] = (row[i * 4 + c] * a + background[c] * (255 - a)) // 255
        out += line
    return bytes(out)
