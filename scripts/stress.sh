#!/usr/bin/env bash
# The stress stage of CI: every test again under AddressSanitizer and
# UndefinedBehaviorSanitizer, a soak of simulated games with every invariant
# checked after every turn, and a short fuzz run of the game, the saved-game
# reader and the game record.
# Usage: scripts/stress.sh [soak games] [fuzz seconds]
set -euo pipefail
cd "$(dirname "$0")/.."
soak_games="${1:-1000}"
fuzz_seconds="${2:-60}"

scripts/deps.sh test
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
export ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=1:abort_on_error=1}"
export UBSAN_OPTIONS="${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}"

echo "== sanitizers: build and every test"
cmake --preset asan >/dev/null
cmake --build --preset asan -j"$(nproc)"
ctest --preset asan -j"$(nproc)"

# A fixed seed, so a failure here replays with the same command.
echo "== soak: $soak_games games with every invariant checked, under the sanitizers"
build/asan/tools/sim/tarnel-sim --check --seed 20101 --games "$soak_games"

echo "== fuzz: $fuzz_seconds s from the committed corpus"
scripts/fuzz.sh "$fuzz_seconds"
echo "== fuzz the saved-game reader: $fuzz_seconds s from its corpus"
scripts/fuzz.sh "$fuzz_seconds" save
echo "== fuzz the game record's reader and its replay: $fuzz_seconds s from its corpus"
scripts/fuzz.sh "$fuzz_seconds" record
