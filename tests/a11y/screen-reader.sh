#!/bin/sh
# Starts the game under its own Xvfb, with a session bus of its own and the
# accessibility bus of at-spi2-core, and lets read_the_game.py play it by
# keys and read it through AT-SPI. Usage: screen-reader.sh GAME SCRIPT
set -u
game=$1
script=$2
python=/usr/bin/python3
launcher=/usr/libexec/at-spi-bus-launcher
for tool in Xvfb dbus-run-session xdotool "$python"; do
  command -v "$tool" >/dev/null 2>&1 || { echo "skipped: $tool is missing"; exit 77; }
done
[ -x "$launcher" ] || { echo "skipped: $launcher is missing (at-spi2-core)"; exit 77; }
"$python" -c 'import pyatspi' 2>/dev/null || { echo "skipped: pyatspi is missing"; exit 77; }

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
export HOME="$scratch/home" XDG_RUNTIME_DIR="$scratch/run"
unset XDG_DATA_HOME XDG_CONFIG_HOME QT_QPA_PLATFORM QT_SCALE_FACTOR
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
export GAME="$game" SCRIPT="$script" PYTHON="$python" LAUNCHER="$launcher" SCRATCH="$scratch"

# Everything inside one session bus, so nothing of the desktop's is touched.
exec timeout 150 dbus-run-session -- sh -c '
  pids=""
  cleanup() { for p in $pids; do kill "$p" 2>/dev/null; done; }
  trap cleanup EXIT
  display=":$((100 + $$ % 800))"
  Xvfb "$display" -screen 0 1280x1024x24 -nolisten tcp >"$SCRATCH/xvfb.log" 2>&1 & pids="$pids $!"
  export DISPLAY="$display"
  for _ in $(seq 50); do xdotool getmouselocation >/dev/null 2>&1 && break; sleep 0.1; done
  command -v openbox >/dev/null 2>&1 && { openbox >/dev/null 2>&1 & pids="$pids $!"; }
  "$LAUNCHER" --launch-immediately >/dev/null 2>&1 & pids="$pids $!"
  sleep 1
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$GAME" --lang ja --pace 4 \
    >"$SCRATCH/game.log" 2>&1 & game=$!; pids="$pids $game"
  "$PYTHON" -B "$SCRIPT" "$game"
  status=$?
  [ $status -eq 0 ] || { echo "--- game log"; tail -n 20 "$SCRATCH/game.log"; }
  exit $status
'
