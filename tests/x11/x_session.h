// Running the real screensaver on a private Xvfb server: the server, the program as a
// child process, and an X client for screenshots, window lookup and synthetic input.
#pragma once

#include <X11/Xlib.h>
#include <sys/types.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/support/child_process.h"

// In the environment of every saver the X11 tests start: an empty WAYLAND_DISPLAY names no
// compositor, so the saver talks to the tests' X server even when they run in a Wayland
// session.
inline constexpr const char* kNoWayland = "WAYLAND_DISPLAY=";

// An Xvfb server on a display number it picks itself; stopped on destruction.
class XvfbServer {
 public:
  // A server resets (drops every window and setting) when its last client leaves, unless
  // told not to, as test servers are by default.
  enum class Reset { Never, WhenLastClientLeaves };
  // extraArguments go to Xvfb as they are, e.g. {"-fp", "built-ins"}.
  XvfbServer(int width, int height, const std::vector<std::string>& extraArguments = {},
             Reset reset = Reset::Never);
  ~XvfbServer();
  XvfbServer(const XvfbServer&) = delete;
  XvfbServer& operator=(const XvfbServer&) = delete;

  const std::string& DisplayName() const { return displayName_; }

 private:
  pid_t pid_ = -1;
  std::string displayName_;
};

// An RGB screenshot of a window, pixels as 0xRRGGBB.
struct Screenshot {
  int width = 0;
  int height = 0;
  std::vector<uint32_t> pixels;

  uint32_t At(int x, int y) const { return pixels[static_cast<size_t>(y) * width + x]; }
};

struct Box {
  int left = 0;
  int top = 0;
  int width = 0;
  int height = 0;
};

// Pixel statistics over a box of a screenshot.
struct BoxStatistics {
  double nonBlackShare = 0;  // share of pixels that are not pure black
  double whiteShare = 0;     // share of pure white pixels
  int distinctColours = 0;   // capped at 64
};
BoxStatistics Statistics(const Screenshot& shot, const Box& box);
// The share of pixels in the box that differ between two screenshots of the same size.
double ChangedShare(const Screenshot& a, const Screenshot& b, const Box& box);

// While it lives, asking about a window that has gone (its client ended, which takes its
// windows at once, even from under a server grab) is no error: the answer is just "none".
// Xlib's default handler would end this process on such a BadWindow.
class GoneWindowsIgnored {
 public:
  explicit GoneWindowsIgnored(Display* display);
  ~GoneWindowsIgnored();
  GoneWindowsIgnored(const GoneWindowsIgnored&) = delete;
  GoneWindowsIgnored& operator=(const GoneWindowsIgnored&) = delete;

 private:
  Display* display_;
};

class XClient {
 public:
  explicit XClient(const std::string& displayName);
  ~XClient();
  XClient(const XClient&) = delete;
  XClient& operator=(const XClient&) = delete;

  Display* Raw() const { return display_; }
  Window Root() const;
  // The window's pixels, or those of a box of it.
  Screenshot Capture(Window window) const;
  Screenshot Capture(Window window, const Box& box) const;
  // A mapped window whose WM_NAME or _NET_WM_NAME is name, anywhere in the tree.
  std::optional<Window> FindWindow(const std::string& name) const;

  void PressKey(unsigned long keysym) const;
  void Click(unsigned int button) const;
  void MovePointer(int x, int y) const;
  void SendDeleteWindow(Window window) const;

 private:
  Display* display_ = nullptr;
};
