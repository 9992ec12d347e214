#include "platform/shell/timer_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// A loop on a clock that only the test moves.
struct Loop {
  TimerSchedule timers;
  uint64_t now = 1000;
  std::vector<std::string> fired;
  bool stopped = false;

  Shell::TimerId Add(const std::string& name, int intervalMs) {
    return timers.Add(intervalMs, [this, name] { fired.push_back(name); });
  }
  void RunUntil(uint64_t end) {
    while (now < end) {
      now += std::min(timers.WaitMs(now, 1000), end - now);
      timers.FireDue([this] { return now; }, [this] { return stopped; });
    }
  }
  int Count(const std::string& name) const {
    return static_cast<int>(std::count(fired.begin(), fired.end(), name));
  }
};

// Timers fire once per interval from the moment they are enabled, each on its own cadence,
// and never while disabled.
TEST(TimerSchedule, EachTimerKeepsItsOwnInterval) {
  Loop loop;
  const auto fast = loop.Add("fast", 5);
  const auto slow = loop.Add("slow", 45);
  loop.Add("off", 1);
  loop.timers.SetEnabled(fast, true, loop.now);
  loop.timers.SetEnabled(slow, true, loop.now);
  EXPECT_EQ(loop.timers.WaitMs(loop.now, 1000), 5U);
  EXPECT_EQ(loop.timers.WaitMs(loop.now, 3), 3U);  // the loop's own limit
  loop.RunUntil(loop.now + 450);
  EXPECT_EQ(loop.Count("fast"), 90);
  EXPECT_EQ(loop.Count("slow"), 10);
  EXPECT_EQ(loop.Count("off"), 0);
  loop.timers.SetEnabled(fast, false, loop.now);
  EXPECT_TRUE(loop.timers.AnyEnabled());
  loop.timers.SetEnabled(slow, false, loop.now);
  EXPECT_FALSE(loop.timers.AnyEnabled());
}

// A firing that comes a little late keeps the cadence; one that comes after a stall of
// more than half an interval starts it again from then, without making up what was missed.
TEST(TimerSchedule, LateFiringsKeepOrRestartTheCadence) {
  struct Case {
    uint64_t lateBy;
    uint64_t nextWait;  // after the late firing
  };
  for (const Case c :
       {Case{0, 45}, Case{2, 43}, Case{22, 23}, Case{23, 22}, Case{24, 45}, Case{500, 45}}) {
    Loop loop;
    const auto game = loop.Add("game", 45);
    loop.timers.SetEnabled(game, true, loop.now);
    loop.now += 45 + c.lateBy;
    loop.timers.FireDue([&] { return loop.now; }, [] { return false; });
    EXPECT_EQ(loop.Count("game"), 1) << "late by " << c.lateBy;
    EXPECT_EQ(loop.timers.WaitMs(loop.now, 1000), c.nextWait) << "late by " << c.lateBy;
  }
}

// Enabling a running timer does not push its next firing back; a handler that stops the
// loop or disables a later timer keeps that timer from firing in the same pass.
TEST(TimerSchedule, HandlersAndEnablingDuringTheLoop) {
  Loop loop;
  const auto title = loop.Add("title", 5);
  const auto game = loop.Add("game", 5);
  loop.timers.SetEnabled(title, true, loop.now);
  loop.timers.SetEnabled(game, true, loop.now);
  loop.now += 3;
  loop.timers.SetEnabled(title, true, loop.now);
  EXPECT_EQ(loop.timers.WaitMs(loop.now, 1000), 2U);

  Loop stopping;
  const auto first = stopping.timers.Add(5, [&] { stopping.stopped = true; });
  const auto second = stopping.Add("second", 5);
  stopping.timers.SetEnabled(first, true, stopping.now);
  stopping.timers.SetEnabled(second, true, stopping.now);
  stopping.now += 5;
  stopping.timers.FireDue([&] { return stopping.now; }, [&] { return stopping.stopped; });
  EXPECT_EQ(stopping.Count("second"), 0);

  Loop disabling;
  Shell::TimerId later = 0;
  const auto switcher =
      disabling.timers.Add(5, [&] { disabling.timers.SetEnabled(later, false, 0); });
  later = disabling.Add("later", 5);
  disabling.timers.SetEnabled(switcher, true, disabling.now);
  disabling.timers.SetEnabled(later, true, disabling.now);
  disabling.RunUntil(disabling.now + 50);
  EXPECT_EQ(disabling.Count("later"), 0);
}

}  // namespace
