// Reference PNG files written and read by libpng, for tests, benchmarks and fuzz seeds.
// Never linked into the program itself.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/picture/picture.h"

struct PngWriteOptions {
  bool alpha = true;        // colour type 6 (RGBA), else 2 (RGB, alpha dropped)
  bool interlaced = false;  // Adam7
  int filters = 0;          // PNG_FILTER_* mask forced on every row; 0 keeps libpng's choice
  size_t idatSize = 0;      // upper bound of one IDAT chunk's data; 0 keeps libpng's default
  bool ancillary = false;   // adds tEXt, tIME and pHYs chunks
};

std::vector<uint8_t> WritePngWithLibpng(const Picture& picture, const PngWriteOptions& options);

// Deterministic content that exercises every filter: gradients, flat runs and noise.
// Alpha varies when alpha is true, else every pixel is opaque.
Picture PatternPicture(int width, int height, uint32_t seed, bool alpha);

// Decodes with libpng into 0xAARRGGBB pixels (RGB files come out opaque).
Picture ReadPngWithLibpng(std::span<const uint8_t> file);
