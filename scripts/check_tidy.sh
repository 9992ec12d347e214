#!/usr/bin/env bash
# Runs clang-tidy (the checks in .clang-tidy) over every C++ source the given build compiles,
# except generated ones, and fails on any finding.
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=${1:?usage: scripts/check_tidy.sh BUILD_DIR}
root=$PWD
run-clang-tidy -quiet -p "$build_dir" -j "$(nproc)" \
  "^${root}/(app|assets|bankers|characters|platform|tools|tests|bench)/.*\.cpp$" \
  > "$build_dir/clang-tidy.log" 2>&1 || {
  grep -E '(warning|error):' "$build_dir/clang-tidy.log" | sort -u
  echo "clang-tidy found problems (full log: $build_dir/clang-tidy.log)" >&2
  exit 1
}
