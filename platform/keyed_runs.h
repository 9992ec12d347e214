// Where a keyed layer has something to draw. A room's foreground is mostly key colour,
// with a few long runs of wall and furniture in each row; copying a rectangle of it then
// touches only those runs instead of testing every pixel.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/picture.h"

class KeyedRuns {
 public:
  // Columns [begin, end) of one row whose pixels all differ from the key.
  struct Run {
    int begin = 0;
    int end = 0;
  };

  KeyedRuns() = default;
  // The runs of every row of the layer, its pixels compared with the key by colour
  // (alpha ignored). They describe the layer as it is now: build them again after any
  // change to it.
  KeyedRuns(const PixelGrid& layer, uint32_t key);

  uint32_t Key() const { return key_; }
  int Width() const { return width_; }
  int Height() const { return height_; }

  // The runs of row y, left to right.
  std::span<const Run> Row(int y) const {
    const auto row = static_cast<size_t>(y);
    return {runs_.data() + rowStarts_[row], runs_.data() + rowStarts_[row + 1]};
  }

 private:
  std::vector<Run> runs_;
  std::vector<size_t> rowStarts_{0};  // Height() + 1 indices into runs_
  uint32_t key_ = 0;
  int width_ = 0;
  int height_ = 0;
};
