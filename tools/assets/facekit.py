"""Drawing kit for the 32x32 greyscale faces: the roster portraits and the
newcomers' base faces share it, so a newcomer looks like he belongs.

Layout of a face (x to the right, y down): forehead and headgear above row 9,
brows on row 11, eyes on rows 12..14, nose on rows 15..18, mouth on rows
21..22, chin on row 26, shoulders from row 27. Left and right features are
mirrored about x = 15.5.
"""
from PIL import Image, ImageDraw

K, D, G, L, W = 0, 64, 128, 192, 255
GREYS = [K, D, G, L, W]


def mirror(x):
    return 31 - x


class Face:
    def __init__(self, background=W):
        self.img = Image.new('L', (32, 32), background)
        self.d = ImageDraw.Draw(self.img)
        self.px = self.img.load()

    # -- primitives -------------------------------------------------------
    def dot(self, x, y, c):
        if 0 <= x < 32 and 0 <= y < 32:
            self.px[x, y] = c

    def pair(self, x, y, c):
        """A pixel and its mirror image."""
        self.dot(x, y, c)
        self.dot(mirror(x), y, c)

    def pairs(self, pts, c):
        for (x, y) in pts:
            self.pair(x, y, c)

    def line(self, x0, y0, x1, y1, c, both=False):
        self.d.line((x0, y0, x1, y1), fill=c)
        if both:
            self.d.line((mirror(x0), y0, mirror(x1), y1), fill=c)

    def rect(self, x0, y0, x1, y1, fill, outline=None):
        self.d.rectangle((x0, y0, x1, y1), fill=fill, outline=outline)

    def poly(self, pts, fill, outline=None):
        self.d.polygon(pts, fill=fill, outline=outline)

    def ellipse(self, x0, y0, x1, y1, fill, outline=None):
        self.d.ellipse((x0, y0, x1, y1), fill=fill, outline=outline)

    # -- body -------------------------------------------------------------
    def robe(self, tone=L, collar=W):
        self.poly([(2, 31), (5, 27), (12, 25), (19, 25), (26, 27), (29, 31)], tone, K)
        # Crossed collar, left over right.
        self.poly([(12, 25), (15, 31), (19, 25)], collar, K)
        self.line(12, 25, 17, 31, K)
        self.line(9, 27, 11, 31, K, both=True)

    def armour(self, tone=G):
        self.poly([(1, 31), (3, 27), (11, 25), (20, 25), (28, 27), (30, 31)], tone, K)
        for y in (28, 30):
            for x in range(3, 29, 3):
                self.dot(x + (y // 2) % 2, y, D)
        # Shoulder plates and a throat guard.
        self.poly([(1, 31), (2, 27), (7, 26), (8, 31)], L, K)
        self.poly([(30, 31), (29, 27), (24, 26), (23, 31)], L, K)
        self.rect(12, 25, 19, 27, L, K)

    def neck(self, tone=W):
        self.rect(13, 24, 18, 27, tone, K)

    # -- head -------------------------------------------------------------
    def head(self, shape='oval', tone=W):
        boxes = {
            'oval': (9, 6, 22, 26),
            'round': (8, 6, 23, 26),
            'long': (10, 5, 21, 27),
            'square': (9, 6, 22, 26),
            'child': (9, 8, 22, 26),
            'gaunt': (10, 6, 21, 26),
        }
        if shape == 'square':
            self.poly([(9, 12), (10, 8), (12, 6), (19, 6), (21, 8), (22, 12), (22, 21), (19, 25),
                       (12, 25), (9, 21)], tone, K)
            return
        x0, y0, x1, y1 = boxes[shape]
        self.ellipse(x0, y0, x1, y1, tone, K)

    def ears(self, long=False, tone=W):
        """Drawn after the head: a small C on each side, merged into the cheek."""
        bottom = 21 if long else 17
        self.pair(8, 13, K)
        for y in range(14, bottom):
            self.pair(7, y, K)
            self.pair(8, y, tone)
            self.pair(9, y, tone)
        self.pair(8, bottom, K)
        self.pair(9, bottom, K)
        self.pair(8, 15, G)
        if long:
            # Heavy lobes hanging almost to the jaw.
            self.pairs([(6, 18), (6, 19), (6, 20), (7, 22), (8, 22)], K)
            self.pairs([(7, 18), (7, 19), (7, 20), (7, 21), (8, 21)], tone)
            self.pair(8, 19, G)

    def nose(self, size=1):
        self.line(15, 15, 15, 17, G)
        self.dot(16, 18, K)
        self.dot(14, 18, K)
        self.dot(15, 18, G)
        if size > 1:
            self.pair(13, 17, G)

    def hair(self, style='plain', tone=K):
        if style == 'plain':
            self.poly([(9, 11), (9, 7), (12, 5), (19, 5), (22, 7), (22, 11), (20, 8), (11, 8)], tone)
        elif style == 'bald':
            self.pairs([(9, 10), (9, 11), (9, 12)], tone)
        elif style == 'wild':
            self.poly([(8, 12), (7, 7), (10, 4), (16, 3), (21, 4), (24, 7), (23, 12), (20, 8), (11, 8)], tone)
            for x in (7, 10, 13, 16, 19, 22):
                self.dot(x, 3 + (x % 2), tone)
        elif style == 'long':
            self.poly([(9, 20), (8, 9), (11, 5), (20, 5), (23, 9), (22, 20), (21, 10), (10, 10)], tone)
        # Sideburns.
        self.pairs([(9, 11), (9, 12), (9, 13)], tone)

    def wrinkles(self, c=G):
        self.line(12, 9, 15, 9, c, both=True)
        self.pairs([(11, 17), (11, 18), (12, 19)], c)

    # -- features ---------------------------------------------------------
    def eyes(self, style='normal', c=K):
        if style == 'normal':
            self.line(11, 13, 13, 13, c, both=True)
            self.pair(12, 14, c)
        elif style == 'sharp':
            self.line(11, 14, 13, 13, c, both=True)
            self.pair(12, 14, c)
            self.pair(11, 13, W)
        elif style == 'round':
            for (x, y) in ((11, 12), (12, 12), (13, 12), (10, 13), (14, 13), (11, 14), (12, 14), (13, 14)):
                self.pair(x, y, c)
            self.pair(12, 13, c)
        elif style == 'narrow':
            self.line(10, 13, 13, 14, c, both=True)
        elif style == 'gentle':
            self.pairs([(11, 13), (12, 14), (13, 13)], c)
        elif style == 'phoenix':
            self.line(10, 14, 14, 12, c, both=True)
            self.pair(12, 13, c)
        elif style == 'young':
            self.line(11, 12, 13, 12, c, both=True)
            self.pairs([(11, 13), (12, 13), (12, 14)], c)
            self.pair(13, 14, G)
        elif style == 'closed':
            self.line(11, 14, 13, 14, c, both=True)
        elif style == 'patch':
            self.eyes('sharp', c)
            self.rect(17, 12, 21, 15, K)
            self.line(17, 12, 22, 8, K)
            self.line(17, 14, 22, 15, K)
            self.line(10, 10, 17, 12, K)

    def brows(self, style='thin', c=K):
        if style == 'thin':
            self.line(11, 11, 13, 11, c, both=True)
        elif style == 'thick':
            self.line(10, 11, 14, 11, c, both=True)
            self.line(11, 10, 13, 10, c, both=True)
        elif style == 'angry':
            self.line(10, 10, 14, 12, c, both=True)
            self.line(10, 11, 13, 12, c, both=True)
        elif style == 'raised':
            self.line(10, 11, 12, 10, c, both=True)
            self.pair(13, 10, c)
        elif style == 'sad':
            self.line(10, 11, 13, 10, c, both=True)
        elif style == 'bushy':
            self.line(9, 10, 14, 11, c, both=True)
            self.line(10, 11, 14, 12, c, both=True)
            self.pairs([(9, 9), (11, 9)], c)

    def mouth(self, style='line', c=K):
        if style == 'line':
            self.line(14, 22, 17, 22, c)
        elif style == 'smile':
            self.line(14, 22, 17, 22, c)
            self.pair(13, 21, c)
        elif style == 'frown':
            self.line(14, 21, 17, 21, c)
            self.pair(13, 22, c)
        elif style == 'open':
            self.rect(13, 21, 18, 23, c)
            self.line(14, 22, 17, 22, W)
        elif style == 'small':
            self.line(15, 22, 16, 22, c)
        elif style == 'smirk':
            self.line(14, 22, 17, 22, c)
            self.dot(18, 21, c)

    def moustache(self, style='thin', c=K):
        if style == 'thin':
            self.line(14, 20, 11, 23, c)
            self.line(17, 20, 20, 23, c)
            self.line(14, 20, 17, 20, c)
        elif style == 'full':
            self.line(12, 20, 19, 20, c)
            self.line(11, 21, 14, 21, c)
            self.line(17, 21, 20, 21, c)
            self.pair(11, 22, c)
        elif style == 'curled':
            self.line(12, 20, 19, 20, c)
            self.pairs([(11, 21), (10, 20), (10, 19)], c)
        elif style == 'droop':
            self.line(13, 20, 18, 20, c)
            self.line(12, 21, 12, 25, c, both=True)

    def beard(self, style='goatee', c=K):
        if style == 'goatee':
            self.rect(14, 24, 17, 27, c)
            self.line(15, 28, 16, 28, c)
        elif style == 'short':
            self.poly([(10, 20), (12, 25), (15, 27), (16, 27), (19, 25), (21, 20), (21, 23), (18, 27), (13, 27), (10, 23)], c)
            self.rect(13, 24, 18, 27, c)
            self.line(14, 22, 17, 22, W if c != W else K)
        elif style == 'long':
            # Flows from the cheeks down over the chest in long strands.
            self.poly([(10, 19), (11, 24), (13, 26), (12, 31), (19, 31), (18, 26), (20, 24), (21, 19),
                       (19, 23), (12, 23)], c)
            self.line(14, 22, 17, 22, W if c != W else K)
            for x in (13, 15, 17):
                self.line(x, 27, x, 31, G if c == K else D)
        elif style == 'wild':
            self.poly([(9, 18), (10, 25), (13, 28), (18, 28), (21, 25), (22, 18), (19, 23), (12, 23)], c)
            for (x, y) in ((8, 20), (8, 23), (9, 26), (11, 29), (14, 30), (17, 30), (20, 29), (22, 26),
                           (23, 23), (23, 20)):
                self.dot(x, y, c)
            self.rect(13, 21, 18, 23, K)
            self.line(14, 22, 17, 22, W)
        elif style == 'pointed':
            self.poly([(13, 24), (18, 24), (16, 30), (15, 30)], c)

    # -- headgear ---------------------------------------------------------
    def mian(self, beads=True):
        """The ruler's cap: a flat board over a tall crown, strings of beads in front."""
        self.rect(10, 4, 21, 9, K)
        self.rect(11, 5, 20, 8, D)
        self.poly([(4, 2), (27, 2), (26, 4), (5, 4)], K)
        self.line(6, 3, 25, 3, D)
        self.rect(14, 0, 17, 2, K)
        self.line(15, 1, 16, 1, L)
        if beads:
            for x in (5, 8, 23, 26):
                for y in range(5, 11, 2):
                    self.dot(x, y, K)
        # A hairpin through the crown.
        self.line(6, 7, 25, 7, L)
        self.pair(6, 7, K)

    def guan(self, tall=True):
        """A lord's or official's cap of black lacquered cloth, sloping to the back."""
        top = 1 if tall else 3
        self.poly([(10, 9), (10, 4), (13, top), (20, top), (22, 4), (22, 9)], K)
        self.line(13, top + 1, 19, top + 1, D)
        self.line(10, 8, 21, 8, D)
        self.pair(9, 9, K)
        if tall:
            self.line(22, 5, 25, 7, K)
            self.dot(26, 8, K)

    def crown(self):
        """A young lord's golden crown: a band with three points over tied-up hair."""
        self.poly([(9, 10), (9, 6), (12, 5), (19, 5), (22, 6), (22, 10), (20, 8), (11, 8)], K)
        self.rect(10, 4, 21, 6, L, K)
        for x in (11, 15, 16, 20):
            self.dot(x, 3, K)
        self.line(14, 2, 17, 2, K)
        self.line(15, 1, 16, 1, L)
        self.pairs([(12, 5), (15, 5)], W)

    def scarf(self):
        """The scholar's silk scarf: a soft cap with bands falling at the back."""
        self.poly([(9, 10), (9, 5), (12, 2), (19, 2), (22, 5), (22, 10), (20, 8), (11, 8)], L, K)
        self.line(11, 4, 20, 4, W)
        self.line(12, 3, 15, 8, G)
        self.line(16, 3, 19, 8, G)
        self.line(22, 6, 27, 12, K)
        self.line(23, 6, 28, 14, L)
        self.line(9, 8, 22, 8, K)

    def helmet(self, crest='plume', tone=G):
        self.poly([(8, 12), (8, 6), (11, 3), (20, 3), (23, 6), (23, 12), (21, 9), (10, 9)], tone, K)
        self.line(9, 9, 22, 9, K)
        self.line(10, 10, 21, 10, L)
        self.line(11, 5, 14, 4, L)
        self.pairs([(8, 13), (8, 14), (8, 15)], K)
        if crest == 'plume':
            self.poly([(14, 3), (15, 0), (17, 0), (18, 3)], K)
            self.line(16, 0, 19, 0, D)
        elif crest == 'tassel':
            self.rect(15, 1, 16, 3, K)
            self.poly([(13, 0), (18, 0), (16, 2)], D)
        elif crest == 'horns':
            self.line(10, 4, 7, 0, K)
            self.line(21, 4, 24, 0, K)
            self.dot(16, 2, K)
        elif crest == 'lion':
            self.ellipse(12, 0, 19, 4, L, K)
            self.pairs([(14, 2), (13, 1)], K)
            self.line(23, 6, 28, 3, K)
            self.line(24, 7, 29, 5, D)
        elif crest == 'cheek':
            for x0 in (8,):
                self.poly([(x0, 11), (x0, 20), (x0 + 2, 22), (x0 + 3, 22), (x0 + 3, 11)], tone, K)
                self.poly([(mirror(x0), 11), (mirror(x0), 20), (mirror(x0 + 2), 22), (mirror(x0 + 3), 22),
                           (mirror(x0 + 3), 11)], tone, K)
            self.rect(15, 0, 16, 3, K)
        elif crest == 'spike':
            self.line(15, 0, 15, 3, K)
            self.line(16, 0, 16, 3, K)

    def tall_hat(self):
        """The emperor's tall flat-topped cap, a jade plate in front and a pin through it."""
        self.hair('plain')
        self.rect(11, 0, 20, 9, K)
        self.line(12, 2, 19, 2, D)
        self.line(12, 5, 19, 5, D)
        self.rect(13, 6, 18, 8, L, K)
        self.line(7, 7, 24, 7, L)
        self.pair(7, 7, K)

    def cap_wings(self, tone=K):
        """An official's cap with stiff wings standing out on either side."""
        self.hair('plain')
        self.poly([(10, 9), (10, 4), (13, 2), (18, 2), (21, 4), (21, 9)], tone)
        self.line(11, 8, 20, 8, D)
        self.rect(1, 5, 9, 6, tone)
        self.rect(22, 5, 30, 6, tone)
        self.pair(1, 4, tone)

    def brim(self, tone=L):
        """A broad travelling hat of woven bamboo, tied under the chin."""
        self.hair('plain')
        self.poly([(11, 6), (12, 1), (19, 1), (20, 6)], G, K)
        self.ellipse(2, 5, 29, 10, tone, K)
        self.line(5, 7, 26, 7, W)

    def long_hair(self, tone=K):
        """Hair let down to the shoulders."""
        self.poly([(8, 24), (7, 10), (10, 5), (21, 5), (24, 10), (23, 24), (21, 12), (10, 12)], tone)

    def hood(self, tone=G):
        """A soft cloth hat tied at the back, worn by a general off the field."""
        self.poly([(8, 11), (8, 5), (12, 2), (19, 2), (23, 5), (23, 11), (21, 8), (10, 8)], tone, K)
        self.line(9, 8, 22, 8, K)
        self.line(11, 4, 20, 4, L)
        self.line(23, 7, 27, 10, K)
        self.line(23, 8, 26, 13, K)

    def topknot(self, tone=K):
        self.poly([(9, 11), (9, 7), (12, 5), (19, 5), (22, 7), (22, 11), (20, 8), (11, 8)], tone)
        self.ellipse(13, 1, 18, 5, tone, K)
        self.line(12, 4, 19, 4, L)
        self.pairs([(9, 11), (9, 12)], tone)

    def bandana(self, tone=D):
        self.hair('wild', K)
        self.rect(8, 7, 23, 9, tone, K)
        self.line(23, 8, 27, 6, K)
        self.line(23, 9, 27, 11, K)

    # -- accessories -------------------------------------------------------
    def fan(self):
        """A white feather fan held up at the right shoulder."""
        self.poly([(22, 20), (26, 17), (30, 19), (31, 24), (28, 28), (24, 27)], W, K)
        for (x0, y0) in ((26, 18), (29, 20), (30, 24)):
            self.line(24, 27, x0, y0, G)
        self.line(23, 27, 21, 31, D)
        self.line(22, 27, 20, 31, D)

    def image(self):
        return self.img
