// A backend's window as the shell presents to it: the scene and where it lies, the
// window's size and scale, and whether it is seen. Only the changed parts of a scene in
// the same place are put on the screen again; while the window is not seen, scenes are
// only taken, and all of it is put on the screen once it is seen again.
#pragma once

#include <functional>
#include <span>
#include <vector>

#include "platform/present/presented_scene.h"
#include "platform/shell/rest_state.h"
#include "platform/shell/shell.h"

class PaintedWindow {
 public:
  double Scale() const { return presented_.Scale(); }
  // The window's size and the scale to show the scene at, from now on. What was presented
  // is forgotten: the next Present puts all of the window on the screen.
  void Reset(ScreenSize window, double scale);
  // Whether the window is seen; while it is not, scenes and labels are only taken.
  void SetSeen(bool seen) { seen_ = seen; }
  // Follows a turn of the rest state: unseen while resting; seen again, `resume` lets the
  // form catch up with the time (what it presents meanwhile is only taken), then all of the
  // window is put on the screen once.
  void Follow(RestState::Turn turn, const std::function<void()>& resume);

  // Shell::Present.
  void Present(const Bitmap& scene, int left, int top, std::span<const Rect> changed);
  // Puts window areas on the screen again from what is shown, while the window is seen.
  void Repaint(std::vector<Rect> areas);
  void RepaintAll();

 protected:
  ~PaintedWindow() = default;
  const PresentedScene& Presented() const { return presented_; }

 private:
  // Puts the areas, cut to `bounds` (the whole window), on the screen.
  virtual void Paint(std::vector<Rect> areas, const Rect& bounds) = 0;

  PresentedScene presented_;
  ScreenSize size_;
  bool seen_ = true;
};
