"""Shared helpers for the asset generators: deterministic noise and saving."""
import math
import os

from PIL import Image

ROOT = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), '..', '..'))
ASSETS = os.path.join(ROOT, 'assets')
FONT_GOTHIC = '/usr/share/fonts/opentype/ipafont-gothic/ipagp.ttf'


_output = [ASSETS]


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
