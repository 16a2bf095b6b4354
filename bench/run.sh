#!/usr/bin/env bash
# Speed and size of the game, in one run, printed as one table:
#   - the rules: a computer turn, a battle of the full 5,500 exchanges (bare
#     and drawn on a real main window), a whole demo game, demo games per
#     second on one core (Google Benchmark, medians of 5 repetitions);
#   - start-up: time from process start to the first window on screen (for
#     the game its splash, without the splash's two seconds), and peak memory
#     (VmHWM) half a second later, the game against tarnel-bare-window, an
#     empty Qt window built with the same flags; medians of REPS runs each,
#     taken in turns so a busy moment hits both alike; and against the same
#     window with one line of text (tarnel-bare-window --text), the floor of
#     any window that shows text;
#     the same start-up at zoom 2 (--scale 2) against zoom 1 (--scale 1):
#     a larger window must cost no more than a twentieth more, in wall time and
#     in the game's own CPU time up to its first window (the scheduler's
#     counts, which other programs on a busy machine hardly move);
#   - idle: the game's CPU while it waits for the player (only the 300 ms
#     blink timer running), from utime+stime in /proc/PID/stat.
# Everything runs on a private Xvfb with a black root and no window manager.
#
# Usage: bench/run.sh            (REPS=15 IDLE_SECONDS=20 by default)
# Needs: cmake, the build dependencies, Xvfb and xdotool (scripts/deps.sh test).
set -euo pipefail

here=$(cd "$(dirname "$0")/.." && pwd)
build="$here/build/default"
reps=${REPS:-15}
idle_seconds=${IDLE_SECONDS:-20}

for tool in Xvfb xdotool cmake; do
  command -v "$tool" >/dev/null || { echo "bench/run.sh: $tool is missing (scripts/deps.sh test)" >&2; exit 1; }
done

echo "== building (preset default, RelWithDebInfo)" >&2
(cd "$here" && cmake --preset default -DBUILD_TESTING=ON >/dev/null &&
   cmake --build --preset default -j2 --target tarnel tarnel-bench tarnel-bare-window tarnel-launch-watch tarnel-dark-pixels >/dev/null)
game="$build/app/tarnel"
bare="$build/bench/tarnel-bare-window"
watch="$build/bench/tarnel-launch-watch"
dark="$build/bench/tarnel-dark-pixels"
bench="$build/bench/tarnel-bench"

scratch=$(mktemp -d)
xvfb_pid=""
game_pid=""
cleanup() {
  [ -n "$game_pid" ] && kill "$game_pid" 2>/dev/null || true
  [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$scratch"
}
trap cleanup EXIT

# A display of our own: Xvfb picks a free number and tells it on fd 3.
Xvfb -displayfd 3 -br -nolisten tcp -screen 0 1280x1024x24 3>"$scratch/display" 2>"$scratch/xvfb.log" &
xvfb_pid=$!
for _ in $(seq 100); do [ -s "$scratch/display" ] && break; sleep 0.1; done
[ -s "$scratch/display" ] || { echo "bench/run.sh: Xvfb did not start" >&2; cat "$scratch/xvfb.log" >&2; exit 1; }
export DISPLAY=":$(cat "$scratch/display")"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -m 700 "$XDG_RUNTIME_DIR"
# A home of its own: a saved game or settings of whoever runs this would
# stop the game at its question and never reach the player's turn.
export HOME="$scratch/home"
mkdir -m 700 "$HOME"
unset XDG_DATA_HOME XDG_CONFIG_HOME XDG_CACHE_HOME XDG_STATE_HOME
unset QT_QPA_PLATFORM

median() { sort -n | awk '{v[NR]=$1} END {if (NR % 2) print v[(NR+1)/2]; else print (v[NR/2]+v[NR/2+1])/2}'; }
field() { tr ' ' '\n' | sed -n "s/^$1=//p"; }

# ---- the rules -------------------------------------------------------------
echo "== benchmarks" >&2
QT_QPA_PLATFORM=offscreen "$bench" --benchmark_repetitions=5 --benchmark_report_aggregates_only=true \
  --benchmark_format=json >"$scratch/bench.json" 2>"$scratch/bench.err" || {
  cat "$scratch/bench.err" >&2
  exit 1
}
# A value of a benchmark's median: its CPU time per iteration, or a counter.
bench_value() {  # benchmark key printf-format
  awk -v name="$1_median" -v key="\"$2\":" -v format="$3" '
    $1 == "\"name\":" { current = $2; gsub(/[",]/, "", current) }
    current == name && $1 == key { sub(/,$/, "", $2); printf format, $2 + 0 }' "$scratch/bench.json"
}

# ---- start-up --------------------------------------------------------------
echo "== start-up, $reps runs each" >&2
: >"$scratch/game.txt"
: >"$scratch/bare.txt"
: >"$scratch/text.txt"
: >"$scratch/zoom1.txt"
: >"$scratch/zoom2.txt"
# A run that fails (a window that never showed) is tried again, twice.
launch() {  # results-file program [arguments]
  local results=$1
  shift
  for _ in 1 2 3; do
    "$watch" "$@" >>"$results" 2>"$scratch/watch.err" && return 0
    echo "bench/run.sh: retrying $*: $(grep -v XDG_RUNTIME "$scratch/watch.err" | tail -n 1)" >&2
  done
  echo "bench/run.sh: could not time $*" >&2
  cat "$scratch/watch.err" >&2
  exit 1
}
for _ in $(seq "$reps"); do
  launch "$scratch/game.txt" "$game"
  launch "$scratch/bare.txt" "$bare"
  launch "$scratch/text.txt" "$bare" --text
  launch "$scratch/zoom1.txt" "$game" --scale 1
  launch "$scratch/zoom2.txt" "$game" --scale 2
done
game_ms=$(field shown_ms <"$scratch/game.txt" | median)
bare_ms=$(field shown_ms <"$scratch/bare.txt" | median)
game_kb=$(field peak_rss_kb <"$scratch/game.txt" | median)
bare_kb=$(field peak_rss_kb <"$scratch/bare.txt" | median)
text_ms=$(field shown_ms <"$scratch/text.txt" | median)
text_kb=$(field peak_rss_kb <"$scratch/text.txt" | median)
zoom1_ms=$(field shown_ms <"$scratch/zoom1.txt" | median)
zoom2_ms=$(field shown_ms <"$scratch/zoom2.txt" | median)
zoom1_cpu=$(field cpu_ms <"$scratch/zoom1.txt" | median)
zoom2_cpu=$(field cpu_ms <"$scratch/zoom2.txt" | median)

# ---- idle on the player's turn ---------------------------------------------
echo "== idle on the player's turn" >&2
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
# The scheduler's own count, in ns, of every thread: finer than clock ticks.
cpu_ns() { cat /proc/"$1"/task/*/schedstat | awk '{ns += $1} END {printf "%.0f", ns}'; }
wakeups() { awk '/^voluntary_ctxt_switches/ {print $2}' "/proc/$1/status"; }
visible() { xdotool search --all --onlyvisible --pid "$game_pid" --name "$1" 2>/dev/null || true; }

"$game" 2>"$scratch/game.log" &
game_pid=$!
# The lord selection follows the splash (both called Tarnel; the selection
# is the one of 418×241); its first name picks 曹操.
selection=""
for _ in $(seq 100); do
  for window in $(visible '^Tarnel$'); do
    case $(xdotool getwindowgeometry "$window") in
      *"Geometry: 418x241"*) selection=$window ;;
    esac
  done
  [ -n "$selection" ] && break
  sleep 0.1
done
[ -n "$selection" ] || { echo "bench/run.sh: no lord selection window" >&2; exit 1; }
xdotool mousemove --window "$selection" 88 152 click 1

# The player's turn is the one state with the command buttons enabled: the
# caption of "無行動" (always enabled then) turns from grey to black. It must
# hold on two looks a second apart, with the main window alone on screen. A
# defence asked of the player gets the first person; messages close by
# themselves.
main_window=""
seen=0
for _ in $(seq 240); do
  kill -0 "$game_pid" 2>/dev/null || { echo "bench/run.sh: the game ended" >&2; cat "$scratch/game.log" >&2; exit 1; }
  shown=$(visible '^Tarnel$')
  for window in $shown; do
    geometry=$(xdotool getwindowgeometry "$window")
    case $geometry in
      *"Geometry: 408x272"*) xdotool mousemove --window "$window" 56 56 click 1 ;;
      *"Geometry: 700x460"*) main_window=$window ;;
    esac
  done
  if [ -n "$main_window" ] && [ "$shown" = "$main_window" ] && [ -z "$(visible '^MessageWindow$')" ] &&
     [ "$("$dark" "$main_window" 434 408 63 52)" -gt 0 ]; then
    seen=$((seen + 1))
    [ "$seen" -ge 2 ] && break
  else
    seen=0
  fi
  sleep 1
done
[ "$seen" -ge 2 ] || { echo "bench/run.sh: the player's turn never came" >&2; exit 1; }

hz=$(getconf CLK_TCK)
t0=$(date +%s.%N)
c0=$(cpu_ticks "$game_pid")
n0=$(cpu_ns "$game_pid")
w0=$(wakeups "$game_pid")
sleep "$idle_seconds"
t1=$(date +%s.%N)
c1=$(cpu_ticks "$game_pid")
n1=$(cpu_ns "$game_pid")
w1=$(wakeups "$game_pid")
idle_pct=$(awk -v c="$((c1 - c0))" -v hz="$hz" -v t0="$t0" -v t1="$t1" \
  'BEGIN {printf "%.2f", 100 * c / hz / (t1 - t0)}')
idle_precise=$(awk -v n0="$n0" -v n1="$n1" -v t0="$t0" -v t1="$t1" \
  'BEGIN {printf "%.3f", 100 * (n1 - n0) / 1e9 / (t1 - t0)}')
idle_wakeups=$(awk -v w="$((w1 - w0))" -v s="$idle_seconds" 'BEGIN {printf "%.1f", w / s}')
turn_kb=$(awk '/^VmHWM/ {print $2}' "/proc/$game_pid/status")
[ "$("$dark" "$main_window" 434 408 63 52)" -gt 0 ] ||
  { echo "bench/run.sh: the player's turn ended while measured" >&2; exit 1; }
kill "$game_pid"
wait "$game_pid" 2>/dev/null || true
game_pid=""

# ---- the table -------------------------------------------------------------
ratio() { awk -v a="$1" -v b="$2" 'BEGIN {printf "%.2fx", a / b}'; }
mb() { awk -v k="$1" 'BEGIN {printf "%.1f MB", k / 1024}'; }
row() { printf '%-52s %12s %12s %7s  %s\n' "$@"; }

echo
row "measure" "game" "floor" "ratio" "aim"
row "computer turn, mid-game demo state" "$(bench_value BM_ComputerTurn cpu_time %.1f) us" "" "" ""
row "battle, 5,500 exchanges, bars to a plain view" \
  "$(bench_value BM_BattleAtExchangeLimit cpu_time %.0f) us" "" "" ""
row "battle, 5,500 exchanges, on the main window" \
  "$(bench_value BM_BattleAtExchangeLimitOnMainWindow cpu_time %.0f) us" "" "" ""
row "demo game, seed 1 ($(bench_value BM_DemoGame turns %.0f) turns)" \
  "$(bench_value BM_DemoGame cpu_time %.2f) ms" "" "" ""
row "demo games per second, one core" \
  "$(bench_value BM_SimulatorGamesPerSecond/min_time:2.000 games %.0f)" "" "" ""
row "start-up to first window shown (median of $reps)" "$game_ms ms" "$bare_ms ms" \
  "$(ratio "$game_ms" "$bare_ms")" "<= 1.15x"
row "  the floor with one line of text" "$game_ms ms" "$text_ms ms" "$(ratio "$game_ms" "$text_ms")" "<= 1.0x"
row "  at zoom 2 against zoom 1 (--scale 2, --scale 1)" "$zoom2_ms ms" "$zoom1_ms ms" \
  "$(ratio "$zoom2_ms" "$zoom1_ms")" "<= 1.05x"
row "    the game's CPU time up to that window" "$zoom2_cpu ms" "$zoom1_cpu ms" \
  "$(ratio "$zoom2_cpu" "$zoom1_cpu")" "<= 1.05x"
row "peak memory, first window + 0.5 s (median)" "$(mb "$game_kb")" "$(mb "$bare_kb")" \
  "$(ratio "$game_kb" "$bare_kb")" ""
row "  the floor with one line of text" "$(mb "$game_kb")" "$(mb "$text_kb")" \
  "$(ratio "$game_kb" "$text_kb")" "<= 1.1x"
row "CPU on the player's turn, utime+stime (${idle_seconds} s)" "$idle_pct %" "" "" "< 1 % of a core"
row "  the same from the scheduler's ns counts" "$idle_precise %" "" "" ""
row "  wake-ups of the main thread per second" "$idle_wakeups" "" "" ""
row "peak memory up to the player's turn" "$(mb "$turn_kb")" "" "" ""
