#!/usr/bin/env bash
# Installs what is missing, checks the formatting, builds with warnings as errors, runs
# clang-tidy and every test: the debug build (with the Windows programs under Wine), a short
# fuzzing run of the PNG decoder, then the whole suite again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test
scripts/check_format.sh

# The Windows programs are cross-built (with the art generator of the debug build) and
# tested under Wine, when both are installed.
windows_build=
if command -v wine >/dev/null && command -v x86_64-w64-mingw32-g++-posix >/dev/null; then
  windows_build=$PWD/build/windows
fi

cmake --preset debug -DQG_WINDOWS_BUILD_DIR="$windows_build" -DQG_WARNINGS_AS_ERRORS=ON
cmake --build --preset debug
if [[ -n "$windows_build" ]]; then
  cmake --preset windows -DQG_HOST_ARTGEN="$PWD/build/debug/tools/artgen/qg_artgen" \
    -DQG_WARNINGS_AS_ERRORS=ON
  cmake --build --preset windows
fi
scripts/check_tidy.sh build/debug
ctest --preset debug -j2

cmake --preset fuzz
cmake --build --preset fuzz --target png_fuzzer png_seeds
tools/fuzz/run-png-fuzzer.sh build/fuzz "${QG_FUZZ_SECONDS:-60}"

cmake --preset asan -DQG_WARNINGS_AS_ERRORS=ON
cmake --build --preset asan
ctest --preset asan -j2
