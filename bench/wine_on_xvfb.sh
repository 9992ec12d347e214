# Sourced by the Wine figure scripts once they have set $saver: an Xvfb server at
# 1920 x 1080 ($xvfb_pid) and a Wine prefix of their own in a scratch folder ($work), with
# Wine's server started first and kept running ($server_pid), as on Windows the system is
# already up when a screensaver starts. All of it goes when the script exits.
work=$(mktemp -d)
xvfb_pid=
cleanup() {
  WINEPREFIX=$work/prefix wineserver --kill 2>/dev/null || true
  [[ -n "$xvfb_pid" ]] && kill "$xvfb_pid" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT

mkfifo "$work/displayfd"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp 3>"$work/displayfd" &
xvfb_pid=$!
read -r number <"$work/displayfd"
export DISPLAY=:$number WINEPREFIX=$work/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wineboot --init >/dev/null 2>&1
# No window manager runs here: Wine is not to wait for one when a window goes.
wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null
wineserver --wait
wineserver --persistent
wine "$saver" /p 0  # starts Wine's own services

# The newest process whose command line matches, of this prefix: other Wine programs may
# run on the machine at the same time.
prefix_pid() {
  local pid
  for pid in $(pgrep -f "$1" | sort -rn); do
    if tr '\0' '\n' <"/proc/$pid/environ" 2>/dev/null | grep -qxF "WINEPREFIX=$WINEPREFIX"; then
      echo "$pid"
      return
    fi
  done
}
server_pid=$(prefix_pid wineserver)
