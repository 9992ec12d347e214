/*
 * StartSway has to come first: it makes the session and the program path that StartSaver and
 * WaitForScene then work through.
 */
#include "tests/wayland/wayland_saver.h"

using namespace std::chrono_literals;

void WaylandSaver::SetUp() {
  // A skip in SetUp also keeps the test's body from running.
  if (!SwaySession::Installed()) GTEST_SKIP() << "sway, swaymsg, grim, wtype or setpriv missing";
}

void WaylandSaver::StartSway(const std::vector<OutputLayout>& outputs) {
  session_ = std::make_unique<SwaySession>(outputs);
  saver_ = session_->Install(QG_SAVER_PROGRAM);
  pointerProgram_ = session_->Install(QG_VIRTUAL_POINTER);
}

std::unique_ptr<ChildProcess> WaylandSaver::StartSaver(const std::vector<std::string>& env) const {
  return std::make_unique<ChildProcess>(session_->AsClient({saver_, "/s"}, env),
                                        std::vector<std::string>{}, ChildProcess::Output::Capture);
}

bool WaylandSaver::WaitForScene(const Box& scene, const std::string& output) const {
  return WaitUntil(
      [&] {
        // Half the scene each way, centred: for 1200 x 800 at (360, 140), the 600 x 400 pixels at
        // (660, 340).
        return Statistics(session_->Capture(output),
                          {scene.left + scene.width / 4, scene.top + scene.height / 4,
                           scene.width / 2, scene.height / 2})
                   .nonBlackShare > 0.5;
      },
      kLoadTimeout, 50ms);
}
