"""Shared helpers for the asset generators: deterministic noise, text and saving."""
import math
import os

import PIL
from PIL import Image, ImageFont, features

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
ASSETS = os.path.join(ROOT, 'assets')
FONT_GOTHIC = '/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf'


_output = [ASSETS]

# Every text drawn with a font, by the picture it lands in: what was drawn,
# where and how (the generator's inputs), and the box it covers in this
# run's rendering. See make_assets.py for how the check uses them.
TEXTS = {}


def set_output(folder):
    """Write the pictures under folder instead of assets/ (used to compare a fresh build)."""
    _output[0] = folder


def out_path(*parts):
    path = os.path.join(_output[0], *parts)
    os.makedirs(os.path.dirname(path), exist_ok=True)
    return path


def lattice_value(seed, i, j):
    """A value in [-1, 1) that depends only on its arguments (no hash salt)."""
    h = (seed * 0x9E3779B1 + i * 0x85EBCA77 + j * 0xC2B2AE3D) & 0xFFFFFFFF
    h ^= h >> 15
    h = (h * 0x2C1B3C6D) & 0xFFFFFFFF
    h ^= h >> 12
    h = (h * 0x297A2D39) & 0xFFFFFFFF
    h ^= h >> 15
    return h / 2147483648.0 - 1.0


class ValueNoise:
    """Smooth 2-D value noise on a lattice, fixed by its seed."""

    def __init__(self, seed, cell):
        self.seed = seed
        self.cell = cell
        self.table = {}

    def _at(self, i, j):
        key = (i, j)
        if key not in self.table:
            self.table[key] = lattice_value(self.seed, i, j)
        return self.table[key]

    def __call__(self, x, y):
        fx, fy = x / self.cell, y / self.cell
        i, j = math.floor(fx), math.floor(fy)
        tx, ty = fx - i, fy - j
        sx, sy = tx * tx * (3 - 2 * tx), ty * ty * (3 - 2 * ty)
        a = self._at(i, j) + (self._at(i + 1, j) - self._at(i, j)) * sx
        b = self._at(i, j + 1) + (self._at(i + 1, j + 1) - self._at(i, j + 1)) * sx
        return a + (b - a) * sy


def fractal(seed, x, y, octaves=((32, 1.0), (12, 0.5), (5, 0.25))):
    total = 0.0
    for k, (cell, amp) in enumerate(octaves):
        total += amp * _noise(seed * 31 + k, cell)(x, y)
    return total


_NOISES = {}


def _noise(seed, cell):
    key = (seed, cell)
    if key not in _NOISES:
        _NOISES[key] = ValueNoise(seed, cell)
    return _NOISES[key]


def save_png(img, path):
    # No time stamps or other chunks that would make two runs differ.
    img.save(path, format='PNG', optimize=False)


def draw_text(draw, picture, xy, text, size, fill, anchor='mm', stroke_width=0, stroke_fill=None):
    """Draws text in IPA P Gothic and records it under picture ('pictures/link_help.png')."""
    font = ImageFont.truetype(FONT_GOTHIC, size)
    box = render_text(draw, xy, text, font, fill, anchor, stroke_width, stroke_fill)
    TEXTS.setdefault(picture, []).append({
        'text': text, 'font': os.path.basename(FONT_GOTHIC), 'size': size, 'at': list(xy),
        'anchor': anchor, 'fill': list(fill), 'stroke_width': stroke_width,
        'stroke_fill': list(stroke_fill) if stroke_fill else None, 'box': list(box)})


def render_text(draw, xy, text, font, fill, anchor, stroke_width, stroke_fill):
    """Pillow and FreeType turn the text into pixels; returns the box it covers."""
    draw.text(xy, text, font=font, fill=fill, anchor=anchor,
              stroke_width=stroke_width, stroke_fill=stroke_fill)
    return draw.textbbox(xy, text, font=font, anchor=anchor, stroke_width=stroke_width)


def copy_texts(source, target):
    """target is source's picture copied or cropped at its origin: it carries the same texts."""
    TEXTS[target] = [dict(t) for t in TEXTS.get(source, [])]


def renderer():
    """What turns a font into pixels here; another version may shade glyphs otherwise."""
    return {'pillow': PIL.__version__, 'freetype': features.version('freetype2'),
            'raqm': features.version('raqm')}
