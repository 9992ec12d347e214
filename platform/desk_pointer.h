// Pointer positions as the form compares them: counted from the desk's top-left corner
// (DeskOrigin), so that a position on a monitor left of or above the primary is never
// negative and the same point gives the same numbers whichever window reports it.
#pragma once

#include "platform/desk_rooms.h"
#include "platform/picture.h"

// The desk position of the point (x, y) of a window that lies at `window` on the desk.
constexpr DeskPoint PointerOnDesk(const Rect& window, DeskPoint origin, int x, int y) {
  return {window.left - origin.x + x, window.top - origin.y + y};
}
