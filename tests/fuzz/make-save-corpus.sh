#!/bin/sh
# Usage: tests/fuzz/make-save-corpus.sh TARNEL-SIM
# Writes the saved-game fuzzer's seed corpus (tests/fuzz/save_corpus) afresh
# from demo games, so that it holds every part of today's saved game: whole
# games early and late, with the war history and the battle panel; one with
# the status panel a player's game shows; and two the reader must refuse, a
# name that code page 932 cannot hold and a file cut short. Run it again
# whenever the saved game gains a line. A player's game, with the record of
# his decisions the demo games do not have, is player-record.sav: a few
# turns played in the windows, kept as the game wrote it and not remade here
# (its .sav name keeps it from the rm below). caption-phrase-too-long.sav is
# one the fuzzer found: a battle caption whose words fit but whose phrase
# says a longer army, which the reader must refuse; kept the same way.
set -eu
sim=$1
out=$(dirname "$0")/save_corpus
rm -f "$out"/*.txt
for turn in 1 60 400 1400; do
  "$sim" --seed 5 --save-after "$turn" "$out/seed5-turn$turn.txt" >/dev/null
done

# The status panel stands after the persons, before the battle panel.
"$sim" --seed 9 --save-after 230 "$out/seed9-panel-history.txt" >/dev/null
sed -i '0,/^\(battle\|season\|chronicle\|end\)\( \|$\)/s//panel 20 40 63 12 30 20 20 roster 1\npanelProvince 魏　\npanelLord 曹操\n&/' \
  "$out/seed9-panel-history.txt"

sed '0,/^name 1 .*/s//name 1 曹츕/' "$out/seed5-turn1400.txt" >"$out/name-outside-code-page-932.txt"
head -n 60 "$out/seed5-turn60.txt" | head -c -1 >"$out/cut-short.txt"
