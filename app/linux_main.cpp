// The Linux screensaver: the same form as the Windows .scr, on the first of the window
// backends built that takes the session.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "app/linux_backend.h"
#include "app/linux_options.h"
#include "app/main_form.h"
#include "assets/register_images.h"
#include "platform/linux/system_ticks.h"
#include "platform/system/program_run.h"
#ifdef QG_IDLE_WATCH
#include "platform/idle/idle_program.h"
#endif

namespace {

constexpr const char* Self = "quenbrygate";
// Exit status of a malformed command line, as for other command-line tools.
constexpr int kUsageStatus = 2;

const LinuxBackend& BackendFor(const LinuxOptions& options) {
  for (const LinuxBackend* backend : LinuxBackends()) {
    if (backend->takes(options)) return *backend;
  }
  throw std::runtime_error("no window system for this session");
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
    // A monitor's room has its seed; otherwise the seed given, or the tick count. The
    // other monitors' rooms are drawn from it.
    const uint64_t seed = options.monitorRoom && options.target == LinuxOptions::Target::FullScreen
                              ? options.monitorRoom->seed
                              : options.seed.value_or(SystemTickCount());
    const std::unique_ptr<Shell> shell = BackendFor(options).open(options, arguments, seed);
    TMainForm form(*shell, arguments, seed);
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
