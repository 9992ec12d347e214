// The idle watcher on a compositor of the tests' own that offers ext-idle-notify-v1 and
// KDE's protocol, as KDE's compositor does: it takes ext-idle-notify, asks for the idle
// time in milliseconds, starts the saver when the notification says idled, again only
// after resumed and a new idled (the saver ends at once there: no compositor to draw on),
// and ends with status 0 with the compositor.
#include <gtest/gtest.h>
//
#include <signal.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <string>
#include <thread>
#include <vector>

#include "tests/idle/idle_watcher.h"
#include "tests/support/child_process.h"

namespace {

using namespace std::chrono_literals;

#ifdef __SANITIZE_ADDRESS__
constexpr auto kSaverBound = 10s;
#else
constexpr auto kSaverBound = 3s;
#endif

// How many savers have started: each says on the watcher's stderr that it cannot draw here.
long Starts(const ChildProcess& watcher) {
  const std::string said = watcher.Stderr();
  long starts = 0;
  for (size_t at = said.find("offers no"); at != std::string::npos;
       at = said.find("offers no", at + 1)) {
    ++starts;
  }
  return starts;
}

TEST(IdleExtNotify, TheNotificationStartsTheSaverOncePerSpellAndTheCompositorsEndEndsTheWatch) {
  char folder[] = "/tmp/qg-idle-XXXXXX";
  ASSERT_NE(mkdtemp(folder), nullptr);
  const std::string runtime = folder;
  const std::vector<std::string> session{
      "XDG_RUNTIME_DIR=" + runtime, "WAYLAND_DISPLAY=qg-idle",
      "DISPLAY=", "DBUS_SESSION_BUS_ADDRESS=unix:path=/nonexistent/bus"};
  ChildProcess compositor({QG_IDLE_COMPOSITOR, "qg-idle"}, session, ChildProcess::Output::Capture);
  ASSERT_TRUE(WaitUntil([&] { return std::filesystem::exists(runtime + "/qg-idle"); }, 10s))
      << compositor.Stderr();
  ChildProcess watcher({QG_SAVER_PROGRAM, "--idle", "0.02"}, session,
                       ChildProcess::Output::Capture);
  ASSERT_TRUE(WaitUntil([&] { return compositor.Stdout() == "notification 1200\n"; }, 10s))
      << compositor.Stdout() << watcher.Stderr();
  ASSERT_TRUE(WaitForFirstLine(watcher));
  EXPECT_EQ(watcher.Stderr(),
            "quenbrygate: idle after 0.02 minutes, as ext-idle-notify-v1 tells\n");
  std::this_thread::sleep_for(1500ms);
  EXPECT_EQ(Starts(watcher), 0) << "started before the compositor said idled";

  compositor.Signal(SIGUSR1);
  EXPECT_TRUE(WaitUntil([&] { return Starts(watcher) == 1; }, kSaverBound)) << watcher.Stderr();
  // Told idled again in the same spell, it waits for the user.
  compositor.Signal(SIGUSR1);
  std::this_thread::sleep_for(kSaverBound);
  EXPECT_EQ(Starts(watcher), 1) << watcher.Stderr();
  compositor.Signal(SIGUSR2);
  std::this_thread::sleep_for(200ms);
  compositor.Signal(SIGUSR1);
  EXPECT_TRUE(WaitUntil([&] { return Starts(watcher) == 2; }, kSaverBound)) << watcher.Stderr();

  compositor.Signal(SIGTERM);
  const std::optional<int> status = watcher.WaitForExit(kSaverBound);
  ASSERT_TRUE(status) << "the watcher outlived its compositor";
  EXPECT_EQ(ExitCode(*status), 0) << watcher.Stderr();
  std::filesystem::remove_all(runtime);
}

}  // namespace
