// Checks made before SDL meets the X server, so that a missing display or window ends
// the program with one clear line instead of an invisible run or Xlib's error dump.
#pragma once

#include <cstdint>

// Throws when the X display cannot be opened: cannot open display ":55".
void RequireX11Display();

// Throws when the display has no window of this id.
void RequireX11Window(uint64_t window);

// From now on an X protocol error ends the program with one line on stderr and status 1,
// as Xlib's own handler ends it, but without its dump of request codes.
void EndOnX11ErrorsBriefly();
