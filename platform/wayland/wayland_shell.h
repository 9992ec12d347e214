// The Wayland window backend: the saver's room on one output of the compositor's desk (the
// one OutputMonitors marks primary), covered by a surface of its own, painted from shared
// memory in bands, paced by the compositor's frame callbacks; input from the seat, labels
// rendered with SDL2_ttf, the rest of SDL unused.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/desk/desk_pointer.h"
#include "platform/labels/sdl_fonts.h"
#include "platform/shell/rest_state.h"
#include "platform/shell/shell.h"
#include "platform/shell/timer_schedule.h"
#include "platform/wayland/output_cover.h"
#include "platform/wayland/output_monitors.h"
#include "platform/wayland/output_power.h"
#include "platform/wayland/seat_input.h"
#include "platform/wayland/surface_painter.h"
#include "platform/wayland/wayland_globals.h"

class WaylandShell : public Shell {
 public:
  // Connects to the compositor and picks the output to cover; throws when there is no
  // compositor, or it lacks what the saver needs, or shows no output.
  WaylandShell();
  ~WaylandShell() override;
  WaylandShell(const WaylandShell&) = delete;
  WaylandShell& operator=(const WaylandShell&) = delete;

  ScreenSize Screen() const override { return size_; }
  double PresentationScale() const override { return painter_ ? painter_->Scale() : 1.0; }
  void OpenWindow(const ShellEvents& events) override;
  void Present(const Bitmap& scene, int left, int top, std::span<const Rect> changed) override;
  void ShowLabels(const std::vector<const Label*>& labels) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  TimerId AddTimer(int intervalMs, std::function<void()> handler) override;
  void SetTimerEnabled(TimerId timer, bool enabled) override;
  void Run() override;
  void Terminate() override { terminated_ = true; }
  uint64_t TickCount() const override;
  TimeOfDay LocalTime() const override;

 private:
  // Waits for the compositor until the next timer, or the next look at whether the
  // surface is seen.
  void WaitForEvents();
  // What the compositor has done to the outputs and the surface since the last look.
  void FollowCompositor();
  // Tells the rest state whether the surface is seen: not while its output is off, nor
  // while a frame has waited a second for its callback.
  void LookAround();
  // The painter for the surface's size and scale as they are now.
  void FitPainter();
  void PointerAt(double x, double y);
  [[noreturn]] void OutputGone() const;

  WaylandGlobals globals_;
  std::unique_ptr<SdlFonts> fonts_;
  OutputFacts output_;  // the output covered, as it was last described
  DeskPointer pointer_;
  ScreenSize size_;
  DeskPoint lastPointer_;
  ShellEvents events_;
  TimerSchedule timers_;
  std::unique_ptr<OutputCover> cover_;
  std::unique_ptr<SeatInput> seat_;
  std::unique_ptr<OutputPower> power_;
  std::unique_ptr<SurfacePainter> painter_;
  RestState rest_;
  bool terminated_ = false;
};
