#!/usr/bin/env bash
# Builds the libFuzzer target (preset "fuzz": clang, AddressSanitizer and
# UndefinedBehaviorSanitizer) and fuzzes it for a bounded time, starting
# from a copy of the committed seed corpus. Exits non-zero when the fuzzer
# finds a crash, a broken invariant or a hang; the input that did it is
# kept in build/fuzz/artifacts/.
# With "save" the saved-game reader is fuzzed instead, from its own corpus;
# with "record" the game record's reader and its replay.
# Usage: scripts/fuzz.sh [seconds] [game|save|record]   (default 60 game)
set -euo pipefail

seconds=${1:-60}
body=${2:-game}
if ! [[ $seconds =~ ^[1-9][0-9]*$ ]] || ! [[ $body =~ ^(game|save|record)$ ]]; then
  echo "usage: scripts/fuzz.sh [seconds] [game|save|record]" >&2
  exit 2
fi

cd "$(dirname "$0")/.."
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz -j2

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p build/fuzz/artifacts
if [[ $body == save ]]; then
  # Saved games run to some ten kilobytes: the generator's state alone is six.
  cp tests/fuzz/save_corpus/* "$work/"
  build/fuzz/tests/fuzz/tarnel_fuzz_save -max_total_time="$seconds" -timeout=10 \
    -print_final_stats=1 -max_len=32768 -artifact_prefix=build/fuzz/artifacts/ "$work"
  exit 0
fi
if [[ $body == record ]]; then
  cp tests/fuzz/record_corpus/* "$work/"
  build/fuzz/tests/fuzz/tarnel_fuzz_record -max_total_time="$seconds" -timeout=10 \
    -print_final_stats=1 -max_len=8192 -artifact_prefix=build/fuzz/artifacts/ "$work"
  exit 0
fi
cp tests/fuzz/corpus/* "$work/"

# The committed corpus stays as it is; new inputs go to the copy only.
# A turn takes about a dozen bytes, so inputs may be long from the start
# (-len_control=0): the turn of the year and the deaths of lords come only
# after some fifty turns.
build/fuzz/tests/fuzz/tarnel_fuzz -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
  -len_control=0 -max_len=2048 -artifact_prefix=build/fuzz/artifacts/ "$work"
