/*
 * Joins overlapping rectangles pair by pair, starting over after each join, while the joined
 * rectangle covers no more pixels than the two counted separately.
 */
#include "platform/geometry/area_merge.h"

#include <algorithm>
#include <cstdint>

namespace {

int64_t AreaOf(const Rect& r) {
  return static_cast<int64_t>(r.Width()) * r.Height();
}

Rect Around(const Rect& a, const Rect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right),
          std::max(a.bottom, b.bottom)};
}

}  // namespace

std::vector<Rect> MergeOverlappingAreas(std::span<const Rect> areas) {
  std::vector<Rect> merged;
  for (const Rect& area : areas) {
    if (!area.Empty()) merged.push_back(area);
  }
  // A merge can make the new rectangle meet others, so look again until nothing merges.
  for (bool again = true; again;) {
    again = false;
    for (size_t i = 0; i < merged.size() && !again; ++i) {
      for (size_t j = i + 1; j < merged.size(); ++j) {
        if (Intersection(merged[i], merged[j]).Empty()) continue;
        const Rect around = Around(merged[i], merged[j]);
        // Two 10x10 squares shifted by (5, 0) merge, as 150 is at most 200; shifted by (5, 5) they
        // need 225 and stay apart.
        if (AreaOf(around) > AreaOf(merged[i]) + AreaOf(merged[j])) continue;
        merged[i] = around;
        // Each merge shortens the list by one, so the search ends.
        merged.erase(merged.begin() + static_cast<std::ptrdiff_t>(j));
        again = true;
        break;
      }
    }
  }
  return merged;
}
