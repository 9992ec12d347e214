#!/usr/bin/env bash
# Fuzzes the PNG reader for a while, starting from freshly written seed files.
# Usage: tools/fuzz/run-png-fuzzer.sh BUILD_DIR SECONDS   (BUILD_DIR from preset fuzz)
# Exits non-zero when the fuzzer finds a crash, leak, timeout or memory blow-up;
# the reproducer is kept in BUILD_DIR/fuzz-artifacts.
set -euo pipefail

if [[ $# -ne 2 ]]; then
  echo "usage: $0 BUILD_DIR SECONDS" >&2
  exit 2
fi
build_dir=$(realpath "$1")
seconds=$2
fuzzer="$build_dir/tools/fuzz/png_fuzzer"
seeder="$build_dir/tools/fuzz/png_seeds"
for tool in "$fuzzer" "$seeder"; do
  [[ -x $tool ]] || { echo "missing $tool; build with: cmake --preset fuzz && cmake --build --preset fuzz" >&2; exit 2; }
done

# The sanitizers name the functions of a report through llvm-symbolizer, found on PATH.
if ! command -v llvm-symbolizer >/dev/null; then
  echo "warning: no llvm-symbolizer, reports will show raw addresses (scripts/deps.sh test installs it)" >&2
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
artifacts="$build_dir/fuzz-artifacts"
mkdir -p "$work/corpus" "$artifacts"
"$seeder" "$work/seeds"

# Chunk names and PNG magic help mutations produce structurally plausible files.
cat > "$work/png.dict" <<'DICT'
"\x89PNG\x0d\x0a\x1a\x0a"
"IHDR"
"IDAT"
"IEND"
"PLTE"
"tEXt"
"\x00\x00\x00\x0dIHDR"
"\x08\x06\x00\x00\x00"
"\x08\x02\x00\x00\x01"
DICT

"$fuzzer" "$work/corpus" "$work/seeds" \
  -dict="$work/png.dict" \
  -max_total_time="$seconds" \
  -max_len=65536 \
  -rss_limit_mb=2048 \
  -timeout=10 \
  -print_final_stats=1 \
  -artifact_prefix="$artifacts/"
