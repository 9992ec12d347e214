// Timing curves shared by the animated families.
#pragma once

#include <algorithm>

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

// The beat of a family's frame on keys written for `written` frames: the frame itself
// when the family has that length, else stretched so that first and last frames meet.
inline double StretchedBeat(int frame, int count, int written) {
  if (count == written || count < 2) return frame;
  return 1 + static_cast<double>(frame - 1) * (written - 1) / (count - 1);
}

}  // namespace character_art
