"""The title "Tarnel" in brush strokes, and the two link pictures (the help
link also in English)."""
import math

from PIL import Image, ImageDraw

from common import draw_text, fractal, out_path, save_png

SCALE = 4

# Strokes of each letter, in pixels from the letter's baseline origin; y up is negative.
LETTERS = [
    ('T', 0, [[(-4, -86), (24, -90), (52, -93), (70, -92)], [(34, -90), (33, -50), (31, -14), (26, 2)]]),
    ('a', 70, [[(40, -44), (28, -54), (10, -46), (3, -22), (10, -4), (26, -6), (40, -24)],
               [(42, -56), (41, -28), (42, -6), (50, 0)]]),
    ('r', 128, [[(4, -56), (5, -30), (4, 0)], [(6, -34), (14, -50), (26, -56), (36, -52)]]),
    ('n', 170, [[(4, -56), (5, -30), (4, 0)], [(6, -36), (18, -54), (32, -52), (37, -34), (38, -10), (44, 0)]]),
    ('e', 222, [[(4, -28), (22, -29), (38, -32), (34, -50), (20, -56), (6, -44), (3, -22), (10, -4),
                 (26, 0), (40, -8)]]),
    ('l', 262, [[(10, -104), (8, -70), (7, -30), (10, -4), (20, 0)]]),
]
BASELINE, LEFT = 124, 4


def smooth(points, per_segment=24):
    """Catmull-Rom through the control points."""
    pts = [points[0]] + points + [points[-1]]
    out = []
    for k in range(1, len(pts) - 2):
        p0, p1, p2, p3 = pts[k - 1], pts[k], pts[k + 1], pts[k + 2]
        for s in range(per_segment):
            t = s / per_segment
            t2, t3 = t * t, t * t * t
            out.append(tuple(0.5 * (2 * p1[i] + (-p0[i] + p2[i]) * t + (2 * p0[i] - 5 * p1[i] + 4 * p2[i] - p3[i]) * t2
                                    + (-p0[i] + 3 * p1[i] - 3 * p2[i] + p3[i]) * t3) for i in range(2)))
    out.append(points[-1])
    return out


def brush_stroke(draw, points, seed, weight):
    """A loaded brush: pressed hard at the start, swelling, dry and split at the end."""
    path = smooth(points)
    n = len(path)
    for k, (x, y) in enumerate(path):
        t = k / (n - 1)
        width = weight * (0.75 + 0.45 * math.sin(math.pi * min(1.0, t * 1.2)) - 0.45 * max(0.0, t - 0.8) / 0.2)
        if t < 0.06:
            width *= 1.25
        nx, ny = path[min(k + 1, n - 1)][0] - path[max(k - 1, 0)][0], path[min(k + 1, n - 1)][1] - path[max(k - 1, 0)][1]
        length = math.hypot(nx, ny) or 1.0
        # Bristles: across the stroke, some hairs run dry towards the end.
        for b in range(-8, 9):
            off = b / 8.0 * width / 2
            dry = fractal(seed, b * 9.0, k * 0.6) + (t - 0.55) * 2.2
            if dry > 0.9:
                continue
            cx = (x - ny / length * off) * SCALE
            cy = (y + nx / length * off) * SCALE
            r = SCALE * max(1.0, width / 12)
            draw.ellipse((cx - r, cy - r, cx + r, cy + r), fill=255)


def title():
    big = Image.new('L', (288 * SCALE, 160 * SCALE), 0)
    d = ImageDraw.Draw(big)
    seed = 40
    for letter, x0, strokes in LETTERS:
        for stroke in strokes:
            seed += 1
            pts = [(LEFT + x0 + x, BASELINE + y) for (x, y) in stroke]
            brush_stroke(d, pts, seed, 11 if letter != 'T' else 14)
    # A few drops flicked off the brush.
    for (x, y, r) in ((78, 34, 2), (283, 108, 1.5), (128, 132, 1.5), (12, 128, 2.5), (20, 136, 1.2)):
        d.ellipse(((x - r) * SCALE, (y - r) * SCALE, (x + r) * SCALE, (y + r) * SCALE), fill=255)
    mask = big.resize((288, 160), Image.BOX).point(lambda v: 255 if v >= 128 else 0)
    img = Image.new('RGBA', (288, 160), (0, 0, 0, 0))
    img.paste((0, 0, 0, 255), (0, 0), mask)
    return img


def framed(width, height):
    """A light button: pale face, white top-left edge, grey bottom-right edge."""
    img = Image.new('RGB', (width, height), (236, 236, 228))
    d = ImageDraw.Draw(img)
    d.rectangle((0, 0, width - 1, height - 1), outline=(128, 128, 128))
    d.line((1, 1, width - 2, 1), fill=(255, 255, 255))
    d.line((1, 1, 1, height - 2), fill=(255, 255, 255))
    d.line((2, height - 2, width - 2, height - 2), fill=(176, 176, 168))
    d.line((width - 2, 2, width - 2, height - 2), fill=(176, 176, 168))
    return img, d


def link_help(picture='pictures/link_help.png', words='説明書'):
    """The help link: a blue ball with a question mark, then its words."""
    img, d = framed(72, 32)
    d.ellipse((4, 5, 25, 26), fill=(24, 72, 200), outline=(0, 32, 128))
    d.ellipse((7, 7, 14, 12), fill=(96, 144, 232))
    draw_text(d, picture, (15, 16), '?', 19, (255, 255, 255))
    draw_text(d, picture, (49, 16), words, 13, (0, 0, 96))
    return img


def link_home():
    img, d = framed(96, 32)
    # A little house: red roof, white walls, brown door, a window.
    d.rectangle((7, 15, 22, 26), fill=(250, 250, 240), outline=(64, 40, 24))
    d.polygon([(3, 16), (14, 5), (26, 16)], fill=(200, 40, 32), outline=(96, 16, 8))
    d.rectangle((19, 6, 21, 11), fill=(120, 72, 40))
    d.rectangle((12, 19, 16, 26), fill=(150, 90, 40))
    d.rectangle((18, 18, 20, 21), fill=(120, 180, 230))
    d.line((4, 27, 25, 27), fill=(40, 140, 40))
    draw_text(d, 'pictures/link_home.png', (61, 16), 'kelto soft', 12, (0, 0, 96))
    return img


def build():
    save_png(title(), out_path('pictures', 'title.png'))
    save_png(link_help(), out_path('pictures', 'link_help.png'))
    # The English edition's: the same picture, its words in English.
    save_png(link_help('pictures/link_help-en.png', 'Help'), out_path('pictures', 'link_help-en.png'))
    save_png(link_home(), out_path('pictures', 'link_home.png'))


if __name__ == '__main__':
    build()
