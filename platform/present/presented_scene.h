// The scene as a window shows it: the bitmap last presented, where it lies in the window and
// the scale it is shown at. Every shell's Present goes through it, and the window reads the
// scene again through it whenever it must redraw.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "platform/picture/picture.h"
#include "platform/present/scene_scaler.h"

class PresentedScene {
 public:
  explicit PresentedScene(double scale = 1.0) : scale_(scale) {}

  double Scale() const { return scale_; }

  // Takes the scene of a Present, its top-left corner at (left, top) of the window. True when
  // it has the size and place of the one before: then only what Reached(changed) gives needs
  // drawing again; otherwise all of Area() does, and the window around it if it had another.
  // The scene is read again on every Restore, so it must stay alive until the next Take.
  bool Take(const Bitmap& scene, int left, int top);
  // The window areas that the given parts of the scene (in its own pixels) reach, merged
  // where they overlap.
  std::vector<Rect> Reached(std::span<const Rect> changed) const;

  // The scene's area in the window, at the presentation scale; empty before the first Take.
  Rect Area() const;
  // The scene as taken, shown at its own size: its pixels go to the window unchanged.
  const Bitmap* UnscaledScene() const;

  // Writes one area of the window: the scene, scaled, where it lies and opaque black elsewhere.
  // `out` points at the place of the area's top-left pixel; its rows lie `stride` pixels apart.
  void Restore(const Rect& area, uint32_t* out, ptrdiff_t stride) const;

 private:
  double scale_;
  SceneScaler scaler_;
  const Bitmap* scene_ = nullptr;
  int left_ = 0;
  int top_ = 0;
};
