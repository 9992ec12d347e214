#include "app/linux_options.h"

#include <cerrno>
#include <cstdlib>

namespace {

// A window id or seed as X tools print them: decimal or 0x-prefixed hexadecimal.
std::optional<uint64_t> ParseNumber(const std::string& text) {
  if (text.empty() || text.front() == '-' || text.front() == '+') return std::nullopt;
  errno = 0;
  char* end = nullptr;
  const unsigned long long value = std::strtoull(text.c_str(), &end, 0);
  if (errno != 0 || end == nullptr || *end != '\0') return std::nullopt;
  return value;
}

// The value after an option, which must be there and be a number (and, for a window, not
// 0, which X uses for "no window").
uint64_t NumberAfter(const std::vector<std::string>& arguments, size_t* i, const char* needed,
                     bool zeroAllowed) {
  const std::string& option = arguments[*i];
  if (*i + 1 >= arguments.size()) throw UsageError(option + " needs " + needed);
  const std::string& value = arguments[++*i];
  const std::optional<uint64_t> number = ParseNumber(value);
  if (!number || (*number == 0 && !zeroAllowed)) {
    throw UsageError(option + " needs " + needed + ", not \"" + value + "\"");
  }
  return *number;
}

constexpr const char* kWindowIdNeeds = "an X window id (decimal or 0x hexadecimal)";
constexpr const char* kSeedNeeds = "a number (decimal or 0x hexadecimal)";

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
    if (argument == "--help" || argument == "-h") {
      options.action = LinuxOptions::Action::ShowHelp;
      return options;
    }
    if (argument == "--version") {
      options.action = LinuxOptions::Action::ShowVersion;
      return options;
    }
    if (argument == "--window") {
      options.target = LinuxOptions::Target::Window;
    } else if (argument == "-root" || argument == "--root") {
      options.target = LinuxOptions::Target::RootWindow;
    } else if (argument == "-window-id" || argument == "--window-id") {
      options.windowId = NumberAfter(arguments, &i, kWindowIdNeeds, false);
      options.target = LinuxOptions::Target::ForeignWindow;
    } else if (argument == "--seed") {
      options.seed = NumberAfter(arguments, &i, kSeedNeeds, true);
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

std::string LinuxUsage() {
  return "Usage: quenbrygate [MODE] [OPTION]...\n"
         "A screensaver: an office room seen from above, where a martial-arts hero hunts\n"
         "bankers. Any key, click or mouse move ends it.\n"
         "\n"
         "Modes (the Windows screensaver's arguments; only the second character counts):\n"
         "  /s             run full screen (also with no argument or any other)\n"
         "  /c             show that there are no configurable options\n"
         "  /p ID          preview: ends at once, there is no preview pane\n"
         "\n"
         "Options:\n"
         "  --window       run in a normal window\n"
         "  -window-id ID  draw into the existing X window ID (decimal or 0x hexadecimal);\n"
         "                 the XSCREENSAVER_WINDOW variable names it too\n"
         "  -root          draw on the root window (under xscreensaver: its window)\n"
         "  --seed N       build the same room every time\n"
         "  -h, --help     show this help and exit\n"
         "  --version      show the version and exit\n"
         "\n"
         "xscreensaver looks for its display modes in /usr/libexec/xscreensaver, where the\n"
         "package (or \"cmake --install BUILD --prefix /usr\") puts this program, and runs\n"
         "it as \"quenbrygate -root\": quenbrygate-add-to-xscreensaver puts that line on\n"
         "the programs: list of ~/.xscreensaver, once per user. See quenbrygate(6).\n";
}
