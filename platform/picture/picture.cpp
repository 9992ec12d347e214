/*
 * Keeps a grid's size and pixel count in step.
 */
#include "platform/picture/picture.h"

void PixelGrid::Resize(int width, int height, uint32_t fill) {
  // Zeroes both, so 5 x -1 never reaches the unsigned casts.
  if (width <= 0 || height <= 0) width = height = 0;
  width_ = width;
  height_ = height;
  pixels_.assign(static_cast<size_t>(width) * static_cast<size_t>(height), fill);
}
