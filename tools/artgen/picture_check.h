// What every drawn picture must satisfy before it is embedded: its catalogue size,
// visible pixels only inside the visible area, the opacity its kind demands, and no
// visible pixel in the room layers' key colour.
#pragma once

#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "tools/artgen/canvas.h"

// One line per fault; empty when the picture keeps every rule.
std::vector<std::string> CheckPicture(const CatalogueEntry& entry, const RgbaImage& image);
