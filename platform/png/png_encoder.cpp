/*
 * Turns pixels into complete PNG files in memory, still or animated, and writes byte buffers to
 * disk. A callback supplies each row's samples, the row is filtered into one growing buffer, and
 * that buffer is deflated in a single call once the last row is in. The packed result is then
 * wrapped in chunks behind a common signature and header. Deflate states are kept per thread and
 * reused, so each picture starts by resetting the one it gets.
 */
#include "platform/png/png_encoder.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <memory>
#include <stdexcept>
#include <utility>

namespace {

void PutU16(std::vector<uint8_t>& out, uint16_t value) {
  out.push_back(static_cast<uint8_t>(value >> 8U));
  out.push_back(static_cast<uint8_t>(value));
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value >> 24U));
  out.push_back(static_cast<uint8_t>(value >> 16U));
  out.push_back(static_cast<uint8_t>(value >> 8U));
  out.push_back(static_cast<uint8_t>(value));
}

void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], std::span<const uint8_t> data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  // An index rather than a pointer, because the inserts below may reallocate the buffer. The CRC
  // runs from here over type and data, while the length field counts the data alone.
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const auto crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  PutU32(out, static_cast<uint32_t>(crc));
}

// Picks whichever neighbour lies nearest to a + b - c, with ties going to left, then up, then
// upper left, the order a PNG reader repeats. With a=50, b=60, c=50 the estimate is 60, the
// distances are 10, 0 and 10, and b is returned.
uint8_t Paeth(int a, int b, int c) {
  const int p = a + b - c;
  const int pa = std::abs(p - a);
  const int pb = std::abs(p - b);
  const int pc = std::abs(p - c);
  if (pa <= pb && pa <= pc) return static_cast<uint8_t>(a);
  return static_cast<uint8_t>(pb <= pc ? b : c);
}

void SubFilterRow(std::span<const uint8_t> row, size_t bpp, std::vector<uint8_t>& out) {
  out.push_back(1);
  for (size_t i = 0; i < row.size(); ++i) {
    const uint8_t left = i >= bpp ? row[i - bpp] : 0;
    // Differences wrap modulo 256, which the reader undoes by adding: 5 after a left byte of 250
    // is stored as 11. The first pixel has no left neighbour and is stored unchanged.
    out.push_back(static_cast<uint8_t>(row[i] - left));
  }
}

// Filters one row with each of the five PNG filters and keeps the one with the smallest
// sum of absolute values, the usual heuristic for a small deflate stream.
void SmallestFilterRow(std::span<const uint8_t> row, std::span<const uint8_t> above, size_t bpp,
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
      line[i] = static_cast<uint8_t>(row[i] - predicted);
      // The residue is costed as a signed byte, so 255 counts as 1, a small step down, and 128 is
      // the dearest value.
      costs[filter] += std::abs(static_cast<int8_t>(line[i]));
    }
  }
  int best = 0;
  for (int filter = 1; filter < 5; ++filter) {
    // A strict comparison leaves ties with the lower filter number, so an all-zero row below
    // another all-zero row is stored with filter 0.
    if (costs[filter] < costs[best]) best = filter;
  }
  out.push_back(static_cast<uint8_t>(best));
  out.insert(out.end(), candidates[best].begin(), candidates[best].end());
}

// One deflate state per thread and setting, reset per picture: setting one up allocates
// several hundred kilobytes, which dominated the cost of writing many small pictures.
class Deflater {
 public:
  Deflater(int level, int memoryLevel) {
    if (deflateInit2(&stream_, level, Z_DEFLATED, 15, memoryLevel, Z_DEFAULT_STRATEGY) != Z_OK) {
      throw std::runtime_error("PNG encoder: deflate init");
    }
  }
  ~Deflater() { deflateEnd(&stream_); }
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  std::vector<uint8_t> Pack(std::vector<uint8_t>& raw) {
    deflateReset(&stream_);
    // The output buffer has deflateBound's worst-case size, which lets one Z_FINISH call consume
    // all the input; any result but Z_STREAM_END is therefore an error. The reset before it also
    // sets total_out back to zero, so that count covers this picture alone when the buffer is
    // trimmed.
    std::vector<uint8_t> packed(deflateBound(&stream_, static_cast<uLong>(raw.size())));
    stream_.next_in = raw.data();
    stream_.avail_in = static_cast<uInt>(raw.size());
    stream_.next_out = packed.data();
    stream_.avail_out = static_cast<uInt>(packed.size());
    if (deflate(&stream_, Z_FINISH) != Z_STREAM_END) {
      throw std::runtime_error("PNG encoder: deflate failed");
    }
    packed.resize(stream_.total_out);
    return packed;
  }

 private:
  z_stream stream_{};
};

Deflater& DeflaterFor(const PngEncoding& encoding) {
  // The row filter is not part of the key, since it is applied before deflate and leaves the
  // state's setup unchanged. If construction throws, the slot stays null and the next call with
  // that setting tries again.
  thread_local std::map<std::pair<int, int>, std::unique_ptr<Deflater>> deflaters;
  auto& slot = deflaters[{encoding.level, encoding.memoryLevel}];
  if (!slot) slot = std::make_unique<Deflater>(encoding.level, encoding.memoryLevel);
  return *slot;
}

// The filtered, deflated rows: the payload of IDAT, and of fdAT after its number.
// fillRow(y, row) writes row y's samples, channels bytes a pixel.
template <typename FillRow>
std::vector<uint8_t> CompressRows(int width, int height, int channels, const PngEncoding& encoding,
                                  FillRow fillRow) {
  const auto bpp = static_cast<size_t>(channels);
  const size_t stride = static_cast<size_t>(width) * bpp;
  std::vector<uint8_t> raw;
  // Each row takes one extra byte for its filter number: 10 rows of 100 RGBA pixels need 401 * 10
  // = 4010 bytes.
  raw.reserve((stride + 1) * static_cast<size_t>(height));
  std::vector<uint8_t> row(stride);
  // The row above the first one counts as zeros, as PNG filtering requires.
  std::vector<uint8_t> above(stride, 0);
  for (int y = 0; y < height; ++y) {
    fillRow(y, row);
    if (encoding.filter == PngRowFilter::kSub) {
      SubFilterRow(row, bpp, raw);
    } else {
      SmallestFilterRow(row, above, bpp, raw);
      // Keeps the unfiltered samples for the next row's prediction without copying. The row buffer
      // then holds older samples, so fillRow must write every byte of it.
      above.swap(row);
    }
  }
  return DeflaterFor(encoding).Pack(raw);
}

std::vector<uint8_t> CompressPixels(const RgbaPixels& pixels, int channels,
                                    const PngEncoding& encoding) {
  return CompressRows(pixels.width, pixels.height, channels, encoding,
                      [&](int y, std::vector<uint8_t>& row) {
                        // The source has 4 bytes a pixel whatever the channel count, so at width
                        // 10 row 2 starts at byte 80. With 3 channels the inner loop stops before
                        // alpha.
                        const size_t first = static_cast<size_t>(y) * pixels.width * 4;
                        for (int x = 0; x < pixels.width; ++x) {
                          for (int c = 0; c < channels; ++c) {
                            row[static_cast<size_t>(x) * channels + c] =
                                pixels.bytes[first + static_cast<size_t>(x) * 4 + c];
                          }
                        }
                      });
}

std::vector<uint8_t> StartFile(int width, int height, bool withAlpha) {
  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(width));
  PutU32(header, static_cast<uint32_t>(height));
  // Bit depth 8, then colour type 6 or 2, then zeros for deflate compression, the standard filter
  // set and no interlacing. Together with the two sizes this makes the 13 bytes of an IHDR.
  header.insert(header.end(), {8, static_cast<uint8_t>(withAlpha ? 6 : 2), 0, 0, 0});
  PutChunk(file, "IHDR", header);
  return file;
}

std::vector<uint8_t> StillFile(int width, int height, bool withAlpha,
                               const std::vector<uint8_t>& packed) {
  std::vector<uint8_t> file = StartFile(width, height, withAlpha);
  PutChunk(file, "IDAT", packed);
  PutChunk(file, "IEND", {});
  return file;
}

}  // namespace

std::vector<uint8_t> EncodePng(const PixelGrid& pixels, bool withAlpha,
                               const PngEncoding& encoding) {
  const int channels = withAlpha ? 4 : 3;
  const std::vector<uint8_t> packed = CompressRows(
      pixels.Width(), pixels.Height(), channels, encoding, [&](int y, std::vector<uint8_t>& row) {
        const uint32_t* src = pixels.Row(y);
        for (int x = 0; x < pixels.Width(); ++x) {
          uint8_t* p = row.data() + static_cast<size_t>(x) * channels;
          p[0] = RedOf(src[x]);
          p[1] = GreenOf(src[x]);
          p[2] = BlueOf(src[x]);
          // With 3 channels a fourth write would run past the end of the row at its last pixel.
          if (channels == 4) p[3] = AlphaOf(src[x]);
        }
      });
  return StillFile(pixels.Width(), pixels.Height(), withAlpha, packed);
}

std::vector<uint8_t> EncodePng(const RgbaPixels& pixels, bool withAlpha,
                               const PngEncoding& encoding) {
  return StillFile(pixels.width, pixels.height, withAlpha,
                   CompressPixels(pixels, withAlpha ? 4 : 3, encoding));
}

std::vector<uint8_t> EncodeAnimatedPng(std::span<const RgbaPixels> frames, bool withAlpha,
                                       int delayMs, const PngEncoding& encoding) {
  if (frames.empty()) throw std::invalid_argument("PNG encoder: an animation needs a frame");
  const int width = frames.front().width;
  const int height = frames.front().height;
  std::vector<uint8_t> file = StartFile(width, height, withAlpha);
  std::vector<uint8_t> control;
  // The frame count comes before any frame is encoded, so each frame in the span must produce
  // exactly one fcTL.
  PutU32(control, static_cast<uint32_t>(frames.size()));
  PutU32(control, 0);  // loops for ever
  PutChunk(file, "acTL", control);
  // Frame controls and frame data share one running sequence number.
  uint32_t sequence = 0;
  for (size_t i = 0; i < frames.size(); ++i) {
    const RgbaPixels& frame = frames[i];
    if (frame.width != width || frame.height != height) {
      throw std::invalid_argument("PNG encoder: animation frames differ in size");
    }
    std::vector<uint8_t> fctl;
    PutU32(fctl, sequence++);
    PutU32(fctl, static_cast<uint32_t>(width));
    PutU32(fctl, static_cast<uint32_t>(height));
    // Both offsets are zero because each frame covers the whole canvas, which the size check above
    // ensures.
    PutU32(fctl, 0);
    PutU32(fctl, 0);
    // The delay is a 16-bit fraction of a second, numerator first: 40 ms is written as 40/1000.
    // The numerator can hold 0 to 65535.
    PutU16(fctl, static_cast<uint16_t>(delayMs));
    PutU16(fctl, 1000);
    fctl.push_back(0);  // leave the frame as it is before the next
    fctl.push_back(0);  // replace the area instead of blending over it
    PutChunk(file, "fcTL", fctl);
    std::vector<uint8_t> pixels = CompressPixels(frame, withAlpha ? 4 : 3, encoding);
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

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // The close comes first in the expression so that it also happens after a short write. Its
  // result matters because buffered bytes may reach the disk only then. A failure can leave a
  // partial file behind, as opening has already emptied the old one.
  return std::fclose(file) == 0 && written;
}
