// The idle watcher in a GNOME session, on mutter's headless mode and its own session bus:
// GNOME's idle monitor tells it (mutter offers no Wayland idle protocol), its saver runs
// on mutter, a saver that ended is started again only after input and a new idle spell,
// and mutter's end ends the watcher with status 0.
#include <gtest/gtest.h>
//
#include <signal.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/idle/idle_watcher.h"
#include "tests/wayland/headless_mutter.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

TEST(IdleMutter, GnomesIdleMonitorStartsTheSaverAgainOnlyAfterInputAndMuttersEndEndsTheWatcher) {
  if (!HeadlessMutter::Installed())
    GTEST_SKIP() << "mutter, dbus-daemon, dbus-send or setpriv missing";
  HeadlessMutter mutter;
  ChildProcess watcher(mutter.AsClient({mutter.Install(QG_SAVER_PROGRAM), "--idle", "0.02"}), {},
                       ChildProcess::Output::Capture);
  const std::optional<pid_t> saver = WaitForSaver(watcher, 10s);
  ASSERT_TRUE(saver) << watcher.Stderr();
  const std::string firstLine =
      "quenbrygate: idle after 0.02 minutes, as org.gnome.Mutter.IdleMonitor tells\n";
  EXPECT_EQ(watcher.Stderr(), firstLine);
  // It covers mutter's monitor and runs: a saver that could not would have ended with a line.
  std::this_thread::sleep_for(2s);
  EXPECT_FALSE(Ended(*saver));
  EXPECT_EQ(watcher.Stderr(), firstLine);

  // Ended without input, the user is still idle: no saver until input and a new spell.
  kill(*saver, SIGTERM);
  ASSERT_TRUE(WaitUntil([&] { return ChildrenOf(watcher.Pid()).empty(); }, kEndBound));
  std::this_thread::sleep_for(kIdle + 800ms);
  EXPECT_TRUE(ChildrenOf(watcher.Pid()).empty()) << "started again within the same spell";
  mutter.ResetIdleTime();
  const Clock::time_point input = Clock::now();
  const std::optional<pid_t> next = WaitForSaver(watcher, kIdle + 3s);
  ASSERT_TRUE(next) << "no saver after input and a new spell: " << watcher.Stderr();
  EXPECT_GE(Clock::now() - input, kIdle - 100ms);

  mutter.StopCompositor();
  const std::optional<int> status = watcher.WaitForExit(kEndBound);
  ASSERT_TRUE(status) << "the watcher outlived mutter";
  EXPECT_EQ(ExitCode(*status), 0) << watcher.Stderr();
  EXPECT_TRUE(WaitUntil([&] { return Ended(*next); }, kEndBound)) << "its saver outlived it";
}

}  // namespace
