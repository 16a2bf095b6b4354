"""The newcomers' face kit: eight base faces and five upper and five lower parts.

The game paints every non-white pixel of a part in grey RGB(128,128,128) over
a base face: rows 0..15 of an upper part onto rows 0..15 of the face, rows
0..15 of a lower part onto rows 16..31. So the bases keep their eye band and
their mouth and chin area free of that grey, where a part's grey must show.
"""
from PIL import Image

from facekit import Face, K, D, G, L, W
from common import out_path, save_png

GREY_PALETTE = [K, D, G, L, W]  # portraits use all five, base faces all but D


def save_grey(img, path):
    """A 16-colour palette picture of the five greys; index order is fixed."""
    pal = []
    for v in GREY_PALETTE:
        pal += [v, v, v]
    pal += [0] * (48 - len(pal))
    out = Image.new('P', img.size)
    out.putpalette(pal)
    index = {v: i for i, v in enumerate(GREY_PALETTE)}
    out.putdata([index[v] for v in img.getdata()])
    save_png(out, path)


def base(n):
    f = Face()
    recipes = [
        lambda: (f.robe(L), f.neck(), f.head('oval'), f.ears(), f.hair('plain'), f.guan(False)),
        lambda: (f.armour(D), f.neck(), f.head('square'), f.ears(), f.helmet('plume', L)),
        lambda: (f.robe(D), f.neck(), f.head('round'), f.ears(), f.hair('plain'), f.topknot()),
        lambda: (f.robe(W, collar=L), f.neck(), f.head('long'), f.ears(), f.hair('plain'), f.guan(True)),
        lambda: (f.robe(L), f.neck(), f.head('oval'), f.ears(), f.hood(D)),
        lambda: (f.robe(W, collar=L), f.neck(), f.head('gaunt'), f.ears(), f.topknot(L), f.wrinkles(L)),
        lambda: (f.armour(L), f.neck(), f.head('round'), f.ears(), f.bandana(L)),
        lambda: (f.armour(D), f.neck(), f.head('oval'), f.ears(), f.helmet('horns', L)),
    ]
    recipes[n]()
    f.nose(1)
    # Base faces keep to four greys; the kit's dark grey goes to black.
    return f.image().point(lambda v: K if v == D else v)


UPPER = [('normal', 'thin'), ('sharp', 'angry'), ('gentle', 'sad'), ('round', 'thick'), ('young', 'raised')]

LOWER = [
    ('line', None, None),
    ('smile', 'thin', None),
    ('line', 'full', 'goatee'),
    ('frown', 'droop', None),
    ('line', 'full', 'short'),
]


def upper(n):
    eyes, brows = UPPER[n]
    f = Face()
    f.eyes(eyes)
    f.brows(brows)
    # One row lower than on a portrait, so every stroke falls in rows 11..15.
    part = Image.new('L', (32, 16), W)
    part.paste(f.image().crop((0, 0, 32, 15)), (0, 1))
    return part


def lower(n):
    mouth, moustache, beard = LOWER[n]
    f = Face()
    f.mouth(mouth)
    if moustache:
        f.moustache(moustache)
    if beard:
        f.beard(beard)
    return f.image().crop((0, 16, 32, 32))


def ink_only(part):
    """Parts are one ink on white: anything drawn becomes black."""
    return part.point(lambda v: W if v == W else K)


def build():
    for n in range(8):
        save_grey(base(n), out_path('pictures', 'faces', 'base%d.png' % n))
    for n in range(5):
        for kind, part, first_row in (('upper', upper(n), 11), ('lower', lower(n), 4)):
            part = ink_only(part)
            inked = [y for y in range(16) for x in range(32) if part.getpixel((x, y)) != W]
            if min(inked) < first_row:
                raise ValueError('%s part %d inks row %d' % (kind, n, min(inked)))
            save_grey(part, out_path('pictures', 'faces', '%s%d.png' % (kind, n)))


if __name__ == '__main__':
    build()
