// A picture drawn many times a second. Its rows are cut once, when the picture is made,
// into the stretches that drawing has to touch: opaque stretches are copied, the rest is
// blended, and empty stretches are never looked at again. Only the stretches' pixels are
// kept, with their segments, in one allocation; its pixels cannot change after.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/picture/picture.h"

class SpritePicture {
 public:
  // Columns [begin, end) of one row. Every pixel with alpha above 0 lies in a segment,
  // and every pixel with alpha between 0 and 255 in exactly one. Segments overlap only
  // on empty or opaque pixels, which blending leaves exact. Four bytes each: a frame has
  // hundreds of them.
  struct Segment {
    uint16_t begin = 0;
    uint16_t end : 15 = 0;
    uint16_t opaque : 1 = 0;  // every pixel has alpha 255
  };
  // The widest picture a sprite can be made of.
  static constexpr int kMaxWidth = 0x7FFF;

  SpritePicture() = default;
  // Throws std::length_error for a picture wider than kMaxWidth.
  explicit SpritePicture(const Picture& picture);

  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Empty() const { return width_ == 0 || height_ == 0; }
  Rect Bounds() const { return {0, 0, width_, height_}; }
  // Every pixel that draws anything is black (a shadow).
  bool Black() const { return black_; }
  // The smallest rectangle that holds every pixel drawing touches; empty when none.
  const Rect& Drawn() const { return drawn_; }

  // The segments of row y, left to right.
  std::span<const Segment> Segments(int y) const {
    const RowStart* rows = RowStarts() + y;
    return {SegmentData() + rows[0].segment, SegmentData() + rows[1].segment};
  }
  // The pixels of row y's segments, one segment after another, each from its `begin`.
  const uint32_t* RowPixels(int y) const { return PixelData() + RowStarts()[y].pixel; }

  // The pixel drawing puts at (x, y): 0 (empty) outside every segment.
  uint32_t At(int x, int y) const;

 private:
  struct RowStart {
    uint32_t segment;  // index of the row's first segment
    uint32_t pixel;    // index of the first pixel of that segment
  };
  const RowStart* RowStarts() const { return reinterpret_cast<const RowStart*>(storage_.get()); }
  const Segment* SegmentData() const {
    return reinterpret_cast<const Segment*>(storage_.get() + segmentsAt_);
  }
  const uint32_t* PixelData() const {
    return reinterpret_cast<const uint32_t*>(storage_.get() + pixelsAt_);
  }

  int width_ = 0;
  int height_ = 0;
  bool black_ = false;
  Rect drawn_;
  // Height() + 1 row starts, then the segments, then their pixels.
  std::unique_ptr<std::byte[]> storage_;
  size_t segmentsAt_ = 0;
  size_t pixelsAt_ = 0;
};
