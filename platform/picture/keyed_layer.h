// A layer that is mostly one key colour, kept only as its runs of other pixels. A room's
// foreground is mostly key colour, with a few long runs of wall and furniture in each
// row: kept this way it takes a fraction of a full layer's memory, and copying a
// rectangle of it touches only the runs.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>

#include "platform/picture/picture.h"

class KeyedLayer {
 public:
  // Columns [begin, end) of one row whose pixels all differ from the key.
  struct Run {
    int begin = 0;
    int end = 0;
    uint32_t pixel = 0;  // index of the pixel at `begin` among all the runs' pixels
  };

  KeyedLayer() = default;
  // The runs of every row of the picture, its pixels compared with the key by colour
  // (alpha ignored), and the pixels in them as they are. The picture is not needed after.
  KeyedLayer(const PixelGrid& picture, uint32_t key);

  uint32_t Key() const { return key_; }
  int Width() const { return width_; }
  int Height() const { return height_; }
  Rect Bounds() const { return {0, 0, width_, height_}; }

  // The runs of row y, left to right.
  std::span<const Run> Runs(int y) const {
    const uint32_t* rows = RowStarts() + y;
    return {RunData() + rows[0], RunData() + rows[1]};
  }
  // The pixels of a run, from its `begin`.
  const uint32_t* RunPixels(const Run& run) const { return PixelData() + run.pixel; }

  // The picture's pixel at (x, y); Key() where no run lies.
  uint32_t At(int x, int y) const;

 private:
  const uint32_t* RowStarts() const { return reinterpret_cast<const uint32_t*>(storage_.get()); }
  const Run* RunData() const { return reinterpret_cast<const Run*>(storage_.get() + runsAt_); }
  const uint32_t* PixelData() const {
    return reinterpret_cast<const uint32_t*>(storage_.get() + pixelsAt_);
  }

  uint32_t key_ = KeyColor;
  int width_ = 0;
  int height_ = 0;
  // Height() + 1 indices of each row's first run, then the runs, then their pixels.
  std::unique_ptr<std::byte[]> storage_;
  size_t runsAt_ = 0;
  size_t pixelsAt_ = 0;
};
