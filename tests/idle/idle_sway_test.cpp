// Idle starts on a headless sway (1.7, which offers KDE's idle protocol): the watcher's
// saver covers the output natively and ends on a key, the next spell starts it again, and
// sway's end ends the watcher; swayidle's saver, started after the pointer moved, runs
// until input ends it (under Xwayland it took the pointer's first position for a move).
#include <gtest/gtest.h>
//
#include <limits.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/idle/idle_watcher.h"
#include "tests/wayland/sway_session.h"
#include "tests/wayland/wayland_saver.h"
#include "tests/x11/saver_screens.h"

namespace {

using namespace std::chrono_literals;

const std::string kOutput = SwaySession::OutputName(1);

// The processes running this program now.
std::vector<pid_t> Running(const std::string& program) {
  std::vector<pid_t> found;
  for (const auto& entry : std::filesystem::directory_iterator("/proc")) {
    const std::string name = entry.path().filename().string();
    if (name.find_first_not_of("0123456789") != std::string::npos) continue;
    char target[PATH_MAX];
    const ssize_t length = readlink((entry.path() / "exe").c_str(), target, sizeof target - 1);
    if (length > 0 && std::string(target, static_cast<size_t>(length)) == program &&
        !Ended(std::stoi(name))) {
      found.push_back(std::stoi(name));
    }
  }
  return found;
}

class IdleSway : public WaylandSaver {
 protected:
  void SetUp() override {
    WaylandSaver::SetUp();
    if (!IsSkipped()) StartSway({{}});
  }

  // A saver running, once there is one, other than these processes of the program.
  std::optional<pid_t> WaitForSaver(std::chrono::milliseconds within,
                                    const std::vector<pid_t>& besides = {}) const {
    std::optional<pid_t> saver;
    WaitUntil(
        [&] {
          for (const pid_t pid : Running(saver_)) {
            if (std::find(besides.begin(), besides.end(), pid) == besides.end()) saver = pid;
          }
          return saver.has_value();
        },
        within, 20ms);
    return saver;
  }
  // Whether the saver covers the output: once the scene shows, the margin is black, not
  // sway's blue.
  bool Covers() const {
    return WaitForScene(kScene) &&
           Statistics(session_->Capture(kOutput), {0, 0, kScreenWidth, kScene.top}).nonBlackShare ==
               0.0;
  }
  // A key, and the saver's end within the bound after it.
  bool EndedByAKey(pid_t saver) const {
    const auto keyboard = session_->StartKeyPress();
    return WaitUntil([&] { return Ended(saver); }, SwaySession::kKeyPause + kEndBound, 10ms);
  }
};

TEST_F(IdleSway, TheWatchersSaverCoversTheOutputEndsOnAKeyAndComesBackAfterTheNextSpell) {
  ChildProcess watcher(session_->AsClient({saver_, "--idle", "0.02"}), {},
                       ChildProcess::Output::Capture);
  const std::optional<pid_t> saver = WaitForSaver(10s, {watcher.Pid()});
  ASSERT_TRUE(saver) << watcher.Stderr();
  EXPECT_EQ(watcher.Stderr(), "quenbrygate: idle after 0.02 minutes, as org_kde_kwin_idle tells\n");
  ASSERT_TRUE(Covers()) << "the saver never covered the output: " << watcher.Stderr();
  ASSERT_TRUE(EndedByAKey(*saver)) << "a key did not end the saver";
  const std::optional<pid_t> next = WaitForSaver(10s, {watcher.Pid(), *saver});
  ASSERT_TRUE(next) << "no saver after the next idle spell: " << watcher.Stderr();
  EXPECT_NE(*next, *saver);
  // The session's end is the watcher's.
  session_.reset();
  const std::optional<int> status = watcher.WaitForExit(kEndBound);
  ASSERT_TRUE(status) << "the watcher outlived sway";
  EXPECT_EQ(ExitCode(*status), 0) << watcher.Stderr();
}

TEST_F(IdleSway, SwayidlesSaverStartedAfterThePointerMovedRunsUntilInput) {
  if (access("/usr/bin/swayidle", X_OK) != 0) GTEST_SKIP() << "swayidle missing";
  VirtualPointer pointer(*session_, pointerProgram_);
  pointer.MoveTo(700, 400, kScreenWidth, kScreenHeight);
  pointer.MoveTo(960, 540, kScreenWidth, kScreenHeight);
  ChildProcess swayidle(session_->AsClient({"swayidle", "-w", "timeout", "2", saver_}), {},
                        ChildProcess::Output::Capture);
  const std::optional<pid_t> saver = WaitForSaver(12s);
  ASSERT_TRUE(saver) << swayidle.Stderr();
  ASSERT_TRUE(Covers()) << swayidle.Stderr();
  std::this_thread::sleep_for(2s);
  ASSERT_FALSE(Ended(*saver)) << "the saver ended without input";
  EXPECT_TRUE(EndedByAKey(*saver)) << "a key did not end the saver";
}

}  // namespace
