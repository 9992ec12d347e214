/*
 * Keeps a copy of the scene last shown and reports, tile by tile, where a new one differs. A new
 * size or place replaces the whole copy and yields nullopt. Otherwise the changed areas only mark
 * tiles, so overlapping areas cost one comparison, and the marked tiles are then compared row by
 * row. Rows that differ are copied as they are found, which leaves the copy ready for the next
 * call.
 */
#include "platform/shown_scene.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Not memcmp: some C runtimes (Wine's among them) compare byte by byte, and this runs
// over every tile that may have changed, every tick. The loop without an early exit vectorises.
bool RowsDiffer(const uint32_t* a, const uint32_t* b, int count) {
  uint32_t difference = 0;
  for (int i = 0; i < count; ++i) difference |= a[i] ^ b[i];
  return difference != 0;
}

}  // namespace

std::optional<std::vector<Rect>> ShownScene::Update(const Bitmap& scene, int left, int top,
                                                    std::span<const Rect> changed) {
  const bool samePlace = pixels_.Width() == scene.Width() && pixels_.Height() == scene.Height() &&
                         left == left_ && top == top_;
  if (!samePlace) {
    pixels_ = scene;
    left_ = left;
    top_ = top;
    return std::nullopt;
  }
  // Rounded up to count a partial last tile: a width of 70 gives (70 + 31) / 32 = 3 tiles, the
  // last 6 pixels wide.
  const int tilesAcross = (scene.Width() + kTile - 1) / kTile;
  const int tilesDown = (scene.Height() + kTile - 1) / kTile;
  std::vector<uint8_t> touched(static_cast<size_t>(tilesAcross) * tilesDown, 0);
  for (const Rect& area : changed) {
    const Rect inside = Intersection(area, scene.Bounds());
    if (inside.Empty()) continue;
    // The bottom and right edges are exclusive, hence the - 1: an area ending at 32 stays out of
    // tile 1.
    for (int ty = inside.top / kTile; ty <= (inside.bottom - 1) / kTile; ++ty) {
      for (int tx = inside.left / kTile; tx <= (inside.right - 1) / kTile; ++tx) {
        touched[static_cast<size_t>(ty) * tilesAcross + tx] = 1;
      }
    }
  }
  std::vector<Rect> tiles;
  for (int row = 0; row < tilesDown; ++row) {
    const int ty = row * kTile;
    const int rows = std::min(kTile, scene.Height() - ty);
    for (int column = 0; column < tilesAcross; ++column) {
      if (touched[static_cast<size_t>(row) * tilesAcross + column] == 0) continue;
      const int tx = column * kTile;
      const int cols = std::min(kTile, scene.Width() - tx);
      bool differs = false;
      for (int y = ty; y < ty + rows; ++y) {
        uint32_t* shown = pixels_.Row(y) + tx;
        const uint32_t* fresh = scene.Row(y) + tx;
        // No early exit after the first difference: the tile's later rows must be copied too.
        if (RowsDiffer(shown, fresh, cols)) {
          std::memcpy(shown, fresh, static_cast<size_t>(cols) * sizeof(uint32_t));
          differs = true;
        }
      }
      if (differs) tiles.push_back({left + tx, top + ty, left + tx + cols, top + ty + rows});
    }
  }
  return tiles;
}
