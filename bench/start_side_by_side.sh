#!/usr/bin/env bash
# Start-up of two builds of the screensaver, side by side on one Xvfb at 1920 x 1080: time
# to the title and to the first game frame, and peak resident memory. Runs alternate
# between the builds, so both meet the same machine load. Builds holding the Windows
# Quenbrygate.scr (cross builds) are run under Wine.
#   bench/start_side_by_side.sh BEFORE_BUILD [AFTER_BUILD, default build/release] [runs, default 7]
set -euo pipefail
# The saver talks to the X servers started here, even in a Wayland session.
unset WAYLAND_DISPLAY
cd "$(dirname "$0")/.."

before=$1
after=${2:-build/release}
runs=${3:-7}
first_frame=build/release/bench/saver_first_frame
program() {
  if [[ -e "$1/app/Quenbrygate.scr" ]]; then realpath "$1/app/Quenbrygate.scr"; else realpath "$1/app/quenbrygate"; fi
}
for tool in Xvfb /usr/bin/time "$first_frame" "$(program "$before")" "$(program "$after")"; do
  command -v "$tool" >/dev/null || { echo "missing: $tool" >&2; exit 2; }
done

work=$(mktemp -d)
xvfb_pid=
wine_used=
cleanup() {
  [[ -n "$wine_used" ]] && WINEPREFIX=$work/prefix wineserver --kill 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/displayfd" &
xvfb_pid=$!
read -r number <"$work/displayfd"
export DISPLAY=:$number

# The saver under /usr/bin/time, which writes its peak memory when a key press ends it.
for side in before after; do
  saver=$(program "${!side}")
  launcher=
  if [[ "$saver" == *.scr ]]; then
    launcher=wine
    if [[ -z "$wine_used" ]]; then
      wine_used=1
      export WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
      wineboot --init >/dev/null 2>&1
      wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
      wineserver --wait
      wineserver --persistent
      wine "$saver" /p 0  # starts Wine's own services
    fi
  fi
  printf '#!/bin/sh\nexec /usr/bin/time -f %%M -o %q %s %q "$@"\n' "$work/peak.$side" \
    "$launcher" "$saver" >"$work/saver.$side"
  chmod +x "$work/saver.$side"
done

median() { sort -n | awk '{v[NR]=$1} END {print v[int((NR+1)/2)]}'; }

for run in $(seq "$runs"); do
  for side in before after; do
    line=$("$first_frame" "$work/saver.$side" 1 | head -1)
    title=$(sed -E 's/.*title after ([0-9]+) ms.*/\1/' <<<"$line")
    frame=$(sed -E 's/.*first game frame after ([0-9]+) ms.*/\1/' <<<"$line")
    peak=$(awk '{printf "%.1f", $1 / 1024}' "$work/peak.$side")
    echo "$side $title $frame $peak" >>"$work/results"
    echo "run $run $side: title $title ms, first game frame $frame ms, peak memory $peak MB"
  done
done

echo "== Medians of $runs runs (before | after)"
for column in 2:title:ms 3:first\ game\ frame:ms 4:peak\ memory:MB; do
  IFS=: read -r field name unit <<<"$column"
  b=$(awk -v f="$field" '$1 == "before" {print $f}' "$work/results" | median)
  a=$(awk -v f="$field" '$1 == "after" {print $f}' "$work/results" | median)
  printf '%-17s %8s %s | %8s %s\n' "$name" "$b" "$unit" "$a" "$unit"
done
