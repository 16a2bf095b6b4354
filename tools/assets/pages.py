"""The help page and the maker's page, in Japanese and in English (-en): written
from pages/*.htm.in with the version of the top CMakeLists.txt, the one place
the version is kept, and the licence of the top LICENSE file."""
import html
import os
import re

from common import ROOT, out_path

SOURCES = os.path.join(os.path.dirname(os.path.abspath(__file__)), 'pages')
PAGES = ('vorak.htm', 'kelto.htm', 'vorak-en.htm', 'kelto-en.htm')


def project_version():
    with open(os.path.join(ROOT, 'CMakeLists.txt'), encoding='utf-8') as f:
        found = re.search(r'^project\(Tarnel VERSION ([0-9]+(?:\.[0-9]+)*)', f.read(), re.M)
    if not found:
        raise SystemExit('CMakeLists.txt: no "project(Tarnel VERSION ...)" line')
    return found.group(1)


def licence_text():
    """LICENSE below its title line, as the maker's pages show it."""
    with open(os.path.join(ROOT, 'LICENSE'), encoding='utf-8') as f:
        title, _, text = f.read().partition('\n\n')
    if title != 'MIT License' or not text:
        raise SystemExit('LICENSE: not the MIT License under its title line')
    return html.escape(text.rstrip('\n'), quote=False)


def build():
    version = project_version()
    licence = licence_text()
    for name in PAGES:
        with open(os.path.join(SOURCES, name + '.in'), encoding='utf-8') as f:
            page = f.read().replace('@PROJECT_VERSION@', version).replace('@LICENSE_TEXT@', licence)
        if re.search(r'@[A-Z_]+@', page):
            raise SystemExit('%s.in: a placeholder is left' % name)
        with open(out_path('pages', name), 'w', encoding='utf-8', newline='\n') as f:
            f.write(page)
