// Pointer positions as the form measures them: counted from the top-left corner of the
// desk, so that they are never negative, wherever a monitor lies beside the primary, and
// one point gives the same numbers whichever window reports it.
#pragma once

#include <algorithm>
#include <span>

#include "platform/desk/desk_rooms.h"
#include "platform/desk/monitor.h"

class DeskPointer {
 public:
  DeskPointer() = default;
  explicit DeskPointer(std::span<const Monitor> monitors) : origin_(DeskOrigin(monitors)) {}

  // The desk has changed and the process's window now covers `window`. The corner stays
  // where it was, so that a pointer at rest keeps its numbers (a monitor plugged in left of
  // the others would otherwise move it), unless the window now lies left of or above it.
  void Follow(const Rect& window) {
    origin_.x = std::min(origin_.x, window.left);
    origin_.y = std::min(origin_.y, window.top);
  }

  // A point in desktop coordinates, and one in the coordinates of a window covering `window`.
  DeskPoint FromDesktop(int x, int y) const { return {x - origin_.x, y - origin_.y}; }
  DeskPoint FromWindow(const Rect& window, int x, int y) const {
    return FromDesktop(window.left + x, window.top + y);
  }

 private:
  DeskPoint origin_{};
};
