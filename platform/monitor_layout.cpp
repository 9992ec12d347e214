/*
 * Turns the monitor list into one window per distinct, non-empty area, exactly one of them flagged
 * true.
 */
#include "platform/monitor_layout.h"

#include <algorithm>

std::vector<MonitorWindow> PlaceMonitorWindows(std::span<const Monitor> monitors) {
  std::vector<Monitor> shown;
  for (const Monitor& monitor : monitors) {
    if (monitor.area.Empty()) continue;
    auto same = std::find_if(shown.begin(), shown.end(),
                             [&](const Monitor& known) { return known.area == monitor.area; });
    if (same == shown.end()) {
      shown.push_back(monitor);
    } else {
      // Mirrored monitors share one entry, which counts as primary if either does.
      same->primary = same->primary || monitor.primary;
    }
  }
  if (shown.empty()) return {};
  auto scene = std::find_if(shown.begin(), shown.end(), [](const Monitor& m) { return m.primary; });
  // Without a primary, the first monitor kept is chosen.
  if (scene == shown.end()) scene = shown.begin();
  std::vector<MonitorWindow> windows;
  for (auto it = shown.begin(); it != shown.end(); ++it) {
    if (it != scene) windows.push_back({it->area, false});
  }
  // The flagged window comes last, after the others in list order.
  windows.push_back({scene->area, true});
  return windows;
}
