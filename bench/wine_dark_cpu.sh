#!/usr/bin/env bash
# CPU use of the Windows screensaver under Wine on Xvfb at 1920 x 1080 while it runs and
# while the display is off, in turns within one run (running, dark, running, dark, ...):
# the program, Wine's server and the X server, each as CPU time over wall time, from the
# scheduler's nanosecond counts of all their threads. The display is switched off and on as
# programs that put it to sleep do (SC_MONITORPOWER to every window), by the Wine tests'
# display_control.exe. What Wine's own services cost with no saver at all is measured first.
#   bench/wine_dark_cpu.sh [seconds per phase, default 20] [turns, default 3]
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-20}
turns=${2:-3}
saver=$PWD/build/windows/app/Quenbrygate.scr
control=$PWD/build/windows/tests/wine/display_control.exe
for tool in Xvfb wine wineboot wineserver xdotool bc "$saver" "$control"; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

source bench/wine_on_xvfb.sh

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{sum += $1} END {print sum}'; }
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

# One phase: the CPU of each over `seconds`, as "saver wineserver Xvfb" in % of a core.
measure() {
  local s0 w0 x0 s1 w1 x1 start wall pair
  s0=$(cpu_ns "$1"); w0=$(cpu_ns "$server_pid"); x0=$(cpu_ns "$xvfb_pid")
  start=$(date +%s.%N)
  sleep "$seconds"
  s1=$(cpu_ns "$1"); w1=$(cpu_ns "$server_pid"); x1=$(cpu_ns "$xvfb_pid")
  wall=$(echo "$(date +%s.%N) - $start" | bc -l)
  for pair in "$s0 $s1" "$w0 $w1" "$x0 $x1"; do
    set -- $pair
    printf '%s ' "$(echo "scale=4; 100 * (${2:-0} - ${1:-0}) / 1000000000 / $wall" | bc -l)"
  done
  echo
}

echo "== CPU (% of a core: Quenbrygate.scr, wineserver, Xvfb), ${seconds} s phases"
echo "idle $(measure 0)" | tee "$work/phases"

wine "$saver" /s &
wine_pid=$!
sleep 10  # past the load sequence
saver_pid=$(prefix_pid 'Quenbrygate.scr')

for turn in $(seq "$turns"); do
  echo "running $(measure "$saver_pid")" | tee -a "$work/phases"
  wine "$control" off
  sleep 1  # a frame on its way
  echo "dark $(measure "$saver_pid")" | tee -a "$work/phases"
  wine "$control" on
  sleep 1
done
kill -0 "$saver_pid" || { echo "the saver ended during the run" >&2; exit 1; }
xdotool key space
wait "$wine_pid" || true

echo "== Medians"
for phase in idle running dark; do
  total=$(awk -v p=$phase '$1 == p {print $2 + $3 + $4}' "$work/phases" | median)
  saver_only=$(awk -v p=$phase '$1 == p {print $2}' "$work/phases" | median)
  echo "$phase: all three $total %, Quenbrygate.scr $saver_only %" | tee -a "$work/medians"
done
# Wine's server does work of its own, with no saver at all (the idle line).
for column in 4 7; do
  running=$(awk -v c=$column '$1 == "running:" {print $c}' "$work/medians")
  dark=$(awk -v c=$column '$1 == "dark:" {print $c}' "$work/medians")
  what=$([[ $column == 4 ]] && echo "all three" || echo "Quenbrygate.scr")
  echo "dark / running, $what: $(echo "scale=2; 100 * $dark / $running" | bc -l) %"
done
