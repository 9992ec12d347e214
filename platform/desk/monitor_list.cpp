#include "platform/desk/monitor_list.h"

#include <algorithm>
#include <stdexcept>
#include <string>

#include "platform/geometry/area_text.h"

namespace {

// As many dots per inch as the largest scale a monitor's room is started with.
constexpr int kMaxDpi = 64 * 96;

Monitor TakeMonitor(std::string_view entry) {
  const auto bad = [entry] {
    return std::invalid_argument("malformed monitor \"" + std::string(entry) + "\"");
  };
  const size_t equals = entry.find('=');
  if (equals == std::string_view::npos) throw bad();
  Monitor monitor;
  monitor.name = std::string(entry.substr(0, equals));
  std::string_view rest = entry.substr(equals + 1);
  const std::optional<Rect> area = TakeArea(rest);
  if (!area) throw bad();
  monitor.area = *area;
  if (TakeChar(rest, '@')) {
    int dpi = 0;
    if (!TakeNumber(rest, dpi) || dpi <= 0 || dpi > kMaxDpi) throw bad();
    monitor.scale = dpi / kBaseDpi;
  }
  monitor.primary = TakeChar(rest, '*');
  if (!rest.empty()) throw bad();
  return monitor;
}

}  // namespace

std::vector<Monitor> ParseMonitorList(std::string_view text) {
  std::vector<Monitor> monitors;
  while (true) {
    const size_t end = text.find(';');
    Monitor monitor = TakeMonitor(text.substr(0, end));
    // A monitor's process finds its monitor by name after a change, as the system's names
    // are unique.
    if (std::any_of(monitors.begin(), monitors.end(),
                    [&](const Monitor& listed) { return listed.name == monitor.name; })) {
      throw std::invalid_argument("malformed monitor list: two monitors named \"" + monitor.name +
                                  "\"");
    }
    monitors.push_back(std::move(monitor));
    if (end == std::string_view::npos) return monitors;
    text.remove_prefix(end + 1);
  }
}
