#include "platform/sprite_picture.h"

#include <utility>

namespace {

// Shorter stretches of empty or opaque pixels are blended with their neighbours: blending
// them gives the same pixels, and fewer, longer segments are cheaper to draw.
constexpr int kMinStretch = 8;

// Length of the run of pixels from x on whose alpha is `alpha`.
int RunOf(const uint32_t* row, int x, int width, uint8_t alpha) {
  int end = x;
  while (end < width && AlphaOf(row[end]) == alpha) ++end;
  return end - x;
}

}  // namespace

SpritePicture::SpritePicture(Picture picture) : Picture(std::move(picture)) {
  rowStarts_.reserve(static_cast<size_t>(Height()) + 1);
  for (int y = 0; y < Height(); ++y) {
    rowStarts_.push_back(segments_.size());
    const uint32_t* row = Row(y);
    const int width = Width();
    int x = 0;
    int blendFrom = -1;  // start of the pending blended segment
    auto closeBlend = [&](int end) {
      if (blendFrom >= 0) segments_.push_back({blendFrom, end, false});
      blendFrom = -1;
    };
    while (x < width) {
      const int empty = RunOf(row, x, width, 0);
      const bool edge = x == 0 || x + empty == width;
      if (empty > 0 && (empty >= kMinStretch || edge || blendFrom < 0)) {
        closeBlend(x);
        x += empty;
        continue;
      }
      const int opaque = RunOf(row, x, width, 255);
      if (opaque >= kMinStretch) {
        closeBlend(x);
        segments_.push_back({x, x + opaque, true});
        x += opaque;
        continue;
      }
      if (blendFrom < 0) blendFrom = x;
      x += empty > 0 ? empty : (opaque > 0 ? opaque : 1);
    }
    closeBlend(width);
  }
  rowStarts_.push_back(segments_.size());
}
