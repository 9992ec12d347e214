// quenbrygate-render: the screensaver run headless on virtual time, for traces, frame
// pictures and the list of embedded pictures.
#include <iostream>
#include <string>
#include <vector>

#ifdef _WIN32
#include <fcntl.h>
#include <io.h>
#endif

#include "assets/register_images.h"
#include "platform/system/program_run.h"
#include "tools/render/render_options.h"
#include "tools/render/render_session.h"

namespace {

constexpr const char* Self = "quenbrygate-render";

int Run(const std::vector<std::string>& arguments) {
  std::string error;
  const auto options = ParseRenderOptions(arguments, error);
  if (!options) {
    std::cerr << error << "\n" << RenderUsage << "\n";
    return 2;
  }
  switch (options->action) {
    case RenderOptions::Action::ShowHelp:
      std::cout << RenderUsage << "\n";
      return 0;
    case RenderOptions::Action::ShowVersion:
      std::cout << Self << " " QG_VERSION "\n";
      return 0;
    case RenderOptions::Action::Render:
      break;
  }
  RegisterImages();
#ifdef _WIN32
  // The trace and the list go out byte for byte, as on Linux: no CR before each LF.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  return RunRender(*options, std::cout, std::cerr);
}

}  // namespace

int main(int argc, char** argv) {
  return RunProgram(Self, [&] { return Run(std::vector<std::string>(argv + 1, argv + argc)); });
}
