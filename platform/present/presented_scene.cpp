/*
 * Remembers the scene last presented and where it lies, and redraws parts of the window from it on
 * demand. Take must come before the other calls can give any scene pixels, since it also sets up
 * the scaler that they measure and draw with.
 */
#include "platform/present/presented_scene.h"

#include <algorithm>

#include "platform/geometry/area_merge.h"

bool PresentedScene::Take(const Bitmap& scene, int left, int top) {
  // Compared before the members are overwritten. The bitmap's address plays no part, so another
  // bitmap of equal size in the same place counts as the same place.
  const bool samePlace = scene_ != nullptr && scaler_.Fits(scene) && left == left_ && top == top_;
  scene_ = &scene;
  left_ = left;
  top_ = top;
  if (!samePlace) scaler_ = SceneScaler(scene.Width(), scene.Height(), scale_);
  return samePlace;
}

std::vector<Rect> PresentedScene::Reached(std::span<const Rect> changed) const {
  std::vector<Rect> reached;
  reached.reserve(changed.size());
  for (const Rect& area : changed) reached.push_back(Moved(scaler_.Reach(area), left_, top_));
  return MergeOverlappingAreas(reached);
}

Rect PresentedScene::Area() const {
  if (scene_ == nullptr) return {};
  return {left_, top_, left_ + scaler_.Width(), top_ + scaler_.Height()};
}

const Bitmap* PresentedScene::UnscaledScene() const {
  if (scene_ == nullptr || scaler_.Width() != scene_->Width() ||
      scaler_.Height() != scene_->Height()) {
    return nullptr;
  }
  return scene_;
}

void PresentedScene::Restore(const Rect& area, uint32_t* out, ptrdiff_t stride) const {
  const Rect inside = Intersection(area, Area());
  // An area reaching past the scene is blackened whole, then the scene is drawn over its part.
  if (inside != area) {
    for (int y = 0; y < area.Height(); ++y) {
      std::fill_n(out + y * stride, area.Width(), Rgb(0, 0, 0));
    }
  }
  if (inside.Empty()) return;
  const Rect part = Moved(inside, -left_, -top_);
  scaler_.Draw(*scene_, part, out + (inside.top - area.top) * stride + (inside.left - area.left),
               stride);
}
