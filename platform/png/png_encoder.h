// Writes pictures as PNG files: used by the renderer, the art generator and the tools,
// never by the screensaver itself, which writes nothing. 8 bits per sample, RGBA (colour
// type 6) or RGB (colour type 2), no ancillary chunks: the same pixels and the same
// encoding always give the same bytes.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/picture/picture.h"

// How the rows are filtered before compression.
enum class PngRowFilter {
  kSub,       // Sub on every row: quick, and suits smooth pictures
  kSmallest,  // per row the filter with the smallest sum of absolute values
};

struct PngEncoding {
  PngRowFilter filter = PngRowFilter::kSub;
  int level = 9;        // zlib compression level; 0 stores the rows as they are
  int memoryLevel = 8;  // zlib memLevel
};

// The smallest files, for pictures written once and read many times.
inline constexpr PngEncoding kSmallestPng{PngRowFilter::kSmallest, 9, 9};

// Straight-alpha RGBA bytes, 4 a pixel, rows top to bottom.
struct RgbaPixels {
  int width = 0;
  int height = 0;
  std::span<const uint8_t> bytes;
};

// withAlpha false drops the alpha channel (the picture should be opaque).
std::vector<uint8_t> EncodePng(const PixelGrid& pixels, bool withAlpha,
                               const PngEncoding& encoding = {});
std::vector<uint8_t> EncodePng(const RgbaPixels& pixels, bool withAlpha,
                               const PngEncoding& encoding = {});

// An animated PNG (APNG) of frames of one size, each shown for delayMs, looping for ever;
// readers without animation show the first frame.
std::vector<uint8_t> EncodeAnimatedPng(std::span<const RgbaPixels> frames, bool withAlpha,
                                       int delayMs, const PngEncoding& encoding = {});

// Writes the bytes to a file; false when the file cannot be written.
bool WriteFileBytes(const std::string& path, const std::vector<uint8_t>& bytes);
