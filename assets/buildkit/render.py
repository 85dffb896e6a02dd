"""Turning drawn SVG into shipped pictures, and writing outputs atomically."""
import os
import subprocess
import tempfile

from buildkit import png


def write_atomically(path, data):
    """Writes through a temporary file in the same folder so a broken run leaves no half file."""
    folder = os.path.dirname(path)
    os.makedirs(folder, exist_ok=True)
    handle, temporary = tempfile.mkstemp(dir=folder, prefix=".part-")
    try:
        with os.fdopen(handle, "wb") as target:
            target.write(data)
        os.chmod(temporary, 0o644)
        os.replace(temporary, path)
    except BaseException:
        os.unlink(temporary)
        raise


def svg_to_png_bytes(svg, width_px, height_px):
    result = subprocess.run(["rsvg-convert", "-w", str(width_px), "-h", str(height_px), "-f", "png"],
                            input=svg.encode(), capture_output=True, check=True)
    return result.stdout


def svg_to_file(svg, width_px, height_px, path):
    """PNG or, by the target's extension, JPEG (through cjpeg, which takes PPM)."""
    data = svg_to_png_bytes(svg, width_px, height_px)
    if path.endswith(".jpg"):
        pixels = png.to_ppm(png.read(data))
        data = subprocess.run(["cjpeg", "-quality", "90", "-optimize"], input=pixels,
                              capture_output=True, check=True).stdout
    write_atomically(path, data)
