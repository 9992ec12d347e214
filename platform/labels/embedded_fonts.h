// Liberation Sans (metric-compatible with Arial), carried inside the program
// because the screensaver reads no files.
#pragma once

#include <cstdint>
#include <span>

std::span<const uint8_t> EmbeddedFontRegular();
std::span<const uint8_t> EmbeddedFontBold();
