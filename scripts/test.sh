#!/usr/bin/env bash
# Builds everything and runs every test; arguments go to ctest
# (scripts/test.sh -LE slow for a quick run).
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh test
cmake --preset default -DBUILD_TESTING=ON >/dev/null
cmake --build --preset default -j"$(nproc)"
# Window tests draw on Qt's offscreen platform: no display is needed.
export QT_QPA_PLATFORM="${QT_QPA_PLATFORM:-offscreen}"
ctest --preset default -j"$(nproc)" "$@"
