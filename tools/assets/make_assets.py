#!/usr/bin/python3
"""Rebuilds every picture under assets/ from scratch.

    /usr/bin/python3 tools/assets/make_assets.py           rewrite the pictures in assets/
    /usr/bin/python3 tools/assets/make_assets.py --check   build into a scratch folder and
                                                           fail if any committed picture differs
"""
import os
import sys
import tempfile

sys.dont_write_bytecode = True

from PIL import Image  # noqa: E402

import common  # noqa: E402
import faces  # noqa: E402
import icons  # noqa: E402
import map as world_map  # noqa: E402
import pages_art  # noqa: E402
import portraits  # noqa: E402
import title  # noqa: E402


def build_all():
    stray = world_map.build()
    icons.build()
    faces.build()
    portraits.build()
    title.build()
    pages_art.build()
    return stray


def pictures_under(folder):
    found = set()
    for root, _, files in os.walk(folder):
        for name in files:
            if name.endswith('.png'):
                found.add(os.path.relpath(os.path.join(root, name), folder))
    return found


def same_picture(a, b):
    ia, ib = Image.open(a), Image.open(b)
    return ia.mode == ib.mode and ia.size == ib.size and \
        ia.convert('RGBA').tobytes() == ib.convert('RGBA').tobytes()


def check():
    with tempfile.TemporaryDirectory() as scratch:
        common.set_output(scratch)
        build_all()
        made, kept = pictures_under(scratch), pictures_under(common.ASSETS)
        faults = ['missing from assets/: ' + p for p in sorted(made - kept)]
        faults += ['no generator makes: ' + p for p in sorted(kept - made)]
        faults += ['differs from its generator: ' + p for p in sorted(made & kept)
                   if not same_picture(os.path.join(scratch, p), os.path.join(common.ASSETS, p))]
    for fault in faults:
        print(fault)
    print('%d pictures checked, %d faults' % (len(made), len(faults)))
    return 1 if faults else 0


def main():
    if '--check' in sys.argv[1:]:
        return check()
    stray = build_all()
    print('assets rebuilt (%d map pixels cut off behind borders were inked)' % stray)
    return 0


if __name__ == '__main__':
    sys.exit(main())
