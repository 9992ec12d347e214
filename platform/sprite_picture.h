// A picture drawn many times a second. Its rows are cut once, when the picture is made,
// into the stretches that drawing has to touch: opaque stretches are copied, the rest is
// blended, and empty stretches are never looked at again. Its pixels cannot change after.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/picture.h"

class SpritePicture : private Picture {
 public:
  // Columns [begin, end) of one row. Every pixel with alpha above 0 lies in a segment,
  // and every pixel with alpha between 0 and 255 in exactly one. Segments overlap only
  // on empty or opaque pixels, which blending leaves exact.
  struct Segment {
    int begin = 0;
    int end = 0;
    bool opaque = false;  // every pixel has alpha 255
  };

  SpritePicture() = default;
  explicit SpritePicture(Picture picture);

  using PixelGrid::At;
  using PixelGrid::Bounds;
  using PixelGrid::Empty;
  using PixelGrid::Height;
  using PixelGrid::Width;
  const uint32_t* Row(int y) const { return PixelGrid::Row(y); }
  const Picture& Pixels() const { return *this; }
  // Every pixel that draws anything is black (a shadow).
  bool Black() const { return black_; }

  // The segments of row y, left to right.
  std::span<const Segment> Segments(int y) const {
    const auto row = static_cast<size_t>(y);
    return {segments_.data() + rowStarts_[row], segments_.data() + rowStarts_[row + 1]};
  }

 private:
  std::vector<Segment> segments_;
  std::vector<size_t> rowStarts_;  // Height() + 1 indices into segments_
  bool black_ = false;
};
