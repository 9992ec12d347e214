#!/usr/bin/env bash
# Figures of the Windows screensaver under Wine on Xvfb at 1920 x 1080, from the windows
# build: time from start to the first game frame, and CPU use while running (the program,
# Wine's server and the X server, each as CPU time over wall time), to set beside
# bench/linux_saver_figures.sh. Wine's server is started first and kept running, as on
# Windows the system is already up when a screensaver starts.
#   bench/wine_saver_figures.sh [seconds per run, default 60] [runs, default 3]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
runs=${2:-3}
saver=$PWD/build/windows/app/Quenbrygate.scr
first_frame=build/release/bench/saver_first_frame
for tool in Xvfb wine wineboot wineserver /usr/bin/time "$saver" "$first_frame"; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

source bench/wine_on_xvfb.sh

# The first-frame program starts a given program with /s.
printf '#!/bin/sh\nexec wine %q "$@"\n' "$saver" >"$work/saver"
chmod +x "$work/saver"

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
hz=$(getconf CLK_TCK)

echo "== Time to the first game frame under Wine (1920x1080)"
"$first_frame" "$work/saver" 5 | tee "$work/first_frame"

echo "== CPU over ${seconds} s, $runs runs"
for run in $(seq "$runs"); do
  /usr/bin/time -v -o "$work/time.$run" wine "$saver" /s &
  time_pid=$!
  sleep 1
  saver_pid=$(pgrep -P "$time_pid")
  sleep 5  # past the load sequence
  s0=$(cpu_ticks "$saver_pid"); w0=$(cpu_ticks "$server_pid"); x0=$(cpu_ticks "$xvfb_pid")
  start=$(date +%s.%N)
  sleep "$seconds"
  s1=$(cpu_ticks "$saver_pid"); w1=$(cpu_ticks "$server_pid"); x1=$(cpu_ticks "$xvfb_pid")
  wall=$(echo "$(date +%s.%N) - $start" | bc -l)
  xdotool key space 2>/dev/null || kill -TERM "$saver_pid"
  wait "$time_pid" || true
  pct() { echo "scale=2; 100 * ($2 - $1) / $hz / $wall" | bc -l; }
  peak=$(awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2 / 1024}' "$work/time.$run")
  echo "run $run: Quenbrygate.scr $(pct "$s0" "$s1") % + wineserver $(pct "$w0" "$w1") %" \
    "+ Xvfb $(pct "$x0" "$x1") %; peak memory $peak MB" | tee -a "$work/cpu"
done

echo "== Medians"
awk '{print $4}' "$work/cpu" | median | xargs printf 'Quenbrygate.scr CPU %s %% of a core\n'
awk '{print $8}' "$work/cpu" | median | xargs printf '  wineserver %s %%\n'
awk '{print $12}' "$work/cpu" | median | xargs printf '  Xvfb %s %%\n'
awk '{print $16}' "$work/cpu" | median | xargs printf 'Quenbrygate.scr peak memory %s MB\n'
tail -1 "$work/first_frame"
