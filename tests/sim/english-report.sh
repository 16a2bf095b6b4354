#!/bin/sh
# Usage: english-report.sh TARNEL-SIM
# --lang en: the balance report is English (no kana or kanji anywhere in
# the page), while the trace stays the rules' own Japanese, line for line.
set -eu
sim=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$sim" --seed 3 --games 20 --lang en --report "$work/en.html" > /dev/null 2>&1
grep -q 'lang="en"' "$work/en.html"
grep -q 'Balance report' "$work/en.html"
if LC_ALL=C.UTF-8 grep -nP '[\x{3000}-\x{30FF}\x{3400}-\x{9FFF}\x{FF00}-\x{FFEF}]' "$work/en.html"; then
  echo "kana or kanji in the English report" >&2
  exit 1
fi
"$sim" --seed 3 --trace > "$work/ja.trace"
"$sim" --seed 3 --trace --lang en > "$work/en.trace"
grep -v 'per second' "$work/ja.trace" > "$work/ja"
grep -v 'per second' "$work/en.trace" > "$work/en"
cmp "$work/ja" "$work/en"
grep -q '攻略' "$work/en"
echo "English report, Japanese trace ($(wc -l < "$work/en") lines)"
