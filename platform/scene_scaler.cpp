/*
 * Shows a scene at a fixed scale, repeating pixels for whole factors and averaging them for
 * fractional ones. For the averages, the constructor works out once, for each shown column and
 * row, which scene pixels it covers and with what integer shares. DrawFiltered multiplies the
 * shares of the two axes, so the tables grow with the sum of width and height, not their product.
 * Reach and Draw both use the coordinates of the shown scene.
 */
#include "platform/scene_scaler.h"

#include <algorithm>
#include <cmath>
#include <cstring>

#include "platform/presentation_scale.h"

namespace {

constexpr int WeightOne = 256;  // the shares of one shown pixel along one axis add up to this

}  // namespace

SceneScaler::SceneScaler(int sceneWidth, int sceneHeight, double scale)
    : sceneWidth_(sceneWidth),
      sceneHeight_(sceneHeight),
      width_(ScaledLength(sceneWidth, scale)),
      height_(ScaledLength(sceneHeight, scale)) {
  const double rounded = std::round(scale);
  whole_ = rounded >= 1.0 && std::abs(scale - rounded) < 1e-9 ? static_cast<int>(rounded) : 0;
  if (whole_ == 0) {
    // Both axes append to the same weights, and each tap records an index into them, which stays
    // valid when the vector grows.
    MakeTaps(sceneWidth_, width_, columns_, weights_);
    MakeTaps(sceneHeight_, height_, rows_, weights_);
  }
}

// Shown pixel d covers the scene interval [d, d + 1) * from / to; each scene pixel it
// meets gets the share of that interval it covers.
void SceneScaler::MakeTaps(int from, int to, std::vector<Taps>& taps,
                           std::vector<uint16_t>& weights) {
  const double step = static_cast<double>(from) / to;
  taps.resize(static_cast<size_t>(to));
  for (int d = 0; d < to; ++d) {
    const double low = d * step;
    // Rounding could push the last interval just past the scene's edge, so its end is held to the
    // edge; the start is held likewise below.
    const double high = std::min((d + 1) * step, static_cast<double>(from));
    Taps& tap = taps[static_cast<size_t>(d)];
    tap.first = std::min(static_cast<int>(low), from - 1);
    tap.weightsAt = static_cast<int>(weights.size());
    int given = 0;
    for (int i = tap.first; i < from && i < high; ++i) {
      const double covered = std::min(high, i + 1.0) - std::max(low, static_cast<double>(i));
      // With 3 scene pixels shown as 2, step is 1.5. The first shown pixel covers all of scene
      // pixel 0 and half of pixel 1, giving shares of 171 and 85, which add up to 256.
      const int share = static_cast<int>(std::lround(covered / step * WeightOne));
      // A sliver that rounds to nothing is dropped. If it comes before the first share given,
      // first moves past it, so that the weights still line up with the scene pixels counted from
      // first.
      if (share <= 0) continue;
      if (tap.count == 0) tap.first = i;
      // A scene pixel that fills the whole interval gets 256, one more than a byte can hold.
      weights.push_back(static_cast<uint16_t>(share));
      given += share;
      ++tap.count;
    }
    // Rounding leftovers go to the largest share, so a flat colour stays exactly itself.
    auto first = weights.begin() + tap.weightsAt;
    // Three scene pixels shown as one get 85 each, 255 in all; the missing 1 goes to the first of
    // them, making 86. Were it left out, white would come out slightly dark.
    auto largest = std::max_element(first, weights.end());
    *largest = static_cast<uint16_t>(*largest + WeightOne - given);
  }
}

Rect SceneScaler::Reach(const Rect& sceneArea) const {
  const Rect inside = Intersection(sceneArea, {0, 0, sceneWidth_, sceneHeight_});
  if (inside.Empty()) return {};
  if (whole_ != 0) {
    return {inside.left * whole_, inside.top * whole_, inside.right * whole_,
            inside.bottom * whole_};
  }
  // The low end is rounded down and the high end up, because a changed scene pixel can lie across
  // two shown ones. With 1000 columns shown as 800, column 3 spans 2.4 to 3.2 and so reaches shown
  // columns 2 and 3.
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
    // The area may begin in the middle of a block, so the scene row is derived from y for each
    // row. The copy below needs a row of this area above it, hence its test against area.top.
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
    // With factor 2 and x from 3 to 6, column 1 fills only x = 3 and column 2 fills 4 and 5. The
    // inner loop advances x, so each column starts where the one before it ended.
    for (int column = area.left / whole_, x = area.left; x < area.right; ++column) {
      const uint32_t pixel = source[column];
      for (const int end = std::min(area.right, (column + 1) * whole_); x < end; ++x) *to++ = pixel;
    }
  }
}

void SceneScaler::DrawFiltered(const Bitmap& scene, const Rect& area, uint32_t* out,
                               ptrdiff_t stride) const {
  for (int y = area.top; y < area.bottom; ++y, out += stride) {
    // The tables are indexed by shown coordinates without clipping, so the area must lie within
    // the shown scene.
    const Taps& row = rows_[static_cast<size_t>(y)];
    for (int x = area.left; x < area.right; ++x) {
      const Taps& column = columns_[static_cast<size_t>(x)];
      uint32_t red = 0;
      uint32_t green = 0;
      uint32_t blue = 0;
      for (int j = 0; j < row.count; ++j) {
        const uint32_t* source = scene.Row(row.first + j) + column.first;
        const uint32_t rowShare = weights_[static_cast<size_t>(row.weightsAt) + j];
        for (int i = 0; i < column.count; ++i) {
          // The products for one shown pixel add up to 256 * 256 = 65536, so a channel's sum is at
          // most 255 * 65536 and fits easily in 32 bits.
          const uint32_t share = rowShare * weights_[static_cast<size_t>(column.weightsAt) + i];
          const uint32_t pixel = source[i];
          red += share * RedOf(pixel);
          green += share * GreenOf(pixel);
          blue += share * BlueOf(pixel);
        }
      }
      // Half of 65536, added so that the shift by 16 rounds to nearest. A flat colour of 200 sums
      // to 200 * 65536 and comes back as exactly 200.
      constexpr uint32_t Half = WeightOne * WeightOne / 2;
      out[x - area.left] = Rgb(static_cast<uint8_t>((red + Half) >> 16U),
                               static_cast<uint8_t>((green + Half) >> 16U),
                               static_cast<uint8_t>((blue + Half) >> 16U));
    }
  }
}
