// The colour map of a DirectColor window: each channel's field of a pixel picks a cell of
// its own, whose colour the map holds. Filled as a ramp, a pixel made of red, green and
// blue placed in the visual's masks shows those channels, as on a TrueColor visual.
#pragma once

#include <X11/Xlib.h>

// Stores the ramp in the colour map, which must be one whose cells this program may write
// (one made for its own window with all of them allocated).
void StoreColourRamp(Display* display, const Visual& visual, Colormap colormap);
