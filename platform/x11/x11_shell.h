// The Linux window backend: an SDL2 window (or a host's X window) for input and events,
// the picture put straight into the X window, labels rendered with SDL2_ttf. The
// full-screen saver shows a room on every monitor, one process per monitor.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desk/desk_pointer.h"
#include "platform/desk/desk_rooms.h"
#include "platform/linux/process_pool.h"
#include "platform/shell/shell.h"
#include "platform/shell/timer_schedule.h"
#include "platform/x11/sdl_fonts.h"
#include "platform/x11/window_painter.h"
#include "platform/x11/x11_covers.h"
#include "platform/x11/x11_desk.h"

struct SDL_Window;

struct X11WindowOptions {
  // Root draws into the display's root window as into a host's (Foreign) window.
  enum class Kind { FullScreen, Windowed, Foreign, Root };
  Kind kind = Kind::FullScreen;
  uint64_t foreignWindow = 0;  // an X window id to draw into (Kind::Foreign)
  // Full screen: the room of a monitor's own process, which covers that monitor alone.
  // Without one the process covers the primary monitor and starts a monitor's process for
  // every other monitor, passing on these arguments.
  std::optional<MonitorRoom> monitorRoom{};
  std::vector<std::string> arguments{};
};

class X11Shell : public Shell {
 public:
  explicit X11Shell(X11WindowOptions options);
  ~X11Shell() override;
  X11Shell(const X11Shell&) = delete;
  X11Shell& operator=(const X11Shell&) = delete;

  // The seed of the room this process shows, before the window opens; the other
  // monitors' rooms are drawn from it.
  void SetRoomSeed(uint64_t seed) { roomSeed_ = seed; }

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
  bool FullScreen() const { return options_.kind == X11WindowOptions::Kind::FullScreen; }
  void CreateWindow();
  void HandleEvent(const union SDL_Event& event);
  void HandleXEvent(XEvent& event);
  // Input on a black cover over a monitor without a room, which lies there on the desk.
  void HandleCoverInput(const XEvent& event, const Rect& cover);
  // What the end of another monitor's process means for the saver.
  void RoomEnded(const MonitorProcesses::Ending& ending);
  // Starts these rooms' processes; a monitor whose process cannot start is covered black.
  void StartRooms(std::span<const MonitorRoom> rooms);
  void CoverUnstarted();
  void KeepKeyboardFocus();
  // A pointer position in the window, as the form compares it.
  DeskPoint Pointer(int x, int y) const;
  // Waits for events until the next timer, the next look at the display or the desk.
  void WaitForEvents();
  // What the display and the desk have done since the last look.
  void LookAround();
  void FollowDesk();
  // The full-screen window onto this place of the desk.
  void PlaceWindow(const Rect& area);
  void Resize(ScreenSize size);
  double ScaleFor(ScreenSize size) const;

  X11WindowOptions options_;
  double declaredScale_ = 1.0;
  std::vector<Monitor> monitors_;  // as the desk was at the start
  Rect area_;                      // full screen: the window's place on the desk
  DeskPointer pointer_;            // full screen: positions counted from the desk's corner
  ScreenSize size_;
  uint64_t roomSeed_ = 0;
  SDL_Window* window_ = nullptr;
  Display* display_ = nullptr;  // SDL's connection, which all drawing shares
  Window xWindow_ = 0;
  ShellEvents events_;
  TimerSchedule timers_;
  std::unique_ptr<SdlFonts> fonts_;
  std::unique_ptr<WindowPainter> painter_;
  std::optional<DeskChanges> deskChanges_;
  std::unique_ptr<MonitorProcesses> monitorProcesses_;  // the first process's
  std::unique_ptr<X11Covers> covers_;                   // ... and its black covers
  std::vector<MonitorRoom> unstarted_;                  // rooms without a process, covered
  std::vector<Rect> exposed_;                           // until the last of a series
  // In the dark (display asleep, window unmapped or fully covered) nothing ticks or draws.
  bool asleep_ = false;
  bool unmapped_ = false;
  bool obscured_ = false;
  bool dark_ = false;
  uint64_t powerLookAt_ = 0;
  std::optional<uint64_t> deskLookAt_;  // after a desk change, once it has settled
  bool terminated_ = false;
};
