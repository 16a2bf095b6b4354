#!/usr/bin/env bash
# Builds the game and starts it.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh play
cmake --preset default >/dev/null
cmake --build --preset default -j"$(nproc)"
if [ -x build/default/app/tarnel ]; then
  exec build/default/app/tarnel "$@"
else
  # Until the windows exist: a demo game played by the simulator.
  exec build/default/tools/sim/tarnel-sim --trace "$@"
fi
