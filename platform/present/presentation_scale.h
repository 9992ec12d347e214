// How large the scene is shown: the game runs on a logical screen and the window shows
// it at a scale chosen once from the output and what the desktop declares.
#pragma once

#include "platform/shell/shell.h"

struct ScaleRequest {
  ScreenSize output;          // the window the scene is shown in, in its own pixels
  double desktopScale = 1.0;  // the scale the desktop declares for it; 1 where none
  bool hostWindow = false;    // a host's window, which may be smaller than any scene
};

// The desktop's scale, raised to the largest whole factor at which the largest scene
// still fits, never so large that the smallest scene is cut off by it; below 1 only to
// fit the whole smallest scene into a small host window.
double ChoosePresentationScale(const ScaleRequest& request);

// The screen the game is laid out for: the output in units of the scale.
ScreenSize LogicalScreen(ScreenSize output, double scale);

// A logical length on the output, rounded to whole pixels.
int ScaledLength(int length, double scale);
