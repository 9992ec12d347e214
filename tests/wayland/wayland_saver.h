// The saver on a headless sway of its own: what the Wayland tests share. A sway with the
// outputs asked for, the saver and the tests' pointer client installed where the user
// nobody can run them, and the saver started there.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "tests/wayland/sway_session.h"
#include "tests/x11/saver_screens.h"

#ifdef __SANITIZE_ADDRESS__
inline constexpr std::chrono::milliseconds kExitBound{4000};
#else
inline constexpr std::chrono::milliseconds kExitBound{300};
#endif
// Several processes may load at once, each as slowly as a debug or sanitizer build does.
inline constexpr std::chrono::seconds kLoadTimeout{60};

class WaylandSaver : public ::testing::Test {
 protected:
  void SetUp() override;

  void StartSway(const std::vector<OutputLayout>& outputs);
  // The saver, with these variables added to the session's.
  std::unique_ptr<ChildProcess> StartSaver(const std::vector<std::string>& env = {}) const;
  // Waits until the saver shows anything of its own on the output: the scene's middle is
  // no longer black.
  bool WaitForScene(const Box& scene, const std::string& output = SwaySession::OutputName(1)) const;

  std::unique_ptr<SwaySession> session_;
  std::string saver_;
  std::string pointerProgram_;
};
