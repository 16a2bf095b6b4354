#!/usr/bin/python3
"""The check of the committed pictures, against the same pictures drawn as
another Pillow or FreeType might draw their text, and against real faults.

    /usr/bin/python3 tools/assets/check_test.py

Everything is built once into a scratch folder; each case then redraws the
pictures that carry text (title.py, pages_art.py) its own way and compares
them with the committed ones in assets/.
"""
import os
import shutil
import sys
import tempfile

sys.dont_write_bytecode = True

from PIL import Image  # noqa: E402

import common  # noqa: E402
import make_assets  # noqa: E402
import pages_art  # noqa: E402
import title  # noqa: E402

THIS_RENDERER = common.renderer
ANOTHER_RENDERER = {'freetype': '99.0', 'pillow': '99.0', 'raqm': None}
DRAW = common.render_text


def without_smoothing(draw, *args):
    draw.fontmode = '1'
    return DRAW(draw, *args)


def a_pixel_aside(draw, xy, *args):
    return DRAW(draw, (xy[0] + 1, xy[1] + 1), *args)


def left_out(draw, xy, text, font, fill, anchor, stroke_width, stroke_fill):
    return draw.textbbox(xy, text, font=font, anchor=anchor, stroke_width=stroke_width)


def in_red(draw, xy, text, font, fill, *args):
    return DRAW(draw, xy, text, font, (255, 0, 0), *args)


def an_art_pixel_off(folder):
    """The drawn art of the help page's map changes where no text lies."""
    path = os.path.join(folder, 'pages', 'map.png')
    img = Image.open(path)
    img.putpixel((0, 0), (12, 34, 56))
    common.save_png(img, path)


def other_words(folder):
    """The generator asks for other words, which another renderer might shade alike."""
    common.TEXTS['pictures/link_help.png'][1]['text'] = '説明'


# (case, renderer it claims, how text is drawn, what else changes, faults expected)
CASES = [
    ('another renderer, glyphs without smoothing', ANOTHER_RENDERER, without_smoothing, None, False),
    ('another renderer, glyphs a pixel aside', ANOTHER_RENDERER, a_pixel_aside, None, False),
    ('another renderer, text left out', ANOTHER_RENDERER, left_out, None, True),
    ('another renderer, text in another colour', ANOTHER_RENDERER, in_red, None, True),
    ('another renderer, the art changed', ANOTHER_RENDERER, DRAW, an_art_pixel_off, True),
    ('another renderer, other words asked for', ANOTHER_RENDERER, DRAW, other_words, True),
    ('this renderer, glyphs without smoothing', None, without_smoothing, None, True),
    ('this renderer, as committed', None, DRAW, None, False),
]


def run_case(built, renderer, draw, change):
    with tempfile.TemporaryDirectory() as scratch:
        shutil.copytree(built, scratch, dirs_exist_ok=True)
        common.set_output(scratch)
        common.renderer = (lambda: renderer) if renderer else THIS_RENDERER
        common.render_text = draw
        common.TEXTS.clear()
        title.build()
        pages_art.build()
        if change:
            change(scratch)
        faults, _ = make_assets.compare(scratch, common.ASSETS)
    common.renderer, common.render_text = THIS_RENDERER, DRAW
    return faults


def main():
    failures = 0
    with tempfile.TemporaryDirectory() as built:
        common.set_output(built)
        make_assets.build_all()
        for name, renderer, draw, change, expect_faults in CASES:
            faults = run_case(built, renderer, draw, change)
            ok = bool(faults) == expect_faults
            failures += not ok
            print('%s: %s (%s)' % ('ok' if ok else 'WRONG', name,
                                   '; '.join(faults[:2]) if faults else 'no faults'))
    return 1 if failures else 0


if __name__ == '__main__':
    sys.exit(main())
