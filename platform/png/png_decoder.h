// The program's PNG reader: 8-bit RGB (colour type 2) and RGBA (colour type 6),
// plain or Adam7-interlaced. Everything else is refused with a message naming the fault.
#pragma once

#include <cstdint>
#include <span>
#include <stdexcept>

#include "platform/picture/picture.h"

class PngError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

// Decodes one complete PNG file into the picture (its previous contents replaced).
// RGB images come out opaque. Throws PngError on any input it cannot read; the
// picture is then left empty.
void DecodePng(std::span<const uint8_t> file, Picture& picture);
