#!/usr/bin/env bash
# Installs what is missing, builds the release programs and runs the screensaver
# (any key, click or mouse move ends it). Without a display it renders a few frames of
# the same program headless instead and says where they are.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh

cmake --preset release
cmake --build --preset release
if [[ -n "${DISPLAY:-}" ]]; then
  exec build/release/app/quenbrygate "$@"
fi
echo "No display: rendering 400 game ticks headless into out/frames"
exec build/release/tools/render/quenbrygate-render --ticks 400 --every 100 --frames out/frames "$@"
