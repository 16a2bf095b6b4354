#!/bin/sh
# Usage: resume-trace.sh TARNEL-SIM TURN
# Plays seed 5 whole, then saved at TURN and resumed from the file; the two
# traces must agree line for line.
set -eu
sim=$1
turn=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
"$sim" --seed 5 --trace > "$work/whole"
"$sim" --seed 5 --trace --save-after "$turn" "$work/save" > "$work/first"
"$sim" --resume "$work/save" --trace --check > "$work/second"
grep -E '^[TMC] ' "$work/whole" > "$work/whole.tmc"
cat "$work/first" "$work/second" | grep -E '^[TMC] ' > "$work/resumed.tmc"
cmp "$work/whole.tmc" "$work/resumed.tmc"
grep -E '^[YPS] ' "$work/whole" > "$work/whole.end"
grep -E '^[YPS] ' "$work/second" > "$work/resumed.end"
cmp "$work/whole.end" "$work/resumed.end"
! grep -qE '^[YPS] ' "$work/first"
echo "resumed at turn $turn: $(wc -l < "$work/resumed.tmc") lines as the whole game"
