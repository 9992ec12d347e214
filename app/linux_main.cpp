// The Linux screensaver: the same form as the Windows .scr, on an SDL2 window.
#include <cstdlib>
#include <exception>
#include <iostream>
#include <string>
#include <vector>

#include "app/linux_options.h"
#include "app/main_form.h"
#include "assets/register_images.h"
#include "platform/sdl/sdl_shell.h"
#include "platform/sdl/x11_root.h"

namespace {

SdlWindowOptions WindowFor(const LinuxOptions& options) {
  switch (options.target) {
    case LinuxOptions::Target::Window:
      return {SdlWindowOptions::Kind::Windowed, 0};
    case LinuxOptions::Target::ForeignWindow:
      return {SdlWindowOptions::Kind::Foreign, options.windowId};
    case LinuxOptions::Target::RootWindow:
      return {SdlWindowOptions::Kind::Foreign, X11RootWindow()};
    case LinuxOptions::Target::FullScreen:
      break;
  }
  return {SdlWindowOptions::Kind::FullScreen, 0};
}

}  // namespace

int main(int argc, char** argv) {
  RegisterImages();
  const std::vector<std::string> arguments(argv + 1, argv + argc);
  if (ModeFromArguments(arguments) == SaverMode::Preview) return 0;  // no preview pane here

  try {
    const LinuxOptions options = ParseLinuxOptions(arguments, std::getenv("XSCREENSAVER_WINDOW"));
    SdlShell shell(WindowFor(options));
    TMainForm form(shell, arguments, options.seed);
    form.Run();
  } catch (const std::exception& error) {
    std::cerr << "quenbrygate: " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  return EXIT_SUCCESS;
}
