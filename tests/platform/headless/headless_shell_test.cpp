/*
 * Drives a HeadlessShell whose tick count is virtual time, starting at 0 and moved on as timers
 * fall due. The timer tests add a timer, enable it and then run the loop, comparing what the
 * handlers recorded with the expected times. The other tests hand the shell a scene or input
 * directly and read back the screen or the log.
 */
#include "platform/headless/headless_shell.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(HeadlessShell, TimersFireInVirtualTimeOrder) {
  HeadlessShell shell({800, 600});
  std::vector<std::string> log;
  const auto fast =
      shell.AddTimer(5, [&] { log.push_back("5@" + std::to_string(shell.TickCount())); });
  const auto slow =
      shell.AddTimer(45, [&] { log.push_back("45@" + std::to_string(shell.TickCount())); });
  shell.SetTimerEnabled(fast, true);
  shell.SetTimerEnabled(slow, true);
  int fired = 0;
  // The condition is asked after each firing. Up to tick 45 the fast timer fires nine times and
  // the slow one once, so the tenth call stops the loop with both ticks of 45 in the log.
  shell.RunUntil([&] { return ++fired == 10; });
  EXPECT_EQ(log.front(), "5@5");
  EXPECT_EQ(log.back(), "45@45");
  EXPECT_EQ(log[8], "5@45");  // the earlier-created timer wins a tie
}

// The title timer switches itself off while a step works and back on at its end; the
// next step must then come one full interval after the step ended, never in a burst.
TEST(HeadlessShell, TimerReenabledByItsOwnHandlerRestartsItsInterval) {
  HeadlessShell shell({800, 600});
  std::vector<uint64_t> times;
  // Declared before the handler, which captures it by reference: the id is known only once
  // AddTimer has returned, and the handler needs it to switch its own timer.
  Shell::TimerId title = 0;
  title = shell.AddTimer(5, [&] {
    shell.SetTimerEnabled(title, false);
    times.push_back(shell.TickCount());
    if (times.size() < 3) shell.SetTimerEnabled(title, true);
  });
  shell.SetTimerEnabled(title, true);
  EXPECT_FALSE(shell.RunUntil(nullptr));  // runs dry once the handler stops re-enabling
  EXPECT_EQ(times, (std::vector<uint64_t>{5, 10, 15}));
}

TEST(HeadlessShell, TerminateEndsTheLoop) {
  HeadlessShell shell({800, 600});
  int ticks = 0;
  const auto timer = shell.AddTimer(45, [&] {
    // Called from inside a handler, this must stop the loop before another tick: four intervals of
    // 45 leave the clock at 180.
    if (++ticks == 4) shell.Terminate();
  });
  shell.SetTimerEnabled(timer, true);
  shell.Run();
  EXPECT_EQ(ticks, 4);
  EXPECT_TRUE(shell.Terminated());
  EXPECT_EQ(shell.TickCount(), 180U);
}

TEST(HeadlessShell, ClockFollowsVirtualTimeAndWrapsAtMidnight) {
  HeadlessShell shell({800, 600}, {23, 59, 58});
  const auto timer = shell.AddTimer(1000, [] {});
  shell.SetTimerEnabled(timer, true);
  int fired = 0;
  // Three firings of 1000 ms take 23:59:58 on to 00:00:01, so seconds, minutes and hours all have
  // to carry.
  shell.RunUntil([&] { return ++fired == 3; });
  const TimeOfDay now = shell.LocalTime();
  EXPECT_EQ(now.hour, 0);
  EXPECT_EQ(now.minute, 0);
  EXPECT_EQ(now.second, 1);
}

TEST(HeadlessShell, PresentPlacesTheSceneAndCropsItAtTheScreenEdges) {
  HeadlessShell shell({4, 3});
  Bitmap scene(6, 2, Rgb(10, 20, 30));
  scene.Set(1, 0, Rgb(1, 2, 3));
  // Present takes a pointer and a count of areas, so the rectangle needs a named variable that
  // lives through the call.
  const Rect whole = scene.Bounds();
  // Centring gives (4 - 6) / 2 = -1, so scene column 1 lands in screen column 0 and columns 0 and
  // 5 are cropped. Row 0 of the screen lies above the scene and stays black.
  shell.Present(scene, -1, 1, {&whole, 1});  // a scene wider than the screen, centred
  const Bitmap& screen = shell.ScreenImage();
  EXPECT_EQ(screen.At(0, 0), Rgb(0, 0, 0));
  EXPECT_EQ(screen.At(0, 1), Rgb(1, 2, 3));
  EXPECT_EQ(screen.At(3, 2), Rgb(10, 20, 30));
  EXPECT_EQ(shell.PresentCount(), 1);
}

TEST(HeadlessShell, InputReachesTheHandlers) {
  HeadlessShell shell({800, 600});
  std::vector<std::string> log;
  shell.OpenWindow({.activate = [&] { log.push_back("activate"); },
                    .close = [&] { log.push_back("close"); },
                    .keyDown = [&](int key) { log.push_back("key " + std::to_string(key)); },
                    .mouseDown =
                        [&](int b, int x, int y) {
                          log.push_back("down " + std::to_string(b) + " " + std::to_string(x) +
                                        "," + std::to_string(y));
                        },
                    .mouseMove =
                        [&](int x, int y) {
                          log.push_back("move " + std::to_string(x) + "," + std::to_string(y));
                        }});
  shell.Activate();
  shell.MoveMouse(3, 4);
  shell.PressMouse(1, 5, 6);
  shell.PressKey(65);
  shell.CloseWindow();
  EXPECT_EQ(log,
            (std::vector<std::string>{"activate", "move 3,4", "down 1 5,6", "key 65", "close"}));
  // Only the first argument, the text, is expected in the list of shown messages.
  shell.ShowMessage("There are no configurable options", "Quenbry Gate");
  EXPECT_EQ(shell.ShownMessages(), std::vector<std::string>{"There are no configurable options"});
}

}  // namespace
