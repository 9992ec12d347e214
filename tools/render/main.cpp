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
#include "tools/render/render_options.h"
#include "tools/render/render_session.h"

int main(int argc, char** argv) {
  std::string error;
  const auto options = ParseRenderOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::cerr << error << "\n" << RenderUsage << "\n";
    return 2;
  }
  RegisterImages();
#ifdef _WIN32
  // The trace and the list go out byte for byte, as on Linux: no CR before each LF.
  _setmode(_fileno(stdout), _O_BINARY);
#endif
  return RunRender(*options, std::cout, std::cerr);
}
