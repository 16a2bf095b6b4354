"""Pictures for the help page and the maker's page, kept next to them; those
with words in them come in Japanese and in English (-en)."""
from PIL import Image, ImageDraw

from common import copy_texts, draw_text, out_path, save_png
from icons import desktop_sizes, dragon, gate_tower, scale2x
from map import REGIONS

NAMES = {1: '魏', 2: '洛陽', 3: '長安', 4: '許昌', 5: '寿春', 6: '会稽', 7: '呉', 8: '襄陽',
         9: '江夏', 10: '荊州', 11: '成都', 12: '漢中', 13: '永安', 14: '予章'}
# As the English edition spells them.
ENGLISH_NAMES = {1: 'Wei', 2: 'Luoyang', 3: "Chang'an", 4: 'Xuchang', 5: 'Shouchun', 6: 'Kuaiji',
                 7: 'Wu', 8: 'Xiangyang', 9: 'Jiangxia', 10: 'Jingzhou', 11: 'Chengdu',
                 12: 'Hanzhong', 13: "Yong'an", 14: 'Yuzhang'}


def labelled_map(picture, names):
    """The map as the game shows it at the start, with every province named."""
    img = Image.open(out_path('pictures', 'map.png')).convert('RGB')
    owners = {1: 1, 2: 1, 4: 1, 5: 1, 8: 1, 10: 2, 6: 3, 7: 3, 9: 3, 14: 3}
    colours = {1: (0, 0, 255), 2: (0, 255, 0), 3: (255, 0, 0)}
    for p, ((sx, sy), _) in REGIONS.items():
        if p in owners:
            ImageDraw.floodfill(img, (sx, sy), colours[owners[p]])
    tower = gate_tower()
    d = ImageDraw.Draw(img)
    for p, ((sx, sy), _) in REGIONS.items():
        img.paste(tower, (sx, sy), tower)
        draw_text(d, picture, (sx + 16, sy + 40), names[p], 13, (0, 0, 0),
                  stroke_width=2, stroke_fill=(255, 255, 255))
    return img.crop((0, 0, 497, 460))


def build():
    save_png(labelled_map('pages/map.png', NAMES), out_path('pages', 'map.png'))
    save_png(labelled_map('pages/map-en.png', ENGLISH_NAMES), out_path('pages', 'map-en.png'))
    save_png(desktop_sizes(dragon())[64], out_path('pages', 'tarnel.png'))
    save_png(scale2x(gate_tower()), out_path('pages', 'province.png'))
    for name in ('link_help', 'link_help-en', 'link_home'):
        save_png(Image.open(out_path('pictures', name + '.png')), out_path('pages', name + '.png'))
        copy_texts('pictures/%s.png' % name, 'pages/%s.png' % name)
