// Every encoding must give back the pixels it was given. The review previews are animated
// PNGs: every frame must come back out, in order, with its own timing, and readers without
// animation must still see the first frame.
#include "platform/png/png_encoder.h"

#include <gtest/gtest.h>
#include <zlib.h>

#include <cstdint>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/png/png_decoder.h"

namespace {

struct Chunk {
  // Four letters such as "IDAT", held apart from the data because the CRC covers both but the
  // length counts the data alone.
  std::string type;
  std::vector<uint8_t> data;
};

// Reads big-endian, so bytes 0, 0, 0, 90 give 90. Each byte is widened to 32 bits before its
// shift, which keeps a high first byte out of the sign bit of an int.
uint32_t ReadU32(const uint8_t* p) {
  return uint32_t{p[0]} << 24U | uint32_t{p[1]} << 16U | uint32_t{p[2]} << 8U | uint32_t{p[3]};
}

void PutU32(std::vector<uint8_t>& out, uint32_t value) {
  // The shift runs 24, 16, 8, 0 and ends the loop at -8, so it has to be signed. The cast keeps
  // the low byte of each shifted value.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

uint32_t Crc(const std::string& type, const std::vector<uint8_t>& data) {
  // A PNG chunk's CRC runs over the type and the data but not the length, so the two are joined
  // before the sum is taken.
  std::vector<uint8_t> covered(type.begin(), type.end());
  covered.insert(covered.end(), data.begin(), data.end());
  return static_cast<uint32_t>(crc32(0L, covered.data(), static_cast<uInt>(covered.size())));
}

// Splits a PNG file into its chunks, checking each one's length and CRC on the way.
std::vector<Chunk> Chunks(const std::vector<uint8_t>& file) {
  std::vector<Chunk> chunks;
  // Starts behind the 8-byte signature, whose contents are not compared here.
  size_t at = 8;
  // Twelve bytes is the smallest chunk: 4 of length, 4 of type, 4 of CRC and no data.
  while (at + 12 <= file.size()) {
    const uint32_t length = ReadU32(&file[at]);
    if (at + 12 + length > file.size()) throw std::runtime_error("chunk runs past the end");
    Chunk chunk{std::string(file.begin() + at + 4, file.begin() + at + 8),
                std::vector<uint8_t>(file.begin() + at + 8, file.begin() + at + 8 + length)};
    if (Crc(chunk.type, chunk.data) != ReadU32(&file[at + 8 + length])) {
      throw std::runtime_error("bad CRC in " + chunk.type);
    }
    chunks.push_back(std::move(chunk));
    at += 12 + length;
  }
  // A tail of 1 to 11 bytes is too short for the loop to enter and ends up here, as does a file
  // shorter than the signature.
  if (at != file.size()) throw std::runtime_error("bytes after the last chunk");
  return chunks;
}

// A plain PNG of one animation frame: the header and that frame's pixel data.
std::vector<uint8_t> StillOf(const Chunk& header, const std::vector<uint8_t>& pixels) {
  std::vector<uint8_t> file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  // Lengths and CRCs are worked out afresh, since data taken from an fdAT chunk had a CRC over
  // another type and a leading sequence number. The animation's own header serves again because
  // its frames share one size and colour type.
  for (const Chunk& c : {header, Chunk{"IDAT", pixels}, Chunk{"IEND", {}}}) {
    PutU32(file, static_cast<uint32_t>(c.data.size()));
    file.insert(file.end(), c.type.begin(), c.type.end());
    file.insert(file.end(), c.data.begin(), c.data.end());
    PutU32(file, Crc(c.type, c.data));
  }
  return file;
}

struct RgbaImage {
  int width = 0;
  int height = 0;
  // Four bytes a pixel in the order red, green, blue, alpha, row after row without padding; in a
  // picture 7 wide, pixel (1, 2) starts at byte (2 * 7 + 1) * 4 = 60.
  std::vector<uint8_t> bytes;

  const uint8_t* At(int x, int y) const {
    return bytes.data() + (static_cast<size_t>(y) * width + x) * 4;
  }
  RgbaPixels Pixels() const { return {width, height, bytes}; }
};

std::vector<RgbaPixels> PixelsOf(const std::vector<RgbaImage>& frames) {
  std::vector<RgbaPixels> pixels;
  pixels.reserve(frames.size());
  for (const RgbaImage& frame : frames) pixels.push_back(frame.Pixels());
  return pixels;
}

// A small picture that differs from frame to frame in colour and in alpha.
RgbaImage Frame(int number, bool opaque) {
  // Width and height differ so that swapping them cannot go unnoticed.
  RgbaImage image{7, 5, {}};
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      image.bytes.push_back(static_cast<uint8_t>(40 * number + 9 * x));
      image.bytes.push_back(static_cast<uint8_t>(30 * y + number));
      // Goes below zero towards the far corner and wraps in the cast: at (6, 4) it is 200 - 264 =
      // -64, stored as 192.
      image.bytes.push_back(static_cast<uint8_t>(200 - 11 * x * y));
      image.bytes.push_back(opaque ? 255 : static_cast<uint8_t>(255 - 50 * number - 3 * x));
    }
  }
  return image;
}

void ExpectPicture(const std::vector<uint8_t>& file, const RgbaImage& expected) {
  Picture picture;
  DecodePng(file, picture);
  // A failed ASSERT leaves this helper but not the test that called it; here it keeps the loops
  // from reading outside a picture of the wrong size.
  ASSERT_EQ(picture.Width(), expected.width);
  ASSERT_EQ(picture.Height(), expected.height);
  for (int y = 0; y < expected.height; ++y) {
    for (int x = 0; x < expected.width; ++x) {
      const uint8_t* p = expected.At(x, y);
      // The bytes hold alpha last while Argb takes it first, hence p[3] ahead of the colours.
      EXPECT_EQ(picture.At(x, y), Argb(p[3], p[0], p[1], p[2])) << x << "," << y;
    }
  }
}

constexpr PngEncoding kStored{PngRowFilter::kSub, 0, 8};

struct StillCase {
  // Becomes the end of the test's name, so it must be unique and made of letters and digits.
  const char* name;
  PngEncoding encoding;
  bool withAlpha;
};

class StillPngTest : public testing::TestWithParam<StillCase> {};

TEST_P(StillPngTest, PixelsComeBack) {
  const StillCase c = GetParam();
  // A file without alpha cannot give alpha back, so those cases start from an opaque picture;
  // otherwise the comparison of alpha would fail.
  const RgbaImage image = Frame(3, !c.withAlpha);
  ExpectPicture(EncodePng(image.Pixels(), c.withAlpha, c.encoding), image);

  // The same pixels once more, this time through the overload that takes a Picture; the two files
  // must agree byte for byte.
  Picture grid(image.width, image.height);
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.At(x, y);
      grid.Set(x, y, Argb(p[3], p[0], p[1], p[2]));
    }
  }
  EXPECT_EQ(EncodePng(grid, c.withAlpha, c.encoding),
            EncodePng(image.Pixels(), c.withAlpha, c.encoding))
      << "a pixel grid and the same RGBA bytes make the same file";
}

INSTANTIATE_TEST_SUITE_P(Encodings, StillPngTest,
                         testing::Values(StillCase{"QuickRgba", {}, true},
                                         StillCase{"QuickRgb", {}, false},
                                         StillCase{"SmallestRgba", kSmallestPng, true},
                                         StillCase{"SmallestRgb", kSmallestPng, false},
                                         StillCase{"StoredRgba", kStored, true}),
                         [](const testing::TestParamInfo<StillCase>& testInfo) {
                           return std::string(testInfo.param.name);
                         });

struct Case {
  // PNG's own numbers: 2 is RGB and 6 is RGB with alpha.
  int colourType;
  int frames;
};

class AnimatedPngTest : public testing::TestWithParam<Case> {};

TEST_P(AnimatedPngTest, FramesComeBackInOrderWithTheirTiming) {
  const Case c = GetParam();
  const bool opaque = c.colourType == 2;
  std::vector<RgbaImage> frames;
  frames.reserve(static_cast<size_t>(c.frames));
  for (int i = 0; i < c.frames; ++i) frames.push_back(Frame(i, opaque));
  const std::vector<uint8_t> file =
      EncodeAnimatedPng(PixelsOf(frames), c.colourType == 6, 90, kSmallestPng);
  const std::vector<Chunk> chunks = Chunks(file);

  // Stops here if there are too few chunks for the indexing below.
  ASSERT_GE(chunks.size(), 3U);
  EXPECT_EQ(chunks.front().type, "IHDR");
  EXPECT_EQ(chunks.back().type, "IEND");
  ASSERT_EQ(chunks[1].type, "acTL");
  EXPECT_EQ(ReadU32(&chunks[1].data[0]), static_cast<uint32_t>(c.frames));
  EXPECT_EQ(ReadU32(&chunks[1].data[4]), 0U) << "loops for ever";

  // Every frame: its control, then its data; one sequence number runs through both.
  uint32_t sequence = 0;
  // One entry per fcTL, filled by the data chunk that follows it. With three frames the numbers
  // run fcTL 0, IDAT, fcTL 1, fdAT 2, fcTL 3, fdAT 4; IDAT carries none.
  std::vector<std::vector<uint8_t>> data;
  for (const Chunk& chunk : chunks) {
    if (chunk.type == "fcTL") {
      ASSERT_EQ(chunk.data.size(), 26U);
      EXPECT_EQ(ReadU32(&chunk.data[0]), sequence++);
      EXPECT_EQ(ReadU32(&chunk.data[4]), 7U);
      EXPECT_EQ(ReadU32(&chunk.data[8]), 5U);
      // The delay is a fraction of a second in two 16-bit halves: 90 over 1000 is the 90 ms passed
      // to the encoder.
      EXPECT_EQ(chunk.data[20] << 8 | chunk.data[21], 90);
      EXPECT_EQ(chunk.data[22] << 8 | chunk.data[23], 1000);
      data.emplace_back();
    } else if (chunk.type == "IDAT") {
      ASSERT_EQ(data.size(), 1U) << "only the first frame is the still picture";
      // Replaces rather than appends, so the test relies on each frame's data arriving in a single
      // chunk.
      data.back() = chunk.data;
    } else if (chunk.type == "fdAT") {
      ASSERT_FALSE(data.empty());
      EXPECT_EQ(ReadU32(&chunk.data[0]), sequence++);
      // Past its 4-byte sequence number an fdAT holds the same kind of compressed data as an IDAT,
      // which is what lets StillOf wrap it as one.
      data.back().assign(chunk.data.begin() + 4, chunk.data.end());
    }
  }
  ASSERT_EQ(data.size(), frames.size());
  for (size_t i = 0; i < frames.size(); ++i) {
    SCOPED_TRACE("frame " + std::to_string(i + 1));
    ExpectPicture(StillOf(chunks.front(), data[i]), frames[i]);
  }
  // A reader that knows nothing of animation shows the first frame.
  ExpectPicture(file, frames.front());
}

// The single-frame case has an fcTL and an IDAT but no fdAT.
INSTANTIATE_TEST_SUITE_P(ColourTypes, AnimatedPngTest,
                         testing::Values(Case{2, 4}, Case{6, 3}, Case{6, 1}),
                         [](const testing::TestParamInfo<Case>& testInfo) {
                           return "Type" + std::to_string(testInfo.param.colourType) + "Frames" +
                                  std::to_string(testInfo.param.frames);
                         });

TEST(AnimatedPngErrorsTest, RefusesNoFramesAndFramesOfDifferentSizes) {
  EXPECT_THROW(EncodeAnimatedPng({}, true, 90), std::invalid_argument);
  RgbaImage wider = Frame(1, false);
  // Turning 7 x 5 into 5 x 7 leaves the byte count at 140, so the refusal has to come from
  // comparing the dimensions, not the amount of data.
  wider.width = 5;
  wider.height = 7;
  const std::vector<RgbaImage> frames = {Frame(0, false), wider};
  EXPECT_THROW(EncodeAnimatedPng(PixelsOf(frames), true, 90), std::invalid_argument);
}

}  // namespace
