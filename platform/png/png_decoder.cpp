#include "platform/png/png_decoder.h"

#include <zlib.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <string>
#include <vector>

#include "platform/png/png_unfilter.h"

namespace {

constexpr std::array<uint8_t, 8> kSignature = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};

// Large enough for any picture the program carries, small enough that a forged
// header cannot make us allocate more than 64 MB of pixels.
constexpr uint32_t kMaxSide = 16384;
constexpr uint64_t kMaxPixels = uint64_t{1} << 24;
// Deflate cannot expand data more than 1032-fold; a header promising more than that
// from the IDAT bytes present is refused before any pixel memory is taken.
constexpr uint64_t kMaxInflateRatio = 1032;
// Filtered scanlines are inflated in batches of about this many bytes.
constexpr size_t kBatchBytes = size_t{64} * 1024;
constexpr size_t kScratchPadding = 4;

// Refuses a file that is malformed or asks for what the decoder does not read.
[[noreturn]] void Reject(const std::string& what) {
  throw PngError("PNG: " + what);
}

uint32_t ReadBe32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24U) | (uint32_t{p[1]} << 16U) | (uint32_t{p[2]} << 8U) | p[3];
}

bool IsLetter(uint8_t c) {
  return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z');
}

std::string ChunkName(const uint8_t* type) {
  static constexpr char kHex[] = "0123456789ABCDEF";
  std::string name;
  for (int i = 0; i < 4; ++i) {
    if (IsLetter(type[i])) {
      name += static_cast<char>(type[i]);
    } else {
      name += {'\\', 'x', kHex[type[i] >> 4U], kHex[type[i] & 15U]};
    }
  }
  return name;
}

bool IsType(const uint8_t* type, const char (&name)[5]) {
  return std::memcmp(type, name, 4) == 0;
}

struct Header {
  uint32_t width = 0;
  uint32_t height = 0;
  int bytesPerPixel = 0;
  bool interlaced = false;
};

// Where the IDAT chunks lie: they are consecutive, so the first one and the sum suffice.
struct ChunkLayout {
  Header header;
  size_t firstIdat = 0;
  uint64_t idatBytes = 0;
};

Header ParseHeader(const uint8_t* data, uint32_t length) {
  if (length != 13) Reject("IHDR chunk has length " + std::to_string(length) + ", expected 13");
  Header h;
  h.width = ReadBe32(data);
  h.height = ReadBe32(data + 4);
  const int depth = data[8];
  const int colourType = data[9];
  if (h.width == 0 || h.height == 0 || h.width > kMaxSide || h.height > kMaxSide ||
      uint64_t{h.width} * h.height > kMaxPixels) {
    Reject("unsupported image dimensions " + std::to_string(h.width) + "x" +
           std::to_string(h.height));
  }
  if (colourType != 2 && colourType != 6) {
    Reject("unsupported colour type " + std::to_string(colourType) +
           " (only 2, RGB, and 6, RGBA, are read)");
  }
  if (depth != 8) Reject("unsupported bit depth " + std::to_string(depth) + " (only 8 is read)");
  if (data[10] != 0) Reject("bad compression method " + std::to_string(data[10]));
  if (data[11] != 0) Reject("bad filter method " + std::to_string(data[11]));
  if (data[12] > 1) Reject("bad interlace method " + std::to_string(data[12]));
  h.bytesPerPixel = colourType == 6 ? 4 : 3;
  h.interlaced = data[12] == 1;
  return h;
}

// Walks every chunk once: checks the signature, order, CRCs and that nothing
// critical is unknown, and finds the image data.
ChunkLayout ScanChunks(std::span<const uint8_t> file) {
  if (file.size() < kSignature.size() ||
      !std::equal(kSignature.begin(), kSignature.end(), file.begin())) {
    Reject("wrong signature, not a PNG file");
  }
  ChunkLayout layout;
  bool haveHeader = false;
  bool idatSeen = false;
  bool idatEnded = false;
  size_t pos = kSignature.size();
  for (;;) {
    const size_t left = file.size() - pos;
    if (left == 0) Reject("missing IEND chunk");
    if (left < 12) Reject("truncated file: incomplete chunk at offset " + std::to_string(pos));
    const uint8_t* chunk = file.data() + pos;
    const uint32_t length = ReadBe32(chunk);
    const uint8_t* type = chunk + 4;
    if (length > left - 12) {
      Reject("truncated chunk " + ChunkName(type) + ": " + std::to_string(length) +
             " data bytes declared, " + std::to_string(left - 12) + " present");
    }
    const uint8_t* data = chunk + 8;
    const uint32_t crc = ReadBe32(data + length);
    if (crc32(crc32(0, type, 4), data, length) != crc)
      Reject("bad CRC in chunk " + ChunkName(type));

    if (!std::all_of(type, type + 4, IsLetter)) Reject("bad chunk type " + ChunkName(type));
    if (!haveHeader && !IsType(type, "IHDR")) {
      Reject("missing IHDR: first chunk is " + ChunkName(type));
    }
    if (IsType(type, "IHDR")) {
      if (haveHeader) Reject("second IHDR chunk");
      layout.header = ParseHeader(data, length);
      haveHeader = true;
    } else if (IsType(type, "IDAT")) {
      if (idatEnded) Reject("IDAT chunks are not consecutive");
      if (!idatSeen) layout.firstIdat = pos;
      idatSeen = true;
      layout.idatBytes += length;
    } else if (IsType(type, "IEND")) {
      break;
    } else if (!IsType(type, "PLTE") && (type[0] & 0x20U) == 0) {
      // A suggested palette is allowed for RGB and RGBA and means nothing to us.
      Reject("unknown critical chunk " + ChunkName(type));
    }
    idatEnded = idatSeen && !IsType(type, "IDAT");
    pos += size_t{length} + 12;
  }
  if (!idatSeen) Reject("missing image data: no IDAT chunk");
  return layout;
}

// One reduced image of Adam7 (or the whole image when not interlaced).
struct Pass {
  uint32_t x0, y0, dx, dy;
  uint32_t width, height;
};

struct Passes {
  std::array<Pass, 7> list{};
  size_t count = 0;
  const Pass* begin() const { return list.data(); }
  const Pass* end() const { return list.data() + count; }
};

// Passes with no pixels (narrow or short images) are absent from the data.
Passes PassesOf(const Header& h) {
  Passes passes;
  if (!h.interlaced) {
    passes.list[passes.count++] = {0, 0, 1, 1, h.width, h.height};
    return passes;
  }
  static constexpr std::array<std::array<uint32_t, 4>, 7> kAdam7 = {{
      {0, 0, 8, 8},
      {4, 0, 8, 8},
      {0, 4, 4, 8},
      {2, 0, 4, 4},
      {0, 2, 2, 4},
      {1, 0, 2, 2},
      {0, 1, 1, 2},
  }};
  for (const auto& [x0, y0, dx, dy] : kAdam7) {
    if (h.width <= x0 || h.height <= y0) continue;
    passes.list[passes.count++] = {
        x0, y0, dx, dy, (h.width - x0 + dx - 1) / dx, (h.height - y0 + dy - 1) / dy};
  }
  return passes;
}

uint64_t FilteredSize(const Passes& passes, int bytesPerPixel) {
  uint64_t total = 0;
  for (const Pass& p : passes)
    total += uint64_t{p.height} * (1 + uint64_t{p.width} * bytesPerPixel);
  return total;
}

// A zlib inflater kept for the life of the thread, so decoding many small pictures
// does not set up and tear down zlib's state and window each time.
class Inflater {
 public:
  Inflater() {
    if (inflateInit(&stream_) != Z_OK) throw PngError("PNG: zlib initialisation failed");
  }
  ~Inflater() { inflateEnd(&stream_); }
  Inflater(const Inflater&) = delete;
  Inflater& operator=(const Inflater&) = delete;

  void Start(std::span<const uint8_t> file, size_t firstIdat) {
    inflateReset(&stream_);
    file_ = file;
    nextChunk_ = firstIdat;
    ended_ = false;
    stream_.next_in = nullptr;
    stream_.avail_in = 0;
  }

  // Fills out completely with decompressed bytes.
  void Read(uint8_t* out, size_t size) {
    stream_.next_out = out;
    stream_.avail_out = static_cast<uInt>(size);
    while (stream_.avail_out > 0) {
      if (ended_)
        Reject("image data too short: compressed stream ends before the image is complete");
      if (stream_.avail_in == 0 && !NextIdat()) {
        Reject("image data too short: IDAT data ends before the image is complete");
      }
      Step();
    }
  }

  // After the last scanline: the compressed stream must end exactly here and be the
  // last thing in the image data.
  void Finish() {
    uint8_t extra = 0;
    while (!ended_) {
      stream_.next_out = &extra;
      stream_.avail_out = 1;
      if (stream_.avail_in == 0 && !NextIdat()) {
        Reject("image data too short: compressed stream is not terminated");
      }
      Step();
      if (stream_.avail_out == 0)
        Reject("extra data: image data decompresses to more than the image");
    }
    if (stream_.avail_in > 0 || NextIdat()) {
      Reject("extra data in IDAT after the end of the compressed stream");
    }
  }

 private:
  void Step() {
    const int result = inflate(&stream_, Z_NO_FLUSH);
    if (result == Z_STREAM_END) {
      ended_ = true;
    } else if (result != Z_OK) {
      Reject(std::string("inflate error: ") +
             (stream_.msg != nullptr ? stream_.msg : zError(result)));
    }
  }

  // Moves to the next IDAT chunk with data; false when the IDAT run is over.
  bool NextIdat() {
    while (nextChunk_ + 8 <= file_.size() && IsType(file_.data() + nextChunk_ + 4, "IDAT")) {
      const uint32_t length = ReadBe32(file_.data() + nextChunk_);
      stream_.next_in = const_cast<Bytef*>(file_.data() + nextChunk_ + 8);
      stream_.avail_in = length;
      nextChunk_ += size_t{length} + 12;
      if (length > 0) return true;
    }
    return false;
  }

  z_stream stream_{};
  std::span<const uint8_t> file_;
  size_t nextChunk_ = 0;
  bool ended_ = false;
};

template <int Bpp>
uint32_t ToArgb(const uint8_t* p) {
  // One 32-bit load (R in the low byte) and a swap of R and B vectorises well; for
  // RGB the fourth byte read lies past the pixel (still inside the scratch buffer).
  static_assert(std::endian::native == std::endian::little);
  uint32_t rgba;
  std::memcpy(&rgba, p, 4);
  const uint32_t alpha = Bpp == 4 ? (rgba & 0xFF000000U) : 0xFF000000U;
  return alpha | (rgba & 0x0000FF00U) | ((rgba & 0xFFU) << 16U) | ((rgba >> 16U) & 0xFFU);
}

template <int Bpp>
void StoreRow(const uint8_t* __restrict src, uint32_t width, uint32_t* __restrict out) {
  for (uint32_t x = 0; x < width; ++x) out[x] = ToArgb<Bpp>(src + size_t{x} * Bpp);
}

// An Adam7 pass fills every dx-th pixel of its lines.
template <int Bpp>
void StoreSpacedRow(const uint8_t* src, uint32_t width, uint32_t dx, uint32_t* out) {
  for (uint32_t x = 0; x < width; ++x) out[size_t{x} * dx] = ToArgb<Bpp>(src + size_t{x} * Bpp);
}

// Inflates, unfilters and stores one pass. Scanlines go through a scratch buffer in
// batches: slot 0 holds the previous (already unfiltered) line, slots 1.. the batch.
template <int Bpp>
void DecodePass(const Pass& pass, uint32_t& rowCount, Inflater& inflater,
                std::vector<uint8_t>& scratch, Picture& picture) {
  const size_t lineBytes = 1 + size_t{pass.width} * Bpp;
  const size_t dataBytes = lineBytes - 1;
  const size_t slots = std::max<size_t>(kBatchBytes / lineBytes, 2);
  if (scratch.size() < slots * lineBytes + kScratchPadding) {
    scratch.resize(slots * lineBytes + kScratchPadding);
  }
  uint8_t* base = scratch.data();
  std::memset(base, 0, lineBytes);
  for (uint32_t y = 0; y < pass.height;) {
    const uint32_t batch = static_cast<uint32_t>(std::min<size_t>(slots - 1, pass.height - y));
    inflater.Read(base + lineBytes, batch * lineBytes);
    for (uint32_t i = 1; i <= batch; ++i, ++y, ++rowCount) {
      uint8_t* line = base + i * lineBytes;
      const uint8_t filter = line[0];
      if (filter > png_unfilter::kPaeth) {
        Reject("bad filter type " + std::to_string(filter) + " on scanline " +
               std::to_string(rowCount));
      }
      png_unfilter::Unfilter<Bpp>(filter, line + 1, line + 1 - lineBytes, dataBytes);
      uint32_t* out = picture.Row(static_cast<int>(pass.y0 + y * pass.dy)) + pass.x0;
      if (pass.dx == 1) {
        StoreRow<Bpp>(line + 1, pass.width, out);
      } else {
        StoreSpacedRow<Bpp>(line + 1, pass.width, pass.dx, out);
      }
    }
    std::memcpy(base, base + batch * lineBytes, lineBytes);
  }
}

void Decode(std::span<const uint8_t> file, Picture& picture) {
  const ChunkLayout layout = ScanChunks(file);
  const Header& h = layout.header;
  const Passes passes = PassesOf(h);
  if (FilteredSize(passes, h.bytesPerPixel) > layout.idatBytes * kMaxInflateRatio + 1024) {
    Reject("image data too short: " + std::to_string(layout.idatBytes) + " IDAT bytes for a " +
           std::to_string(h.width) + "x" + std::to_string(h.height) + " image");
  }

  thread_local Inflater inflater;
  thread_local std::vector<uint8_t> scratch;
  inflater.Start(file, layout.firstIdat);
  picture.Resize(static_cast<int>(h.width), static_cast<int>(h.height));
  uint32_t rowCount = 0;
  for (const Pass& pass : passes) {
    if (h.bytesPerPixel == 4) {
      DecodePass<4>(pass, rowCount, inflater, scratch, picture);
    } else {
      DecodePass<3>(pass, rowCount, inflater, scratch, picture);
    }
  }
  inflater.Finish();
}

}  // namespace

void DecodePng(std::span<const uint8_t> file, Picture& picture) {
  try {
    Decode(file, picture);
  } catch (...) {
    picture.Resize(0, 0);
    throw;
  }
}
