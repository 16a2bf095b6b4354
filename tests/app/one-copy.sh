#!/bin/sh
# Two real copies of the game on one home: the second gives way to the
# first; a crashed copy's lock is taken over; a restarted copy waits for the
# old copy's lock and is never turned away. Usage: one-copy.sh GAME
set -u
game=$1
scratch=$(mktemp -d)
pids=""
cleanup() {
  for p in $pids; do kill -9 "$p" 2>/dev/null; done
  rm -rf "$scratch"
}
trap cleanup EXIT
export HOME="$scratch/home" QT_QPA_PLATFORM=offscreen XDG_RUNTIME_DIR="$scratch/run"
unset XDG_DATA_HOME XDG_CONFIG_HOME
mkdir -p "$HOME" "$XDG_RUNTIME_DIR"
lock="$HOME/.local/share/tarnel/tarnel.lock"
fail() { echo "FAIL: $*" >&2; exit 1; }

# Starts a copy in the background; its pid in $started.
start() { "$game" "$@" >>"$scratch/log" 2>&1 & started=$!; pids="$pids $started"; }
# Until the lock names the pid $1 (10 s at most).
wait_for_lock_of() {
  for _ in $(seq 100); do
    [ -f "$lock" ] && [ "$(head -n 1 "$lock")" = "$1" ] && return 0
    sleep 0.1
  done
  fail "the lock never named $1: $(cat "$lock" 2>/dev/null)"
}

start
first=$started
wait_for_lock_of "$first"

# The second start finds the first, asks it to come to the front and ends.
timeout 10 "$game" >>"$scratch/log" 2>&1
[ $? -eq 0 ] || fail "the second copy did not end by itself with 0"
kill -0 "$first" || fail "the first copy ended"
[ "$(head -n 1 "$lock")" = "$first" ] || fail "the lock changed hands"

# A crash leaves the lock behind; the next copy takes it over.
kill -9 "$first"
wait "$first" 2>/dev/null
start
third=$started
wait_for_lock_of "$third"

# A restart: the new copy waits while the old one still runs, then takes
# its lock when it ends.
start --restarted
fourth=$started
sleep 1
kill -0 "$fourth" || fail "the restarted copy gave way"
[ "$(head -n 1 "$lock")" = "$third" ] || fail "the restarted copy took a held lock"
kill -9 "$third"
wait_for_lock_of "$fourth"
kill -9 "$fourth"
wait "$fourth" 2>/dev/null

# Without a runtime folder the socket is in the data folder, the user's own:
# a name taken first in the shared temporary folder cannot turn "bring it
# to the front" into "already open".
unset XDG_RUNTIME_DIR
start
fifth=$started
wait_for_lock_of "$fifth"
for _ in $(seq 50); do [ -S "$HOME/.local/share/tarnel/tarnel.socket" ] && break; sleep 0.1; done
[ -S "$HOME/.local/share/tarnel/tarnel.socket" ] || fail "no socket in the data folder"
timeout 10 "$game" >>"$scratch/log" 2>&1
[ $? -eq 0 ] || fail "without a runtime folder the second copy did not give way"
kill -0 "$fifth" || fail "without a runtime folder the first copy ended"
echo "one copy at a time: ok"
