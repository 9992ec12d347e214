/*
 * Interpolates a keyed number with easing, holding the first value before the keys and the last
 * one after them.
 */
#include "tools/artgen/figures/kills/staging.h"

namespace character_art {

// Keys must be in ascending frame order.
double ValueAt(std::span<const ValueKey> keys, double frame) {
  if (keys.empty()) return 0;
  if (frame <= keys.front().frame) return keys.front().value;
  for (size_t i = 1; i < keys.size(); ++i) {
    const ValueKey& a = keys[i - 1];
    const ValueKey& b = keys[i];
    // The strict test keeps the divisor positive even when two keys share a frame; the later key
    // then wins.
    if (frame < b.frame) {
      const double t = (frame - a.frame) / (b.frame - a.frame);
      return a.value + (b.value - a.value) * t * t * (3 - 2 * t);
    }
  }
  return keys.back().value;
}

}  // namespace character_art
