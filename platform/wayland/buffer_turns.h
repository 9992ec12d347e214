// Buffers taking turns on a surface: a buffer given back by the compositor shows the frame
// it last held, so before it is shown again it needs what changed in the frames shown from
// the other buffers since, beside the new frame's own changes.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/picture/picture.h"

class BufferTurns {
 public:
  explicit BufferTurns(size_t buffers) : behind_(buffers) {}

  // The areas to paint into `buffer` for a frame that changes `changed` from the one shown:
  // those, and what that buffer is behind by. Afterwards every other buffer is behind by
  // `changed` too, and this one by nothing.
  std::vector<Rect> Paint(size_t buffer, std::span<const Rect> changed);

 private:
  std::vector<std::vector<Rect>> behind_;
};
