#!/usr/bin/python3
"""Rebuilds every picture under assets/ from scratch. Run: /usr/bin/python3 tools/assets/make_assets.py"""
import sys

sys.dont_write_bytecode = True

import faces  # noqa: E402
import icons  # noqa: E402
import map as world_map  # noqa: E402
import pages_art  # noqa: E402
import portraits  # noqa: E402
import title  # noqa: E402


def main():
    stray = world_map.build()
    icons.build()
    faces.build()
    portraits.build()
    title.build()
    pages_art.build()
    print('assets rebuilt (%d map pixels cut off behind borders were inked)' % stray)


if __name__ == '__main__':
    main()
