#!/usr/bin/env bash
# The saver on desks of one and several monitors, on real X servers (Xorg with the dummy
# video driver, started by tests/x11/monitors_x.sh), side by side in one run:
# - start-up: time to the first game frame on one 1920 x 1080 monitor and on two side by
#   side, the runs alternating between the two desks;
# - then all at the same time, each on a server of its own: CPU (the program's processes
#   and their X server, each as CPU time over wall time) and peak memory (the peaks of the
#   program's processes added up) on one 1920 x 1080 monitor, on two, on one 3840 x 2160,
#   on one 1920 x 1080 with a window lying over the saver (dark), and xscreensaver's
#   noseguy on one 1920 x 1080 monitor, and, given another build, its saver on one
#   1920 x 1080 monitor too (before).
# Prints the medians of the runs and of the ratios between desks taken in the same run:
# the desks of a run show the same room at the same moment of the machine, so a ratio is
# taken within a run, never between the medians of different runs.
#   bench/desk_side_by_side.sh [seconds per run, default 60] [runs, default 3]
#     [build, default build/release] [another build to compare with]
set -euo pipefail
# The saver talks to the X servers started here, even in a Wayland session.
unset WAYLAND_DISPLAY
cd "$(dirname "$0")/.."

seconds=${1:-60}
runs=${2:-3}
build=${3:-build/release}
before=${4:-}
saver=$(realpath "$build/app/quenbrygate")
noseguy=/usr/libexec/xscreensaver/noseguy
for tool in "$saver" "$build/bench/saver_first_frame" "$build/bench/cover_screen" "$noseguy"; do
  [[ -x $tool ]] || { echo "missing: $tool" >&2; exit 2; }
done

work=$(mktemp -d)
desks=()
programs=()
cleanup() {
  for pid in "${programs[@]}" "${desks[@]}"; do kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

declare -A display server
# Starts a desk of the given monitors under a name: its display and its X server's pid.
start_desk() {
  local name=$1
  shift
  mkfifo "$work/desk.$name"
  tests/x11/monitors_x.sh start "$@" >"$work/desk.$name" &
  desks+=($!)
  read -r "display[$name]" <"$work/desk.$name"
  server[$name]=$(pgrep -P "${desks[-1]}" -x Xorg)
}

# CPU time in nanoseconds of all of a process's threads (the scheduler's own count: clock
# ticks are too coarse for programs that use well under 1 % of a core).
cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f\n", s}'; }
# A program's processes: the one started and those it started, one per other monitor
# (noseguy's passing helpers, gone by the time they are read, count nothing).
tree() { echo "$1"; pgrep -P "$1" || true; }
tree_ns() {
  local sum=0 pid
  for pid in $(tree "$1"); do sum=$((sum + $(cpu_ns "$pid"))); done
  echo "$sum"
}
tree_peak_kb() {
  local sum=0 pid kb
  for pid in $(tree "$1"); do
    kb=$(awk '/VmHWM/ {kb = $2} END {print kb + 0}' "/proc/$pid/status" 2>/dev/null || true)
    sum=$((sum + ${kb:-0}))
  done
  echo "$sum"
}
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

start_desk one 1920x1080+0+0*
start_desk two 1920x1080+0+0* 1920x1080+1920+0
start_desk big 3840x2160+0+0*
start_desk dark 1920x1080+0+0*
start_desk noseguy 1920x1080+0+0*
names=(one two big dark noseguy)
# Every saver of a run shows the same room (a seed per run): how busy a room is depends on
# its characters and their ways, and builds compared must draw the same.
declare -A command=([one]="$saver /s --seed" [two]="$saver /s --seed" [big]="$saver /s --seed"
  [dark]="$saver /s --seed" [noseguy]="$noseguy -root")
if [[ -n $before ]]; then
  before_saver=$(realpath "$before/app/quenbrygate")
  [[ -x $before_saver ]] || { echo "missing: $before_saver" >&2; exit 2; }
  command[before]="$before_saver /s --seed"
  start_desk before 1920x1080+0+0*
  names+=(before)
fi

echo "== First game frame, $runs runs alternating"
for run in $(seq "$runs"); do
  for name in one two; do
    monitors=1
    [[ $name == two ]] && monitors=2
    line=$(DISPLAY=${display[$name]} "$build/bench/saver_first_frame" "$saver" 1 "$monitors" | head -1)
    frame=$(sed -E 's/.*first game frame after ([0-9]+) ms.*/\1/' <<<"$line")
    echo "$frame" >>"$work/frame.$name"
    echo "run $run, $name monitor(s): $line"
  done
done

echo "== CPU and memory, all at once, $runs runs of $seconds s"
for run in $(seq "$runs"); do
  declare -A program p0 x0
  programs=()
  for name in "${names[@]}"; do
    arguments=${command[$name]}
    [[ $arguments == *--seed ]] && arguments+=" $((run * 7919))"
    # shellcheck disable=SC2086  # the command is a program and its arguments
    DISPLAY=${display[$name]} $arguments &
    program[$name]=$!
    programs+=($!)
  done
  sleep 10 # past every load sequence
  DISPLAY=${display[dark]} "$build/bench/cover_screen" &
  cover=$!
  programs+=("$cover")
  sleep 1
  for name in "${names[@]}"; do
    p0[$name]=$(tree_ns "${program[$name]}")
    x0[$name]=$(cpu_ns "${server[$name]}")
  done
  start=$(date +%s.%N)
  sleep "$seconds"
  wall=$(echo "$(date +%s.%N) - $start" | bc -l)
  for name in "${names[@]}"; do
    p=$(echo "scale=4; ($(tree_ns "${program[$name]}") - ${p0[$name]}) / 10000000 / $wall" | bc -l)
    x=$(echo "scale=4; ($(cpu_ns "${server[$name]}") - ${x0[$name]}) / 10000000 / $wall" | bc -l)
    peak=$(echo "scale=1; $(tree_peak_kb "${program[$name]}") / 1024" | bc -l)
    echo "$p $x $(echo "$p + $x" | bc -l) $peak" >>"$work/figures.$name"
    echo "run $run, $name: program $p % + X $x %, peak memory $peak MB"
  done
  for pid in "${programs[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${programs[@]}"; do wait "$pid" 2>/dev/null || true; done
done

column() { cut -d' ' -f"$2" "$work/figures.$1" | median; }
echo "== Medians, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-8s %9s %8s %8s %9s\n' desk program X sum "peak MB"
for name in "${names[@]}"; do
  printf '%-8s %8s%% %7s%% %7s%% %9s\n' "$name" "$(column "$name" 1)" "$(column "$name" 2)" \
    "$(column "$name" 3)" "$(column "$name" 4)"
done
one_frame=$(median <"$work/frame.one")
two_frame=$(median <"$work/frame.two")
ratio() { echo "scale=3; $1 / $2" | bc -l; }
# The median over the runs of the ratio of one column of two desks, each run's to its own.
run_ratio() {
  paste -d' ' <(cut -d' ' -f"$3" "$work/figures.$1") <(cut -d' ' -f"$3" "$work/figures.$2") |
    while read -r a b; do ratio "${4:-1} * $a" "$b"; done | median
}
echo "first game frame: one monitor $one_frame ms, two $two_frame ms:" \
  "$(ratio "$two_frame" "$one_frame") x"
echo "peak memory: 3840x2160 $(echo "$(column big 4) - $(column one 4)" | bc -l) MB above 1920x1080;" \
  "two monitors $(column two 4) MB against twice one plus 5, $(echo "2 * $(column one 4) + 5" | bc -l) MB"
echo "CPU with X: two monitors $(run_ratio two one 3) x one;" \
  "one monitor $(run_ratio one noseguy 3) x noseguy"
if [[ -n $before ]]; then
  echo "CPU with X, one monitor: $(run_ratio one before 3) x before;" \
    "before $(run_ratio before noseguy 3) x noseguy"
fi
echo "CPU while dark: program $(run_ratio dark one 1 100) %," \
  "with X $(run_ratio dark one 3 100) % of one monitor running"
