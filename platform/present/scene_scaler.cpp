/*
 * Shows a scene, or a part of it, at a scale fixed on construction. A scale that is practically a
 * whole number repeats pixels in blocks; any other goes through two box filters, one per axis,
 * built once for the full scene. Reach maps changed scene parts to shown pixels, and Draw then
 * produces those pixels in the same coordinates.
 */
#include "platform/present/scene_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/present/presentation_scale.h"

SceneScaler::SceneScaler(int sceneWidth, int sceneHeight, double scale)
    : sceneWidth_(sceneWidth),
      sceneHeight_(sceneHeight),
      width_(ScaledLength(sceneWidth, scale)),
      height_(ScaledLength(sceneHeight, scale)) {
  const double rounded = std::round(scale);
  // A scale of 1.5 rounds to 2 but lies 0.5 away, so it is fractional; one below 0.5 rounds to 0
  // and is kept out by the first test.
  whole_ = rounded >= 1.0 && std::abs(scale - rounded) < 1e-9 ? static_cast<int>(rounded) : 0;
  if (whole_ == 0) {
    columns_.emplace(0, width_, 0, sceneWidth_, width_, sceneWidth_);
    rows_.emplace(0, height_, 0, sceneHeight_, height_, sceneHeight_);
  }
}

Rect SceneScaler::Reach(const Rect& sceneArea) const {
  const Rect inside = Intersection(sceneArea, {0, 0, sceneWidth_, sceneHeight_});
  if (inside.Empty()) return {};
  if (whole_ != 0) {
    return {inside.left * whole_, inside.top * whole_, inside.right * whole_,
            inside.bottom * whole_};
  }
  // Rounds outward, so that a shown pixel only partly covered by the change is included. With 1000
  // scene columns shown as 1500, columns 3 to 5 map to 4.5 and 7.5, which become 4 and 8.
  const auto spread = [](int low, int high, int from, int to) {
    const double ratio = static_cast<double>(to) / from;
    return std::pair{std::max(0, static_cast<int>(std::floor(low * ratio))),
                     std::min(to, static_cast<int>(std::ceil(high * ratio)))};
  };
  const auto [left, right] = spread(inside.left, inside.right, sceneWidth_, width_);
  const auto [top, bottom] = spread(inside.top, inside.bottom, sceneHeight_, height_);
  return Intersection({left, top, right, bottom}, {0, 0, width_, height_});
}

void SceneScaler::Draw(const Bitmap& scene, const Rect& area, uint32_t* out,
                       ptrdiff_t stride) const {
  if (area.Empty()) return;
  if (whole_ != 0) {
    DrawWhole(scene, area, out, stride);
  } else {
    DrawFiltered(scene, area, out, stride);
  }
}

void SceneScaler::DrawWhole(const Bitmap& scene, const Rect& area, uint32_t* out,
                            ptrdiff_t stride) const {
  const auto rowBytes = static_cast<size_t>(area.Width()) * sizeof(uint32_t);
  for (int y = area.top; y < area.bottom; ++y, out += stride) {
    // With factor 3 and an area starting at row 4, row 4 is built from scene row 1, row 5 is
    // copied from it, and row 6 starts scene row 2. The area's first row is built even in
    // mid-block, because the row above it in out is not part of the area.
    const int sceneRow = y / whole_;
    // Every row of a block but its first is the row above.
    if (y > area.top && (y - 1) / whole_ == sceneRow) {
      std::memcpy(out, out - stride, rowBytes);
      continue;
    }
    const uint32_t* source = scene.Row(sceneRow);
    if (whole_ == 1) {
      std::memcpy(out, source + area.left, rowBytes);
      continue;
    }
    // Each scene pixel repeated across its block, without a division per pixel.
    uint32_t* to = out;
    // The first and last blocks may be cut: with factor 3 and x from 4 to 8, column 1 fills 4 and
    // 5, and column 2 fills 6 and 7.
    for (int column = area.left / whole_, x = area.left; x < area.right; ++column) {
      const uint32_t pixel = source[column];
      for (const int end = std::min(area.right, (column + 1) * whole_); x < end; ++x) *to++ = pixel;
    }
  }
}

void SceneScaler::DrawFiltered(const Bitmap& scene, const Rect& area, uint32_t* out,
                               ptrdiff_t stride) const {
  // Every shown pixel's interval lies inside the scene, so the filters keep them all.
  const BoxFilter& rows = *rows_;
  const BoxFilter& columns = *columns_;
  for (int y = area.top; y < area.bottom; ++y, out += stride) {
    // The weights of all rows lie in one array; tapBegin finds where this row's begin, and
    // srcFirst gives the scene row that the first of them belongs to.
    const uint32_t* rowShares = &rows.weights[rows.tapBegin[y]];
    for (int x = area.left; x < area.right; ++x) {
      const uint32_t* columnShares = &columns.weights[columns.tapBegin[x]];
      // The shares of one pixel add up to 2^24; times 255, the sums still fit in 32 bits.
      uint32_t red = 0;
      uint32_t green = 0;
      uint32_t blue = 0;
      for (int j = 0; j < rows.TapCount(y); ++j) {
        const uint32_t* source = scene.Row(rows.srcFirst[y] + j) + columns.srcFirst[x];
        for (int i = 0; i < columns.TapCount(x); ++i) {
          const uint32_t share = rowShares[j] * columnShares[i];
          const uint32_t pixel = source[i];
          red += share * RedOf(pixel);
          green += share * GreenOf(pixel);
          blue += share * BlueOf(pixel);
        }
      }
      constexpr int kShift = 2 * BoxFilter::kWeightBits;
      // Half a unit is added so that the shift rounds to nearest instead of down. Even at full
      // brightness, 255 * 2^24 + 2^23 stays below 2^32.
      constexpr uint32_t kHalf = uint32_t{1} << (kShift - 1);
      out[x - area.left] = Rgb(static_cast<uint8_t>((red + kHalf) >> kShift),
                               static_cast<uint8_t>((green + kHalf) >> kShift),
                               static_cast<uint8_t>((blue + kHalf) >> kShift));
    }
  }
}
