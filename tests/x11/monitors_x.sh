#!/usr/bin/env bash
# A real X server whose screen is split into RandR monitors laid out as on a desk, which
# Xvfb cannot do (its Xinerama heads all sit at 0,0): Xorg with the dummy video driver.
# Needs the Debian packages xserver-xorg-core (Xorg, gtf), xserver-xorg-video-dummy and
# x11-xserver-utils (xrandr).
#
#   monitors_x.sh start WxH+X+Y[*]...
#       starts a server on a free display number, lays the monitors out, prints the display
#       (":N") once they are set, and stays until TERM or INT, which stop the server (it
#       also stops it when the process that started it is gone)
#   monitors_x.sh layout :N WxH+X+Y[*]...
#       lays the monitors of such a server out anew, as a user does with xrandr: monitors
#       are added, moved, resized or switched off
#
# A trailing * marks the primary monitor; without one the first is.
set -euo pipefail

fail() { echo "monitors_x.sh: $*" >&2; exit 1; }

# Sets the monitors of the server on $DISPLAY: the screen just holds them all.
layout() {
  local width=0 height=0 primary=0 i=0 m w h x y name
  for m in "$@"; do
    [[ $m =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+)(\*?)$ ]] || fail "bad monitor '$m'"
    ((BASH_REMATCH[1] + BASH_REMATCH[3] > width)) && width=$((BASH_REMATCH[1] + BASH_REMATCH[3]))
    ((BASH_REMATCH[2] + BASH_REMATCH[4] > height)) && height=$((BASH_REMATCH[2] + BASH_REMATCH[4]))
    [[ -n ${BASH_REMATCH[5]} ]] && primary=$i
    i=$((i + 1))
  done
  local args=(--fb "${width}x${height}") modes
  modes=$(xrandr)
  i=0
  for m in "$@"; do
    [[ $m =~ ^([0-9]+)x([0-9]+)\+([0-9]+)\+([0-9]+) ]]
    w=${BASH_REMATCH[1]} h=${BASH_REMATCH[2]} x=${BASH_REMATCH[3]} y=${BASH_REMATCH[4]}
    name="qg_${w}x${h}"
    if ! grep -q "^ *$name " <<<"$modes"; then
      read -r -a line < <(gtf "$w" "$h" 60 | awk '/Modeline/ {$1 = ""; $2 = ""; print}')
      xrandr --newmode "$name" "${line[@]}"
      modes+=$'\n'"  $name "
    fi
    xrandr --addmode "DUMMY$i" "$name"
    args+=(--output "DUMMY$i" --mode "$name" --pos "${x}x${y}")
    ((i == primary)) && args+=(--primary)
    i=$((i + 1))
  done
  # Every other monitor that is on goes off.
  for name in $(xrandr --listactivemonitors | awk 'NR > 1 {print $NF}'); do
    [[ ${name#DUMMY} -ge $# ]] && args+=(--output "$name" --off)
  done
  xrandr "${args[@]}"
  xrandr >/dev/null # a full probe, as a desktop makes: later "current" queries then agree
}

start() {
  command -v Xorg >/dev/null && [[ -e /usr/lib/xorg/modules/drivers/dummy_drv.so ]] ||
    fail "install xserver-xorg-core and xserver-xorg-video-dummy"
  local dir parent=$PPID number
  dir=$(mktemp -d /tmp/monitors_x.XXXXXX)
  cat >"$dir/xorg.conf" <<CONF
Section "ServerFlags"
  Option "AutoAddDevices" "false"
  Option "AutoAddGPU" "false"
  Option "DontVTSwitch" "true"
EndSection
Section "Device"
  Identifier "card"
  Driver "dummy"
  VideoRam 65536
EndSection
Section "Monitor"
  Identifier "monitor"
  HorizSync 5.0-1000.0
  VertRefresh 5.0-200.0
EndSection
Section "Screen"
  Identifier "screen"
  Device "card"
  Monitor "monitor"
  DefaultDepth 24
  SubSection "Display"
    Depth 24
    Virtual 1920 1080
  EndSubSection
EndSection
CONF
  mkfifo "$dir/display"
  Xorg -displayfd 3 -config "$dir/xorg.conf" -noreset -nolisten tcp -sharevts -novtswitch \
    -logfile "$dir/xorg.log" 3>"$dir/display" >"$dir/out.log" 2>&1 &
  server=$!
  stop() {
    kill "$server" 2>/dev/null || true
    wait "$server" 2>/dev/null || true
    rm -rf "$dir"
  }
  trap 'stop; exit 0' TERM INT
  read -r number <"$dir/display" || true
  if [[ -z $number ]]; then
    cat "$dir/out.log" >&2
    stop
    fail "Xorg did not start"
  fi
  export DISPLAY=:$number
  layout "$@" >&2 || { stop; fail "cannot lay out the monitors"; }
  echo "$DISPLAY"
  exec >/dev/null
  # Until told to stop, or the server or whoever started it is gone.
  while kill -0 "$parent" 2>/dev/null && kill -0 "$server" 2>/dev/null; do
    sleep 1 &
    wait $! || true
  done
  stop
}

case ${1:-} in
  start)
    shift
    (($# > 0)) || fail "give at least one monitor"
    start "$@"
    ;;
  layout)
    export DISPLAY=${2:?usage: monitors_x.sh layout :N WxH+X+Y[*]...}
    shift 2
    (($# > 0)) || fail "give at least one monitor"
    layout "$@"
    ;;
  *) fail "usage: monitors_x.sh start|layout ..." ;;
esac
