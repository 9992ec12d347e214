// How a surface's logical size becomes buffer pixels: at the fractional scale the compositor
// prefers for it, through a viewport, where it offers both; otherwise at the output's whole
// scale, as the buffer scale.
#pragma once

#include "platform/shell/shell.h"

struct SurfaceScale {
  // The preferred scale in 120ths (fractional-scale-v1), 0 when there is none.
  int fraction120 = 0;
  int whole = 1;

  bool Fractional() const { return fraction120 > 0; }
  // The scale the desktop declares, for the presentation scale.
  double Declared() const;
  // The buffer's size for a surface of this logical size: at a fractional scale rounded to
  // the nearest pixel, half away from zero, as the compositor maps it back.
  ScreenSize Pixels(ScreenSize logical) const;
};
