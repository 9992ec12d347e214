// Timing curves shared by the animated families.
#pragma once

#include <algorithm>
#include <cstddef>
#include <span>

namespace character_art {

// Progress through a family: 0 on the first frame, 1 on the last.
inline double Progress(int frame, int count) {
  return count > 1 ? static_cast<double>(frame - 1) / (count - 1) : 0;
}

// Rises from exactly 0 on the first frame to 1 and back to exactly 0 on the last.
inline double Arch(int frame, int count) {
  const double u = Progress(frame, count);
  return 4 * u * (1 - u);
}

// 0 up to `from`, 1 from `to` on, linear in between.
inline double Ramp(double x, double from, double to) {
  return std::clamp((x - from) / (to - from), 0.0, 1.0);
}

// Eased 0..1 between two frames: slow out of the start, slow into the end.
inline double Ease(double frame, double from, double to) {
  const double t = Ramp(frame, from, to);
  return t * t * (3 - 2 * t);
}

// The beat of a family's frame on keys written for `written` frames: the frame itself
// when the family has that length, else stretched so that first and last frames meet.
inline double StretchedBeat(int frame, int count, int written) {
  if (count == written || count < 2) return frame;
  return 1 + static_cast<double>(frame - 1) * (written - 1) / (count - 1);
}

// Where a frame falls among keys in frame order (anything with a `frame`): between keys
// `before` and `after`, the share `t` of the way from one to the other; before the first
// key and from the last key on, both are that key.
struct KeySpan {
  size_t before = 0;
  size_t after = 0;
  double t = 0;
};

template <typename Key>
KeySpan SpanOfKeys(std::span<const Key> keys, double frame) {
  if (frame <= keys.front().frame) return {};
  for (size_t i = 1; i < keys.size(); ++i) {
    if (frame < keys[i].frame) {
      return {i - 1, i, (frame - keys[i - 1].frame) / (keys[i].frame - keys[i - 1].frame)};
    }
  }
  return {keys.size() - 1, keys.size() - 1, 0};
}

}  // namespace character_art
