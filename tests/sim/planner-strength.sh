#!/bin/sh
# The planners' strength over the same 1,000 seeds: tarnel-sim --planner
# LORDS, then the wins of lord WHO must reach AT_LEAST (0: no lord checked)
# and every game must end within the year limit.
#   planner-strength.sh SIM LORDS WHO AT_LEAST
sim=$1 lords=$2 who=$3 least=$4
out=$("$sim" --seed 1 --games 1000 --planner "$lords") || exit 1
printf '%s\n' "$out"
wins=$(printf '%s\n' "$out" | sed -n 's/^wins: 曹操 \([0-9]*\), 劉備 \([0-9]*\), 孫権 \([0-9]*\)$/\1 \2 \3/p')
unfinished=$(printf '%s\n' "$out" | sed -n 's/^unfinished: \([0-9]*\)$/\1/p')
test -n "$wins" && test "$unfinished" = 0 || exit 1
test "$who" = 0 && exit 0
set -- $wins
eval "won=\${$who}"
test "$won" -ge "$least"
