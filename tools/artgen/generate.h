// Draws every picture of the catalogue once (copies share their original's file),
// checks it, and encodes it as a PNG file.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "tools/artgen/canvas.h"

struct GeneratedImages {
  std::vector<std::vector<uint8_t>> files;  // distinct PNG files
  std::vector<int> fileOfEntry;             // per catalogue entry, index into files
  std::vector<std::string> faults;          // broken rules, one line each
};

GeneratedImages GenerateImages();

// Draws one catalogue picture onto a fresh canvas of its size (a copy as its original).
std::unique_ptr<Canvas> DrawCataloguePicture(int entryIndex);
