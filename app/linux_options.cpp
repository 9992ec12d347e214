#include "app/linux_options.h"

#include <cerrno>
#include <cstdlib>

namespace {

// A window id or seed as X tools print them: decimal or 0x-prefixed hexadecimal.
std::optional<uint64_t> ParseNumber(const std::string& text) {
  if (text.empty() || text.front() == '-') return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
  if (errno != 0 || end == nullptr || *end != '\0') return std::nullopt;
  return value;
}

}  // namespace

LinuxOptions ParseLinuxOptions(const std::vector<std::string>& arguments,
                               const char* xscreensaverWindow) {
  LinuxOptions options;
  // Kept as a plain id: GCC 12 sees a std::optional here as maybe uninitialised.
  uint64_t hostWindow = 0;
  if (xscreensaverWindow != nullptr) hostWindow = ParseNumber(xscreensaverWindow).value_or(0);
  if (hostWindow != 0) {
    options.target = LinuxOptions::Target::ForeignWindow;
    options.windowId = hostWindow;
  }
  for (size_t i = 0; i < arguments.size(); ++i) {
    const std::string& argument = arguments[i];
    const bool hasValue = i + 1 < arguments.size();
    if (argument == "--window") {
      options.target = LinuxOptions::Target::Window;
    } else if (argument == "-root" || argument == "--root") {
      options.target = LinuxOptions::Target::RootWindow;
    } else if ((argument == "-window-id" || argument == "--window-id") && hasValue) {
      if (const auto id = ParseNumber(arguments[i + 1])) {
        options.target = LinuxOptions::Target::ForeignWindow;
        options.windowId = *id;
      }
      ++i;
    } else if (argument == "--seed" && hasValue) {
      options.seed = ParseNumber(arguments[i + 1]);
      ++i;
    }
  }
  // xscreensaver runs its display modes with -root and names the window to draw in (its
  // virtual root) in XSCREENSAVER_WINDOW: that window is the root meant.
  if (options.target == LinuxOptions::Target::RootWindow && hostWindow != 0) {
    options.target = LinuxOptions::Target::ForeignWindow;
    options.windowId = hostWindow;
  }
  return options;
}
