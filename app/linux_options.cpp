/*
 * Turns the Linux command line and the XSCREENSAVER_WINDOW value into a LinuxOptions, picks a
 * window system from it, and holds the help text. ParseLinuxOptions takes its starting target from
 * the environment, then walks the arguments through an OptionReader, which splits off "=" values
 * and steps past the values it hands out. The two text parsers report bad input as an empty
 * optional, and the callers decide whether that is ignored or becomes a UsageError. ChosenBackend
 * works on the finished options, because it needs the final target and display.
 */
#include "app/linux_options.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <string_view>

namespace {

// A window id or seed as X tools print them: decimal or 0x-prefixed hexadecimal, nothing
// before or after (no sign, no blanks, and no octal: 010 is ten).
std::optional<uint64_t> ParseNumber(const std::string& text) {
  // A bare "0x" leaves no digits after the prefix, so first equals last below and it is refused.
  const bool hex = text.starts_with("0x") || text.starts_with("0X");
  const char* first = text.data() + (hex ? 2 : 0);
  const char* last = text.data() + text.size();
  uint64_t value = 0;
  // from_chars skips no blanks and takes no sign for an unsigned type. A number above 64 bits
  // comes back as an error, and trailing text such as the "z" in "12z" leaves end short of last.
  const auto [end, error] = std::from_chars(first, last, value, hex ? 16 : 10);
  if (first == last || error != std::errc() || end != last) return std::nullopt;
  return value;
}

// Minutes as people write them, "10" or "0.5": digits with at most one decimal point
// between digits, no sign or exponent. Above 0 once rounded to the millisecond, and at
// most a week, which the compositors' 32-bit millisecond counts hold with room to spare.
std::optional<std::chrono::milliseconds> ParseMinutes(const std::string& text) {
  const size_t point = text.find('.');
  const auto digits = [](std::string_view part) {
    return !part.empty() && part.find_first_not_of("0123456789") == std::string_view::npos;
  };
  const std::string_view whole(text);
  // Without a point, substr(0, npos) checks the whole text. "5." and ".5" fail on an empty part,
  // and "1.2.3" fails because its second part, "2.3", still holds a point.
  if (!digits(whole.substr(0, point)) ||
      (point != std::string::npos && !digits(whole.substr(point + 1)))) {
    return std::nullopt;
  }
  double minutes = 0;
  // The result needs no check, as the shape is already known to be good. A number too large for a
  // double leaves minutes at 0, which the range test below refuses.
  std::from_chars(text.data(), text.data() + text.size(), minutes, std::chars_format::fixed);
  constexpr double kMostMinutes = 7 * 24 * 60;
  // 0.5 gives 30000. 0.00001 gives 0.6, which rounds up to 1 and is accepted, while 0.000001 gives
  // 0.06, which rounds to 0 and is refused.
  const double milliseconds = std::round(minutes * 60000.0);
  if (milliseconds < 1 || minutes > kMostMinutes) return std::nullopt;
  return std::chrono::milliseconds(static_cast<int64_t>(milliseconds));
}

// These phrases complete "<option> needs ...", so each must read on from that verb.
constexpr const char* kWindowIdNeeds = "an X window id (decimal or 0x hexadecimal)";
constexpr const char* kSeedNeeds = "a number (decimal or 0x hexadecimal)";
constexpr const char* kDisplayNeeds = "an X display name";
constexpr const char* kBackendNeeds = "x11 or wayland";
constexpr const char* kIdleNeeds = "minutes, a number above 0 and at most 10080 such as 10 or 0.5";

// One option with what it was given: "--seed 5" and "--seed=5" alike.
class OptionReader {
 public:
  explicit OptionReader(const std::vector<std::string>& arguments) : arguments_(arguments) {}

  // Moves to the next argument that has not been used as a value. Only arguments starting with
  // "--" are split at the first "=": "--seed=5" becomes the name "--seed" with "5" attached, while
  // "-root=1" stays whole and matches no option.
  bool Next() {
    if (++i_ >= arguments_.size()) return false;
    const std::string& argument = arguments_[i_];
    const size_t equals = argument.starts_with("--") ? argument.find('=') : std::string::npos;
    name_ = argument.substr(0, equals);
    attached_ =
        equals == std::string::npos ? std::nullopt : std::optional(argument.substr(equals + 1));
    return true;
  }
  const std::string& Name() const { return name_; }

  // A flag takes no value: "--window=1" is a mistake, not a window.
  void NoValue() const {
    if (attached_) throw UsageError(name_ + " takes no value, not \"" + *attached_ + "\"");
  }
  // The value after the option, or after its "=".
  const std::string& Value(const char* needed) {
    // The reference returned points into attached_ or the argument list, so it must not be used
    // after the following Next(), which overwrites attached_.
    if (attached_) return *attached_;
    if (i_ + 1 >= arguments_.size()) throw UsageError(name_ + " needs " + needed);
    // Advancing i_ here keeps Next() from reading the value as an option. The argument is taken
    // whatever it looks like: "--seed --window" offers "--window" as the seed, which Number then
    // refuses.
    return arguments_[++i_];
  }
  // The value as a number (for a window, not 0, which X uses for "no window").
  uint64_t Number(const char* needed, bool zeroAllowed) {
    const std::string& value = Value(needed);
    const std::optional<uint64_t> number = ParseNumber(value);
    if (!number || (*number == 0 && !zeroAllowed)) {
      throw UsageError(name_ + " needs " + needed + ", not \"" + value + "\"");
    }
    return *number;
  }

 private:
  // Held by reference, so the argument list must outlive the reader.
  const std::vector<std::string>& arguments_;
  // The largest size_t, which the first ++i_ in Next() wraps round to 0.
  size_t i_ = static_cast<size_t>(-1);
  std::string name_;
  // Empty when there was no "="; "--seed=" attaches an empty string instead, which counts as a
  // value given.
  std::optional<std::string> attached_;
};

}  // namespace

LinuxOptions ParseLinuxOptions(const std::vector<std::string>& arguments,
                               const char* xscreensaverWindow) {
  LinuxOptions options;
  // Kept as a plain id: GCC 12 sees a std::optional here as maybe uninitialised.
  uint64_t hostWindow = 0;
  // Unset, malformed and 0 all end as 0, meaning no host window.
  if (xscreensaverWindow != nullptr) hostWindow = ParseNumber(xscreensaverWindow).value_or(0);
  if (hostWindow != 0) {
    options.target = LinuxOptions::Target::ForeignWindow;
    options.windowId = hostWindow;
  }
  OptionReader option(arguments);
  while (option.Next()) {
    const std::string& name = option.Name();
    if (name == "--help" || name == "-h" || name == "--version") {
      option.NoValue();
      options.action =
          name == "--version" ? LinuxOptions::Action::ShowVersion : LinuxOptions::Action::ShowHelp;
      // Later arguments are not looked at, but a malformed option before this one has already
      // thrown.
      return options;
    }
    if (name == "--window") {
      option.NoValue();
      // Each target option overwrites the one before, so the last one given wins, also over the
      // window from the environment.
      options.target = LinuxOptions::Target::Window;
    } else if (name == "-root" || name == "--root") {
      option.NoValue();
      options.target = LinuxOptions::Target::RootWindow;
    } else if (name == "-window-id" || name == "--window-id") {
      options.windowId = option.Number(kWindowIdNeeds, false);
      options.target = LinuxOptions::Target::ForeignWindow;
    } else if (name == "--seed") {
      options.seed = option.Number(kSeedNeeds, true);
    } else if (name + "=" == kMonitorRoomOption) {
      const std::string value = option.Value("a monitor's room");
      try {
        // The parser is given the option in its "=" form, so the prefix is put back whichever way
        // the value was written.
        options.monitorRoom = ParseMonitorRoomArgument(std::string(kMonitorRoomOption) + value);
      } catch (const std::invalid_argument&) {
        // Rethrown as UsageError so that the caller reports it like other command-line mistakes.
        throw UsageError(name + " needs a monitor's room, not \"" + value + "\"");
      }
    } else if (name == "--backend") {
      const std::string& value = option.Value(kBackendNeeds);
      if (value != "x11" && value != "wayland") {
        throw UsageError(name + " needs " + kBackendNeeds + ", not \"" + value + "\"");
      }
      options.backend =
          value == "x11" ? LinuxOptions::Backend::X11 : LinuxOptions::Backend::Wayland;
    } else if (name == "--idle") {
      const std::string& value = option.Value(kIdleNeeds);
      options.idle = ParseMinutes(value);
      if (!options.idle)
        throw UsageError(name + " needs " + kIdleNeeds + ", not \"" + value + "\"");
    } else if (name == "-display" || name == "--display") {
      options.display = option.Value(kDisplayNeeds);
      if (options.display->empty()) throw UsageError(name + " needs " + kDisplayNeeds);
    }
  }
  // xscreensaver runs its display modes with -root and names the window to draw in (its
  // virtual root) in XSCREENSAVER_WINDOW: that window is the root meant.
  if (options.target == LinuxOptions::Target::RootWindow && hostWindow != 0) {
    // Done after the loop, when the final target is known. The id is set again because an earlier
    // -window-id may have replaced it.
    options.target = LinuxOptions::Target::ForeignWindow;
    options.windowId = hostWindow;
  }
  return options;
}

LinuxOptions::Backend ChosenBackend(const LinuxOptions& options, const char* waylandDisplay) {
  // An explicit choice wins even when an X11 target is also given.
  if (options.backend != LinuxOptions::Backend::Automatic) return options.backend;
  const bool x11Target =
      options.target != LinuxOptions::Target::FullScreen || options.display.has_value();
  // An empty WAYLAND_DISPLAY counts as unset.
  const bool compositor = waylandDisplay != nullptr && *waylandDisplay != '\0';
  return compositor && !x11Target ? LinuxOptions::Backend::Wayland : LinuxOptions::Backend::X11;
}

// A fixed text, not built from the branches of ParseLinuxOptions: a changed option or limit must
// be edited here as well.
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
         "Options (those with a value also as --option=VALUE):\n"
         "  --window       run in a normal window\n"
         "  -window-id ID  draw into the existing X window ID (decimal or 0x hexadecimal);\n"
         "                 the XSCREENSAVER_WINDOW variable names it too\n"
         "  -root          draw on the root window (under xscreensaver: its window)\n"
         "  -display NAME  the X display to use instead of $DISPLAY\n"
         "  --seed N       build the same room every time (decimal or 0x hexadecimal)\n"
         "  --backend=x11|wayland  the window system to use; by default Wayland when\n"
         "                 $WAYLAND_DISPLAY is set and no X window or display is named\n"
         "  --idle MINUTES stay in the session and start the saver full screen each time\n"
         "                 the user has been idle this long (decimals allowed: 0.5 is\n"
         "                 30 seconds); see quenbrygate(6) for the sources it asks\n"
         "  -h, --help     show this help and exit\n"
         "  --version      show the version and exit\n"
         "  --monitor-room=ROOM  internal: how the full-screen saver starts itself on\n"
         "                 each other monitor\n"
         "\n"
         "xscreensaver looks for its display modes in /usr/libexec/xscreensaver, where the\n"
         "package (or \"cmake --install BUILD --prefix /usr\") puts this program, and runs\n"
         "it as \"quenbrygate -root\": quenbrygate-add-to-xscreensaver puts that line on\n"
         "the programs: list of ~/.xscreensaver, once per user. See quenbrygate(6).\n";
}
