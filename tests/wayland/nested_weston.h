// weston, whose desktop shell has no layer shell, in a window of the tests' sway (its
// headless backend has no seat, without which the saver does not start): the saver covers
// its output with a full-screen toplevel. Screenshots through weston's own screenshooter,
// which weston offers only with --debug.
#pragma once

#include <memory>
#include <string>

#include "tests/support/child_process.h"
#include "tests/wayland/sway_session.h"

class NestedWeston {
 public:
  static bool Installed();

  // One output of 1920 x 1080.
  explicit NestedWeston(const SwaySession& sway);
  ~NestedWeston();
  NestedWeston(const NestedWeston&) = delete;
  NestedWeston& operator=(const NestedWeston&) = delete;

  // The variable that sends a client of the session to weston.
  static constexpr const char* kDisplay = "WAYLAND_DISPLAY=wayland-weston";
  // weston's output as it is now.
  Screenshot Capture() const;

 private:
  const SwaySession& sway_;
  std::unique_ptr<ChildProcess> weston_;
};
