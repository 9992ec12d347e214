// What the main form needs of a window system: the screen, one borderless window
// showing the scene, labels, timers, a modal message box, input and the clock.
// Backends: SDL2 (Linux), Win32 (the .scr) and headless (tests and the renderer).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/picture/picture.h"
#include "platform/system/time_of_day.h"

struct ScreenSize {
  int width = 0;
  int height = 0;
};

// A text label over the window, in the coordinates of the window.
struct Label {
  std::string caption;
  int left = 0;
  int top = 0;
  int width = 0;   // used only when autoSize is off
  int height = 0;  // used only when autoSize is off
  bool visible = false;
  bool autoSize = true;
  bool wordWrap = false;
  bool bold = false;
  uint32_t color = Rgb(255, 255, 255);
  int pixelHeight = 20;
};

// What mouseDown reports for a turn of the mouse wheel, either way: it counts as a press.
// Buttons are numbered from 1 (left, middle, right, then the side buttons).
inline constexpr int kWheelButton = 0;

// The handlers the window calls on user input and window events.
struct ShellEvents {
  std::function<void()> activate{};
  std::function<void()> close{};
  std::function<void(int key)> keyDown{};
  std::function<void(int button, int x, int y)> mouseDown{};
  // Pointer positions, for mouseDown and mouseMove, are counted from the top-left corner of
  // the area all monitors cover, whichever window reports them: never negative, and the
  // same for a point on every monitor.
  std::function<void(int x, int y)> mouseMove{};
  // The window's size or presentation scale has changed (a monitor or host window resized,
  // a new DPI): Screen() and PresentationScale() give the new ones, and the shell has
  // forgotten what it presented, so the next Present draws the whole window.
  std::function<void()> resize{};
  // The window can be seen again after a dark spell (display off, window hidden or fully
  // covered), during which no timer fired. The shell draws the whole window once this
  // returns; timers go on from now, with nothing made up.
  std::function<void()> resume{};
  // The desk has changed (a monitor added, removed, moved or resized), and with it perhaps
  // the pointer, which the system moves off a monitor that goes: the next pointer position
  // is a new start to measure moves from, not a move.
  std::function<void()> deskChange{};
};

class Shell {
 public:
  using TimerId = int;

  virtual ~Shell() = default;

  // The window's size in its own pixels (before it opens, the screen's).
  virtual ScreenSize Screen() const = 0;
  // The scale the scene is shown at, chosen once the window is open.
  virtual double PresentationScale() const = 0;
  // Opens the window covering the screen (or the host's window), cursor hidden.
  virtual void OpenWindow(const ShellEvents& events) = 0;
  // Puts the scene, at the presentation scale, on the screen with its top-left corner at
  // (left, top) of the window. `changed` holds the parts of the scene (in its own pixels)
  // that may differ from the scene presented before; every other pixel is as it was then.
  // A scene of another size or place than the one before is put on the screen whole. The
  // window reads the scene again when it must redraw: it stays alive, and unchanged until
  // the next Present.
  virtual void Present(const Bitmap& scene, int left, int top, std::span<const Rect> changed) = 0;
  // Shows the labels as they are now; called whenever one of them changes.
  virtual void ShowLabels(const std::vector<const Label*>& labels) = 0;
  // A modal message box; returns when the user has closed it.
  virtual void ShowMessage(const std::string& text, const std::string& caption) = 0;

  // A repeating timer; created disabled. The handler never runs re-entrantly.
  virtual TimerId AddTimer(int intervalMs, std::function<void()> handler) = 0;
  virtual void SetTimerEnabled(TimerId timer, bool enabled) = 0;

  // Runs the message loop until Terminate.
  virtual void Run() = 0;
  virtual void Terminate() = 0;

  virtual uint64_t TickCount() const = 0;
  virtual TimeOfDay LocalTime() const = 0;
};
