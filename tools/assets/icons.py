"""The province icon (a city-gate tower) and the game's icon (a dragon with three orbs)."""
import math

from PIL import Image, ImageDraw

from common import out_path, save_png

CLEAR = (0, 0, 0, 0)
INK = (0, 0, 0, 255)
WHITE = (255, 255, 255, 255)
DARK_RED = (128, 0, 0, 255)
RED = (176, 24, 24, 255)
BRIGHT_RED = (232, 40, 32, 255)
YELLOW = (255, 224, 0, 255)
GOLD = (192, 144, 0, 255)
TILE = (64, 64, 64, 255)
TILE_LIGHT = (112, 112, 112, 255)
STONE = (160, 160, 160, 255)
BLUE = (0, 64, 255, 255)
GREEN = (0, 176, 48, 255)
PALE = (200, 220, 255, 255)


def gate_tower():
    img = Image.new('RGBA', (32, 32), CLEAR)
    d = ImageDraw.Draw(img)
    # Stone steps and the walled base with its three gateways.
    d.rectangle((2, 29, 29, 30), fill=STONE, outline=INK)
    d.polygon([(4, 19), (27, 19), (28, 29), (3, 29)], fill=DARK_RED, outline=INK)
    d.line((5, 20, 5, 28), fill=RED)
    for y in (22, 25):
        d.line((6, y, 25, y), fill=RED)
    for x1, x2, top in ((6, 9, 24), (13, 18, 22), (22, 25, 24)):
        d.rectangle((x1 - 1, top, x2 + 1, 29), fill=INK)
        d.rectangle((x1, top + 1, x2, 29), fill=WHITE)
        d.point([(x1, top + 1), (x2, top + 1)], fill=INK)
    # Lower roof with upturned golden tips.
    d.polygon([(1, 16), (30, 16), (27, 19), (4, 19)], fill=TILE, outline=INK)
    d.line((4, 17, 27, 17), fill=TILE_LIGHT)
    d.point([(0, 15), (31, 15), (1, 15), (30, 15)], fill=YELLOW)
    # The hall of the upper storey: red pillars on a dark wall.
    d.rectangle((7, 11, 24, 15), fill=DARK_RED, outline=INK)
    for x in (9, 13, 18, 22):
        d.line((x, 12, x, 15), fill=BRIGHT_RED)
    d.rectangle((14, 12, 17, 14), fill=GOLD)
    d.line((14, 13, 17, 13), fill=YELLOW)
    # Upper roof, sweeping up at both ends, with ridge ornaments.
    d.polygon([(2, 9), (6, 10), (25, 10), (29, 9), (25, 5), (6, 5)], fill=TILE, outline=INK)
    d.line((5, 8, 26, 8), fill=TILE_LIGHT)
    d.line((7, 4, 24, 4), fill=INK)
    d.point([(1, 8), (30, 8), (2, 8), (29, 8)], fill=YELLOW)
    d.point([(6, 3), (6, 2), (7, 3), (25, 3), (25, 2), (24, 3)], fill=YELLOW)
    d.rectangle((15, 1, 16, 3), fill=YELLOW)
    d.point([(15, 0), (16, 0)], fill=GOLD)
    return img


def dragon():
    img = Image.new('RGBA', (32, 32), CLEAR)
    body = set()
    belly = set()
    # An S-shaped body from the head (top left) to the tail (bottom right),
    # thick in the middle and thin at the tail.
    path = [(10, 9), (14, 12), (19, 11), (24, 13), (25, 18), (21, 21), (15, 20), (10, 22),
            (9, 26), (14, 28), (20, 27), (26, 28), (30, 26)]
    samples = []
    for k in range(len(path) - 1):
        (x0, y0), (x1, y1) = path[k], path[k + 1]
        for s in range(8):
            t = s / 8
            samples.append((x0 + (x1 - x0) * t, y0 + (y1 - y0) * t, k + t))
    total = len(path) - 1
    for (cx, cy, u) in samples:
        r = 2.6 - 1.9 * (u / total) ** 1.5
        for y in range(32):
            for x in range(32):
                dd = (x - cx) ** 2 + (y - cy) ** 2
                if dd <= r * r:
                    body.add((x, y))
                if dd <= (r * 0.45) ** 2 and u > 0.8:
                    belly.add((x, y))
    head = {(x, y) for x in range(3, 13) for y in range(4, 12)
            if ((x - 8) / 4.6) ** 2 + ((y - 8) / 3.4) ** 2 <= 1.0}
    snout = {(x, y) for x in range(1, 6) for y in range(8, 12)}
    # Forelegs reaching out to the orbs (part of the outlined shape).
    legs = Image.new('1', (32, 32), 0)
    ld = ImageDraw.Draw(legs)
    for (x0, y0, x1, y1) in ((16, 11, 17, 7), (11, 21, 7, 19), (21, 20, 21, 19)):
        ld.line((x0, y0, x1, y1), fill=1, width=2)
    leg_pixels = {(x, y) for y in range(32) for x in range(32) if legs.getpixel((x, y))}
    shape = body | head | snout | leg_pixels
    px = img.load()
    for (x, y) in shape:
        px[x, y] = DARK_RED
    for (x, y) in belly:
        px[x, y] = RED
    for (x, y) in shape:
        for dx in (-1, 0, 1):
            for dy in (-1, 0, 1):
                q = (x + dx, y + dy)
                if q not in shape and 0 <= q[0] < 32 and 0 <= q[1] < 32:
                    px[q] = INK
    d = ImageDraw.Draw(img)
    # Horns, eye, nostril and fiery mane.
    d.line((9, 3, 12, 0), fill=YELLOW)
    d.line((7, 3, 8, 1), fill=GOLD)
    d.point([(8, 6), (9, 6)], fill=WHITE)
    d.point([(9, 6)], fill=INK)
    d.point([(2, 9)], fill=INK)
    d.line((2, 11, 6, 11), fill=WHITE)
    d.point([(13, 6), (14, 7), (13, 8)], fill=YELLOW)
    # Spines along the back.
    for (x, y) in ((18, 8), (23, 10), (27, 15), (13, 17), (7, 23)):
        d.point([(x, y)], fill=YELLOW)
    # Three orbs held in the coils: blue, green and red.
    for (cx, cy, colour) in ((20, 4, BLUE), (18, 16, GREEN), (3, 17, BRIGHT_RED)):
        d.ellipse((cx - 3, cy - 3, cx + 3, cy + 3), fill=colour, outline=INK)
        d.point([(cx - 1, cy - 1)], fill=WHITE)
        d.point([(cx - 2, cy), (cx, cy - 2)], fill=PALE)
    # Golden claws where the feet close on the orbs.
    for (x, y) in ((16, 7), (18, 7), (6, 15), (7, 20), (5, 20), (21, 17), (21, 14)):
        d.point([(x, y)], fill=YELLOW)
    return img


def scale2x(img):
    """The EPX pixel-art doubling: keeps edges crisp without inventing colours."""
    w, h = img.size
    src = img.load()
    out = Image.new('RGBA', (w * 2, h * 2))
    dst = out.load()
    for y in range(h):
        for x in range(w):
            p = src[x, y]
            a = src[x, y - 1] if y > 0 else p
            b = src[x + 1, y] if x < w - 1 else p
            c = src[x - 1, y] if x > 0 else p
            dd = src[x, y + 1] if y < h - 1 else p
            e0 = a if (c == a and c != dd and a != b) else p
            e1 = b if (a == b and a != c and b != dd) else p
            e2 = c if (dd == c and dd != b and c != a) else p
            e3 = dd if (b == dd and b != a and dd != c) else p
            dst[2 * x, 2 * y], dst[2 * x + 1, 2 * y] = e0, e1
            dst[2 * x, 2 * y + 1], dst[2 * x + 1, 2 * y + 1] = e2, e3
    return out


def desktop_sizes(icon):
    x2 = scale2x(icon)
    x4 = scale2x(x2)
    x8 = scale2x(x4)
    # 48 is not a whole multiple of 32: halve the tripled picture (EPX twice, then 96 -> 48).
    x48 = x2.resize((96, 96), Image.NEAREST).resize((48, 48), Image.BOX)
    return {48: x48, 64: x2, 128: x4, 256: x8}


def save_sixteen_colours(img, path):
    """A 4-bit palette picture; palette entry 0 is the transparent ground."""
    colours = sorted({c for c in img.getdata() if c[3] == 255})
    if len(colours) > 15:
        raise ValueError('%s needs %d colours' % (path, len(colours) + 1))
    pal = [0, 0, 0]
    for c in colours:
        pal += list(c[:3])
    out = Image.new('P', img.size)
    out.putpalette(pal + [0] * (48 - len(pal)))
    index = {c: k + 1 for k, c in enumerate(colours)}
    out.putdata([index[c] if c[3] == 255 else 0 for c in img.getdata()])
    out.save(path, format='PNG', transparency=0)


def build():
    save_sixteen_colours(gate_tower(), out_path('pictures', 'province_icon.png'))
    icon = dragon()
    save_sixteen_colours(icon, out_path('pictures', 'game_icon.png'))
    for size, img in desktop_sizes(icon).items():
        save_png(img, out_path('icons', 'tarnel-%d.png' % size))


if __name__ == '__main__':
    build()
