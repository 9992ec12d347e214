// The area filter of one axis of a resampling: each destination pixel is the average of the
// source pixels its interval covers, each by the share of the interval it covers.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Destination pixel i of a span of dstLen pixels covers the source interval
// [srcLo + i * srcLen / dstLen, srcLo + (i + 1) * srcLen / dstLen). A destination pixel is
// kept only if it lies inside the destination grid and the centre of its interval inside
// the source grid; the part of the interval outside the source grid is dropped and the
// rest renormalised.
struct BoxFilter {
  // The shares of one destination pixel add up to exactly this, so a flat colour stays itself.
  static constexpr int kWeightBits = 12;
  static constexpr uint32_t kWeightOne = uint32_t{1} << kWeightBits;

  // The span, from destination pixel dstLo, of dstLen pixels read from srcLen source pixels
  // at srcLo, in grids dstSize and srcSize pixels long. 64-bit arithmetic keeps every
  // interval end exact for spans up to 2^20 pixels.
  BoxFilter(int64_t dstLo, int64_t dstLen, int64_t srcLo, int64_t srcLen, int dstSize, int srcSize);

  // The destination pixels kept, from dstFirst on.
  int Count() const { return static_cast<int>(srcFirst.size()); }
  // Destination pixel dstFirst + i reads source pixels srcFirst[i] ... on, TapCount(i) of
  // them, with the shares weights[tapBegin[i]] ... on.
  int TapCount(int i) const { return static_cast<int>(tapBegin[i + 1] - tapBegin[i]); }

  int dstFirst = 0;
  std::vector<int> srcFirst;
  std::vector<size_t> tapBegin{0};  // one more entry than pixels: the end of the last
  std::vector<uint32_t> weights;
};
