/*
 * Builds PNG files in memory, either one still picture or an animation. Both encoders begin with
 * StartFile, send pixels through CompressPixels, where rows are filtered and then deflated as one
 * stream, and close with IEND. PutChunk frames each piece with its length, type and checksum. The
 * animation adds control chunks that must stand in a fixed order with the pixel data.
 */
#include "tools/artgen/png_writer.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <span>
#include <stdexcept>

namespace {

// Writes the highest byte first, as PNG requires: 258 becomes 0, 0, 1, 2.
void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

// The length counts the data alone, while the checksum covers the type and the data, hence the
// start taken after the length. The array of 5 is four letters and the terminator, which is not
// written.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], std::span<const uint8_t> data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  PutU32(out, static_cast<uint32_t>(
                  crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start))));
}

// Picks whichever of left, up and upper left is nearest to left + up - upper left. For 10, 20 and
// 15 the estimate is 15, so upper left wins. Ties must go to left, then up, because decoders
// repeat the same choice.
uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a);
  const int pb = std::abs(p - b);
  const int pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

// Filters one row with each of the five PNG filters and keeps the one with the smallest
// sum of absolute values, the usual heuristic for a small deflate stream.
void FilterRow(std::span<const uint8_t> row, std::span<const uint8_t> above, size_t bpp,
               std::vector<uint8_t>& out) {
  std::array<std::vector<uint8_t>, 5> candidates;
  std::array<long, 5> costs{};
  for (int filter = 0; filter < 5; ++filter) {
    auto& line = candidates[filter];
    line.resize(row.size());
    for (size_t i = 0; i < row.size(); ++i) {
      const int left = i >= bpp ? row[i - bpp] : 0;
      const int up = above[i];
      const int upLeft = i >= bpp ? above[i - bpp] : 0;
      int predicted = 0;
      switch (filter) {
        case 1:
          predicted = left;
          break;
        case 2:
          predicted = up;
          break;
        case 3:
          predicted = (left + up) / 2;
          break;
        case 4:
          predicted = Paeth(left, up, upLeft);
          break;
        default:
          break;
      }
      // The difference wraps modulo 256, and a decoder's addition wraps back. 3 predicted as 5
      // gives 254, which the cost below reads as -2 and counts as 2.
      line[i] = static_cast<uint8_t>(row[i] - predicted);
      costs[filter] += std::abs(static_cast<int8_t>(line[i]));
    }
  }
  int best = 0;
  for (int filter = 1; filter < 5; ++filter) {
    if (costs[filter] < costs[best]) best = filter;
  }
  // The decoder needs the filter number in front of the row to undo it.
  out.push_back(static_cast<uint8_t>(best));
  out.insert(out.end(), candidates[best].begin(), candidates[best].end());
}

std::vector<uint8_t> Deflate(const std::vector<uint8_t>& raw) {
  z_stream stream{};
  if (deflateInit2(&stream, 9, Z_DEFLATED, 15, 9, Z_DEFAULT_STRATEGY) != Z_OK) {
    throw std::runtime_error("PNG writer: deflate unavailable");
  }
  // deflateBound gives room for the worst case, so a single call with Z_FINISH can complete the
  // stream.
  std::vector<uint8_t> packed(deflateBound(&stream, static_cast<uLong>(raw.size())));
  stream.next_in = const_cast<Bytef*>(raw.data());
  stream.avail_in = static_cast<uInt>(raw.size());
  stream.next_out = packed.data();
  stream.avail_out = static_cast<uInt>(packed.size());
  const int result = deflate(&stream, Z_FINISH);
  packed.resize(stream.total_out);
  // Frees the stream before the result is tested, so the throw below does not leak it.
  deflateEnd(&stream);
  if (result != Z_STREAM_END) throw std::runtime_error("PNG writer: deflate failed");
  return packed;
}

// The filtered, deflated pixel rows: the payload of IDAT, and of fdAT after its number.
std::vector<uint8_t> CompressPixels(const RgbaImage& image, int colourType) {
  // Colour type 6 has four bytes a pixel; otherwise the alpha byte is dropped.
  const size_t bpp = colourType == 6 ? 4 : 3;
  const size_t stride = static_cast<size_t>(image.width) * bpp;
  std::vector<uint8_t> raw;
  raw.reserve((stride + 1) * image.height);
  std::vector<uint8_t> row(stride);
  std::vector<uint8_t> above(stride, 0);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.At(x, y);
      for (size_t c = 0; c < bpp; ++c) row[x * bpp + c] = p[c];
    }
    FilterRow(row, above, bpp, raw);
    // Filters predict from the unfiltered row above, which is all zero for the first row. The swap
    // passes this row on without a copy, and the old one is fully overwritten next time.
    above.swap(row);
  }
  return Deflate(raw);
}

std::vector<uint8_t> StartFile(int width, int height, int colourType) {
  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(width));
  PutU32(header, static_cast<uint32_t>(height));
  // Eight bits per channel and the colour type, then the standard compression and filter methods
  // and no interlacing.
  header.insert(header.end(), {8, static_cast<uint8_t>(colourType), 0, 0, 0});
  PutChunk(file, "IHDR", header);
  return file;
}

void PutU16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value >> 8));
  out.push_back(static_cast<uint8_t>(value));
}

}  // namespace

std::vector<uint8_t> EncodePngFile(const RgbaImage& image, int colourType) {
  std::vector<uint8_t> file = StartFile(image.width, image.height, colourType);
  PutChunk(file, "IDAT", CompressPixels(image, colourType));
  PutChunk(file, "IEND", {});
  return file;
}

// The header fixes one size for the whole animation, so frames must match the first one; an empty
// list or a differing size throws.
std::vector<uint8_t> EncodeAnimatedPngFile(std::span<const RgbaImage> frames, int colourType,
                                           int delayMs) {
  if (frames.empty()) throw std::invalid_argument("PNG writer: an animation needs a frame");
  const int width = frames.front().width;
  const int height = frames.front().height;
  std::vector<uint8_t> file = StartFile(width, height, colourType);
  std::vector<uint8_t> control;
  PutU32(control, static_cast<uint32_t>(frames.size()));
  PutU32(control, 0);  // loops for ever
  PutChunk(file, "acTL", control);
  // Frame controls and frame data share one running sequence number.
  uint32_t sequence = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    const RgbaImage& frame = frames[i];
    if (frame.width != width || frame.height != height) {
      throw std::invalid_argument("PNG writer: animation frames differ in size");
    }
    std::vector<uint8_t> fctl;
    // The first frame's IDAT takes no number, so three frames are numbered fcTL 0, fcTL 1, fdAT 2,
    // fcTL 3, fdAT 4.
    PutU32(fctl, sequence++);
    PutU32(fctl, static_cast<uint32_t>(width));
    PutU32(fctl, static_cast<uint32_t>(height));
    PutU32(fctl, 0);
    PutU32(fctl, 0);
    // The delay is a fraction of a second, delayMs over 1000. It has 16 bits, so it must lie
    // within 0..65535.
    PutU16(fctl, static_cast<uint16_t>(delayMs));
    PutU16(fctl, 1000);
    fctl.push_back(0);  // leave the frame as it is before the next
    fctl.push_back(0);  // replace the area instead of blending over it
    PutChunk(file, "fcTL", fctl);
    std::vector<uint8_t> pixels = CompressPixels(frame, colourType);
    if (i == 0) {
      // The first frame is also the still picture that plain PNG readers show.
      PutChunk(file, "IDAT", pixels);
    } else {
      std::vector<uint8_t> data;
      PutU32(data, sequence++);
      data.insert(data.end(), pixels.begin(), pixels.end());
      PutChunk(file, "fdAT", data);
    }
  }
  PutChunk(file, "IEND", {});
  return file;
}
