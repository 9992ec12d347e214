// The X11 window backend: an SDL2 window (or a host's X window) for input and events, the
// picture put straight into the X window, labels rendered with SDL2_ttf. The full-screen
// saver shows a room on every monitor, one process per monitor.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/desk/desk_coordinator.h"
#include "platform/desk/desk_rooms.h"
#include "platform/labels/sdl_fonts.h"
#include "platform/linux/linux_shell.h"
#include "platform/linux/process_pool.h"
#include "platform/shell/rest_state.h"
#include "platform/shell/shell.h"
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
  // The seed of the room this process shows; the other monitors' rooms are drawn from it.
  uint64_t seed = 0;
};

class X11Shell : public LinuxShell {
 public:
  explicit X11Shell(X11WindowOptions options);
  ~X11Shell() override;
  X11Shell(const X11Shell&) = delete;
  X11Shell& operator=(const X11Shell&) = delete;

  ScreenSize Screen() const override { return size_; }
  double PresentationScale() const override { return painter_ ? painter_->Scale() : 1.0; }
  void OpenWindow(const ShellEvents& events) override;
  void Present(const Bitmap& scene, int left, int top, std::span<const Rect> changed) override;
  void ShowLabels(const std::vector<const Label*>& labels) override;
  void ShowMessage(const std::string& text, const std::string& caption) override;
  void Run() override;
  void Terminate() override { terminated_ = true; }

 private:
  bool FullScreen() const { return options_.kind == X11WindowOptions::Kind::FullScreen; }
  void CreateWindow();
  void HandleEvent(const union SDL_Event& event);
  void HandleXEvent(XEvent& event);
  // Input on a black cover over a monitor without a room, which lies there on the desk.
  void HandleCoverInput(const XEvent& event, const Rect& cover);
  // The other monitors' processes that have ended since the last look.
  void RoomsEnded();
  // Covers black the monitors whose rooms have no process.
  void CoverUnstarted();
  void KeepKeyboardFocus();
  // A pointer position in the window, as the form compares it.
  DeskPoint Pointer(int x, int y) const;
  // Waits for events until the next timer, the next look at the display or the desk.
  void WaitForEvents();
  // What the display and the desk have done since the last look.
  void LookAround();
  void FollowDesk(uint64_t now);
  // The full-screen window onto this place of the desk.
  void PlaceWindow(const Rect& area);
  void Resize(ScreenSize size);
  double ScaleFor(ScreenSize size) const;

  X11WindowOptions options_;
  double declaredScale_ = 1.0;
  Rect area_;  // full screen: the window's place on the desk
  ScreenSize size_;
  SDL_Window* window_ = nullptr;
  Display* display_ = nullptr;  // SDL's connection, which all drawing shares
  Window xWindow_ = 0;
  ShellEvents events_;
  std::unique_ptr<SdlFonts> fonts_;
  std::unique_ptr<WindowPainter> painter_;
  std::optional<DeskChanges> deskChanges_;
  std::unique_ptr<LinuxProcessPool> pool_;  // the first process's
  std::optional<DeskCoordinator> desk_;     // full screen
  std::unique_ptr<X11Covers> covers_;       // the first process's black covers
  std::vector<Rect> exposed_;               // until the last of a series
  RestState rest_;
  bool terminated_ = false;
};
