// PNG files for the embedded store and animated previews for review: 8 bits per sample,
// RGBA or RGB, no ancillary chunks, so the same pixels always give the same bytes.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "tools/artgen/canvas.h"

// colourType 6 keeps the alpha channel; 2 drops it (the picture must be opaque).
std::vector<uint8_t> EncodePngFile(const RgbaImage& image, int colourType);

// An animated PNG (APNG) of frames of one size, each shown for delayMs, looping for ever;
// readers without animation show the first frame.
std::vector<uint8_t> EncodeAnimatedPngFile(std::span<const RgbaImage> frames, int colourType,
                                           int delayMs);
