/*
 * Turns a pixel grid into a complete PNG held in memory, and saves byte buffers to disk. The rows
 * are first laid out as filtered bytes, then compressed in a single deflate call, and the result
 * is framed by the signature, a header chunk and an end chunk. The compressor lives as long as its
 * thread and is reset before each picture, so one picture's data does not carry over into the
 * next.
 */
#include "platform/png_encoder.h"

#include <zlib.h>

#include <array>
#include <cstdio>
#include <span>
#include <stdexcept>

namespace {

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  out.push_back(static_cast<uint8_t>(value >> 24U));
  out.push_back(static_cast<uint8_t>(value >> 16U));
  out.push_back(static_cast<uint8_t>(value >> 8U));
  out.push_back(static_cast<uint8_t>(value));
}

// The checksum covers the type and the data but not the length, so start is taken after the length
// has gone out. The closing null of the type literal is left out by stopping at type + 4.
void PutChunk(std::vector<uint8_t>& out, const char (&type)[5], std::span<const uint8_t> data) {
  PutU32(out, static_cast<uint32_t>(data.size()));
  const size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  const auto crc = crc32(0L, out.data() + start, static_cast<uInt>(out.size() - start));
  PutU32(out, static_cast<uint32_t>(crc));
}

// Each row gets the Sub filter, which suits the smooth pictures this writes.
std::vector<uint8_t> FilteredRows(const PixelGrid& pixels, int channels) {
  const size_t stride = static_cast<size_t>(pixels.Width()) * channels;
  // Each row takes one byte more than its pixels, for the filter number in front: an RGB picture
  // of 2 by 2 needs (6 + 1) * 2 = 14 bytes.
  std::vector<uint8_t> raw((stride + 1) * pixels.Height());
  uint8_t* out = raw.data();
  std::vector<uint8_t> row(stride);
  for (int y = 0; y < pixels.Height(); ++y) {
    const uint32_t* src = pixels.Row(y);
    for (int x = 0; x < pixels.Width(); ++x) {
      uint8_t* p = row.data() + static_cast<size_t>(x) * channels;
      p[0] = RedOf(src[x]);
      p[1] = GreenOf(src[x]);
      p[2] = BlueOf(src[x]);
      if (channels == 4) p[3] = AlphaOf(src[x]);
    }
    *out++ = 1;
    // Differences are taken from the unfiltered row, which is why it is kept apart from the
    // output. They wrap modulo 256: 5 after 250 is stored as 11, and 250 + 11 gives 5 again when
    // decoded. The first pixel has no left neighbour and is stored as it is.
    for (size_t i = 0; i < stride; ++i) {
      const uint8_t left = i >= static_cast<size_t>(channels) ? row[i - channels] : 0;
      *out++ = static_cast<uint8_t>(row[i] - left);
    }
  }
  return raw;
}

// One deflate state for the whole run, reset per picture: setting one up allocates
// several hundred kilobytes, which dominated the cost of writing many small pictures.
class Deflater {
 public:
  Deflater() {
    if (deflateInit(&stream_, 9) != Z_OK) throw std::runtime_error("PNG encoder: deflate init");
  }
  ~Deflater() { deflateEnd(&stream_); }
  // A copy would share zlib's internal state, and both destructors would then free it.
  Deflater(const Deflater&) = delete;
  Deflater& operator=(const Deflater&) = delete;

  std::vector<uint8_t> Pack(std::vector<uint8_t>& raw) {
    deflateReset(&stream_);
    // With room for the worst case, one call with Z_FINISH can take the whole input and end the
    // stream; any other outcome throws.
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

}  // namespace

std::vector<uint8_t> EncodePng(const PixelGrid& pixels, bool withAlpha) {
  const int channels = withAlpha ? 4 : 3;
  std::vector<uint8_t> raw = FilteredRows(pixels, channels);
  thread_local Deflater deflater;
  const std::vector<uint8_t> packed = deflater.Pack(raw);

  std::vector<uint8_t> out = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  std::vector<uint8_t> header;
  PutU32(header, static_cast<uint32_t>(pixels.Width()));
  PutU32(header, static_cast<uint32_t>(pixels.Height()));
  header.insert(header.end(), {8, static_cast<uint8_t>(withAlpha ? 6 : 2), 0, 0, 0});
  PutChunk(out, "IHDR", header);
  PutChunk(out, "IDAT", packed);
  PutChunk(out, "IEND", {});
  return out;
}

bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::FILE* file = std::fopen(path.c_str(), "wb");
  if (file == nullptr) return false;
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
  // The close comes first in the condition so that it also runs after a short write, and its
  // result counts because buffered bytes may reach the disk only then.
  return std::fclose(file) == 0 && written;
}
