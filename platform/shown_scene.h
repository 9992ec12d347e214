// The scene as a window last showed it, and what changed since: the window backends send
// only the 32 x 32 tiles that differ from what is on the screen.
#pragma once

#include <optional>
#include <span>
#include <vector>

#include "platform/picture.h"

class ShownScene {
 public:
  static constexpr int kTile = 32;

  // Takes the new scene, placed at (left, top) on the screen, as the one shown. Returns
  // nothing when the whole screen must be drawn again (the first scene, or another size or
  // place); otherwise the tiles that differ from the scene shown before, in screen
  // coordinates (none when nothing changed). Only tiles that meet `changed` (parts of the
  // scene, in its own pixels) are compared: the rest must not have changed.
  std::optional<std::vector<Rect>> Update(const Bitmap& scene, int left, int top,
                                          std::span<const Rect> changed);

  const Bitmap& Pixels() const { return pixels_; }
  int Left() const { return left_; }
  int Top() const { return top_; }

 private:
  Bitmap pixels_;
  int left_ = 0;
  int top_ = 0;
};
