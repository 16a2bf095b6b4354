#!/usr/bin/python3
"""Rebuilds every picture under assets/ from scratch, and writes the pages.

    /usr/bin/python3 tools/assets/make_assets.py           rewrite the pictures and pages in assets/
    /usr/bin/python3 tools/assets/make_assets.py --check   build into a scratch folder and
                                                           fail if any committed file differs

The check is exact for every page and every drawn picture. Text set in a font
is drawn by Pillow and FreeType, whose newer versions may shade glyphs a
little otherwise; so assets/drawn-text.json records what text each picture
carries (the generator's inputs) and which renderer drew it. On the same
renderer the text must match to the pixel too; on another one, the inputs
must still be the same, everything outside the text's boxes exact, and each
box close in colour (TEXT_TOLERANCE).
"""
import json
import os
import sys
import tempfile

sys.dont_write_bytecode = True

from PIL import Image, ImageStat  # noqa: E402

import common  # noqa: E402
import faces  # noqa: E402
import icons  # noqa: E402
import map as world_map  # noqa: E402
import pages  # noqa: E402
import pages_art  # noqa: E402
import portraits  # noqa: E402
import title  # noqa: E402

TEXT_MANIFEST = 'drawn-text.json'
# Around a text's box a renderer may shade a pixel or two more.
TEXT_MARGIN = 3
# The most the mean of a channel over a text's box may move (0..255). Here,
# glyphs drawn without smoothing move it by up to 5 levels, glyphs a pixel
# aside by up to 9 (a map label over a border); text left out or drawn in
# another colour by 19 and more.
TEXT_TOLERANCE = 12


def build_all():
    common.TEXTS.clear()
    stray = world_map.build()
    icons.build()
    faces.build()
    portraits.build()
    title.build()
    pages_art.build()
    pages.build()
    write_text_manifest(common.out_path(TEXT_MANIFEST))
    return stray


def text_inputs(texts):
    """What was asked for, without the boxes the renderer answered with."""
    return {picture: [{k: v for k, v in t.items() if k != 'box'} for t in drawn]
            for picture, drawn in texts.items()}


def write_text_manifest(path):
    """One text to a line, so a change shows as the lines it touches."""
    def one_line(value):
        return json.dumps(value, ensure_ascii=False, sort_keys=True)
    lines = ['{', ' "renderer": %s,' % one_line(common.renderer()), ' "texts": {']
    inputs = text_inputs(common.TEXTS)
    for i, picture in enumerate(sorted(inputs)):
        lines.append('  %s: [' % one_line(picture))
        lines += ['   %s%s' % (one_line(t), ',' if j + 1 < len(inputs[picture]) else '')
                  for j, t in enumerate(inputs[picture])]
        lines.append('  ]%s' % (',' if i + 1 < len(inputs) else ''))
    lines += [' }', '}']
    with open(path, 'w', encoding='utf-8', newline='\n') as f:
        f.write('\n'.join(lines) + '\n')


def read_text_manifest(folder):
    try:
        with open(os.path.join(folder, TEXT_MANIFEST), encoding='utf-8') as f:
            return json.load(f)
    except (OSError, ValueError):
        return None


def files_under(folder):
    found = set()
    for root, _, files in os.walk(folder):
        for name in files:
            if name.endswith(('.png', '.htm')):
                found.add(os.path.relpath(os.path.join(root, name), folder))
    return found


def same_bytes(a, b):
    with open(a, 'rb') as fa, open(b, 'rb') as fb:
        return fa.read() == fb.read()


def text_boxes(picture, size):
    """The boxes of the texts drawn into picture, widened and kept inside it."""
    boxes = []
    for t in common.TEXTS.get(picture, []):
        left, top, right, bottom = t['box']
        box = (max(0, left - TEXT_MARGIN), max(0, top - TEXT_MARGIN),
               min(size[0], right + TEXT_MARGIN), min(size[1], bottom + TEXT_MARGIN))
        if box[0] < box[2] and box[1] < box[3]:
            boxes.append((t['text'], box))
    return boxes


def picture_faults(picture, made, kept, exact_text):
    a, b = Image.open(made), Image.open(kept)
    if a.mode != b.mode or a.size != b.size:
        return ['%s: %s %s, the generator makes %s %s' % (picture, b.mode, b.size, a.mode, a.size)]
    a, b = a.convert('RGBA'), b.convert('RGBA')
    boxes = text_boxes(picture, a.size)
    if exact_text or not boxes:
        return [] if a.tobytes() == b.tobytes() else ['differs from its generator: ' + picture]
    faults = []
    for text, box in boxes:
        mean_a, mean_b = ImageStat.Stat(a.crop(box)).mean, ImageStat.Stat(b.crop(box)).mean
        if max(abs(x - y) for x, y in zip(mean_a, mean_b)) > TEXT_TOLERANCE:
            faults.append('%s: the text "%s" differs beyond shading' % (picture, text))
    blank = (255, 0, 255, 255)
    for _, box in boxes:
        a.paste(blank, box)
        b.paste(blank, box)
    if a.tobytes() != b.tobytes():
        faults.append('differs from its generator outside its text: ' + picture)
    return faults


def compare(made_folder, kept_folder, force_tolerance=False):
    """The faults of the files in kept_folder against those just made in made_folder,
    whose texts common.TEXTS holds; and whether text was compared to the pixel."""
    made, kept = files_under(made_folder), files_under(kept_folder)
    faults = ['missing from assets/: ' + p for p in sorted(made - kept)]
    faults += ['no generator makes: ' + p for p in sorted(kept - made)]
    manifest = read_text_manifest(kept_folder)
    if manifest is None:
        faults.append('assets/%s is missing or unreadable' % TEXT_MANIFEST)
        manifest = {}
    elif manifest.get('texts') != text_inputs(common.TEXTS):
        faults.append('the text in the pictures is not what the generators draw '
                      '(assets/%s)' % TEXT_MANIFEST)
    exact_text = manifest.get('renderer') == common.renderer() and not force_tolerance
    for p in sorted(made & kept):
        a, b = os.path.join(made_folder, p), os.path.join(kept_folder, p)
        if p.endswith('.png'):
            faults += picture_faults(p, a, b, exact_text)
        elif not same_bytes(a, b):
            faults.append('differs from its generator: ' + p)
    return faults, exact_text


def check(force_tolerance=False):
    with tempfile.TemporaryDirectory() as scratch:
        common.set_output(scratch)
        build_all()
        faults, exact_text = compare(scratch, common.ASSETS, force_tolerance)
        checked = len(files_under(scratch))
    for fault in faults:
        print(fault)
    print('%d files checked, text %s, %d faults' %
          (checked, 'to the pixel' if exact_text else 'within its shading', len(faults)))
    return 1 if faults else 0


def main():
    if '--check' in sys.argv[1:]:
        return check(force_tolerance='--text-tolerance' in sys.argv[1:])
    stray = build_all()
    print('assets rebuilt (%d map pixels cut off behind borders were inked)' % stray)
    return 0


if __name__ == '__main__':
    sys.exit(main())
