// quenbrygate --idle on a private Xvfb without xscreensaver, as the server's screen-saver
// extension tells: the saver starts after the idle time without input, input puts it
// off, jitter while it runs starts no second, a key ends it and the next spell starts it
// again; SIGTERM ends the watcher and its saver, the server's end ends the watcher.
// GoogleTest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>
//
#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/idle/idle_watcher.h"
#include "tests/x11/x_session.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kStartSlack = 1500ms;  // spawning the saver on a loaded two-core machine

class IdleX11 : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<XvfbServer>(1920, 1080);
    x_ = std::make_unique<XClient>(server_->DisplayName());
  }

  // The watcher, on this server alone: no compositor and no session bus to ask first.
  std::unique_ptr<ChildProcess> StartWatcher(const std::string& minutes) const {
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{QG_SAVER_PROGRAM, "--idle", minutes},
        std::vector<std::string>{"DISPLAY=" + server_->DisplayName(), "WAYLAND_DISPLAY=",
                                 "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus",
                                 "LSAN_OPTIONS=suppressions=" QG_LSAN_SUPPRESSIONS},
        ChildProcess::Output::Capture);
  }
  void Nudge(int x) const { x_->MovePointer(x, 500); }

  std::unique_ptr<XvfbServer> server_;
  std::unique_ptr<XClient> x_;
};

TEST_F(IdleX11, StartsTheSaverOnceIdleAndAgainAfterTheNextSpell) {
  Nudge(500);
  const auto watcher = StartWatcher("0.02");
  ASSERT_TRUE(WaitForFirstLine(*watcher)) << watcher->Stderr();
  EXPECT_EQ(watcher->Stderr(), "quenbrygate: idle after 0.02 minutes, as MIT-SCREEN-SAVER tells\n");
  // Input puts the start off by a whole idle time from the last of it.
  std::this_thread::sleep_for(700ms);
  Nudge(520);
  const Clock::time_point lastInput = Clock::now();
  const std::optional<pid_t> saver = WaitForSaver(*watcher, kIdle + kStartSlack + 1s);
  const auto idleFor = Clock::now() - lastInput;
  ASSERT_TRUE(saver) << "no saver started: " << watcher->Stderr();
  EXPECT_GE(idleFor, kIdle - 100ms) << "input did not put the start off";
  ASSERT_TRUE(WaitUntil([&] { return x_->FindWindow("Quenbry Gate").has_value(); }, 20s))
      << "the saver never showed its window";

  // A hand resting on the mouse: the saver goes on, the user is idle again, no second.
  Nudge(521);
  std::this_thread::sleep_for(kIdle + 1200ms);
  EXPECT_EQ(ChildrenOf(watcher->Pid()), std::vector<pid_t>{*saver});

  // A key ends it; only a new spell starts the next.
  x_->PressKey(XK_space);
  const Clock::time_point key = Clock::now();
  ASSERT_TRUE(WaitUntil([&] { return Ended(*saver); }, kEndBound)) << "the key did not end it";
  const std::optional<pid_t> next = WaitForSaver(*watcher, kIdle + kStartSlack + 1s);
  ASSERT_TRUE(next) << "no second saver: " << watcher->Stderr();
  EXPECT_NE(*next, *saver);
  EXPECT_GE(Clock::now() - key, kIdle - 100ms) << "started again within the same spell";

  // SIGTERM ends the watcher and its saver, sooner than a saver that ignored it would be.
  watcher->Signal(SIGTERM);
  const std::optional<int> status = watcher->WaitForExit(kEndBound);
  ASSERT_TRUE(status) << "the watcher outlived SIGTERM";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << *status;
  EXPECT_TRUE(Ended(*next)) << "the saver outlived its watcher";
}

TEST_F(IdleX11, EndsWithStatusZeroWhenTheServerGoes) {
  const auto watcher = StartWatcher("10");
  ASSERT_TRUE(WaitForFirstLine(*watcher));
  x_.reset();
  server_.reset();
  const std::optional<int> status = watcher->WaitForExit(kEndBound);
  ASSERT_TRUE(status) << "the watcher outlived its X server";
  const std::string said = watcher->Stderr();
  EXPECT_EQ(ExitCode(*status), 0) << said;
  EXPECT_EQ(std::count(said.begin(), said.end(), '\n'), 1) << said;
}

TEST_F(IdleX11, LeavesADisplayWithXscreensaverToItsDaemon) {
  // xscreensaver's daemon marks a window of its own, a child of the root, with its version.
  Display* display = x_->Raw();
  const Window daemon = XCreateSimpleWindow(display, x_->Root(), 0, 0, 1, 1, 0, 0, 0);
  const char version[] = "6.06";
  XChangeProperty(display, daemon, XInternAtom(display, "_SCREENSAVER_VERSION", False), XA_STRING,
                  8, PropModeReplace, reinterpret_cast<const unsigned char*>(version),
                  sizeof version - 1);
  XSync(display, False);
  const auto watcher = StartWatcher("0.02");
  const std::optional<int> status = watcher->WaitForExit(5s);
  ASSERT_TRUE(status) << "still running";
  EXPECT_EQ(ExitCode(*status), 1);
  const std::string error = watcher->Stderr();
  EXPECT_NE(error.find("MIT-SCREEN-SAVER: xscreensaver's daemon starts the savers on this display"),
            std::string::npos)
      << error;
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
}

}  // namespace
