/*
 * Decides how much of a window to paint when a scene arrives or visibility changes, and leaves the
 * painting itself to the derived class. Both partial and full repaints pass through Repaint, which
 * drops them while the window is unseen.
 */
#include "platform/present/painted_window.h"

#include <utility>

void PaintedWindow::Reset(ScreenSize window, double scale) {
  size_ = window;
  presented_ = PresentedScene(scale);
}

// Only the changed parts of the scene are put on the screen again, read, scaled, from the
// caller's bitmap.
void PaintedWindow::Present(const Bitmap& scene, int left, int top, std::span<const Rect> changed) {
  const bool samePlace = presented_.Take(scene, left, top);
  if (!samePlace) {
    RepaintAll();
    return;
  }
  if (seen_) Repaint(presented_.Reached(changed));
}

void PaintedWindow::Repaint(std::vector<Rect> areas) {
  if (seen_) Paint(std::move(areas), {0, 0, size_.width, size_.height});
}

void PaintedWindow::RepaintAll() {
  Repaint({Rect{0, 0, size_.width, size_.height}});
}

void PaintedWindow::Follow(RestState::Turn turn, const std::function<void()>& resume) {
  switch (turn) {
    case RestState::Turn::Same:
      return;
    case RestState::Turn::Rests:
      SetSeen(false);
      return;
    case RestState::Turn::Resumes:
      if (resume) resume();
      // This must follow resume: were the window already seen, whatever resume presents would be
      // painted at once, ahead of the full repaint.
      SetSeen(true);
      RepaintAll();
      return;
  }
}
