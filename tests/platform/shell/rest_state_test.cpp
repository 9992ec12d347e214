#include "platform/shell/rest_state.h"

#include <gtest/gtest.h>

namespace {

using Turn = RestState::Turn;
using Unseen = RestState::Unseen;

// A system asked whether the window can be seen, counting how often it is asked.
struct AskedSystem {
  bool unseen = false;
  int asked = 0;
};

RestState RestOn(AskedSystem& system) {
  return RestState([&system] {
    ++system.asked;
    return system.unseen;
  });
}

TEST(RestState, RestsWhileAnyReasonHoldsAndResumesOnceWhenNoneDoes) {
  AskedSystem system;
  RestState rest = RestOn(system);
  EXPECT_EQ(rest.Update(0), Turn::Same);
  EXPECT_FALSE(rest.Resting());
  rest.Report(Unseen::Hidden, true);
  EXPECT_EQ(rest.Update(10), Turn::Rests);
  EXPECT_TRUE(rest.Resting());
  rest.Report(Unseen::Covered, true);
  rest.Report(Unseen::Hidden, false);
  EXPECT_EQ(rest.Update(20), Turn::Same) << "still covered";
  rest.Report(Unseen::Covered, false);
  EXPECT_EQ(rest.Update(30), Turn::Resumes);
  EXPECT_EQ(rest.Update(40), Turn::Same);
  EXPECT_FALSE(rest.Resting());
}

TEST(RestState, AsksTheSystemOnceASecondOrSoonerWhenToldTo) {
  AskedSystem system;
  RestState rest = RestOn(system);
  rest.Update(0);
  EXPECT_EQ(system.asked, 1);
  system.unseen = true;  // the display goes to sleep
  EXPECT_EQ(rest.Update(RestState::kLookEveryMs - 1), Turn::Same);
  EXPECT_EQ(system.asked, 1);
  EXPECT_EQ(rest.Update(RestState::kLookEveryMs), Turn::Rests);
  EXPECT_EQ(system.asked, 2);
  system.unseen = false;
  rest.AskSoon();  // say, the window was shown again
  EXPECT_EQ(rest.Update(RestState::kLookEveryMs + 5), Turn::Resumes);
  EXPECT_EQ(system.asked, 3);
}

TEST(RestState, WaitsForTheNextTimerRunningAndForTheNextQuestionResting) {
  AskedSystem system;
  RestState rest = RestOn(system);
  TimerSchedule timers;
  const auto tick = timers.Add(45, [] {});
  timers.SetEnabled(tick, true, 0);
  rest.Update(0);
  EXPECT_EQ(rest.WaitMs(0, timers), 45U);
  system.unseen = true;
  rest.AskSoon();
  rest.Update(100);
  // Resting, no timer counts: the loop only wakes to ask the system again.
  EXPECT_EQ(rest.WaitMs(300, timers), 100 + RestState::kLookEveryMs - 300);
  EXPECT_EQ(rest.WaitMs(2000, timers), 0U);
  // Running without a timer, the loop still wakes once a second.
  RestState idle = RestOn(system);
  system.unseen = false;
  idle.Update(0);
  EXPECT_EQ(idle.WaitMs(0, TimerSchedule()), RestState::kLookEveryMs);
}

}  // namespace
