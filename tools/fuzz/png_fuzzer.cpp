// libFuzzer target for the PNG reader. Each input is decoded as given and once more
// with every chunk CRC made right, so that mutations also reach past the CRC check.
#include <zlib.h>

#include <cstddef>
#include <cstdint>
#include <vector>

#include "platform/png/png_decoder.h"

namespace {

void Decode(const std::vector<uint8_t>& file) {
  Picture picture;
  try {
    DecodePng(file, picture);
    if (picture.Empty()) __builtin_trap();  // success must give pixels
  } catch (const PngError&) {
    if (!picture.Empty()) __builtin_trap();  // failure must leave nothing behind
  }
}

void FixCrcs(std::vector<uint8_t>& file) {
  for (size_t pos = 8; pos + 12 <= file.size();) {
    const uint8_t* p = file.data() + pos;
    const size_t length =
        (size_t{p[0]} << 24U) | (size_t{p[1]} << 16U) | (size_t{p[2]} << 8U) | p[3];
    if (length > file.size() - pos - 12) return;
    const uLong crc = crc32(0, p + 4, static_cast<uInt>(length + 4));
    for (int i = 0; i < 4; ++i)
      file[pos + 8 + length + i] = static_cast<uint8_t>(crc >> (24 - 8 * i));
    pos += length + 12;
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> file(data, data + size);
  Decode(file);
  FixCrcs(file);
  Decode(file);
  return 0;
}
