// Black windows over the monitors that have no room of their own: more monitors than the
// saver keeps processes for, or one whose room's process failed. The server paints them
// from their background, so they cost nothing while the saver runs; input on them is the
// saver's, as on its own window.
#pragma once

#include <X11/Xlib.h>

#include <optional>
#include <span>
#include <utility>
#include <vector>

#include "platform/picture/picture.h"

class X11Covers {
 public:
  explicit X11Covers(Display* display);
  ~X11Covers();
  X11Covers(const X11Covers&) = delete;
  X11Covers& operator=(const X11Covers&) = delete;

  // Covers these desktop areas from now on, and no others.
  void Cover(std::span<const Rect> areas);
  // Where a cover lies on the desk; nullopt for any other window.
  std::optional<Rect> AreaOf(Window window) const;

 private:
  Display* display_;
  Cursor hidden_;  // no pointer over a cover either
  std::vector<std::pair<Window, Rect>> covers_;
};
