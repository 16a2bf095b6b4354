#!/usr/bin/python3
"""The texts a desktop shows of the game before it runs speak both editions'
languages, and the man page tells the options the program has.

    check_packaging_texts.py DESKTOP METAINFO MANPAGE TARNEL

- the menu entry: every Name, GenericName, Comment and Keywords has an
  English default and a [ja] entry (no other language half done);
- the AppStream data: name, summary, every paragraph of the description and
  the keywords in English and in Japanese, and both languages listed;
- both files pass desktop-file-validate and appstreamcli validate --no-net
  where those are installed;
- the man page: its synopsis and its options are exactly the options that
  tarnel --help lists, and it says what the settings window chooses.
Prints every fault and ends with 1 if there is any.
"""
import re
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET

XML_LANG = '{http://www.w3.org/XML/1998/namespace}lang'
LOCALISED_KEYS = ('Name', 'GenericName', 'Comment', 'Keywords')
JAPANESE = re.compile('[\u3000-\u30ff\u3400-\u9fff\uff00-\uffef]')


def language_faults(where, english, japanese):
    """english and japanese: the same text in each; empty when missing."""
    faults = []
    if not english:
        faults.append('%s: no English default' % where)
    elif JAPANESE.search(english):
        faults.append('%s: the English default has Japanese in it: %s' % (where, english))
    if not japanese:
        faults.append('%s: no Japanese [ja] entry' % where)
    elif not JAPANESE.search(japanese):
        faults.append('%s: the Japanese entry is not Japanese: %s' % (where, japanese))
    return faults


def desktop_entries(path):
    """The [Desktop Entry] group's keys, 'Name[ja]' and the like included."""
    entries, group = {}, None
    with open(path, encoding='utf-8') as f:
        for line in f:
            line = line.rstrip('\n')
            if line.startswith('['):
                group = line
            elif group == '[Desktop Entry]' and '=' in line and not line.startswith('#'):
                key, value = line.split('=', 1)
                entries[key.strip()] = value.strip()
    return entries


def desktop_faults(path):
    entries = desktop_entries(path)
    faults = []
    for key in LOCALISED_KEYS:
        faults += language_faults('%s %s' % (path, key), entries.get(key), entries.get(key + '[ja]'))
    keywords = [k for k in entries.get('Keywords', '').split(';') if k]
    keywords_ja = [k for k in entries.get('Keywords[ja]', '').split(';') if k]
    if len(keywords) != len(keywords_ja):
        faults.append('%s: %d keywords in English, %d in Japanese' % (path, len(keywords), len(keywords_ja)))
    for key in entries:
        found = re.fullmatch(r'([A-Za-z]+)\[([^]]+)\]', key)
        if found and (found.group(1) not in LOCALISED_KEYS or found.group(2) != 'ja'):
            faults.append('%s: %s is in neither edition\'s set' % (path, key))
    return faults


def in_language(elements, language):
    return [e for e in elements if e.get(XML_LANG) == language]


def metainfo_faults(path):
    root = ET.parse(path).getroot()
    faults = []
    for tag in ('name', 'summary'):
        found = root.findall(tag)
        english, japanese = in_language(found, None), in_language(found, 'ja')
        faults += language_faults('%s <%s>' % (path, tag), english[0].text if english else None,
                                  japanese[0].text if japanese else None)
    paragraphs = root.findall('description/p')
    english, japanese = in_language(paragraphs, None), in_language(paragraphs, 'ja')
    if not english or len(english) != len(japanese):
        faults.append('%s: %d paragraphs of description in English, %d in Japanese'
                      % (path, len(english), len(japanese)))
    for n, (en, ja) in enumerate(zip(english, japanese), 1):
        faults += language_faults('%s description paragraph %d' % (path, n), en.text, ja.text)
    keywords = root.findall('keywords/keyword')
    if len(in_language(keywords, None)) != len(in_language(keywords, 'ja')):
        faults.append('%s: the keywords differ in number between English and Japanese' % path)
    languages = {lang.text for lang in root.findall('languages/lang')}
    if languages != {'en', 'ja'}:
        faults.append('%s: the languages listed are %s, not en and ja' % (path, sorted(languages)))
    return faults


def validator_faults(command, path):
    if not shutil.which(command[0]):
        print('note: %s not installed, not run' % command[0])
        return []
    run = subprocess.run(command + [path], capture_output=True, text=True)
    if run.returncode != 0:
        return ['%s %s: %s' % (command[0], path, (run.stdout + run.stderr).strip())]
    return []


def help_text(tarnel):
    run = subprocess.run([tarnel, '--help'], capture_output=True, text=True,
                         env={'QT_QPA_PLATFORM': 'xcb', 'PATH': '/usr/bin:/bin'})
    return run.stdout


def help_options(text):
    """The long options a --help text lists."""
    return set(re.findall(r'^\s+(?:-\w, )?--([a-z][a-z-]*)', text, re.M))


def help_faults(text):
    """--help fits a terminal of 80 columns, its sentences run on (no line
    ends in the middle of one when the next line could have taken its first
    word), and it tells how to start the demo."""
    faults = []
    lines = text.split('\n')
    for line in lines:
        if len(line) > 80:
            faults.append('--help: a line of %d columns: %s' % (len(line), line))
    for line, following in zip(lines, lines[1:]):
        word = following.strip().split(' ')[0] if following.strip() else ''
        if word and line.strip() and not line.startswith('Usage:') \
                and not line.rstrip().endswith(('.', ':')) and len(line) + 1 + len(word) <= 80 \
                and not following.lstrip().startswith('-') \
                and (len(following) - len(following.lstrip())) == (len(line) - len(line.lstrip())):
            faults.append('--help: a line broken before it is full: %s' % line)
    if 'Ctrl+Enter' not in ' '.join(text.split()):
        faults.append('--help does not tell how to start the demo (Ctrl+Enter)')
    return faults


def man_sections(path):
    sections, name = {}, None
    with open(path, encoding='utf-8') as f:
        for line in f:
            if line.startswith('.SH '):
                name = line[4:].strip().strip('"')
                sections[name] = ''
            elif name:
                sections[name] += line
    return sections


def man_options(text):
    return set(m.replace('\\-', '-') for m in re.findall(r'\\-\\-([a-z](?:[a-z]|\\-)*)', text))


def man_faults(path, tarnel):
    sections = man_sections(path)
    text = help_text(tarnel)
    listed = help_options(text)
    faults = help_faults(text)
    if not listed:
        return ['%s --help lists no options' % tarnel]
    for section in ('SYNOPSIS', 'OPTIONS'):
        named = man_options(sections.get(section, ''))
        if named != listed:
            faults.append('%s %s names %s; tarnel --help lists %s'
                          % (path, section, sorted(named), sorted(listed)))
    description = ' '.join(sections.get('DESCRIPTION', '').split())
    settings = re.search(r'The settings window[^.]*\.', description)
    if not settings:
        faults.append('%s: the description does not tell of the settings window' % path)
    else:
        for choice in ('zoom', 'pace', 'language'):
            if choice not in settings.group(0):
                faults.append('%s: the settings window\'s %s is not told' % (path, choice))
    if 'Ctrl+Enter' not in description:
        faults.append('%s: the description does not tell how to start the demo' % path)
    return faults


def main():
    if len(sys.argv) != 5:
        print(__doc__)
        return 2
    desktop, metainfo, man_page, tarnel = sys.argv[1:]
    faults = desktop_faults(desktop) + metainfo_faults(metainfo)
    faults += validator_faults(['desktop-file-validate'], desktop)
    faults += validator_faults(['appstreamcli', 'validate', '--no-net'], metainfo)
    faults += man_faults(man_page, tarnel)
    for fault in faults:
        print('FAIL: ' + fault)
    print('packaging texts: %d faults' % len(faults))
    return 1 if faults else 0


if __name__ == '__main__':
    sys.exit(main())
