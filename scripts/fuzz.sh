#!/usr/bin/env bash
# Builds the libFuzzer target (preset "fuzz": clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and fuzzes it for a bounded time, starting
# from a copy of the committed seed corpus. Exits non-zero when the fuzzer
# finds a crash, a broken invariant or a hang; the input that did it is
# kept in build/fuzz/artifacts/.
# Usage: scripts/fuzz.sh [seconds]   (default 60)
set -euo pipefail

seconds=${1:-60}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]]; then
  echo "usage: scripts/fuzz.sh [seconds]" >&2
  exit 2
fi

cd "$(dirname "$0")/.."
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp tests/fuzz/corpus/* "$work/"
mkdir -p build/fuzz/artifacts

# The committed corpus stays as it is; new inputs go to the copy only.
# A turn takes about a dozen bytes, so inputs may be long from the start
# (-len_control=0): the turn of the year and the deaths of lords come only
# after some fifty turns.
build/fuzz/tests/fuzz/tarnel_fuzz -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -len_control=0 -max_len=2048 -artifact_prefix=build/fuzz/artifacts/ "$work"
