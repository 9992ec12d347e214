#!/usr/bin/env bash
# Installs the Debian packages the build needs (and, with "test", what the tests need).
# Quiet and quick when everything is already there. Recommended packages are left out, so
# every package the tests rely on is named here: xfonts-base holds the X core fonts that
# SDL's message box draws with on the tests' X server, llvm the llvm-symbolizer that
# clang's sanitizers name functions with in their reports (raw addresses without it), and
# dbus-daemon and dbus-bin the session bus and dbus-send of the idle watcher's tests on
# mutter.
set -euo pipefail

packages=(cmake ninja-build g++ pkg-config zlib1g-dev libcairo2-dev libsdl2-dev libsdl2-ttf-dev
  libx11-dev libxrandr-dev libxext-dev libx11-xcb-dev libxcb-shm0-dev fonts-liberation2 fonts-dejavu-core
  libwayland-dev wayland-protocols libsystemd-dev libxss-dev)
if [[ "${1:-}" == test ]]; then
  packages+=(clang libclang-rt-dev llvm clang-tidy clang-format libgtest-dev libgmock-dev
    libbenchmark-dev libpng-dev libspng-dev xvfb xfonts-base libxtst-dev dpkg-dev file man-db lintian
    g++-mingw-w64-x86-64 libz-mingw-w64-dev wine wine64
    xserver-xorg-core xserver-xorg-video-dummy x11-xserver-utils
    sway grim wtype weston swayidle mutter dbus-daemon dbus-bin)
fi

sudo=()
[[ $(id -u) -eq 0 ]] || sudo=(sudo)
missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
if ((${#missing[@]})); then
  echo "Installing: ${missing[*]}"
  "${sudo[@]}" apt-get update -q
  DEBIAN_FRONTEND=noninteractive "${sudo[@]}" apt-get install -y -q --no-install-recommends \
    "${missing[@]}"
fi
# The tests' compositors run as nobody and keep their buffers in POSIX shared memory
# (/dev/shm): a root without one that anyone may write to (a bare chroot) is given one.
if [[ "${1:-}" == test && $(stat -c %a /dev/shm 2>/dev/null) != 1777 ]]; then
  echo "Making /dev/shm a shared-memory folder anyone may write to"
  "${sudo[@]}" mkdir -p /dev/shm
  mountpoint -q /dev/shm || "${sudo[@]}" mount -t tmpfs -o mode=1777,nosuid,nodev tmpfs /dev/shm
  "${sudo[@]}" chmod 1777 /dev/shm
fi
