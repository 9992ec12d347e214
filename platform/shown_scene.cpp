#include "platform/shown_scene.h"

#include <algorithm>
#include <cstdint>
#include <cstring>

namespace {

// Not memcmp: some C runtimes (Wine's among them) compare byte by byte, and this runs
// over the whole scene every tick. The loop without an early exit vectorises.
bool RowsDiffer(const uint32_t* a, const uint32_t* b, int count) {
  uint32_t difference = 0;
  for (int i = 0; i < count; ++i) difference |= a[i] ^ b[i];
  return difference != 0;
}

}  // namespace

std::optional<std::vector<Rect>> ShownScene::Update(const Bitmap& scene, int left, int top) {
  const bool samePlace = pixels_.Width() == scene.Width() && pixels_.Height() == scene.Height() &&
                         left == left_ && top == top_;
  if (!samePlace) {
    pixels_ = scene;
    left_ = left;
    top_ = top;
    return std::nullopt;
  }
  std::vector<Rect> changed;
  for (int ty = 0; ty < scene.Height(); ty += kTile) {
    const int rows = std::min(kTile, scene.Height() - ty);
    for (int tx = 0; tx < scene.Width(); tx += kTile) {
      const int cols = std::min(kTile, scene.Width() - tx);
      bool differs = false;
      for (int y = ty; y < ty + rows; ++y) {
        uint32_t* shown = pixels_.Row(y) + tx;
        const uint32_t* fresh = scene.Row(y) + tx;
        if (RowsDiffer(shown, fresh, cols)) {
          std::memcpy(shown, fresh, static_cast<size_t>(cols) * sizeof(uint32_t));
          differs = true;
        }
      }
      if (differs) changed.push_back({left + tx, top + ty, left + tx + cols, top + ty + rows});
    }
  }
  return changed;
}
