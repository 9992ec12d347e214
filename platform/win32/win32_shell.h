// The Windows backend: one borderless topmost popup over this process's monitor, drawn
// with GDI straight from the caller's scene; timers kept by the message loop itself, which
// rests while the window cannot be seen.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "platform/desk/desk_coordinator.h"
#include "platform/shell/rest_state.h"
#include "platform/shell/shell.h"
#include "platform/shell/timer_schedule.h"
#include "platform/win32/process_pool.h"
#include "platform/win32/win32_painter.h"

struct HWND__;

// How the .scr's lines on stderr begin.
inline constexpr const char* kSaverProgram = "Quenbrygate.scr";

// Where a saver's window goes in run mode.
struct Win32SaverRoom {
  // A monitor's own process: its room. Without one, the first process, which covers the
  // primary monitor and starts a process for every other monitor.
  std::optional<MonitorRoom> monitorRoom;
  uint64_t seed = 0;  // the first process's room, from which the others' are drawn
};

class Win32Shell : public Shell {
 public:
  // messageOwner: a window, perhaps another program's, that owns the message box; 0 for none.
  // saver: where the window goes in run mode; nullopt in the modes that show no window.
  Win32Shell(uint64_t messageOwner, std::optional<Win32SaverRoom> saver);
  ~Win32Shell() override;
  Win32Shell(const Win32Shell&) = delete;
  Win32Shell& operator=(const Win32Shell&) = delete;

  ScreenSize Screen() const override { return windowSize_; }
  double PresentationScale() const override { return painter_.Scale(); }
  void OpenWindow(const ShellEvents& events) override;
  void Present(const Bitmap& scene, int left, int top, std::span<const Rect> changed) override;
  void ShowLabels(const std::vector<const Label*>& labels) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  TimerId AddTimer(int intervalMs, std::function<void()> handler) override;
  void SetTimerEnabled(TimerId timer, bool enabled) override;
  void Run() override;
  void Terminate() override;
  uint64_t TickCount() const override;
  TimeOfDay LocalTime() const override;

 private:
  friend struct Win32WindowProcedure;

  // The window's answer to one message, or false to leave it to the default handling.
  bool HandleMessage(unsigned message, uintptr_t wParam, intptr_t lParam, intptr_t& result);
  // Starts, or starts again, watching where the activation the window has lost goes.
  void WatchForeground();
  // Ends the saver once another program's window is in the foreground.
  void CheckForeground();
  // The position a pointer message gives in the window, counted from the desk's corner.
  DeskPoint OnDesk(intptr_t lParam) const;
  // Waits for messages, a timer or the end of another monitor's process.
  void Wait();
  // Lays the window out again on the desk as it is now, once the desk has settled.
  void FollowDesk(uint64_t now);
  // Whether the window is minimised, hidden or covered whole, as the system says when asked.
  bool Hidden() const;
  // Milliseconds from a steady clock finer than the system tick.
  uint64_t PreciseMs() const;

  HWND__* window_ = nullptr;
  ScreenSize windowSize_;
  Rect windowArea_;  // in desktop coordinates
  ShellEvents events_;
  TimerSchedule timers_;
  void* waitTimer_ = nullptr;  // ends the message loop's waits when a timer is due
  Win32Painter painter_;
  uint64_t messageOwner_ = 0;
  std::optional<Win32ProcessPool> pool_;  // the first process's
  std::optional<DeskCoordinator> desk_;   // run mode
  std::vector<void*> waits_;              // the wait timer, then the others' processes
  void* displayNotice_ = nullptr;         // the registration for the display's power state
  bool displayStateKnown_ = false;        // the system has told the display's state
  RestState rest_;
  uint64_t foregroundLostAt_ = 0;  // GetTickCount64 when the activation was last lost
  bool terminated_ = false;
};
