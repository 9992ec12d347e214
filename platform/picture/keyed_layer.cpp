/*
 * Stores only the pixels of a picture that differ from a key colour, as runs in each row. The
 * constructor finds the runs, then copies them and their pixels into one block: row starts, runs,
 * pixels. At searches a row's runs for the one covering a column. An empty picture gets no
 * storage.
 */
#include "platform/picture/keyed_layer.h"

#include <algorithm>
#include <cstring>
#include <new>
#include <vector>

KeyedLayer::KeyedLayer(const PixelGrid& picture, uint32_t key)
    : key_(key), width_(picture.Width()), height_(picture.Height()) {
  if (picture.Empty()) return;
  // The runs are found first and the storage made at its exact size, so a layer built
  // next to its full picture takes no more than it keeps.
  const uint32_t keyColour = key & 0x00FFFFFFU;
  // Row y owns the runs from rowStarts[y] up to rowStarts[y + 1], hence one extra entry.
  std::vector<uint32_t> rowStarts;
  rowStarts.reserve(static_cast<size_t>(height_) + 1);
  std::vector<Run> runs;
  uint32_t pixelCount = 0;
  for (int y = 0; y < height_; ++y) {
    rowStarts.push_back(static_cast<uint32_t>(runs.size()));
    const uint32_t* row = picture.Row(y);
    int x = 0;
    while (x < width_) {
      while (x < width_ && (row[x] & 0x00FFFFFFU) == keyColour) ++x;
      const int begin = x;
      while (x < width_ && (row[x] & 0x00FFFFFFU) != keyColour) ++x;
      if (x > begin) {
        // With key K, a first row K K A B K C gives [2, 4) at pixel 0 and [5, 6) at pixel 2.
        runs.push_back({begin, x, pixelCount});
        pixelCount += static_cast<uint32_t>(x - begin);
      }
    }
  }
  rowStarts.push_back(static_cast<uint32_t>(runs.size()));

  runsAt_ = rowStarts.size() * sizeof(uint32_t);
  static_assert(alignof(Run) == alignof(uint32_t), "runs and pixels follow the row starts");
  pixelsAt_ = runsAt_ + runs.size() * sizeof(Run);
  storage_.reset(new std::byte[pixelsAt_ + size_t{pixelCount} * sizeof(uint32_t)]);
  std::memcpy(storage_.get(), rowStarts.data(), runsAt_);
  auto* storedRuns = reinterpret_cast<Run*>(storage_.get() + runsAt_);
  auto* pixels = reinterpret_cast<uint32_t*>(storage_.get() + pixelsAt_);
  size_t i = 0;
  for (int y = 0; y < height_; ++y) {
    for (; i < rowStarts[static_cast<size_t>(y) + 1]; ++i) {
      const Run& run = *new (storedRuns + i) Run(runs[i]);
      std::memcpy(pixels + run.pixel, picture.Row(y) + run.begin,
                  static_cast<size_t>(run.end - run.begin) * sizeof(uint32_t));
    }
  }
}

uint32_t KeyedLayer::At(int x, int y) const {
  const std::span<const Run> runs = Runs(y);
  // Finds the first run ending past x. For runs [2, 4) and [5, 6), x = 4 finds the second, which
  // begins too late, so the key is returned.
  const auto run =
      std::partition_point(runs.begin(), runs.end(), [&](const Run& r) { return r.end <= x; });
  if (run == runs.end() || run->begin > x) return key_;
  return RunPixels(*run)[x - run->begin];
}
