#include "platform/picture/raster.h"

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <span>
#include <vector>

#include "platform/picture/box_filter.h"
#include "platform/picture/pixel_runs.h"

namespace {

using pixel_runs::kOpaque;

int64_t Width64(const Rect& r) {
  return int64_t{r.right} - r.left;
}
int64_t Height64(const Rect& r) {
  return int64_t{r.bottom} - r.top;
}

// One axis of a same-size copy after clipping: where it writes, where it reads, how far.
struct Span {
  int dst = 0;
  int src = 0;
  int length = 0;
};

// Clips the source range [srcLo, srcHi), placed with srcLo at dst, against both grids.
// 64-bit arithmetic keeps coordinates near the int limits from overflowing.
bool ClipSpan(int64_t dst, int64_t srcLo, int64_t srcHi, int srcSize, int dstSize, Span& out) {
  if (srcLo < 0) {
    dst -= srcLo;
    srcLo = 0;
  }
  if (dst < 0) {
    srcLo -= dst;
    dst = 0;
  }
  srcHi = std::min({srcHi, int64_t{srcSize}, srcLo + (dstSize - dst)});
  if (srcHi <= srcLo) return false;
  out = {static_cast<int>(dst), static_cast<int>(srcLo), static_cast<int>(srcHi - srcLo)};
  return true;
}

struct Area {
  Span x;
  Span y;
};

// The source is any grid with a width and a height: a pixel grid or a sprite picture.
template <typename Source>
bool ClipArea(int x, int y, const Rect& sourceRect, const Source& source, const PixelGrid& target,
              Area& out) {
  return ClipSpan(x, sourceRect.left, sourceRect.right, source.Width(), target.Width(), out.x) &&
         ClipSpan(y, sourceRect.top, sourceRect.bottom, source.Height(), target.Height(), out.y);
}

void BlendArea(Bitmap& target, int x, int y, const Picture& source, const Rect& sourceRect) {
  Area area;
  if (!ClipArea(x, y, sourceRect, source, target, area)) return;
  for (int row = 0; row < area.y.length; ++row) {
    pixel_runs::BlendRow(target.Row(area.y.dst + row) + area.x.dst,
                         source.Row(area.y.src + row) + area.x.src, area.x.length);
  }
}

void CopyArea(Bitmap& target, int x, int y, const Bitmap& source, const Rect& sourceRect) {
  Area area;
  if (!ClipArea(x, y, sourceRect, source, target, area)) return;
  const size_t bytes = static_cast<size_t>(area.x.length) * sizeof(uint32_t);
  // memmove: a layer copied onto itself must not be undefined behaviour.
  for (int row = 0; row < area.y.length; ++row) {
    std::memmove(target.Row(area.y.dst + row) + area.x.dst,
                 source.Row(area.y.src + row) + area.x.src, bytes);
  }
}

// A sprite picture's segments inside the clipped area: opaque ones copied, the rest
// drawn by BlendRun or a run with the same results.
template <void (*BlendSegment)(uint32_t*, const uint32_t*, int)>
void DrawSegments(Bitmap& target, const Area& area, const SpritePicture& picture) {
  const int clipEnd = area.x.src + area.x.length;
  for (int row = 0; row < area.y.length; ++row) {
    uint32_t* dst = target.Row(area.y.dst + row) + area.x.dst - area.x.src;
    const uint32_t* pixels = picture.RowPixels(area.y.src + row);
    for (const SpritePicture::Segment& segment : picture.Segments(area.y.src + row)) {
      const uint32_t* segmentPixels = pixels;
      pixels += segment.end - segment.begin;
      const int from = std::max<int>(segment.begin, area.x.src);
      const int to = std::min<int>(segment.end, clipEnd);
      if (from >= to) continue;
      const uint32_t* src = segmentPixels + (from - segment.begin);
      if (segment.opaque) {
        std::memcpy(dst + from, src, static_cast<size_t>(to - from) * sizeof(uint32_t));
      } else {
        BlendSegment(dst + from, src, to - from);
      }
    }
  }
}

// Resampling: each target pixel is the box filter's average of the source pixels it covers
// (see BoxFilter), so clipping never changes the mapping, and a source rectangle reaching
// past the grid shrinks the destination in proportion.
// Longer stretch spans would overflow the filter's exact 64-bit interval arithmetic.
constexpr int64_t kMaxStretchSpan = int64_t{1} << 20;

// Weighted sums of premultiplied colour (red * alpha, green * alpha, blue * alpha) and alpha,
// scaled by the filter's kWeightOne on each axis.
constexpr uint64_t kFullCoverage = uint64_t{255} << (2 * BoxFilter::kWeightBits);

inline uint32_t ComposeResampled(const uint64_t sums[4], uint32_t dst) {
  const uint64_t rest = kFullCoverage - sums[3];
  auto channel = [&](int k, int shift) {
    const uint64_t under = (dst >> shift) & 0xFFU;
    return static_cast<uint32_t>((sums[k] + under * rest + kFullCoverage / 2) / kFullCoverage)
           << shift;
  };
  return kOpaque | channel(0, 16) | channel(1, 8) | channel(2, 0);
}

// A picture is resampled by its alpha; a layer as if every pixel had alpha 255.
template <bool kUseAlpha>
void Resample(Bitmap& target, const Rect& targetRect, const PixelGrid& source,
              const Rect& sourceRect) {
  const BoxFilter cols(targetRect.left, Width64(targetRect), sourceRect.left, Width64(sourceRect),
                       target.Width(), source.Width());
  const BoxFilter rows(targetRect.top, Height64(targetRect), sourceRect.top, Height64(sourceRect),
                       target.Height(), source.Height());
  if (cols.Count() == 0 || rows.Count() == 0) return;
  const int srcX0 = cols.srcFirst.front();
  const int spanWidth = cols.srcFirst.back() + cols.TapCount(cols.Count() - 1) - srcX0;
  // One destination row's vertical pass, four sums per source column.
  std::vector<uint32_t> column(static_cast<size_t>(spanWidth) * 4);
  for (int r = 0; r < rows.Count(); ++r) {
    std::fill(column.begin(), column.end(), 0U);
    for (int t = 0; t < rows.TapCount(r); ++t) {
      const uint32_t wy = rows.weights[rows.tapBegin[r] + t];
      const uint32_t* src = source.Row(rows.srcFirst[r] + t) + srcX0;
      for (int x = 0; x < spanWidth; ++x) {
        const uint32_t p = src[x];
        const uint32_t a = kUseAlpha ? p >> 24U : 255U;
        uint32_t* sums = &column[static_cast<size_t>(x) * 4];
        sums[0] += wy * RedOf(p) * a;
        sums[1] += wy * GreenOf(p) * a;
        sums[2] += wy * BlueOf(p) * a;
        sums[3] += wy * a;
      }
    }
    uint32_t* dst = target.Row(rows.dstFirst + r) + cols.dstFirst;
    for (int c = 0; c < cols.Count(); ++c) {
      uint64_t sums[4] = {0, 0, 0, 0};
      for (int t = 0; t < cols.TapCount(c); ++t) {
        const uint64_t wx = cols.weights[cols.tapBegin[c] + t];
        const uint32_t* v = &column[static_cast<size_t>(cols.srcFirst[c] + t - srcX0) * 4];
        for (int k = 0; k < 4; ++k) sums[k] += wx * v[k];
      }
      dst[c] = ComposeResampled(sums, dst[c]);
    }
  }
}

enum class CopyKind { kNothing, kSameSize, kStretch };

CopyKind ClassifyCopy(const Rect& targetRect, const Rect& sourceRect) {
  const int64_t tw = Width64(targetRect);
  const int64_t th = Height64(targetRect);
  const int64_t sw = Width64(sourceRect);
  const int64_t sh = Height64(sourceRect);
  if (tw <= 0 || th <= 0 || sw <= 0 || sh <= 0) return CopyKind::kNothing;
  if (tw == sw && th == sh) return CopyKind::kSameSize;
  if (std::max({tw, th, sw, sh}) > kMaxStretchSpan) return CopyKind::kNothing;
  return CopyKind::kStretch;
}

}  // namespace

void DrawPicture(Bitmap& target, int x, int y, const Picture& picture) {
  BlendArea(target, x, y, picture, picture.Bounds());
}

void DrawPicture(Bitmap& target, int x, int y, const SpritePicture& picture) {
  Area area;
  if (!ClipArea(x, y, picture.Bounds(), picture, target, area)) return;
  if (picture.Black()) {
    DrawSegments<pixel_runs::DarkenRun>(target, area, picture);
  } else {
    DrawSegments<pixel_runs::BlendRun>(target, area, picture);
  }
}

void DrawBitmap(Bitmap& target, int x, int y, const Bitmap& source) {
  CopyArea(target, x, y, source, source.Bounds());
}

void DrawKeyedRect(Bitmap& target, int x, int y, const KeyedLayer& source, const Rect& sourceRect) {
  Area area;
  if (!ClipArea(x, y, sourceRect, source, target, area)) return;
  const int clipEnd = area.x.src + area.x.length;
  for (int row = 0; row < area.y.length; ++row) {
    const std::span<const KeyedLayer::Run> runs = source.Runs(area.y.src + row);
    // The first run that ends inside the clipped columns.
    auto run = std::partition_point(runs.begin(), runs.end(),
                                    [&](const KeyedLayer::Run& r) { return r.end <= area.x.src; });
    uint32_t* dst = target.Row(area.y.dst + row) + area.x.dst - area.x.src;
    for (; run != runs.end() && run->begin < clipEnd; ++run) {
      const int from = std::max(run->begin, area.x.src);
      const int to = std::min(run->end, clipEnd);
      std::memcpy(dst + from, source.RunPixels(*run) + (from - run->begin),
                  static_cast<size_t>(to - from) * sizeof(uint32_t));
    }
  }
}

void CopyRect(Bitmap& target, const Rect& targetRect, const Picture& source,
              const Rect& sourceRect) {
  switch (ClassifyCopy(targetRect, sourceRect)) {
    case CopyKind::kNothing:
      return;
    case CopyKind::kSameSize:
      BlendArea(target, targetRect.left, targetRect.top, source, sourceRect);
      return;
    case CopyKind::kStretch:
      Resample<true>(target, targetRect, source, sourceRect);
      return;
  }
}

void CopyRect(Bitmap& target, const Rect& targetRect, const Bitmap& source,
              const Rect& sourceRect) {
  switch (ClassifyCopy(targetRect, sourceRect)) {
    case CopyKind::kNothing:
      return;
    case CopyKind::kSameSize:
      CopyArea(target, targetRect.left, targetRect.top, source, sourceRect);
      return;
    case CopyKind::kStretch:
      Resample<false>(target, targetRect, source, sourceRect);
      return;
  }
}

void FillRect(Bitmap& target, const Rect& rect, uint32_t color) {
  const int left = std::max(rect.left, 0);
  const int top = std::max(rect.top, 0);
  const int right = std::min(rect.right, target.Width());
  const int bottom = std::min(rect.bottom, target.Height());
  if (left >= right || top >= bottom) return;
  for (int y = top; y < bottom; ++y) {
    std::fill(target.Row(y) + left, target.Row(y) + right, color | kOpaque);
  }
}
