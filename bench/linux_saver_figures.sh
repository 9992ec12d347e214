#!/usr/bin/env bash
# Figures of the Linux screensaver on Xvfb at 1920 x 1080, from the release build:
# time from start to the first game frame, CPU use while running (the program and its X
# server, each as CPU time over wall time), and peak memory; beside them the same CPU
# figures for one of xscreensaver's own display modes, run at the same time in a second
# Xvfb of the same size.
#   bench/linux_saver_figures.sh [seconds per run, default 60] [runs, default 3] [reference]
# The reference defaults to noseguy (xscreensaver-data-extra); any display mode taking
# -root will do, e.g. /usr/libexec/xscreensaver/pacman.
set -euo pipefail
# The saver talks to the X servers started here, even in a Wayland session.
unset WAYLAND_DISPLAY
cd "$(dirname "$0")/.."

seconds=${1:-60}
runs=${2:-3}
reference=${3:-/usr/libexec/xscreensaver/noseguy}
build=build/release
saver=$build/app/quenbrygate
for tool in Xvfb /usr/bin/time "$saver" "$build/bench/saver_first_frame" "$reference"; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

work=$(mktemp -d)
servers=()
cleanup() {
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

# Starts an Xvfb on a free display; sets the variables named by $1 (display) and $2 (pid).
start_xvfb() {
  local fifo=$work/displayfd.$1
  mkfifo "$fifo"
  Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$fifo" &
  local pid=$!
  local number
  read -r number <"$fifo"
  servers+=("$pid")
  printf -v "$1" ':%s' "$number"
  printf -v "$2" '%s' "$pid"
}

# CPU time of a process in clock ticks (user + system).
cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

start_xvfb saver_display saver_server
start_xvfb reference_display reference_server
hz=$(getconf CLK_TCK)

echo "== Time to the first game frame (1920x1080)"
DISPLAY=$saver_display "$build/bench/saver_first_frame" "$saver" 5 | tee "$work/first_frame"

echo "== CPU over ${seconds} s and peak memory, $runs runs; reference: $(basename "$reference")"
for run in $(seq "$runs"); do
  DISPLAY=$saver_display /usr/bin/time -v -o "$work/time.$run" "$saver" /s &
  time_pid=$!
  DISPLAY=$reference_display "$reference" -root &
  reference_pid=$!
  sleep 1
  saver_pid=$(pgrep -P "$time_pid")
  sleep 4  # past the load sequence
  s0=$(cpu_ticks "$saver_pid"); x0=$(cpu_ticks "$saver_server")
  r0=$(cpu_ticks "$reference_pid"); y0=$(cpu_ticks "$reference_server")
  start=$(date +%s.%N)
  sleep "$seconds"
  s1=$(cpu_ticks "$saver_pid"); x1=$(cpu_ticks "$saver_server")
  r1=$(cpu_ticks "$reference_pid"); y1=$(cpu_ticks "$reference_server")
  wall=$(echo "$(date +%s.%N) - $start" | bc -l)
  kill -TERM "$saver_pid" "$reference_pid"
  wait "$time_pid" "$reference_pid" 2>/dev/null || true
  pct() { echo "scale=2; 100 * ($2 - $1) / $hz / $wall" | bc -l; }
  peak=$(awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2 / 1024}' "$work/time.$run")
  echo "run $run: quenbrygate $(pct "$s0" "$s1") % + Xvfb $(pct "$x0" "$x1") %;" \
    "$(basename "$reference") $(pct "$r0" "$r1") % + Xvfb $(pct "$y0" "$y1") %;" \
    "quenbrygate peak memory $peak MB" | tee -a "$work/cpu"
done

echo "== Medians"
awk '{print $4}' "$work/cpu" | median | xargs printf 'quenbrygate CPU %s %% of a core\n'
awk '{print $8}' "$work/cpu" | median | xargs printf '  its Xvfb %s %%\n'
awk '{print $11}' "$work/cpu" | median | xargs printf 'reference CPU %s %%\n'
awk '{print $15}' "$work/cpu" | median | xargs printf '  its Xvfb %s %%\n'
awk '{print $20}' "$work/cpu" | median | xargs printf 'quenbrygate peak memory %s MB\n'
tail -1 "$work/first_frame"
