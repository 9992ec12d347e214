// Writes pictures as PNG files: used by the renderer and the tools, never by the
// screensaver itself, which writes nothing.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/picture.h"

// Encodes the pixels as an 8-bit PNG: RGBA (colour type 6) or, with withAlpha false,
// RGB (colour type 2). Deterministic: the same pixels give the same bytes.
std::vector<uint8_t> EncodePng(const PixelGrid& pixels, bool withAlpha);

// Writes the bytes to a file; false when the file cannot be written.
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
