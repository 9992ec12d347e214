/*
 * Turns each output into a monitor in the order given, then marks one as primary in a second pass,
 * so a non-empty list has exactly one.
 */
#include "platform/wayland/output_monitors.h"

#include <algorithm>

namespace {

double ScaleOf(const OutputFacts& output) {
  // A rotated output's mode is the other way round from its logical size: the longer sides
  // are compared.
  const int logical = std::max(output.area.Width(), output.area.Height());
  // A 3840x2160 mode shown rotated as 1440x2560 gives 3840 / 2560 = 1.5.
  const int pixels = std::max(output.pixels.width, output.pixels.height);
  // Without a size or mode to divide, the declared scale serves, and is at least 1.
  if (logical <= 0 || pixels <= 0) return std::max(output.wholeScale, 1);
  return static_cast<double>(pixels) / logical;
}

}  // namespace

std::vector<Monitor> OutputMonitors(std::span<const OutputFacts> outputs) {
  std::vector<Monitor> monitors;
  monitors.reserve(outputs.size());
  for (const OutputFacts& output : outputs) {
    monitors.push_back({output.area, false, output.name, ScaleOf(output)});
  }
  const auto atOrigin = std::find_if(monitors.begin(), monitors.end(), [](const Monitor& m) {
    return m.area.left == 0 && m.area.top == 0 && !m.area.Empty();
  });
  if (atOrigin != monitors.end()) {
    atOrigin->primary = true;
  } else if (!monitors.empty()) {
    monitors.front().primary = true;
  }
  return monitors;
}
