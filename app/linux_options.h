// The Linux screensaver's own command-line additions, next to the mode argument:
// --window, -window-id ID (or XSCREENSAVER_WINDOW), -root, -display NAME, --seed N,
// --backend=x11|wayland, --idle MINUTES, --help and --version, and the internal
// --monitor-room=ROOM with which the full-screen saver starts itself on another monitor. An option
// with a value takes it as the next argument or after "=" in its -- form (--seed=5).
#pragma once

#include <chrono>
#include <cstdint>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/desk/desk_rooms.h"

struct LinuxOptions {
  enum class Target { FullScreen, Window, ForeignWindow, RootWindow };
  enum class Action { Run, ShowHelp, ShowVersion };
  // Which window system the saver talks to; Automatic as ChosenBackend says.
  enum class Backend { Automatic, X11, Wayland };
  Action action = Action::Run;
  Target target = Target::FullScreen;
  uint64_t windowId = 0;  // for ForeignWindow
  std::optional<uint64_t> seed;
  std::optional<std::string> display;  // instead of $DISPLAY
  std::optional<MonitorRoom> monitorRoom;
  Backend backend = Backend::Automatic;
  // --idle: watch the session instead, and start the saver after this long without input.
  std::optional<std::chrono::milliseconds> idle;
};

// A malformed value of one of the options above; what() names the option.
class UsageError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Reads the options from the arguments and the XSCREENSAVER_WINDOW value (null when
// unset). Unknown arguments are left to the mode rule, which runs the saver; a malformed
// value of a known option throws UsageError. A malformed XSCREENSAVER_WINDOW is ignored:
// it comes from the environment, not from the user's command.
LinuxOptions ParseLinuxOptions(const std::vector<std::string>& arguments,
                               const char* xscreensaverWindow);

// The backend the options ask for: the Wayland one when a compositor is named (the
// WAYLAND_DISPLAY value, null when unset) and no X11 target is given (a host window, the
// root, --window, -display); X11 otherwise. A monitor's own process is told its parent's
// backend with --backend.
LinuxOptions::Backend ChosenBackend(const LinuxOptions& options, const char* waylandDisplay);

// What --help prints.
std::string LinuxUsage();
