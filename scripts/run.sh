#!/usr/bin/env bash
# Installs what is missing, builds the screensaver (only it and the art it needs, in
# build/run) and runs it (any key, click or mouse move ends it). Without a display it builds
# and runs the renderer instead, which draws a few frames of the same program headless.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

program=app/quenbrygate
[[ -n "${DISPLAY:-}" ]] || program=tools/render/quenbrygate-render
if [[ ! -f build/run/build.ninja ]]; then
  echo "First build: about 2 minutes on 2 cores, the art included (later builds are quick)"
fi
cmake --preset run >/dev/null
cmake --build --preset run --target "$(basename "$program")"
if [[ -n "${DISPLAY:-}" ]]; then
  exec "build/run/$program" "$@"
fi
echo "No display: rendering 400 game ticks headless into out/frames"
exec "build/run/$program" --ticks 400 --every 100 --frames out/frames "$@"
