#!/usr/bin/env bash
# The native Wayland saver beside the X11 saver, on one 1920 x 1080 output each, in one run:
# the Wayland one on headless sways (software rendering, as the tests run it), the X11 one
# on Xorg with the dummy video driver (tests/x11/monitors_x.sh):
# - first game frame, the runs alternating between the two;
# - then all at the same time, each on a server of its own: CPU (the saver and its
#   compositor or X server, each as CPU time over wall time) and peak memory of the
#   Wayland saver, of the X11 saver, and of a Wayland saver at rest (its sway stopped, so
#   that no frame callback comes, as on an output that is off). A sway and an Xorg without
#   a client run beside them: what a server spends for its saver is what it spends beyond
#   that (a headless sway wakes for every refresh of its output even when nothing is
#   drawn, which a compositor on a real display does not).
# Prints the medians of the runs and of the ratios taken within each run, against the
# targets: Wayland CPU at most 1.1 x X11's, peak memory at most X11's + 5 MB, first frame
# at most 1.2 x X11's, CPU at rest at most 2 % of running.
#   bench/wayland_side_by_side.sh [seconds per run, default 60] [runs, default 3]
#     [build, default build/release]
# Runs as root, as CI does: sway refuses to, so it runs as the user nobody.
set -euo pipefail
cd "$(dirname "$0")/.."

seconds=${1:-60}
runs=${2:-3}
build=${3:-build/release}
saver=$(realpath "$build/app/quenbrygate")
for tool in "$saver" "$build/bench/saver_first_frame" sway grim setpriv; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

work=$(mktemp -d)
chmod 755 "$work"
servers=()
programs=()
cleanup() {
  for pid in "${programs[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${servers[@]}"; do kill -CONT "$pid" 2>/dev/null || true; kill "$pid" 2>/dev/null || true; done
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

# Starts a headless sway with one 1920 x 1080 output under a name: its runtime folder
# (where its socket wayland-1 lies) and its pid.
declare -A runtime compositor
start_sway() {
  local name=$1 folder=$work/sway.$1
  mkdir -p "$folder/home" "$folder/runtime"
  chown nobody: "$folder/home" "$folder/runtime"
  chmod 700 "$folder/home" "$folder/runtime"
  printf 'xwayland disable\noutput HEADLESS-1 mode 1920x1080 position 0 0\n' >"$folder/sway.conf"
  chmod 755 "$folder"
  chmod 644 "$folder/sway.conf"
  setpriv --reuid=65534 --regid=65534 --clear-groups env -i HOME="$folder/home" \
    PATH=/usr/bin:/bin XDG_RUNTIME_DIR="$folder/runtime" WLR_BACKENDS=headless \
    WLR_RENDERER=pixman WLR_LIBINPUT_NO_DEVICES=1 sway -c "$folder/sway.conf" \
    >"$folder/log" 2>&1 &
  servers+=($!)
  compositor[$name]=$!
  runtime[$name]=$folder/runtime
  for _ in $(seq 200); do [[ -S $folder/runtime/wayland-1 ]] && return; sleep 0.05; done
  echo "sway did not start: $(tail -3 "$folder/log")" >&2
  exit 1
}
# A command with a Wayland compositor, or only an X display, in its environment; run in
# the background, $! is the command's own pid.
on_wayland() { exec env -u DISPLAY WAYLAND_DISPLAY=wayland-1 XDG_RUNTIME_DIR="${runtime[$1]}" "${@:2}"; }
on_x11() { exec env -u WAYLAND_DISPLAY DISPLAY="$x_display" "$@"; }

start_sway wayland
start_sway rest
start_sway idle
# Starts an Xorg with one 1920 x 1080 monitor: its display in x_display, its pid in xorg.
start_xorg() {
  mkfifo "$work/desk.$1"
  tests/x11/monitors_x.sh start 1920x1080+0+0* >"$work/desk.$1" &
  servers+=($!)
  read -r x_display <"$work/desk.$1"
  xorg=$(pgrep -P "${servers[-1]}" -x Xorg)
}
start_xorg idle
xorg_idle=$xorg
start_xorg x11

cpu_ns() { cat /proc/"$1"/task/*/schedstat 2>/dev/null | awk '{s += $1} END {printf "%.0f\n", s}'; }
peak_kb() { awk '/VmHWM/ {kb = $2} END {print kb + 0}' "/proc/$1/status" 2>/dev/null || echo 0; }
median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }
percent() { echo "scale=4; $1 / 10000000 / $2" | bc -l; }

echo "== First game frame, $runs runs alternating"
for run in $(seq "$runs"); do
  for name in x11 wayland; do
    if [[ $name == x11 ]]; then
      line=$( (on_x11 "$build/bench/saver_first_frame" "$saver" 1) | head -1)
    else
      line=$( (on_wayland wayland "$build/bench/saver_first_frame" "$saver" 1) | head -1)
    fi
    sed -E 's/.*first game frame after ([0-9]+) ms.*/\1/' <<<"$line" >>"$work/frame.$name"
    echo "run $run, $name: $line"
  done
done

echo "== CPU and memory, all at once, $runs runs of $seconds s"
for run in $(seq "$runs"); do
  seed=$((run * 7919))
  programs=()
  on_x11 "$saver" /s --seed "$seed" &
  x11=$!
  on_wayland wayland "$saver" /s --seed "$seed" &
  wayland=$!
  on_wayland rest "$saver" /s --seed "$seed" &
  rest=$!
  programs+=("$x11" "$wayland" "$rest")
  sleep 10 # past every load sequence
  # No frame callback comes from a stopped compositor: after a second the saver rests.
  kill -STOP "${compositor[rest]}"
  sleep 2
  declare -A p0
  for name in x11 wayland rest; do p0[$name]=$(cpu_ns "${!name}"); done
  xorg0=$(cpu_ns "$xorg")
  sway0=$(cpu_ns "${compositor[wayland]}")
  xorg_idle0=$(cpu_ns "$xorg_idle")
  sway_idle0=$(cpu_ns "${compositor[idle]}")
  start=$(date +%s.%N)
  sleep "$seconds"
  wall=$(echo "$(date +%s.%N) - $start" | bc -l)
  p_x11=$(percent "$(($(cpu_ns "$x11") - p0[x11]))" "$wall")
  s_x11=$(percent "$(($(cpu_ns "$xorg") - xorg0))" "$wall")
  i_x11=$(percent "$(($(cpu_ns "$xorg_idle") - xorg_idle0))" "$wall")
  p_wl=$(percent "$(($(cpu_ns "$wayland") - p0[wayland]))" "$wall")
  s_wl=$(percent "$(($(cpu_ns "${compositor[wayland]}") - sway0))" "$wall")
  i_wl=$(percent "$(($(cpu_ns "${compositor[idle]}") - sway_idle0))" "$wall")
  p_rest=$(percent "$(($(cpu_ns "$rest") - p0[rest]))" "$wall")
  m_x11=$(echo "scale=1; $(peak_kb "$x11") / 1024" | bc -l)
  m_wl=$(echo "scale=1; $(peak_kb "$wayland") / 1024" | bc -l)
  kill -CONT "${compositor[rest]}"
  # Columns: program, server, server without a client, the program with what its server
  # spends beyond that, peak MB.
  echo "$p_x11 $s_x11 $i_x11 $(echo "$p_x11 + $s_x11 - $i_x11" | bc -l) $m_x11" >>"$work/figures.x11"
  echo "$p_wl $s_wl $i_wl $(echo "$p_wl + $s_wl - $i_wl" | bc -l) $m_wl" >>"$work/figures.wayland"
  echo "$p_rest" >>"$work/figures.rest"
  echo "run $run: X11 program $p_x11 % + Xorg $s_x11 % (idle Xorg $i_x11 %), peak $m_x11 MB;" \
    "Wayland program $p_wl % + sway $s_wl % (idle sway $i_wl %), peak $m_wl MB;" \
    "at rest program $p_rest %"
  for pid in "${programs[@]}"; do kill "$pid" 2>/dev/null || true; done
  for pid in "${programs[@]}"; do wait "$pid" 2>/dev/null || true; done
done

column() { cut -d' ' -f"$2" "$work/figures.$1" | median; }
ratio() { echo "scale=3; $1 / $2" | bc -l; }
# The median over the runs of a ratio taken within each run.
run_ratio() {
  paste -d' ' <(cut -d' ' -f"$2" "$work/figures.$1") <(cut -d' ' -f"$4" "$work/figures.$3") |
    while read -r a b; do ratio "${5:-1} * $a" "$b"; done | median
}
echo "== Medians, $(nproc) cores, load $(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-8s %9s %9s %12s %12s %9s\n' saver program server "idle server" "for saver" "peak MB"
for name in x11 wayland; do
  printf '%-8s %8s%% %8s%% %11s%% %11s%% %9s\n' "$name" "$(column "$name" 1)" \
    "$(column "$name" 2)" "$(column "$name" 3)" "$(column "$name" 4)" "$(column "$name" 5)"
done
printf '%-8s %8s%%\n' rest "$(column rest 1)"
x11_frame=$(median <"$work/frame.x11")
wl_frame=$(median <"$work/frame.wayland")
echo "CPU, the program and what its server spends for it: Wayland $(run_ratio wayland 4 x11 4)" \
  "x X11 (target at most 1.1); the program alone $(run_ratio wayland 1 x11 1) x"
echo "peak memory: Wayland $(column wayland 5) MB, X11 $(column x11 5) MB + 5 =" \
  "$(echo "$(column x11 5) + 5" | bc -l) MB (target: at most that)"
echo "first game frame: Wayland $wl_frame ms, X11 $x11_frame ms: $(ratio "$wl_frame" "$x11_frame") x" \
  "(target at most 1.2)"
echo "CPU at rest: $(run_ratio rest 1 wayland 1 100) % of the program running," \
  "$(run_ratio rest 1 wayland 4 100) % of it with sway (target at most 2 %)"
