"""The portraits of the opening roster, one per occupied slot.

Each person is a short recipe over the face kit: body, head, hair or
headgear, eyes, brows, mouth, moustache, beard and what he carries.
"""
from facekit import Face, K, D, G, L, W
from common import out_path, save_png
from faces import save_grey

# slot: (name, recipe)
ROSTER = {
    1: ('曹操', dict(body=('robe', D), gear=('mian', True), eyes='sharp', brows='raised',
                     mouth='smirk', moustache=('thin', K), beard=('goatee', K))),
    2: ('劉備', dict(body=('robe', L), long_ears=True, gear=('guan', False), eyes='gentle',
                     brows='sad', mouth='smile', moustache=('thin', K), beard=('goatee', K))),
    3: ('孫権', dict(body=('robe', L), head='square', gear=('crown',), eyes='young', brows='raised',
                     mouth='line', moustache=('curled', G), beard=('short', L))),
    5: ('司馬師', dict(body=('robe', G), gear=('guan', False), eyes='patch', brows='angry',
                      mouth='frown', moustache=('thin', K))),
    6: ('司馬昭', dict(body=('robe', D), head='long', gear=('guan', True), eyes='narrow', brows='thin',
                      mouth='smirk', moustache=('droop', K))),
    7: ('鍾会', dict(body=('robe', W), head='gaunt', gear=('cap_wings',), eyes='young', brows='raised',
                     mouth='smirk')),
    8: ('曹芳', dict(body=('robe', L), head='child', gear=('mian', True), eyes='young', brows='thin',
                     mouth='small')),
    9: ('司馬炎', dict(body=('robe', L), head='round', gear=('tall_hat',), eyes='normal', brows='thick',
                      mouth='line', moustache=('full', K), beard=('short', K))),
    10: ('曹丕', dict(body=('robe', K), head='long', gear=('crown',), eyes='narrow', brows='raised',
                      mouth='line', moustache=('thin', K), beard=('pointed', K))),
    11: ('曹叡', dict(body=('robe', L), gear=('crown',), hair='long', eyes='sharp', brows='thin', mouth='small',
                      moustache=('thin', G))),
    12: ('曹仁', dict(body=('armour', G), head='square', gear=('helmet', 'cheek'), eyes='normal',
                      brows='thick', mouth='frown', moustache=('full', K), beard=('short', K))),
    13: ('曹真', dict(body=('armour', D), head='square', gear=('guan', True), eyes='sharp', brows='thick',
                      mouth='line', moustache=('full', K), beard=('short', K))),
    14: ('曹爽', dict(body=('robe', W), head='round', gear=('guan', False), eyes='closed', brows='sad',
                      mouth='small', moustache=('thin', G))),
    15: ('夏侯淵', dict(body=('armour', G), head='gaunt', gear=('helmet', 'spike'), eyes='sharp',
                       brows='angry', mouth='frown', moustache=('thin', K), beard=('pointed', K))),
    16: ('司馬懿', dict(body=('robe', K), head='long', gear=('guan', True), eyes='narrow', brows='raised',
                       mouth='smirk', moustache=('droop', K), beard=('pointed', D), wrinkles=True)),
    17: ('徐晃', dict(body=('armour', D), head='square', gear=('helmet', 'tassel'), eyes='round',
                      brows='thick', mouth='line', beard=('short', D))),
    18: ('張遼', dict(body=('armour', G), head='square', gear=('helmet', 'cheek', D), eyes='sharp',
                      brows='angry', mouth='frown', moustache=('curled', K))),
    20: ('劉禅', dict(body=('robe', L), head='round', gear=('crown',), eyes='gentle', brows='sad',
                      mouth='smile')),
    21: ('諸葛亮', dict(body=('robe', W), gear=('scarf',), eyes='normal', brows='thin', mouth='line',
                       moustache=('thin', K), beard=('goatee', K), extra='fan')),
    22: ('関羽', dict(body=('robe', G), tone=L, gear=('hood', G), eyes='phoenix', brows='thick',
                      mouth='line', moustache=('full', K), beard=('long', K))),
    23: ('張飛', dict(body=('armour', D), head='round', gear=('bandana',), eyes='round', brows='bushy',
                      mouth='open', beard=('wild', K))),
    24: ('趙雲', dict(body=('armour', W), gear=('helmet', 'tassel', W), eyes='young', brows='raised',
                      mouth='line')),
    25: ('黄忠', dict(body=('armour', G), head='gaunt', gear=('helmet', 'spike', D), eyes='normal',
                      brows=('thick', L), mouth='line', moustache=('full', L), beard=('long', L),
                      wrinkles=True)),
    26: ('馬超', dict(body=('armour', L), gear=('helmet', 'lion', L), eyes='sharp', brows='angry',
                      mouth='line')),
    27: ('関興', dict(body=('robe', G), gear=('hood', L), eyes='phoenix', brows='thin', mouth='line')),
    28: ('張苞', dict(body=('armour', D), head='round', gear=('helmet', 'spike', D), eyes='round', brows='angry',
                      mouth='frown')),
    29: ('姜維', dict(body=('armour', G), gear=('helmet', 'plume', D), eyes='sharp', brows='raised',
                      mouth='line', moustache=('thin', K))),
    30: ('孫瑜', dict(body=('armour', D), gear=('helmet', 'spike', G), eyes='normal', brows='thin',
                      mouth='line', moustache=('full', K), beard=('goatee', K))),
    31: ('周瑜', dict(body=('armour', L), gear=('topknot',), eyes='young', brows='raised',
                      mouth='smile')),
    32: ('魯粛', dict(body=('robe', G), head='round', gear=('topknot',), eyes='gentle', brows='thin',
                      mouth='smile', beard=('short', K))),
    33: ('諸葛瑾', dict(body=('robe', L), head='long', gear=('cap_wings', D), eyes='closed', brows='sad',
                       mouth='line', moustache=('droop', K), beard=('goatee', K))),
    34: ('諸葛恪', dict(body=('robe', W), gear=('guan', True), eyes='sharp', brows='raised',
                       mouth='smirk')),
    35: ('呂蒙', dict(body=('armour', G), head='square', gear=('helmet', 'horns', D), eyes='normal',
                      brows='thick', mouth='line', moustache=('full', K), beard=('goatee', K))),
    36: ('陸遜', dict(body=('robe', L), gear=('guan', True), eyes='young', brows='thin',
                      mouth='line', moustache=('thin', G))),
    37: ('陸抗', dict(body=('armour', G), gear=('brim',), eyes='young', brows='thick', mouth='frown')),
    38: ('孫峻', dict(body=('robe', G), head='gaunt', gear=('topknot',), eyes='sharp', brows='angry',
                      mouth='smirk', moustache=('thin', D))),
    39: ('張昭', dict(body=('robe', L), head='long', gear=('topknot', L), eyes='closed', brows=('thick', L),
                      mouth='frown', moustache=('full', L), beard=('long', L), wrinkles=True)),
}


def style(value, default_colour=K):
    if isinstance(value, tuple):
        return value[0], value[1]
    return value, default_colour


def draw(recipe):
    f = Face()
    kind, tone = recipe['body']
    if kind == 'robe':
        f.robe(tone, collar=W if tone != W else L)
    else:
        f.armour(tone)
    skin = recipe.get('tone', W)
    f.neck(skin)
    f.head(recipe.get('head', 'oval'), skin)
    f.ears(long=recipe.get('long_ears', False), tone=skin)
    gear = recipe['gear']
    if recipe.get('hair') == 'long':
        f.long_hair()
    if gear[0] in ('guan', 'mian', 'crown', 'topknot'):
        f.hair('plain')
    getattr(f, gear[0])(*gear[1:])
    if recipe.get('wrinkles'):
        f.wrinkles()
    f.eyes(recipe['eyes'])
    name, colour = style(recipe['brows'])
    f.brows(name, colour)
    f.nose(2 if recipe.get('head') in ('square', 'round') else 1)
    f.mouth(recipe['mouth'])
    if 'moustache' in recipe:
        f.moustache(*recipe['moustache'])
    if 'beard' in recipe:
        f.beard(*recipe['beard'])
    if recipe.get('extra') == 'fan':
        f.fan()
    return f.image()


def build():
    for slot, (name, recipe) in ROSTER.items():
        save_grey(draw(recipe), out_path('pictures', 'portraits', '%02d.png' % slot))


if __name__ == '__main__':
    build()
