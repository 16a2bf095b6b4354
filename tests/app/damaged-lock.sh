#!/bin/sh
# Whatever stands at the lock's name and is no lock the game wrote (an empty
# or garbled file, a folder, a dangling link, a FIFO, a link to /dev/zero)
# is told and replaced: the game takes the lock at once and never blocks.
# A running copy's lock is still respected. Usage: damaged-lock.sh GAME
set -u
game=$1
scratch=$(mktemp -d)
pid=""
cleanup() {
  [ -n "$pid" ] && kill -9 "$pid" 2>/dev/null
  rm -rf "$scratch"
}
trap cleanup EXIT
export HOME="$scratch/home" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/run"
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME/.local/share/tarnel" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
lock="$HOME/.local/share/tarnel/tarnel.lock"
fail() { echo "FAIL: $*" >&2; exit 1; }

for case in empty garbage folder dangling fifo zero; do
  rm -rf "$lock" "$lock".damaged-*
  case $case in
    empty) : >"$lock" ;;
    garbage) printf 'not\x01a lock\n' >"$lock" ;;
    folder) mkdir "$lock" && touch "$lock/mine" ;;
    dangling) ln -s "$scratch/nowhere" "$lock" ;;
    fifo) mkfifo "$lock" ;;
    zero) ln -s /dev/zero "$lock" ;;
  esac
  touch -h -d '1 minute ago' "$lock"
  "$game" >"$scratch/log" 2>&1 &
  pid=$!
  took=""
  for _ in $(seq 100); do
    if [ -f "$lock" ] && [ ! -L "$lock" ] && [ "$(head -n 1 "$lock")" = "$pid" ]; then took=yes; break; fi
    kill -0 "$pid" 2>/dev/null || break
    sleep 0.1
  done
  [ -n "$took" ] || fail "$case: the game did not take the lock: $(cat "$scratch/log")"
  if [ "$case" = folder ]; then
    [ -f "$lock".damaged-*/mine ] || fail "folder: what it held was not set aside"
  fi
  kill -9 "$pid"
  wait "$pid" 2>/dev/null
  pid=""
  echo "$case: replaced"
done
echo "damaged locks: ok"
