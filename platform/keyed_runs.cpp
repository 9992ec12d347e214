/*
 * Scans each row of a layer for stretches that differ from the key colour, recording only their
 * column bounds.
 */
#include "platform/keyed_runs.h"

KeyedRuns::KeyedRuns(const PixelGrid& layer, uint32_t key)
    : key_(key), width_(layer.Width()), height_(layer.Height()) {
  const uint32_t keyColour = key & 0x00FFFFFFU;
  for (int y = 0; y < height_; ++y) {
    const uint32_t* row = layer.Row(y);
    int x = 0;
    while (x < width_) {
      while (x < width_ && (row[x] & 0x00FFFFFFU) == keyColour) ++x;
      const int begin = x;
      while (x < width_ && (row[x] & 0x00FFFFFFU) != keyColour) ++x;
      if (x > begin) runs_.push_back({begin, x});
    }
    // The initial 0 is row 0's start; each push ends row y and starts the next.
    rowStarts_.push_back(runs_.size());
  }
}
