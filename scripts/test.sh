#!/usr/bin/env bash
# Installs what is missing, builds and runs every test: the debug build, a short fuzzing
# run of the PNG decoder, then the whole suite again under AddressSanitizer and UBSan.
set -euo pipefail
cd "$(dirname "$0")/.."

scripts/deps.sh test

cmake --preset debug
cmake --build --preset debug
ctest --preset debug -j2

cmake --preset fuzz
cmake --build --preset fuzz --target png_fuzzer png_seeds
tools/fuzz/run-png-fuzzer.sh build/fuzz "${QG_FUZZ_SECONDS:-60}"

cmake --preset asan
cmake --build --preset asan
ctest --preset asan -j2
