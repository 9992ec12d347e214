/*
 * Checks the PNG decoder in two ways: against libpng on files that libpng wrote, and against
 * hand-built files whose bytes are fully controlled. The first part runs each filter with both
 * colour types, plain and interlaced, and compares pixels. The second part assembles chunks with
 * correct lengths and CRCs, then damages one aspect at a time and expects a matching message and
 * an empty picture. Small helpers split files into chunks and build them up again, so a test can
 * also confirm that its input really has the feature it is meant to exercise.
 */
#include "platform/png/png_decoder.h"

#include <gtest/gtest.h>
#include <png.h>
#include <zlib.h>

#include <algorithm>
#include <bit>
#include <functional>
#include <string>
#include <vector>

#include "tools/pngref/png_reference.h"

namespace {

using Bytes = std::vector<uint8_t>;

struct ChunkInfo {
  std::string type;
  Bytes data;
};

uint32_t ReadBe32(const uint8_t* p) {
  return (uint32_t{p[0]} << 24U) | (uint32_t{p[1]} << 16U) | (uint32_t{p[2]} << 8U) | p[3];
}

// Splits a file into its chunks, starting after the 8-byte signature. A chunk takes 12 bytes
// besides its data: length, type and CRC. The stated length is used without comparing it to the
// file size, so pass only well-formed files.
std::vector<ChunkInfo> ChunksOf(const Bytes& file) {
  std::vector<ChunkInfo> chunks;
  for (size_t pos = 8; pos + 12 <= file.size();) {
    const uint32_t length = ReadBe32(file.data() + pos);
    chunks.push_back({std::string(file.begin() + pos + 4, file.begin() + pos + 8),
                      Bytes(file.begin() + pos + 8, file.begin() + pos + 8 + length)});
    pos += length + 12;
  }
  return chunks;
}

// The filter byte of every scanline of a non-interlaced file.
std::vector<uint8_t> FilterBytes(const Bytes& file, int width, int height, int bytesPerPixel) {
  // The IDAT chunks together hold one zlib stream, so they have to be joined before inflating.
  Bytes compressed;
  for (const ChunkInfo& c : ChunksOf(file)) {
    if (c.type == "IDAT") compressed.insert(compressed.end(), c.data.begin(), c.data.end());
  }
  // One filter byte precedes the pixels of a line: 88 RGBA pixels make 1 + 88 * 4 = 353 bytes.
  const size_t lineBytes = 1 + static_cast<size_t>(width) * bytesPerPixel;
  Bytes raw(lineBytes * height);
  // Goes in as the capacity of the buffer and comes back as the number of bytes written.
  uLongf rawSize = raw.size();
  EXPECT_EQ(uncompress(raw.data(), &rawSize, compressed.data(), compressed.size()), Z_OK);
  std::vector<uint8_t> filters;
  filters.reserve(static_cast<size_t>(height));
  for (int y = 0; y < height; ++y) filters.push_back(raw[y * lineBytes]);
  return filters;
}

Picture Decoded(const Bytes& file) {
  Picture picture;
  DecodePng(file, picture);
  return picture;
}

// Reports only the first differing pixel, which keeps the output readable for large images. The
// sizes are asserted first because the comparison reads the same number of pixels from both
// pictures. A failed assertion leaves only this helper, not the calling test.
void ExpectSamePixels(const Picture& expected, const Picture& actual) {
  ASSERT_EQ(expected.Width(), actual.Width());
  ASSERT_EQ(expected.Height(), actual.Height());
  const size_t count = static_cast<size_t>(expected.Width()) * expected.Height();
  const auto [want, got] = std::mismatch(expected.Data(), expected.Data() + count, actual.Data());
  if (want != expected.Data() + count) {
    // Turns the flat index into column and row: index 7 in a picture 5 wide is pixel 2,1.
    const auto index = want - expected.Data();
    FAIL() << "pixel " << index % expected.Width() << "," << index / expected.Width() << ": "
           << std::hex << *got << " instead of " << *want;
  }
}

// --- Files written by libpng: every filter, both colour types, plain and interlaced ---

struct Variant {
  // Becomes the last part of the test name, so it must be unique and made of letters and digits.
  const char* name;
  int filter;
  bool alpha;
  bool interlaced;
};

class LibpngFiles : public testing::TestWithParam<Variant> {};

TEST_P(LibpngFiles, DecodeToTheSamePixelsAsLibpng) {
  const Variant& v = GetParam();
  // From a single pixel, where an interlaced file has passes without pixels, through odd sizes to
  // a picture of 1200x800.
  const struct { int width, height; } sizes[] = {{1, 1}, {3, 7}, {88, 88}, {1200, 800}};
  for (const auto& size : sizes) {
    SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
    const Picture source = PatternPicture(size.width, size.height, 7, v.alpha);
    const Bytes file = WritePngWithLibpng(
        source, {.alpha = v.alpha, .interlaced = v.interlaced, .filters = v.filter});
    // Interlaced files are left out because FilterBytes assumes lines of one equal length, while
    // the passes have differing widths.
    if (!v.interlaced && size.width > 1) {
      // libpng really used the filter under test on every line (PNG_FILTER_NONE is bit 3);
      // it leaves lines of one pixel unfiltered.
      const auto expected = static_cast<uint8_t>(std::countr_zero(unsigned(v.filter)) - 3);
      // PNG_FILTER_PAETH is 0x80, bit 7, which gives filter byte 7 - 3 = 4.
      EXPECT_EQ(FilterBytes(file, size.width, size.height, v.alpha ? 4 : 3),
                std::vector<uint8_t>(size_t(size.height), expected));
    }
    const Picture reference = ReadPngWithLibpng(file);
    ExpectSamePixels(reference, Decoded(file));
    // With alpha, the libpng result is itself checked against the source, so the reference is not
    // taken on its own word.
    if (v.alpha) ExpectSamePixels(source, reference);
  }
}

// Every filter in both colour types, plain and interlaced; the first line of each image
// or pass unfilters against a line of zeros.
INSTANTIATE_TEST_SUITE_P(Filters, LibpngFiles,
                         testing::Values(Variant{"NoneRgb", PNG_FILTER_NONE, false, false},
                                         Variant{"SubRgb", PNG_FILTER_SUB, false, false},
                                         Variant{"UpRgb", PNG_FILTER_UP, false, false},
                                         Variant{"AverageRgb", PNG_FILTER_AVG, false, false},
                                         Variant{"PaethRgb", PNG_FILTER_PAETH, false, false},
                                         Variant{"NoneRgba", PNG_FILTER_NONE, true, false},
                                         Variant{"SubRgba", PNG_FILTER_SUB, true, false},
                                         Variant{"UpRgba", PNG_FILTER_UP, true, false},
                                         Variant{"AverageRgba", PNG_FILTER_AVG, true, false},
                                         Variant{"PaethRgba", PNG_FILTER_PAETH, true, false},
                                         Variant{"NoneRgbAdam7", PNG_FILTER_NONE, false, true},
                                         Variant{"SubRgbAdam7", PNG_FILTER_SUB, false, true},
                                         Variant{"UpRgbAdam7", PNG_FILTER_UP, false, true},
                                         Variant{"AverageRgbAdam7", PNG_FILTER_AVG, false, true},
                                         Variant{"PaethRgbAdam7", PNG_FILTER_PAETH, false, true},
                                         Variant{"NoneRgbaAdam7", PNG_FILTER_NONE, true, true},
                                         Variant{"SubRgbaAdam7", PNG_FILTER_SUB, true, true},
                                         Variant{"UpRgbaAdam7", PNG_FILTER_UP, true, true},
                                         Variant{"AverageRgbaAdam7", PNG_FILTER_AVG, true, true},
                                         Variant{"PaethRgbaAdam7", PNG_FILTER_PAETH, true, true}),
                         [](const testing::TestParamInfo<Variant>& p) { return p.param.name; });

TEST(PngDecoder, OpaqueRgbComesOutWithFullAlpha) {
  const Picture source = PatternPicture(5, 3, 2, false);
  // The file stores three bytes per pixel, so the alpha compared below has to come from the
  // decoder.
  const Picture decoded = Decoded(WritePngWithLibpng(source, {.alpha = false}));
  ExpectSamePixels(source, decoded);
}

TEST(PngDecoder, ReadsManySmallIdatChunksAndSkipsAncillaryOnes) {
  for (const bool interlaced : {false, true}) {
    const Picture source = PatternPicture(88, 88, 3, true);
    // A limit of 97 bytes cuts the stream at places unrelated to scanlines, so decoding has to
    // carry on across chunk borders.
    const Bytes file =
        WritePngWithLibpng(source, {.interlaced = interlaced, .idatSize = 97, .ancillary = true});
    int idats = 0;
    std::vector<std::string> types;
    for (const ChunkInfo& c : ChunksOf(file)) {
      idats += c.type == "IDAT";
      types.push_back(c.type);
    }
    // Without these checks the test could pass on a file with a single IDAT and nothing to skip.
    EXPECT_GT(idats, 10);
    for (const char* ancillary : {"tEXt", "tIME", "pHYs"}) {
      EXPECT_NE(std::find(types.begin(), types.end(), ancillary), types.end()) << ancillary;
    }
    ExpectSamePixels(source, Decoded(file));
  }
}

TEST(PngDecoder, ReplacesThePreviousPicture) {
  Picture picture;
  // The first picture is larger in both directions, so leftover size or pixels would show after
  // the second decode.
  DecodePng(WritePngWithLibpng(PatternPicture(40, 30, 1, true), {}), picture);
  const Picture small = PatternPicture(3, 2, 9, true);
  DecodePng(WritePngWithLibpng(small, {}), picture);
  ExpectSamePixels(small, picture);
}

// --- Hand-built files, for the faults libpng will not write ---

void AppendBe32(Bytes& out, uint32_t v) {
  // Most significant byte first, the byte order of PNG integers: 5 becomes 0, 0, 0, 5.
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(v >> shift));
}

// Builds a chunk with a correct length and CRC whatever its type or contents, so a bad chunk is
// refused for its meaning and not for its checksum. The CRC covers type and data but not the
// length, hence the offset of 4. With no data the result is 12 bytes.
Bytes Chunk(const std::string& type, const Bytes& data) {
  Bytes out;
  AppendBe32(out, static_cast<uint32_t>(data.size()));
  for (const char ch : type) out.push_back(static_cast<uint8_t>(ch));
  for (const uint8_t byte : data) out.push_back(byte);
  // crc32 over a null buffer would return the initial value, not the running CRC.
  AppendBe32(out, static_cast<uint32_t>(crc32(0, out.data() + 4, uInt(4 + data.size()))));
  return out;
}

// The defaults describe the 5x4 RGBA image that Scanlines produces. A test names just the field it
// wants to change and leaves the rest valid.
struct Ihdr {
  uint32_t width = 5;
  uint32_t height = 4;
  uint8_t depth = 8;
  uint8_t colourType = 6;
  uint8_t compression = 0;
  uint8_t filter = 0;
  uint8_t interlace = 0;
};

Bytes IhdrChunk(const Ihdr& h) {
  Bytes data;
  AppendBe32(data, h.width);
  AppendBe32(data, h.height);
  // These five single bytes after the two 4-byte sizes bring the data to the 13 bytes an IHDR must
  // have.
  data.insert(data.end(), {h.depth, h.colourType, h.compression, h.filter, h.interlace});
  return Chunk("IHDR", data);
}

// Scanlines of the 5x4 RGBA image: filter byte 1 (Sub) on each, then bytes.
Bytes Scanlines(int lines = 4, uint8_t filter = 1) {
  Bytes raw;
  for (int y = 0; y < lines; ++y) {
    raw.push_back(filter);
    for (int i = 0; i < 20; ++i) raw.push_back(static_cast<uint8_t>(y * 20 + i));
  }
  return raw;
}

Bytes Zlib(const Bytes& raw) {
  // The worst-case size for the buffer; compress then replaces it with the real size, and the
  // resize drops the unused tail.
  uLongf size = compressBound(raw.size());
  Bytes out(size);
  compress(out.data(), &size, raw.data(), raw.size());
  out.resize(size);
  return out;
}

// Joins the signature and the given chunks without checking their order or number, which is what
// lets the tests leave out, repeat or misplace them.
Bytes Png(std::initializer_list<Bytes> chunks) {
  Bytes file = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  for (const Bytes& c : chunks) file.insert(file.end(), c.begin(), c.end());
  return file;
}

// The signature takes 8 bytes and the IHDR chunk 12 + 13 = 25, so the IDAT chunk starts at byte
// 33. The offsets in the table of bad inputs rely on this.
Bytes ValidPng() {
  return Png({IhdrChunk({}), Chunk("IDAT", Zlib(Scanlines())), Chunk("IEND", {})});
}

Bytes Concat(Bytes a, const Bytes& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

TEST(PngDecoder, HandBuiltFileDecodes) {
  // Includes what a reader must tolerate: a suggested palette, an empty IDAT, data after IEND.
  const Bytes zlib = Zlib(Scanlines());
  // The cut lies inside the compressed data, so neither part can be inflated alone.
  const Bytes head(zlib.begin(), zlib.begin() + 7);
  const Bytes tail(zlib.begin() + 7, zlib.end());
  const Bytes file = Concat(Png({IhdrChunk({}), Chunk("PLTE", {1, 2, 3}), Chunk("IDAT", head),
                                 Chunk("IDAT", {}), Chunk("IDAT", tail), Chunk("IEND", {})}),
                            {1, 2, 3});
  const Picture picture = Decoded(file);
  ASSERT_EQ(picture.Width(), 5);
  ASSERT_EQ(picture.Height(), 4);
  // Sub filter: each byte adds the byte one pixel to the left.
  EXPECT_EQ(picture.At(0, 0), Argb(3, 0, 1, 2));
  // The stored bytes of pixel 1 are 4, 5, 6, 7; adding those of pixel 0 gives 4, 6, 8, 10.
  EXPECT_EQ(picture.At(1, 0), Argb(3 + 7, 0 + 4, 1 + 5, 2 + 6));
  // The first pixel of a line has no left neighbour, so its bytes stay as stored, and nothing
  // carries over from the line above.
  EXPECT_EQ(picture.At(0, 3), Argb(63, 60, 61, 62));
}

// The file is a function, so it is built when its test runs and not during static initialisation.
// The message needs to be only a part of the error text.
struct BadInput {
  const char* name;
  std::function<Bytes()> file;
  const char* message;
};

// Works on a copy, and at() throws if the offset lies outside the file, so a wrong offset cannot
// go unnoticed. The chunk's CRC is deliberately left stale.
Bytes WithByte(Bytes file, size_t at, uint8_t value) {
  file.at(at) = value;
  return file;
}

Bytes Cut(Bytes file, size_t size) {
  file.resize(size);
  return file;
}

// The complete image data for the default IHDR. It stands at namespace scope so that the table's
// lambdas can use it without capturing anything.
const Bytes kIdat = Chunk("IDAT", Zlib(Scanlines()));
const Bytes kIend = Chunk("IEND", {});

// Offsets count from the layout of ValidPng. Byte 8 + 8 + 3 is the last byte of the width, changed
// from 5 to 6; 33 + 8 + 3 is the fourth data byte of the IDAT. Cutting at 33 + 20 leaves its
// 8-byte header and 12 bytes more, while 33 + 5 ends within the header. Setting byte 33 to 0xFF
// raises the top byte of the length, far beyond the file.
const BadInput kBadInputs[] = {
    {"EmptyFile", [] { return Bytes{}; }, "wrong signature"},
    {"WrongSignature", [] { return WithByte(ValidPng(), 1, 'Q'); }, "wrong signature"},
    {"BadCrcInIhdr", [] { return WithByte(ValidPng(), 8 + 8 + 3, 6); }, "bad CRC in chunk IHDR"},
    {"BadCrcInIdat", [] { return WithByte(ValidPng(), 33 + 8 + 3, 0x55); },
     "bad CRC in chunk IDAT"},
    {"FirstChunkNotIhdr",
     [] {
       return Png({Chunk("tEXt", {'a', 0, 'b'}), IhdrChunk({}), kIdat, kIend});
     },
     "missing IHDR"},
    {"NoIhdrAtAll",
     [] {
       return Png({kIdat, kIend});
     },
     "missing IHDR"},
    {"SecondIhdr",
     [] {
       return Png({IhdrChunk({}), IhdrChunk({}), kIdat, kIend});
     },
     "second IHDR"},
    {"IhdrWrongLength",
     [] {
       // Four bytes of data instead of 13, with a correct CRC, so only the length can be at fault.
       return Png({Chunk("IHDR", {0, 0, 0, 5}), kIdat, kIend});
     },
     "IHDR chunk has length 4"},
    {"MissingIend",
     [] {
       return Png({IhdrChunk({}), kIdat});
     },
     "missing IEND"},
    {"MissingIdat",
     [] {
       return Png({IhdrChunk({}), kIend});
     },
     "no IDAT"},
    {"IdatNotConsecutive",
     [] {
       // Both the tEXt chunk and the IDATs would be fine by themselves; it is the interruption
       // that is refused.
       return Png({IhdrChunk({}), kIdat, Chunk("tEXt", {'a', 0}), kIdat, kIend});
     },
     "not consecutive"},
    {"PaletteColourType",
     [] {
       // The image data still belongs to an RGBA image, but the message expected is the one about
       // the header.
       return Png({IhdrChunk({.colourType = 3}), kIdat, kIend});
     },
     "unsupported colour type 3"},
    {"GreyAlphaColourType",
     [] {
       return Png({IhdrChunk({.colourType = 4}), kIdat, kIend});
     },
     "unsupported colour type 4"},
    {"SixteenBitDepth",
     [] {
       return Png({IhdrChunk({.depth = 16}), kIdat, kIend});
     },
     "unsupported bit depth 16"},
    {"BadCompressionMethod",
     [] {
       return Png({IhdrChunk({.compression = 1}), kIdat, kIend});
     },
     "bad compression method 1"},
    {"BadFilterMethod",
     [] {
       return Png({IhdrChunk({.filter = 64}), kIdat, kIend});
     },
     "bad filter method 64"},
    {"BadInterlaceMethod",
     [] {
       return Png({IhdrChunk({.interlace = 2}), kIdat, kIend});
     },
     "bad interlace method 2"},
    {"UnknownCriticalChunk",
     [] {
       // The capital first letter marks the chunk as critical, so a reader may not skip it as it
       // does tEXt.
       return Png({IhdrChunk({}), Chunk("QGTE", {}), kIdat, kIend});
     },
     "unknown critical chunk QGTE"},
    {"NonLetterInChunkType",
     [] {
       // The small first letter would make this chunk skippable, yet the digit still has to be
       // refused. The message shows it as its code, 0x31.
       return Png({IhdrChunk({}), Chunk("ab1d", {}), kIdat, kIend});
     },
     "bad chunk type ab\\x31d"},
    {"TruncatedInIdat", [] { return Cut(ValidPng(), 33 + 20); }, "truncated chunk IDAT"},
    {"TruncatedInChunkHeader", [] { return Cut(ValidPng(), 33 + 5); }, "truncated file"},
    {"ChunkLengthBeyondFile", [] { return WithByte(ValidPng(), 33, 0xFF); },
     "truncated chunk IDAT"},
    {"ZeroWidth",
     [] {
       return Png({IhdrChunk({.width = 0}), kIdat, kIend});
     },
     "dimensions 0x4"},
    {"TooWide",
     [] {
       // Only 20000 pixels in all, so it is the width alone that goes too far.
       return Png({IhdrChunk({.width = 20000, .height = 1}), kIdat, kIend});
     },
     "dimensions 20000x1"},
    {"TooManyPixels",
     [] {
       // 16384 * 16384 is 268435456 pixels, or 1 GiB at four bytes each.
       return Png({IhdrChunk({.width = 16384, .height = 16384}), kIdat, kIend});
     },
     "dimensions 16384x16384"},
    {"LargeImageFromTinyData",
     [] {
       // These dimensions are accepted, but they call for 4000 * 16001 = 64004000 bytes of
       // scanlines, and the stream inflates to 84.
       return Png({IhdrChunk({.width = 4000, .height = 4000}), kIdat, kIend});
     },
     "image data too short"},
    {"BadFilterByte",
     [] {
       // Filter types run from 0 to 4, so 5 is the first value out of range.
       return Png({IhdrChunk({}), Chunk("IDAT", Zlib(Scanlines(4, 5))), kIend});
     },
     "bad filter type 5"},
    {"TooFewScanlines",
     [] {
       // Three lines give 3 * 21 = 63 of the 84 bytes needed; the stream itself is complete and
       // valid.
       return Png({IhdrChunk({}), Chunk("IDAT", Zlib(Scanlines(3))), kIend});
     },
     "image data too short"},
    {"StreamNotTerminated",
     [] {
       const Bytes zlib = Zlib(Scanlines());
       // Drops the 4-byte checksum and the last two bytes of the deflate data, so the stream never
       // reaches its end. The chunk's CRC is computed afterwards and fits.
       return Png({IhdrChunk({}), Chunk("IDAT", Bytes(zlib.begin(), zlib.end() - 6)), kIend});
     },
     "image data too short"},
    {"MoreScanlinesThanTheImage",
     [] {
       // Five lines inflate to 105 bytes where the header allows 84.
       return Png({IhdrChunk({}), Chunk("IDAT", Zlib(Scanlines(5))), kIend});
     },
     "extra data"},
    {"GarbageAfterStreamInIdat",
     [] {
       // The extra byte follows the finished zlib stream within the same chunk.
       return Png({IhdrChunk({}), Chunk("IDAT", Concat(Zlib(Scanlines()), {7})), kIend});
     },
     "extra data in IDAT"},
    {"GarbageInLaterIdat",
     [] {
       // The second IDAT follows directly, so the rule about consecutive chunks holds and only its
       // surplus bytes are wrong.
       return Png({IhdrChunk({}), kIdat, Chunk("IDAT", {1, 2}), kIend});
     },
     "extra data in IDAT"},
    {"CorruptZlibHeader",
     [] {
       // The two header bytes, read as one number, must be a multiple of 31; raising the first by
       // one adds 256 and breaks that.
       return Png({IhdrChunk({}), Chunk("IDAT", WithByte(Zlib(Scanlines()), 0, 0x79)), kIend});
     },
     "inflate error: incorrect header check"},
    {"CorruptAdler32",
     [] {
       Bytes zlib = Zlib(Scanlines());
       // The pixels inflate unharmed; only the checksum at the end of the stream can reveal the
       // change.
       zlib.back() ^= 1;
       return Png({IhdrChunk({}), Chunk("IDAT", zlib), kIend});
     },
     "inflate error: incorrect data check"},
};

class BadPng : public testing::TestWithParam<BadInput> {};

TEST_P(BadPng, IsRefusedWithAMessageAndLeavesThePictureEmpty) {
  // Starts with a size and visible pixels, so the checks at the end prove that a failed decode
  // clears the picture.
  Picture picture(6, 6, 0xFFFFFFFFU);
  try {
    DecodePng(GetParam().file(), picture);
    // Returns from the test without throwing, so the handler below sees only errors from the
    // decoder. Any other exception type fails the test.
    FAIL() << "decoded without error";
  } catch (const PngError& e) {
    EXPECT_NE(std::string(e.what()).find(GetParam().message), std::string::npos) << e.what();
  }
  EXPECT_EQ(picture.Width(), 0);
  EXPECT_EQ(picture.Height(), 0);
}

INSTANTIATE_TEST_SUITE_P(Table, BadPng, testing::ValuesIn(kBadInputs),
                         [](const testing::TestParamInfo<BadInput>& p) { return p.param.name; });

}  // namespace
