// The Linux screensaver's own command-line additions, next to the mode argument:
// --window, -window-id ID (or XSCREENSAVER_WINDOW), -root and --seed N.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

struct LinuxOptions {
  enum class Target { FullScreen, Window, ForeignWindow, RootWindow };
  Target target = Target::FullScreen;
  uint64_t windowId = 0;  // for ForeignWindow
  std::optional<uint64_t> seed;
};

// Reads the options from the arguments and the XSCREENSAVER_WINDOW value (null when
// unset). Unknown arguments are left to the mode rule, which runs the saver.
LinuxOptions ParseLinuxOptions(const std::vector<std::string>& arguments,
                               const char* xscreensaverWindow);
