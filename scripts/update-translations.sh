#!/usr/bin/env bash
# Brings the English edition's translation file up to date with the sources:
# every text of the windows (tr, QT_TRANSLATE_NOOP), every phrase of the
# rules (TARNEL_PHRASE in world/Phrase.cpp), the commands' names (TARNEL_WINDOW_TEXT
# in commands/CommandTable.cpp) and the simulator's balance
# report (tarnel-sim --lang en). New entries come in unfinished;
# translate them in the file (or with Qt Linguist) before committing: a test
# fails on any unfinished entry. The build compiles the file (lrelease).
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
"$lupdate" -no-obsolete -locations none -source-language ja -target-language en \
  -tr-function-alias QT_TRANSLATE_NOOP+=TARNEL_PHRASE,QT_TRANSLATE_NOOP+=TARNEL_WINDOW_TEXT \
  world/Phrase.cpp commands/CommandTable.cpp ui app platform tools/sim/Report.cpp -ts translations/tarnel_en.ts
