#!/usr/bin/env bash
# Builds the game, and only the game, and starts it. Arguments go to the
# game (tarnel --help).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh play
# A first configure leaves the tests out (no GoogleTest needed to play);
# a build folder scripts/test.sh has set up keeps its tests.
if [ ! -f build/default/CMakeCache.txt ]; then
  cmake --preset default -DBUILD_TESTING=OFF >/dev/null
fi
cmake --build --preset default -j"$(nproc)" --target tarnel
exec build/default/app/tarnel "$@"
