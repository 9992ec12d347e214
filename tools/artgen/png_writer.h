// PNG files for the embedded store: 8 bits per sample, RGBA or RGB, no ancillary
// chunks, so the same pixels always give the same bytes.
#pragma once

#include <cstdint>
#include <vector>

#include "tools/artgen/canvas.h"

// colourType 6 keeps the alpha channel; 2 drops it (the picture must be opaque).
std::vector<uint8_t> EncodePngFile(const RgbaImage& image, int colourType);
