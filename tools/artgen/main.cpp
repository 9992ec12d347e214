// The art generator: draws every embedded picture and writes the PNG files, the blob the
// program embeds and its index; or, for review, sheets and previews of the pictures
// (options.h lists the modes).
#include <cstdio>
#include <exception>
#include <string>
#include <vector>

#include "platform/system/parallel_for.h"
#include "tools/artgen/contact_sheets.h"
#include "tools/artgen/family_previews.h"
#include "tools/artgen/figures/previews/previews.h"
#include "tools/artgen/generate.h"
#include "tools/artgen/options.h"
#include "tools/artgen/output.h"

namespace {

// Draws and writes what the mode asks for; returns the exit status.
int Run(const ArtgenOptions& options) {
  switch (options.mode) {
    case ArtgenMode::kImages: {
      const GeneratedImages images = GenerateImages();
      for (const auto& fault : images.faults) std::fprintf(stderr, "artgen: %s\n", fault.c_str());
      if (!images.faults.empty()) return 1;
      WriteOutputs(images, options.path);
      return 0;
    }
    case ArtgenMode::kSheets:
      WriteContactSheets(options.path);
      return 0;
    case ArtgenMode::kPreviews:
      WriteFamilyPreviews(options.path);
      return 0;
    case ArtgenMode::kFamilySheet:
      WriteFamilySheet(options.path, options.scale, options.rows);
      return 0;
    case ArtgenMode::kKillPair:
      WriteKillPairSheet(options.path, options.scene, options.scale, options.from, options.to);
      return 0;
    case ArtgenMode::kHelp:
      break;
  }
  std::fputs(ArtgenUsage, stdout);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  std::string error;
  const auto options = ParseArtgenOptions(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!options) {
    std::fprintf(stderr, "artgen: %s\n%s", error.c_str(), ArtgenUsage);
    return 2;
  }
  SetParallelThreadLimit(static_cast<unsigned>(options->threads));
  try {
    return Run(*options);
  } catch (const std::exception& e) {
    std::fprintf(stderr, "artgen: %s\n", e.what());
    return 1;
  }
}
