// The Linux screensaver: the same form as the Windows .scr, on an SDL2 window or, on a
// Wayland desktop, a surface of the compositor's.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/linux_options.h"
#include "app/main_form.h"
#include "assets/register_images.h"
#include "platform/program_run.h"
#include "platform/sdl/sdl_shell.h"
#ifdef QG_IDLE_WATCH
#include "platform/idle/idle_program.h"
#endif
#ifdef QG_WAYLAND_BACKEND
#include "platform/wayland/wayland_shell.h"
#endif

namespace {

constexpr const char* Self = "quenbrygate";
// Exit status of a malformed command line, as for other command-line tools.
constexpr int kUsageStatus = 2;

SdlWindowOptions WindowFor(const LinuxOptions& options, const std::vector<std::string>& arguments) {
  switch (options.target) {
    case LinuxOptions::Target::Window:
      return {SdlWindowOptions::Kind::Windowed, 0};
    case LinuxOptions::Target::ForeignWindow:
      return {SdlWindowOptions::Kind::Foreign, options.windowId};
    case LinuxOptions::Target::RootWindow:
      return {SdlWindowOptions::Kind::Root, 0};
    case LinuxOptions::Target::FullScreen:
      break;
  }
  // A monitor's own process starts no others.
  if (options.monitorRoom) return {SdlWindowOptions::Kind::FullScreen, 0, options.monitorRoom};
  return {SdlWindowOptions::Kind::FullScreen, 0, std::nullopt, arguments};
}

int Run(const std::vector<std::string>& arguments) {
  LinuxOptions options;
  try {
    options = ParseLinuxOptions(arguments, std::getenv("XSCREENSAVER_WINDOW"));
  } catch (const UsageError& error) {
    std::cerr << Self << ": " << error.what() << " (see quenbrygate --help)\n";
    return kUsageStatus;
  }
  switch (options.action) {
    case LinuxOptions::Action::ShowHelp:
      std::cout << LinuxUsage();
      return EXIT_SUCCESS;
    case LinuxOptions::Action::ShowVersion:
      std::cout << Self << " " QG_VERSION "\n";
      return EXIT_SUCCESS;
    case LinuxOptions::Action::Run:
      break;
  }
  const SaverMode mode = ModeFromArguments(arguments);
  if (mode == SaverMode::Preview) return EXIT_SUCCESS;  // no preview pane here
  // Xlib and SDL, and any child they start, all read the display from the environment.
  if (options.display) setenv("DISPLAY", options.display->c_str(), 1);
  if (options.idle) {
#ifdef QG_IDLE_WATCH
    return RunIdleWatch(Self, *options.idle);
#else
    throw std::runtime_error("this build has no idle watcher");
#endif
  }

  RegisterImages();
  try {
#ifdef QG_WAYLAND_BACKEND
    if (ChosenBackend(options, std::getenv("WAYLAND_DISPLAY")) == LinuxOptions::Backend::Wayland) {
      WaylandShell shell;
      TMainForm form(shell, arguments, options.seed.value_or(shell.TickCount()));
      form.Run();
      return EXIT_SUCCESS;
    }
#endif
    SdlShell shell(WindowFor(options, arguments));
    // A monitor's room has its seed; otherwise the seed given, or the tick count. The
    // other monitors' rooms are drawn from it.
    const uint64_t seed = options.monitorRoom && options.target == LinuxOptions::Target::FullScreen
                              ? options.monitorRoom->seed
                              : options.seed.value_or(shell.TickCount());
    shell.SetRoomSeed(seed);
    TMainForm form(shell, arguments, seed);
    form.Run();
  } catch (const std::exception&) {
    // Whatever kept the message from the screen, it still reaches the user.
    if (mode == SaverMode::Configure) std::cerr << Self << ": " << NoOptionsText << '\n';
    throw;
  }
  return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgram(Self, [&] { return Run(std::vector<std::string>(argv + 1, argv + argc)); });
}
