// quenbrygate-render: the screensaver run headless on virtual time, for traces, frame
// pictures and the list of embedded pictures.
#include <iostream>
#include <string>
#include <vector>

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
  return RunRender(*options, std::cout, std::cerr);
}
