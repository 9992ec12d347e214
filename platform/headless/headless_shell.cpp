/*
 * Stands in for a window and a clock, so that the program can run without either. Present scales
 * the changed parts of a scene into shownScene_ and copies them to screenImage_. RunUntil drives
 * the timers by moving nowMs_ forward, and that same counter answers TickCount and LocalTime. The
 * input methods call the handlers given to OpenWindow directly, passing over one that is not set.
 */
#include "platform/headless/headless_shell.h"

#include <cstdint>
#include <utility>

#include "platform/picture/raster.h"
#include "platform/present/presentation_scale.h"

HeadlessShell::HeadlessShell(ScreenSize screen, TimeOfDay startTime, std::optional<double> scale)
    : screen_(screen),
      startTime_(startTime),
      screenImage_(screen.width, screen.height),
      presented_(scale.value_or(ChoosePresentationScale({.output = screen}))) {}

void HeadlessShell::OpenWindow(const ShellEvents& events) {
  events_ = events;
  windowOpen_ = true;
}

// Like a window: only what changed is scaled again, unless the scene is new.
void HeadlessShell::Present(const Bitmap& scene, int left, int top, std::span<const Rect> changed) {
  std::vector<Rect> areas;
  if (presented_.Take(scene, left, top)) {
    areas = presented_.Reached(changed);
  } else {
    areas = {presented_.Area()};
    // The areas drawn below are measured against this bitmap, so it must have the new size before
    // Draw.
    shownScene_ = Bitmap(areas[0].Width(), areas[0].Height());
  }
  Draw(areas);
  ++presentCount_;
}

void HeadlessShell::Draw(const std::vector<Rect>& areas) {
  const Rect scene = presented_.Area();
  for (const Rect& area : areas) {
    // Window coordinates become coordinates in shownScene_, whose corner is the scene's corner:
    // with the scene at left 100, an area at left 130 starts at column 30.
    const Rect part{area.left - scene.left, area.top - scene.top, area.right - scene.left,
                    area.bottom - scene.top};
    presented_.Restore(area, shownScene_.Row(part.top) + part.left, shownScene_.Width());
    CopyRect(screenImage_, area, shownScene_, part);
  }
}

void HeadlessShell::ShowLabels(const std::vector<const Label*>& labels) {
  labels_.clear();
  // Labels are copied, so Labels() stays valid after the caller's own are gone.
  for (const Label* label : labels) labels_.push_back(*label);
}

void HeadlessShell::ShowMessage(const std::string& text, const std::string& /*caption*/) {
  shownMessages_.push_back(text);
}

Shell::TimerId HeadlessShell::AddTimer(int intervalMs, std::function<void()> handler) {
  return timers_.Add(intervalMs, [this, handler = std::move(handler)] {
    handler();
    // The question is asked after the handler, so it sees what the handler did. Outside RunUntil
    // stop_ is empty and nothing is asked.
    if (stop_ && stop_()) stopped_ = true;
  });
}

void HeadlessShell::SetTimerEnabled(TimerId timer, bool enabled) {
  timers_.SetEnabled(timer, enabled, nowMs_);
}

bool HeadlessShell::RunUntil(const std::function<bool()>& stop) {
  stop_ = stop;
  stopped_ = false;
  // Virtual time jumps straight to the next timer that is due.
  while (!terminated_ && !stopped_ && timers_.AnyEnabled()) {
    nowMs_ += timers_.WaitMs(nowMs_, UINT64_MAX);
    timers_.FireDue([this] { return nowMs_; }, [this] { return terminated_ || stopped_; });
  }
  // Dropped because the question may refer to variables of the caller that end with this call.
  stop_ = nullptr;
  return terminated_ || stopped_;
}

void HeadlessShell::Run() {
  RunUntil(nullptr);
}

TimeOfDay HeadlessShell::LocalTime() const {
  // Counted in seconds since midnight and wrapped at 24 hours: a start at 23:59:30 plus 45000 ms
  // is 86415 s, which reads 0:00:15.
  const uint64_t seconds = static_cast<uint64_t>(startTime_.hour) * 3600 +
                           static_cast<uint64_t>(startTime_.minute) * 60 +
                           static_cast<uint64_t>(startTime_.second) + nowMs_ / 1000;
  return {static_cast<int>(seconds / 3600 % 24), static_cast<int>(seconds / 60 % 60),
          static_cast<int>(seconds % 60)};
}

void HeadlessShell::Activate() {
  if (events_.activate) events_.activate();
}
void HeadlessShell::PressKey(int key) {
  if (events_.keyDown) events_.keyDown(key);
}
void HeadlessShell::PressMouse(int button, int x, int y) {
  if (events_.mouseDown) events_.mouseDown(button, x, y);
}
void HeadlessShell::MoveMouse(int x, int y) {
  if (events_.mouseMove) events_.mouseMove(x, y);
}
void HeadlessShell::CloseWindow() {
  if (events_.close) events_.close();
}
void HeadlessShell::ResizeWindow(ScreenSize screen, double scale) {
  screen_ = screen;
  screenImage_ = Bitmap(screen.width, screen.height);
  // Screen, image and scale are all replaced before the handler runs, so a Present made inside it
  // already meets the new window.
  presented_ = PresentedScene(scale);
  if (events_.resize) events_.resize();
}
void HeadlessShell::ChangeDesk() {
  if (events_.deskChange) events_.deskChange();
}
void HeadlessShell::Resume() {
  if (events_.resume) events_.resume();
  if (!presented_.Area().Empty()) Draw({presented_.Area()});
}
