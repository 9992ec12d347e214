#include "platform/sprite_picture.h"

#include <algorithm>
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

// Blending works on four pixels at a time. A blended segment is widened to a multiple of
// four over neighbouring pixels that are empty or opaque: blending those is exact and
// can be repeated, so overlapping another segment there changes nothing.
constexpr int kBlendLanes = 4;

bool Soft(uint32_t pixel) {
  const uint8_t alpha = AlphaOf(pixel);
  return alpha != 0 && alpha != 255;
}

void WidenToLanes(const uint32_t* row, int width, SpritePicture::Segment& segment) {
  auto shortBy = [&] { return (segment.end - segment.begin) % kBlendLanes; };
  while (shortBy() != 0 && segment.end < width && !Soft(row[segment.end])) ++segment.end;
  while (shortBy() != 0 && segment.begin > 0 && !Soft(row[segment.begin - 1])) --segment.begin;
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
    for (size_t i = rowStarts_.back(); i < segments_.size(); ++i) {
      if (!segments_[i].opaque) WidenToLanes(row, width, segments_[i]);
    }
  }
  rowStarts_.push_back(segments_.size());
  black_ =
      !Empty() && std::all_of(Row(0), Row(0) + static_cast<size_t>(Width()) * Height(),
                              [](uint32_t p) { return AlphaOf(p) == 0 || (p & 0x00FFFFFFU) == 0; });
}
