// The art generator: draws every embedded picture and writes the PNG files, the blob
// the program embeds and its index; or, for review, sheets of the pictures (--sheets) or
// an animated preview of every character family (--previews).
//   artgen --out DIR [--threads N]
//   artgen --sheets DIR
//   artgen --previews DIR [--threads N]
#include <cstdio>
#include <cstring>
#include <exception>
#include <string>

#include "tools/artgen/contact_sheets.h"
#include "tools/artgen/family_previews.h"
#include "tools/artgen/generate.h"
#include "tools/artgen/output.h"

int main(int argc, char** argv) {
  std::string out;
  std::string sheets;
  std::string previews;
  int threads = 2;
  for (int i = 1; i + 1 < argc; i += 2) {
    if (std::strcmp(argv[i], "--out") == 0)
      out = argv[i + 1];
    else if (std::strcmp(argv[i], "--sheets") == 0)
      sheets = argv[i + 1];
    else if (std::strcmp(argv[i], "--previews") == 0)
      previews = argv[i + 1];
    else if (std::strcmp(argv[i], "--threads") == 0)
      threads = std::stoi(argv[i + 1]);
  }
  const int modes = !out.empty() + !sheets.empty() + !previews.empty();
  if (modes != 1) {
    std::fprintf(stderr,
                 "usage: artgen --out DIR [--threads N] | --sheets DIR | --previews DIR "
                 "[--threads N]\n");
    return 2;
  }
  try {
    if (!sheets.empty()) {
      WriteContactSheets(sheets);
      return 0;
    }
    if (!previews.empty()) {
      WriteFamilyPreviews(previews, threads);
      return 0;
    }
    const GeneratedImages images = GenerateImages(threads);
    for (const auto& fault : images.faults) std::fprintf(stderr, "artgen: %s\n", fault.c_str());
    if (!images.faults.empty()) return 1;
    WriteOutputs(images, out);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artgen: %s\n", e.what());
    return 1;
  }
  return 0;
}
