#!/usr/bin/env bash
# CPU and peak memory of several screensaver programs running at the same time, each on
# its own Xvfb, so that a busy machine weighs on all of them alike. CPU is the program's
# and its X server's CPU time over wall time; the medians of the runs are printed side by
# side. Xvfb picks free display numbers, or takes them from FIRST_DISPLAY on when it is set.
#   bench/saver_side_by_side.sh SECONDS RUNS NAME=WxH:COMMAND...
# e.g. bench/saver_side_by_side.sh 60 3 new=1920x1080:build/release/app/quenbrygate \
#        noseguy=1920x1080:'/usr/libexec/xscreensaver/noseguy -root'
set -euo pipefail
# The saver talks to the X servers started here, even in a Wayland session.
unset WAYLAND_DISPLAY
cd "$(dirname "$0")/.."

seconds=$1
runs=$2
shift 2
command -v Xvfb >/dev/null && command -v /usr/bin/time >/dev/null || {
  echo "missing: Xvfb or /usr/bin/time" >&2
  exit 2
}

work=$(mktemp -d)
servers=()
cleanup() {
  for pid in "${servers[@]}"; do kill "$pid" 2>/dev/null || true; done
  rm -rf "$work"
}
trap cleanup EXIT

cpu_ticks() { awk '{print $14 + $15}' "/proc/$1/stat"; }
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
hz=$(getconf CLK_TCK)

names=()
declare -A size command display server
for entry in "$@"; do
  name=${entry%%=*}
  rest=${entry#*=}
  names+=("$name")
  size[$name]=${rest%%:*}
  command[$name]=${rest#*:}
  if [[ -n "${FIRST_DISPLAY:-}" ]]; then
    number=$((FIRST_DISPLAY + ${#names[@]} - 1))
    Xvfb ":$number" -screen 0 "${size[$name]}x24" -nolisten tcp &
    server[$name]=$!
    sleep 1
  else
    fifo=$work/displayfd.$name
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 "${size[$name]}x24" -nolisten tcp 3>"$fifo" &
    server[$name]=$!
    read -r number <"$fifo"
  fi
  servers+=("${server[$name]}")
  display[$name]=:$number
done

for run in $(seq "$runs"); do
  declare -A timer program p0 x0
  for name in "${names[@]}"; do
    # shellcheck disable=SC2086  # the command is a program and its arguments
    DISPLAY=${display[$name]} /usr/bin/time -v -o "$work/time.$name.$run" ${command[$name]} &
    timer[$name]=$!
  done
  sleep 6  # past every load sequence
  for name in "${names[@]}"; do
    program[$name]=$(pgrep -P "${timer[$name]}")
    p0[$name]=$(cpu_ticks "${program[$name]}")
    x0[$name]=$(cpu_ticks "${server[$name]}")
  done
  start=$(date +%s.%N)
  sleep "$seconds"
  wall=$(echo "$(date +%s.%N) - $start" | bc -l)
  for name in "${names[@]}"; do
    p=$(echo "scale=2; 100 * ($(cpu_ticks "${program[$name]}") - ${p0[$name]}) / $hz / $wall" | bc -l)
    x=$(echo "scale=2; 100 * ($(cpu_ticks "${server[$name]}") - ${x0[$name]}) / $hz / $wall" | bc -l)
    kill -TERM "${program[$name]}"
    wait "${timer[$name]}" 2>/dev/null || true
    peak=$(awk -F': ' '/Maximum resident set size/ {printf "%.1f", $2 / 1024}' \
      "$work/time.$name.$run")
    echo "$p $x $(echo "$p + $x" | bc -l) $peak" >>"$work/figures.$name"
    echo "run $run $name (${size[$name]}): program $p % + Xvfb $x %, peak memory $peak MB"
  done
done

echo "== Medians of $runs runs of ${seconds} s, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-12s %-10s %10s %8s %8s %10s\n' name screen program Xvfb sum "peak MB"
for name in "${names[@]}"; do
  f=$work/figures.$name
  printf '%-12s %-10s %9s%% %7s%% %7s%% %10s\n' "$name" "${size[$name]}" \
    "$(cut -d' ' -f1 "$f" | median)" "$(cut -d' ' -f2 "$f" | median)" \
    "$(cut -d' ' -f3 "$f" | median)" "$(cut -d' ' -f4 "$f" | median)"
done
