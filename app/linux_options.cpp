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
  if (xscreensaverWindow != nullptr) {
    if (const auto id = ParseNumber(xscreensaverWindow)) {
      options.target = LinuxOptions::Target::ForeignWindow;
      options.windowId = *id;
    }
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
  return options;
}
