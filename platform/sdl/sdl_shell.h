// The Linux window backend: SDL2 drawing through the window surface (no GPU
// renderer: far cheaper for a mostly still picture), labels with SDL2_ttf.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/presented_scene.h"
#include "platform/sdl/label_surfaces.h"
#include "platform/sdl/sdl_covers.h"
#include "platform/sdl/sdl_fonts.h"
#include "platform/shell.h"
#include "platform/timer_schedule.h"

struct SDL_Window;
struct SDL_Surface;

struct SdlWindowOptions {
  // Root draws into the display's root window as into a host's (Foreign) window.
  enum class Kind { FullScreen, Windowed, Foreign, Root };
  Kind kind = Kind::FullScreen;
  uint64_t foreignWindow = 0;  // an X window id to draw into (Kind::Foreign)
};

class SdlShell : public Shell {
 public:
  explicit SdlShell(SdlWindowOptions options);
  ~SdlShell() override;
  SdlShell(const SdlShell&) = delete;
  SdlShell& operator=(const SdlShell&) = delete;

  ScreenSize Screen() const override;
  double PresentationScale() const override { return presented_.Scale(); }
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
  void HandleEvent(const union SDL_Event& event);
  // A mouse position in the given window, in the coordinates of the scene's window.
  struct SDL_Point InSceneWindow(uint32_t windowId, int x, int y) const;
  void Repaint();
  // Restores the given window areas from the scene (black outside it) and draws the labels
  // over them again, then sends only those areas to the X server.
  void RepaintAreas(std::vector<struct SDL_Rect> areas);
  // Where the visible labels lie in the window.
  std::vector<struct SDL_Rect> LabelAreas() const;
  // Draws the visible labels; given the rectangles that changed, only the labels over
  // them, whose areas are then added to the list.
  void DrawLabels(SDL_Surface* surface, std::vector<struct SDL_Rect>* changed);
  // Draws the scene, scaled, and black around it into the given part of the window surface.
  void DrawArea(SDL_Surface* surface, const struct SDL_Rect& part);
  double DeclaredScale() const;

  SdlWindowOptions options_;
  SDL_Window* window_ = nullptr;
  ShellEvents events_;
  TimerSchedule timers_;
  std::unique_ptr<SdlFonts> fonts_;
  std::unique_ptr<LabelSurfaces> labels_;
  PresentedScene presented_;
  Bitmap scratch_;  // for a window surface whose pixels are laid out otherwise
  SdlCovers covers_;
  Rect primary_;  // the full-screen window's place on the desktop
  bool terminated_ = false;
};
