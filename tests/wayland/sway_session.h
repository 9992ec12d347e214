// A headless sway of the tests' own (wlroots' headless backend, software rendering, no
// Xwayland, so that only native clients show anything), with its outputs laid out as asked,
// run as the user nobody in a folder of its own.
// GoogleTest comes before Xlib (through x_session.h), whose macros would break it.
#pragma once

#include <gtest/gtest.h>
//
#include <sys/types.h>

#include <chrono>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "tests/support/child_process.h"
#include "tests/wayland/nobody_folder.h"
#include "tests/x11/x_session.h"

struct OutputLayout {
  int width = 1920;
  int height = 1080;
  int left = 0;
  int top = 0;
  double scale = 1.0;
};

class SwaySession {
 public:
  // Whether sway and the tools the tests drive it with are installed.
  static bool Installed();

  explicit SwaySession(const std::vector<OutputLayout>& outputs);
  SwaySession(const SwaySession&) = delete;
  SwaySession& operator=(const SwaySession&) = delete;

  // The folders nobody owns there: its home, and its runtime folder, where the sockets are.
  std::string Home() const { return folder_.Home(); }
  std::string RuntimeFolder() const { return folder_.RuntimeFolder(); }
  // The name of the n-th output asked for, counting from 1 ("HEADLESS-1").
  static std::string OutputName(int n);
  // A copy of the file in the session's folder, which the user nobody may read and run.
  std::string Install(const std::string& file) const { return folder_.Install(file); }
  // The command line that runs argv as nobody on this compositor, with these variables
  // (WAYLAND_DISPLAY among them for another compositor nested in this one).
  std::vector<std::string> AsClient(const std::vector<std::string>& argv,
                                    const std::vector<std::string>& env = {}) const;
  // swaymsg with these arguments; false when sway refused.
  bool Message(const std::vector<std::string>& arguments) const;
  // The output as it is on the screen now; with the cursor, where the compositor draws one.
  enum class Cursor { Left, Drawn };
  Screenshot Capture(const std::string& output, Cursor cursor = Cursor::Left) const;
  // A key pressed and released on a virtual keyboard, kKeyPause after the start, with a
  // pause after it too: without them the compositor can lose the key.
  static constexpr std::chrono::milliseconds kKeyPause{300};
  std::unique_ptr<ChildProcess> StartKeyPress() const;
  // Stops sway (SIGSTOP) or lets it go on: while it is stopped no client hears from it,
  // as a surface on an output that is off hears no frame callbacks.
  void Freeze(bool frozen) const;

 private:
  NobodyFolder folder_{"sway"};
  std::string socket_;
  std::unique_ptr<ChildProcess> sway_;  // after folder_: sway is ended before its folder goes
};

// A screenshot from a compositor's PNG file.
Screenshot ScreenshotFromPng(std::span<const uint8_t> png);

// The processor time a process has used so far, user and system, in clock ticks.
long CpuTicks(pid_t pid);

// The tests' virtual pointer (virtual_pointer.cpp), driven line by line.
class VirtualPointer {
 public:
  // `program` is the client installed in the session.
  VirtualPointer(const SwaySession& session, const std::string& program);
  ~VirtualPointer();
  VirtualPointer(const VirtualPointer&) = delete;
  VirtualPointer& operator=(const VirtualPointer&) = delete;

  // Each returns once the compositor has handled it. The point is in the logical
  // coordinates of a desk deskWidth x deskHeight.
  void MoveTo(int x, int y, int deskWidth, int deskHeight);
  void Click();
  void Wheel();

 private:
  void Send(const std::string& line);
  pid_t pid_ = -1;
  int commands_ = -1;
  int answers_ = -1;
};
