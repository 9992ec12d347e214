#include "platform/picture/box_filter.h"

#include <algorithm>

BoxFilter::BoxFilter(int64_t dstLo, int64_t dstLen, int64_t srcLo, int64_t srcLen, int dstSize,
                     int srcSize) {
  // Positions in units of 1 / dstLen source pixel keep every interval end an integer.
  const int64_t origin = srcLo * dstLen;
  const int64_t limit = int64_t{srcSize} * dstLen;
  const int64_t begin = std::max<int64_t>(0, -dstLo);
  const int64_t end = std::min<int64_t>(dstLen, dstSize - dstLo);
  for (int64_t i = begin; i < end; ++i) {
    const int64_t centreTwice = 2 * origin + (2 * i + 1) * srcLen;
    if (centreTwice < 0 || centreTwice >= 2 * limit) {
      if (srcFirst.empty()) continue;
      break;  // centres grow with i: once past the grid, all later ones are too
    }
    if (srcFirst.empty()) dstFirst = static_cast<int>(dstLo + i);
    const int64_t lo = std::max<int64_t>(origin + i * srcLen, 0);
    const int64_t hi = std::min<int64_t>(origin + (i + 1) * srcLen, limit);
    const int64_t first = lo / dstLen;
    const int64_t last = (hi - 1) / dstLen;
    size_t largest = weights.size();
    int64_t largestWeight = -1;
    int64_t sum = 0;
    for (int64_t j = first; j <= last; ++j) {
      const int64_t overlap = std::min(hi, (j + 1) * dstLen) - std::max(lo, j * dstLen);
      const int64_t weight = (overlap * kWeightOne + (hi - lo) / 2) / (hi - lo);
      sum += weight;
      if (weight > largestWeight) {
        largest = weights.size();
        largestWeight = weight;
      }
      weights.push_back(static_cast<uint32_t>(weight));
    }
    // Rounding leftovers go to the biggest share so that a solid colour stays exact.
    weights[largest] = static_cast<uint32_t>(weights[largest] + kWeightOne - sum);
    srcFirst.push_back(static_cast<int>(first));
    tapBegin.push_back(weights.size());
  }
}
