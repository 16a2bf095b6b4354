"""The map of the fourteen provinces.

Each province grows from its icon square along a hand-placed skeleton (paths
from the icon to the far corners of the province) over a noisy cost field, so
borders come out irregular while every province still reaches the extent the
game's region table promises. The coast is a hand-placed outline roughened
by midpoint displacement.
"""
import heapq

from PIL import Image, ImageDraw

from common import fractal, lattice_value, out_path, save_png

W, H = 497, 487
WHITE, BLACK = (255, 255, 255), (0, 0, 0)
OLIVE, SEA = (128, 128, 64), (224, 224, 128)
LIGHT, SHADE = (192, 192, 192), (128, 128, 128)
PALETTE = [WHITE, BLACK, OLIVE, SEA, LIGHT, SHADE]

# Province: icon's top-left pixel and the region's bounding box (x1, y1, x2, y2).
REGIONS = {
    1: ((296, 128), (266, 1, 492, 174)),
    2: ((248, 168), (219, 90, 295, 205)),
    3: ((168, 168), (0, 14, 229, 206)),
    4: ((288, 200), (255, 177, 372, 252)),
    5: ((352, 224), (298, 107, 447, 278)),
    6: ((424, 280), (353, 269, 460, 407)),
    7: ((400, 240), (363, 200, 444, 298)),
    8: ((232, 232), (189, 214, 272, 267)),
    9: ((296, 280), (245, 249, 350, 418)),
    10: ((224, 296), (188, 261, 295, 422)),
    11: ((104, 280), (5, 262, 156, 470)),
    12: ((152, 216), (78, 200, 192, 271)),
    13: ((168, 288), (140, 259, 230, 406)),
    14: ((352, 304), (302, 286, 390, 407)),
}

# Paths from the icon's centre out to each far side of the province. The
# last point of each path lies on the side it is meant to reach.
SKELETONS = {
    1: [[(330, 100), (330, 2)], [(290, 100), (268, 60)], [(370, 100), (430, 72), (491, 72)],
        [(300, 172)]],
    2: [[(262, 130), (248, 91)], [(240, 160), (220, 150)], [(293, 186)], [(262, 204)]],
    3: [[(140, 100), (110, 15)], [(80, 130), (1, 110)], [(200, 100), (228, 55)], [(180, 205)]],
    4: [[(320, 178)], [(275, 210), (256, 208)], [(340, 205), (371, 205)], [(320, 251)]],
    5: [[(400, 180), (435, 108)], [(420, 175), (446, 165)], [(340, 266), (299, 264)],
        [(350, 268), (345, 277)]],
    6: [[(450, 270)], [(459, 330)], [(420, 360), (380, 395), (354, 400)], [(420, 380), (400, 406)]],
    7: [[(420, 201)], [(443, 225)], [(395, 285), (364, 290)], [(390, 297)]],
    8: [[(215, 228), (215, 215)], [(215, 250), (190, 250)], [(271, 226)], [(255, 266)]],
    9: [[(285, 270), (277, 250)], [(270, 285), (246, 280)], [(335, 330), (349, 345)],
        [(306, 350), (298, 390), (285, 417)]],
    10: [[(215, 285), (200, 262)], [(215, 285), (200, 270), (189, 270)],
         [(265, 345), (291, 345)], [(250, 380), (255, 421)]],
    11: [[(80, 280), (40, 263)], [(40, 320), (6, 350)], [(150, 300), (155, 330)], [(110, 400), (100, 469)]],
    12: [[(120, 215), (100, 201)], [(110, 235), (79, 235)], [(185, 225), (191, 222)], [(130, 255), (120, 270)]],
    13: [[(160, 285), (152, 260)], [(150, 330), (141, 350)], [(200, 380), (229, 392)],
         [(175, 370), (180, 405)]],
    14: [[(340, 300), (335, 287)], [(365, 390), (330, 400), (303, 398)], [(389, 340)], [(360, 406)]],
}

# The land, clockwise from the north-west; points outside the picture let the
# land run off its edge.
COAST = [
    (-8, 60), (20, 40), (60, 24), (110, 13), (160, 20), (200, 30), (230, 50), (233, 80),
    (242, 88), (258, 87), (266, 58), (268, 28), (292, 8), (330, -2), (380, 4), (408, 22),
    (428, 48), (458, 62), (493, 70), (490, 86), (462, 96), (446, 106), (448, 130), (441, 160),
    (447, 180), (436, 186), (427, 191), (431, 197), (443, 204), (441, 214), (445, 240), (439, 262), (459, 274), (464, 300), (459, 340),
    (451, 375), (441, 400), (420, 409), (390, 406), (362, 406), (330, 408), (300, 419),
    (270, 420), (240, 423), (215, 414), (190, 405), (160, 407), (157, 430), (155, 466),
    (120, 471), (80, 468), (40, 461), (10, 440), (6, 400), (7, 340), (6, 290), (20, 263),
    (42, 258), (62, 262), (72, 250), (78, 236), (74, 222), (81, 206), (60, 203), (40, 210),
    (18, 203), (-8, 198),
]

# Sea lies east of this line, the olive hinterland west of it.
SEA_SIDE = [(372, -10), (400, 15), (425, 60), (433, 110), (425, 200), (428, 300), (428, 400),
            (400, 440), (350, 500)]

# Mountain symbols: (x, y) of the foot's centre, width, height.
MOUNTAINS = [
    (60, 70, 22, 16), (100, 120, 18, 13), (40, 150, 20, 14), (150, 60, 18, 13),
    (120, 240, 18, 12), (60, 330, 22, 15), (90, 420, 20, 14), (50, 390, 16, 11),
    (185, 368, 16, 12), (360, 60, 16, 12), (405, 150, 14, 11), (247, 125, 13, 10),
    (292, 372, 12, 9), (420, 390, 14, 10), (362, 372, 13, 10), (238, 372, 12, 9),
]


def roughen(points, seed, depth=4, amount=0.22):
    """Midpoint displacement along each edge of a closed outline."""
    out = []
    n = len(points)
    for k in range(n):
        a, b = points[k], points[(k + 1) % n]
        seg = [a, b]
        for level in range(depth):
            nxt = [seg[0]]
            for m in range(len(seg) - 1):
                p, q = seg[m], seg[m + 1]
                dx, dy = q[0] - p[0], q[1] - p[1]
                r = lattice_value(seed + level, k * 64 + m, int(p[0] * 7 + p[1]))
                off = r * amount
                mid = ((p[0] + q[0]) / 2 - dy * off, (p[1] + q[1]) / 2 + dx * off)
                nxt += [mid, q]
            seg = nxt
        out += seg[:-1]
    return out


def allowed_box(province, pad=2):
    x1, y1, x2, y2 = REGIONS[province][1]
    return max(0, x1 - pad), max(0, y1 - pad), min(W - 1, x2 + pad), min(H - 1, y2 + pad)


def line_pixels(a, b):
    (x0, y0), (x1, y1) = a, b
    steps = int(max(abs(x1 - x0), abs(y1 - y0))) + 1
    return [(round(x0 + (x1 - x0) * t / steps), round(y0 + (y1 - y0) * t / steps)) for t in range(steps + 1)]


def land_mask():
    img = Image.new('1', (W, H), 0)
    ImageDraw.Draw(img).polygon(roughen(COAST, 11), fill=1)
    return img.load()


def sea_mask():
    img = Image.new('1', (W, H), 0)
    pts = roughen(SEA_SIDE + [(520, 500), (520, -10)], 23, depth=4, amount=0.15)
    ImageDraw.Draw(img).polygon(pts, fill=1)
    return img.load()


def grow_provinces(land):
    """Multi-source Dijkstra: a pixel goes to the province that reaches it first."""
    label = [[0] * W for _ in range(H)]
    boxes = {p: allowed_box(p) for p in REGIONS}
    heap = []

    def cost(x, y, box):
        # A province slows down near the edge of its box, so its neighbour takes the
        # ground there and the border bends naturally instead of following the box.
        edge = min(x - box[0], box[2] - x, y - box[1], box[3] - y)
        slow = max(0.0, 1.0 - edge / 20.0)
        return max(0.15, 1.0 + 0.85 * fractal(5, x, y)) * (1.0 + 5.0 * slow * slow)

    for p, ((sx, sy), _) in REGIONS.items():
        sources = [(x, y) for x in range(sx, sx + 32) for y in range(sy, sy + 32)]
        centre = (sx + 16, sy + 16)
        for path in SKELETONS[p]:
            prev = centre
            for pt in path:
                sources += line_pixels(prev, pt)
                prev = pt
        for (x, y) in sources:
            if 0 <= x < W and 0 <= y < H and land[x, y]:
                heapq.heappush(heap, (0.0, p, x, y))
    while heap:
        d, p, x, y = heapq.heappop(heap)
        if label[y][x]:
            continue
        label[y][x] = p
        box = boxes[p]
        for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
            if box[0] <= nx <= box[2] and box[1] <= ny <= box[3] and land[nx, ny] and not label[ny][nx]:
                heapq.heappush(heap, (d + cost(nx, ny, box), p, nx, ny))
    fill_leftover_land(label, land)
    return label


def fill_leftover_land(label, land):
    """Slivers of land between the boxes join the neighbour that touches them."""
    wide = {p: allowed_box(p, pad=5) for p in REGIONS}
    frontier = [(x, y) for y in range(H) for x in range(W) if label[y][x]]
    while frontier:
        nxt = []
        for x, y in frontier:
            box = wide[label[y][x]]
            for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if (box[0] <= nx <= box[2] and box[1] <= ny <= box[3]
                        and land[nx, ny] and not label[ny][nx]):
                    label[ny][nx] = label[y][x]
                    nxt.append((nx, ny))
        frontier = nxt


def paint_borders(label, sea):
    """Black where a pixel meets a lower label, so no two provinces touch even at a corner."""
    px = [[None] * W for _ in range(H)]
    for y in range(H):
        for x in range(W):
            p = label[y][x]
            if p == 0:
                px[y][x] = SEA if sea[x, y] else OLIVE
                continue
            black = False
            for dy in (-1, 0, 1):
                for dx in (-1, 0, 1):
                    nx, ny = x + dx, y + dy
                    if 0 <= nx < W and 0 <= ny < H and label[ny][nx] < p:
                        black = True
            px[y][x] = BLACK if black else WHITE
    # A heavier coastline: land pixels two steps from the outside are ink as well.
    for y in range(H):
        for x in range(W):
            if label[y][x] and px[y][x] == WHITE:
                for nx, ny in ((x + 2, y), (x - 2, y), (x, y + 2), (x, y - 2)):
                    if 0 <= nx < W and 0 <= ny < H and label[ny][nx] == 0:
                        px[y][x] = BLACK
    # The shore between sea and hinterland.
    for y in range(H):
        for x in range(W):
            if label[y][x] == 0 and px[y][x] == OLIVE:
                for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                    if 0 <= nx < W and 0 <= ny < H and label[ny][nx] == 0 and px[ny][nx] == SEA:
                        px[y][x] = BLACK
    return px


def draw_mountain(px, cx, cy, w, h):
    """Two peaks, lit from the west: light left flanks, shaded right flanks, inked outline."""
    peaks = [(cx - w * 0.18, cy - h, w * 0.32), (cx + w * 0.2, cy - h * 0.72, w * 0.28)]
    shape = {}
    for (tx, ty, half) in peaks:
        for y in range(int(ty), cy + 1):
            t = (y - ty) / (cy - ty)
            span = half * t * 1.45
            for x in range(int(tx - span) - 1, int(tx + span) + 2):
                if abs(x - tx) <= span:
                    shape[(x, y)] = LIGHT if x < tx else SHADE
    for (x, y), c in shape.items():
        px[y][x] = c
    for (x, y) in list(shape):
        for dy in (-1, 0, 1):
            for dx in (-1, 0, 1):
                q = (x + dx, y + dy)
                if q not in shape:
                    px[q[1]][q[0]] = BLACK
    # Ridge lines down the middle of each peak.
    for (tx, ty, half) in peaks:
        for y in range(int(ty) + 2, int(ty + (cy - ty) * 0.55)):
            px[y][int(tx)] = BLACK


# Ranges in the hinterland beyond the provinces, and wave marks out at sea.
FAR_MOUNTAINS = [
    (34, 240, 18, 13), (249, 30, 14, 11), (250, 62, 12, 9),
    (25, 482, 20, 14), (60, 484, 16, 11), (200, 450, 22, 15), (235, 458, 16, 11),
    (290, 450, 18, 13), (330, 470, 20, 14),
]
WAVES = [(470, 140), (476, 200), (462, 250), (480, 300), (472, 360), (455, 440), (480, 412),
         (440, 470), (475, 475), (470, 20), (450, 35), (482, 124)]


def draw_wave(px, x, y):
    # Two crests, like a brush flicked twice.
    for row, shift in ((0, 0), (3, 3)):
        for dx, dy in ((0, 1), (1, 0), (2, 0), (3, 1), (4, 1), (5, 0), (6, 0), (7, 1)):
            px[y + row + dy][x + shift + dx] = BLACK


def place_hinterland(px, label, sea):
    for (cx, cy, w, h) in FAR_MOUNTAINS:
        cells = [(x, y) for y in range(cy - h - 2, min(H, cy + 3)) for x in range(cx - w, cx + w + 1)]
        if any(not (0 <= x < W and 0 <= y < H) or px[y][x] != OLIVE for (x, y) in cells):
            raise ValueError('far mountain at %d,%d leaves the hinterland' % (cx, cy))
        draw_mountain(px, cx, cy, w, h)
    for (x, y) in WAVES:
        cells = [(x + dx, y + dy) for dx in range(-2, 13) for dy in range(-2, 7)]
        if any(not (0 <= a < W and 0 <= b < H) or px[b][a] != SEA for (a, b) in cells):
            raise ValueError('wave at %d,%d is not out at sea' % (x, y))
        draw_wave(px, x, y)


def region_cells(px, label, p):
    return [(x, y) for y in range(H) for x in range(W) if label[y][x] == p and px[y][x] == WHITE]


def place_mountains(px, label):
    squares = [(sx - 4, sy - 4, sx + 36, sy + 36) for (sx, sy), _ in REGIONS.values()]
    for (cx, cy, w, h) in MOUNTAINS:
        x1, y1, x2, y2 = cx - w, cy - h - 2, cx + w, cy + 2
        if any(not (x2 < a or x1 > c or y2 < b or y1 > d) for a, b, c, d in squares):
            raise ValueError('mountain at %d,%d sits on an icon' % (cx, cy))
        owners = {label[y][x] for y in range(y1, y2 + 1) for x in range(x1, x2 + 1)}
        if len(owners) != 1 or 0 in owners:
            raise ValueError('mountain at %d,%d crosses a border' % (cx, cy))
        draw_mountain(px, cx, cy, w, h)


def keep_seed_components(px, label):
    """White left cut off from its province's icon (a sliver behind a border) is inked."""
    seen = [[False] * W for _ in range(H)]
    for p, ((sx, sy), _) in REGIONS.items():
        stack = [(sx, sy)]
        seen[sy][sx] = True
        while stack:
            x, y = stack.pop()
            for nx, ny in ((x + 1, y), (x - 1, y), (x, y + 1), (x, y - 1)):
                if 0 <= nx < W and 0 <= ny < H and not seen[ny][nx] and px[ny][nx] == WHITE:
                    seen[ny][nx] = True
                    stack.append((nx, ny))
    stray = 0
    for y in range(H):
        for x in range(W):
            if px[y][x] == WHITE and not seen[y][x]:
                px[y][x] = BLACK
                stray += 1
    return stray


def build():
    land = land_mask()
    sea = sea_mask()
    label = grow_provinces(land)
    px = paint_borders(label, sea)
    place_mountains(px, label)
    place_hinterland(px, label, sea)
    stray = keep_seed_components(px, label)
    img = Image.new('P', (W, H))
    flat = []
    for c in PALETTE:
        flat += c
    img.putpalette(flat + [0] * (768 - len(flat)))
    index = {c: i for i, c in enumerate(PALETTE)}
    img.putdata([index[px[y][x]] for y in range(H) for x in range(W)])
    save_png(img, out_path('pictures', 'map.png'))
    return stray


if __name__ == '__main__':
    print('stray white pixels inked:', build())
