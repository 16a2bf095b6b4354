#!/usr/bin/env bash
# The stress stage of CI: every test again under AddressSanitizer and
# UndefinedBehaviorSanitizer (every source compiled on its own, so a missing
# include shows, and every warning an error), the work done on threads of
# its own under ThreadSanitizer, a soak of simulated games with every
# invariant checked after every turn, and a short fuzz run of the game, the
# saved-game reader and the game record.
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
# The packages' and the install tree's tests check files, not memory: the
# README's test command has run them already.
ctest --preset asan -j"$(nproc)" -E '^(install_tree|install_deb_package|packaging\.)'

# Only what runs on threads of its own is built: the save store's writer and
# the simulator's games on --jobs threads.
echo "== threads: the background save store and the simulator's threads under ThreadSanitizer"
export TSAN_OPTIONS="${TSAN_OPTIONS:-halt_on_error=1:second_deadlock_stack=1}"
cmake --preset tsan >/dev/null
cmake --build --preset tsan -j"$(nproc)"
ctest --preset tsan -j"$(nproc)"
build/tsan/tools/sim/tarnel-sim --seed 1 --games 24 --jobs 4 --check >/dev/null

# A fixed seed, so a failure here replays with the same command.
echo "== soak: $soak_games games with every invariant checked, under the sanitizers"
build/asan/tools/sim/tarnel-sim --check --seed 20101 --games "$soak_games"

echo "== fuzz: $fuzz_seconds s from the committed corpus"
scripts/fuzz.sh "$fuzz_seconds"
echo "== fuzz the saved-game reader: $fuzz_seconds s from its corpus"
scripts/fuzz.sh "$fuzz_seconds" save
echo "== fuzz the game record's reader and its replay: $fuzz_seconds s from its corpus"
scripts/fuzz.sh "$fuzz_seconds" record
