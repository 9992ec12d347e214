#include "platform/sprite_picture.h"

#include <algorithm>
#include <cstring>
#include <vector>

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

// Appends the segments of one row.
void CutRow(const uint32_t* row, int width, std::vector<SpritePicture::Segment>& segments) {
  const size_t first = segments.size();
  int x = 0;
  int blendFrom = -1;  // start of the pending blended segment
  auto closeBlend = [&](int end) {
    if (blendFrom >= 0) segments.push_back({blendFrom, end, 0, false});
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
      segments.push_back({x, x + opaque, 0, true});
      x += opaque;
      continue;
    }
    if (blendFrom < 0) blendFrom = x;
    x += empty > 0 ? empty : (opaque > 0 ? opaque : 1);
  }
  closeBlend(width);
  for (size_t i = first; i < segments.size(); ++i) {
    if (!segments[i].opaque) WidenToLanes(row, width, segments[i]);
  }
}

}  // namespace

SpritePicture::SpritePicture(const Picture& picture)
    : width_(picture.Width()), height_(picture.Height()) {
  if (picture.Empty()) return;
  const auto rows = static_cast<size_t>(height_);
  std::vector<uint32_t> rowStarts;
  rowStarts.reserve(rows + 1);
  std::vector<Segment> segments;
  size_t pixelCount = 0;
  for (int y = 0; y < height_; ++y) {
    rowStarts.push_back(static_cast<uint32_t>(segments.size()));
    const size_t first = segments.size();
    CutRow(picture.Row(y), width_, segments);
    for (size_t i = first; i < segments.size(); ++i) {
      segments[i].firstPixel = static_cast<uint32_t>(pixelCount);
      pixelCount += static_cast<size_t>(segments[i].end - segments[i].begin);
    }
  }
  rowStarts.push_back(static_cast<uint32_t>(segments.size()));

  segmentsAt_ = rowStarts.size() * sizeof(uint32_t);
  pixelsAt_ = segmentsAt_ + segments.size() * sizeof(Segment);
  storage_.reset(new std::byte[pixelsAt_ + pixelCount * sizeof(uint32_t)]);
  std::memcpy(storage_.get(), rowStarts.data(), segmentsAt_);
  std::memcpy(storage_.get() + segmentsAt_, segments.data(), segments.size() * sizeof(Segment));
  auto* pixels = reinterpret_cast<uint32_t*>(storage_.get() + pixelsAt_);
  for (int y = 0; y < height_; ++y) {
    for (const Segment& segment : Segments(y)) {
      std::memcpy(pixels + segment.firstPixel, picture.Row(y) + segment.begin,
                  static_cast<size_t>(segment.end - segment.begin) * sizeof(uint32_t));
    }
  }
  black_ = std::all_of(picture.Data(), picture.Data() + static_cast<size_t>(width_) * height_,
                       [](uint32_t p) { return AlphaOf(p) == 0 || (p & 0x00FFFFFFU) == 0; });
}

uint32_t SpritePicture::At(int x, int y) const {
  for (const Segment& segment : Segments(y)) {
    if (x >= segment.begin && x < segment.end) return Pixels(segment)[x - segment.begin];
  }
  return 0;
}
