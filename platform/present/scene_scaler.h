// The scene as the window shows it at a presentation scale: whole factors as exact
// pixel blocks, other factors by the box filter (each screen pixel the average of the
// scene pixels it covers), so a sprite looks the same wherever it stands.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/picture/box_filter.h"
#include "platform/picture/picture.h"

class SceneScaler {
 public:
  SceneScaler() = default;
  SceneScaler(int sceneWidth, int sceneHeight, double scale);

  // The scene's size on the screen.
  int Width() const { return width_; }
  int Height() const { return height_; }
  bool Fits(const Bitmap& scene) const {
    return scene.Width() == sceneWidth_ && scene.Height() == sceneHeight_;
  }

  // The pixels of the shown scene that depend on `sceneArea` of the scene.
  Rect Reach(const Rect& sceneArea) const;

  // Writes the part `area` of the shown scene; `out` points at the place of its top-left
  // pixel and the rows lie `stride` pixels apart.
  void Draw(const Bitmap& scene, const Rect& area, uint32_t* out, ptrdiff_t stride) const;

 private:
  void DrawWhole(const Bitmap& scene, const Rect& area, uint32_t* out, ptrdiff_t stride) const;
  void DrawFiltered(const Bitmap& scene, const Rect& area, uint32_t* out, ptrdiff_t stride) const;

  int sceneWidth_ = 0;
  int sceneHeight_ = 0;
  int width_ = 0;
  int height_ = 0;
  int whole_ = 1;                     // the whole factor, 0 when the scale is fractional
  std::optional<BoxFilter> columns_;  // when the scale is fractional
  std::optional<BoxFilter> rows_;
};
