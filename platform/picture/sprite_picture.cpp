#include "platform/picture/sprite_picture.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <stdexcept>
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

// Columns [begin, end) while a row is cut; stored as a Segment once final.
struct Stretch {
  int begin = 0;
  int end = 0;
  bool opaque = false;
};

void WidenToLanes(const uint32_t* row, int width, Stretch& stretch) {
  auto shortBy = [&] { return (stretch.end - stretch.begin) % kBlendLanes; };
  while (shortBy() != 0 && stretch.end < width && !Soft(row[stretch.end])) ++stretch.end;
  while (shortBy() != 0 && stretch.begin > 0 && !Soft(row[stretch.begin - 1])) --stretch.begin;
}

// Appends the segments of one row.
void CutRow(const uint32_t* row, int width, std::vector<Stretch>& segments) {
  const size_t first = segments.size();
  int x = 0;
  int blendFrom = -1;  // start of the pending blended segment
  auto closeBlend = [&](int end) {
    if (blendFrom >= 0) segments.push_back({blendFrom, end, false});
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
      segments.push_back({x, x + opaque, true});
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
  if (width_ > kMaxWidth) throw std::length_error("sprite picture wider than 32767 pixels");
  if (picture.Empty()) return;
  // Reused: a load cuts thousands of pictures on each thread.
  thread_local std::vector<RowStart> rowStarts;
  thread_local std::vector<Stretch> stretches;
  rowStarts.clear();
  stretches.clear();
  uint32_t pixelCount = 0;
  for (int y = 0; y < height_; ++y) {
    rowStarts.push_back({static_cast<uint32_t>(stretches.size()), pixelCount});
    const size_t first = stretches.size();
    CutRow(picture.Row(y), width_, stretches);
    for (size_t i = first; i < stretches.size(); ++i) {
      pixelCount += static_cast<uint32_t>(stretches[i].end - stretches[i].begin);
    }
  }
  rowStarts.push_back({static_cast<uint32_t>(stretches.size()), pixelCount});

  segmentsAt_ = rowStarts.size() * sizeof(RowStart);
  static_assert(sizeof(Segment) % alignof(uint32_t) == 0, "pixels follow the segments aligned");
  pixelsAt_ = segmentsAt_ + stretches.size() * sizeof(Segment);
  storage_.reset(new std::byte[pixelsAt_ + size_t{pixelCount} * sizeof(uint32_t)]);
  std::memcpy(storage_.get(), rowStarts.data(), segmentsAt_);
  auto* segments = reinterpret_cast<Segment*>(storage_.get() + segmentsAt_);
  auto* pixels = reinterpret_cast<uint32_t*>(storage_.get() + pixelsAt_);
  size_t i = 0;
  for (int y = 0; y < height_; ++y) {
    for (; i < rowStarts[static_cast<size_t>(y) + 1].segment; ++i) {
      const Stretch& stretch = stretches[i];
      Segment* segment = new (segments + i) Segment;
      segment->begin = static_cast<uint16_t>(stretch.begin);
      segment->end = static_cast<uint16_t>(stretch.end) & kMaxWidth;  // no wider than the picture
      segment->opaque = stretch.opaque;
      const auto length = static_cast<size_t>(stretch.end - stretch.begin);
      std::memcpy(pixels, picture.Row(y) + stretch.begin, length * sizeof(uint32_t));
      pixels += length;
      drawn_ = Union(drawn_, {stretch.begin, y, stretch.end, y + 1});
    }
  }
  black_ = std::all_of(picture.Data(), picture.Data() + static_cast<size_t>(width_) * height_,
                       [](uint32_t p) { return AlphaOf(p) == 0 || (p & 0x00FFFFFFU) == 0; });
}

uint32_t SpritePicture::At(int x, int y) const {
  const uint32_t* pixels = RowPixels(y);
  for (const Segment& segment : Segments(y)) {
    if (x >= segment.begin && x < segment.end) return pixels[x - segment.begin];
    pixels += segment.end - segment.begin;
  }
  return 0;
}
