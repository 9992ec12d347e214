#include "platform/wayland/buffer_turns.h"

#include "platform/geometry/area_merge.h"

std::vector<Rect> BufferTurns::Paint(size_t buffer, std::span<const Rect> changed) {
  std::vector<Rect> areas = std::move(behind_.at(buffer));
  areas.insert(areas.end(), changed.begin(), changed.end());
  behind_[buffer].clear();
  for (size_t other = 0; other < behind_.size(); ++other) {
    if (other == buffer) continue;
    std::vector<Rect>& behind = behind_[other];
    behind.insert(behind.end(), changed.begin(), changed.end());
    // Areas painted again frame after frame (a walking character) merge into a few.
    behind = MergeOverlappingAreas(behind);
  }
  return MergeOverlappingAreas(areas);
}
