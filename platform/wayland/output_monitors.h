// The outputs of a Wayland desk as monitors: what the room plan and the pointer read. A
// Wayland desk has no primary output; the one this program keeps for itself is the output
// at the desk's logical origin (0,0), where compositors put the first output they lay out,
// or, when none lies there, the first the compositor lists.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/desk/monitor.h"
#include "platform/shell/shell.h"

// One output as the compositor describes it.
struct OutputFacts {
  uint32_t global = 0;  // its name in the registry
  std::string name;     // the compositor's name for it ("HEADLESS-1", "DP-2")
  Rect area;            // in the desk's logical coordinates
  ScreenSize pixels;    // the current mode, in the output's own pixels
  int wholeScale = 1;   // the whole scale it declares for buffers
};

// The outputs as monitors, in the compositor's order, the kept one marked primary. A
// monitor's scale is its pixels over its logical size, which is the fractional scale where
// the compositor has one, and otherwise the whole scale it declares.
std::vector<Monitor> OutputMonitors(std::span<const OutputFacts> outputs);
