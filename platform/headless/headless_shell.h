// A shell without a window: the screen is a bitmap in memory and time is virtual,
// so the whole program runs as fast as it can compute, the same way every time.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/present/presented_scene.h"
#include "platform/shell/shell.h"
#include "platform/shell/timer_schedule.h"

class HeadlessShell : public Shell {
 public:
  // scale: the presentation scale to show the scene at; without one it is chosen from the
  // screen, as for a desktop that declares none.
  explicit HeadlessShell(ScreenSize screen, TimeOfDay startTime = {12, 0, 0},
                         std::optional<double> scale = std::nullopt);

  ScreenSize Screen() const override { return screen_; }
  double PresentationScale() const override { return presented_.Scale(); }
  void OpenWindow(const ShellEvents& events) override;
  void Present(const Bitmap& scene, int left, int top, std::span<const Rect> changed) override;
  void ShowLabels(const std::vector<const Label*>& labels) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  TimerId AddTimer(int intervalMs, std::function<void()> handler) override;
  void SetTimerEnabled(TimerId timer, bool enabled) override;
  void Run() override;
  void Terminate() override { terminated_ = true; }
  uint64_t TickCount() const override { return nowMs_; }
  TimeOfDay LocalTime() const override;

  // Runs the loop until Terminate, until stop() answers true after a timer fired,
  // or until no timer is enabled. Returns false if the loop ran dry.
  bool RunUntil(const std::function<bool()>& stop);

  // What a user would see and have done.
  const Bitmap& ScreenImage() const { return screenImage_; }
  // The scene as last presented, at the presentation scale.
  const Bitmap& ShownScene() const { return shownScene_; }
  const std::vector<Label>& Labels() const { return labels_; }
  const std::vector<std::string>& ShownMessages() const { return shownMessages_; }
  bool WindowOpen() const { return windowOpen_; }
  bool Terminated() const { return terminated_; }
  int PresentCount() const { return presentCount_; }

  // Input as the user would give it.
  void Activate();
  void PressKey(int key);
  void PressMouse(int button, int x, int y);
  void MoveMouse(int x, int y);
  void CloseWindow();
  // The window as a desk change leaves it: another size and scale, the picture black
  // until the form presents again.
  void ResizeWindow(ScreenSize screen, double scale);
  // The window seen again after a dark spell: the form is told, then all of it is redrawn.
  void Resume();
  // The desk changed around the window, as the system reports it.
  void ChangeDesk();

 private:
  // Restores the given window areas from the presented scene onto the screen.
  void Draw(const std::vector<Rect>& areas);

  ScreenSize screen_;
  TimeOfDay startTime_;
  Bitmap screenImage_;
  PresentedScene presented_;
  Bitmap shownScene_;  // the scene at the presentation scale
  ShellEvents events_;
  TimerSchedule timers_;
  std::function<bool()> stop_;  // RunUntil's question, asked after every firing
  bool stopped_ = false;        // ... and its answer
  std::vector<Label> labels_;
  std::vector<std::string> shownMessages_;
  uint64_t nowMs_ = 0;
  bool windowOpen_ = false;
  bool terminated_ = false;
  int presentCount_ = 0;
};
