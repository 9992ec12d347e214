// The screensaver on a headless sway, as a user on a Wayland desktop sees it: the title and
// the running room on the output it covers, without a cursor, crisp at scale 2, resting
// while unseen, ended by a key, a click, a turn of the wheel or a real move of the pointer
// (not by jitter), and by SIGTERM; weston's output covered by a full-screen window; one line
// and status 1 where it cannot run.
#include <gtest/gtest.h>
//
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/wayland/nested_weston.h"
#include "tests/wayland/sway_session.h"
#include "tests/wayland/wayland_saver.h"
#include "tests/x11/saver_screens.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

const std::string kOutput = SwaySession::OutputName(1);

TEST_F(WaylandSaver, ShowsTheTitleThenTheRunningRoom) {
  StartSway({{}});
  const auto saver = StartSaver();
  Screenshot title;
  ASSERT_TRUE(WaitUntil(
      [&] {
        title = session_->Capture(kOutput);
        return HasWhiteText(title, kLoadLabel);
      },
      kLoadTimeout, 1ms))
      << "never saw the load caption: " << saver->Stderr();
  ExpectTitleShot(title);
  // The room replaces the title, and then only its characters and its clock move.
  ASSERT_TRUE(
      WaitUntil([&] { return ChangedShare(title, session_->Capture(kOutput), kScene) > 0.5; },
                kLoadTimeout, 50ms))
      << "the room never replaced the title";
  EXPECT_FALSE(HasWhiteText(session_->Capture(kOutput), kLoadLabel));
  const Screenshot first = session_->Capture(kOutput);
  std::this_thread::sleep_for(1s);
  const Screenshot later = session_->Capture(kOutput);
  EXPECT_GE(Statistics(first, kScene).distinctColours, 32);
  const double moving = ChangedShare(first, later, kScene);
  EXPECT_GT(moving, 0.0) << "nothing moves";
  EXPECT_LT(moving, 0.15);
  EXPECT_EQ(Statistics(later, {0, 0, kScreenWidth, kScene.top}).nonBlackShare, 0.0);
  EXPECT_TRUE(saver->Running());
}

enum class Input { Key, Click, Wheel };
struct InputCase {
  const char* name;
  Input input;
};
void PrintTo(const InputCase& c, std::ostream* out) {
  *out << c.name;
}

class WaylandSaverInput : public WaylandSaver, public ::testing::WithParamInterface<InputCase> {};

TEST_P(WaylandSaverInput, EndsItAtOnce) {
  StartSway({{}});
  VirtualPointer pointer(*session_, pointerProgram_);
  pointer.MoveTo(960, 540, kScreenWidth, kScreenHeight);
  const auto saver = StartSaver();
  ASSERT_TRUE(WaitForScene(kScene)) << saver->Stderr();
  std::this_thread::sleep_for(500ms);  // the surface has the keyboard and the pointer
  ASSERT_TRUE(saver->Running()) << saver->Stderr();
  Clock::time_point at;
  std::unique_ptr<ChildProcess> keyboard;
  switch (GetParam().input) {
    case Input::Key:
      keyboard = session_->StartKeyPress();
      // wtype presses the key after its first pause.
      at = Clock::now() + SwaySession::kKeyPause;
      break;
    case Input::Click:
      at = Clock::now();
      pointer.Click();
      break;
    case Input::Wheel:
      at = Clock::now();
      pointer.Wheel();
      break;
  }
  const std::optional<int> status = saver->WaitForExit(
      std::chrono::duration_cast<std::chrono::milliseconds>(at - Clock::now() + kExitBound));
  ASSERT_TRUE(status) << "still running " << kExitBound.count() << " ms after the input";
  EXPECT_EQ(ExitCode(*status), 0) << saver->Stderr();
}

INSTANTIATE_TEST_SUITE_P(Inputs, WaylandSaverInput,
                         ::testing::Values(InputCase{"Key", Input::Key},
                                           InputCase{"Click", Input::Click},
                                           InputCase{"Wheel", Input::Wheel}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(WaylandSaver, HidesTheCursorAndTakesJitterForNoMoveButSixPixelsForOne) {
  StartSway({{}});
  // Over the black around the scene, where a cursor would show.
  VirtualPointer pointer(*session_, pointerProgram_);
  pointer.MoveTo(100, 100, kScreenWidth, kScreenHeight);
  const auto saver = StartSaver();
  ASSERT_TRUE(WaitForScene(kScene)) << saver->Stderr();
  EXPECT_EQ(Statistics(session_->Capture(kOutput, SwaySession::Cursor::Drawn), {90, 90, 40, 40})
                .nonBlackShare,
            0.0)
      << "a cursor shows over the saver";
  // The position on entering is the start; a hand resting on the mouse stays within 2 px.
  for (const auto& [x, y] : {std::pair{101, 100}, {102, 101}, {100, 102}, {98, 100}}) {
    pointer.MoveTo(x, y, kScreenWidth, kScreenHeight);
    std::this_thread::sleep_for(100ms);
  }
  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(saver->Running()) << "jitter ended it";
  const Clock::time_point at = Clock::now();
  pointer.MoveTo(106, 100, kScreenWidth, kScreenHeight);
  const std::optional<int> status = saver->WaitForExit(
      std::chrono::duration_cast<std::chrono::milliseconds>(at - Clock::now() + kExitBound));
  ASSERT_TRUE(status) << "a move of 6 px did not end it";
  EXPECT_EQ(ExitCode(*status), 0) << saver->Stderr();
}

TEST_F(WaylandSaver, ShowsTheSceneInWholePixelBlocksAtScaleTwo) {
  StartSway({{3840, 2160, 0, 0, 2.0}});
  const auto saver = StartSaver();
  // The room of a 1920 x 1080 logical screen, every pixel of it a 2 x 2 block.
  const Box scene{2 * kScene.left, 2 * kScene.top, 2 * kScene.width, 2 * kScene.height};
  ASSERT_TRUE(WaitForScene(scene)) << saver->Stderr();
  const Screenshot shot = session_->Capture(kOutput);
  ASSERT_EQ(shot.width, 3840);
  ASSERT_EQ(shot.height, 2160);
  EXPECT_EQ(Statistics(shot, {0, 0, 3840, scene.top}).nonBlackShare, 0.0);
  EXPECT_EQ(Statistics(shot, {0, 0, scene.left, 2160}).nonBlackShare, 0.0);
  EXPECT_GT(Statistics(shot, scene).nonBlackShare, 0.9);
  // Below the labels along the top: the title or the room, in blocks.
  long blocks = 0;
  long split = 0;
  for (int y = scene.top + 200; y < scene.top + scene.height - 200; y += 2) {
    for (int x = scene.left; x < scene.left + scene.width; x += 2) {
      const uint32_t p = shot.At(x, y);
      ++blocks;
      split += p != shot.At(x + 1, y) || p != shot.At(x, y + 1) || p != shot.At(x + 1, y + 1);
    }
  }
  EXPECT_LT(static_cast<double>(split) / static_cast<double>(blocks), 0.001)
      << split << " of " << blocks << " blocks are not one colour";
}

TEST_F(WaylandSaver, RestsWhileNoFrameIsShownAndDrawsItselfWhenSeenAgain) {
  StartSway({{}});
  const auto saver = StartSaver();
  ASSERT_TRUE(WaitUntil(
      [&] {
        return !HasWhiteText(session_->Capture(kOutput), kLoadLabel) &&
               Statistics(session_->Capture(kOutput), kScene).nonBlackShare > 0.9;
      },
      kLoadTimeout, 50ms))
      << "the room never showed: " << saver->Stderr();
  constexpr auto kSpell = 4s;
  const long before = CpuTicks(saver->Pid());
  std::this_thread::sleep_for(kSpell);
  const long running = CpuTicks(saver->Pid()) - before;
  // No frame callback for a second: the saver neither ticks nor draws.
  session_->Freeze(true);
  std::this_thread::sleep_for(1500ms);
  const long darkStart = CpuTicks(saver->Pid());
  std::this_thread::sleep_for(kSpell);
  const long dark = CpuTicks(saver->Pid()) - darkStart;
  session_->Freeze(false);
  EXPECT_LE(dark, running / 5 + 1) << "running " << running << " ticks, dark " << dark;
  // Seen again, it goes on.
  const Screenshot back = session_->Capture(kOutput);
  std::this_thread::sleep_for(1s);
  EXPECT_GT(ChangedShare(back, session_->Capture(kOutput), kScene), 0.0) << "nothing moves";
  EXPECT_TRUE(saver->Running()) << saver->Stderr();
}

TEST_F(WaylandSaver, CoversWestonsOutputWithAFullScreenWindowAndEndsOnAClick) {
  if (!NestedWeston::Installed()) GTEST_SKIP() << "weston missing";
  StartSway({{}});
  // A pointer on the seat that weston takes its own from, over weston's window.
  VirtualPointer pointer(*session_, pointerProgram_);
  pointer.MoveTo(960, 540, kScreenWidth, kScreenHeight);
  const NestedWeston weston(*session_);
  const auto saver =
      std::make_unique<ChildProcess>(session_->AsClient({saver_, "/s"}, {NestedWeston::kDisplay}),
                                     std::vector<std::string>{}, ChildProcess::Output::Capture);
  Screenshot shot;
  ASSERT_TRUE(WaitUntil(
      [&] {
        shot = weston.Capture();
        return shot.width == kScreenWidth && Statistics(shot, kScene).nonBlackShare > 0.9;
      },
      kLoadTimeout, 50ms))
      << "the scene never showed on weston: " << saver->Stderr();
  // Full screen over weston's panel along the top: black all round the scene.
  EXPECT_EQ(Statistics(shot, {0, 0, kScreenWidth, kScene.top}).nonBlackShare, 0.0);
  EXPECT_EQ(Statistics(shot, {0, 0, kScene.left, kScreenHeight}).nonBlackShare, 0.0);
  const Clock::time_point at = Clock::now();
  pointer.Click();
  const std::optional<int> status = saver->WaitForExit(
      std::chrono::duration_cast<std::chrono::milliseconds>(at - Clock::now() + kExitBound));
  ASSERT_TRUE(status) << "a click did not end it";
  EXPECT_EQ(ExitCode(*status), 0) << saver->Stderr();
}

// One line on stderr naming what is wrong, status 1, and no hang.
void ExpectOneLineError(ChildProcess& saver, const std::string& words) {
  const std::optional<int> status = saver.WaitForExit(20s);
  ASSERT_TRUE(status) << "still running";
  EXPECT_EQ(ExitCode(*status), 1);
  const std::string error = saver.Stderr();
  EXPECT_NE(error.find(words), std::string::npos) << error;
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;
}

TEST_F(WaylandSaver, EndsWithOneLineWithoutACompositor) {
  StartSway({{}});
  ChildProcess saver(session_->AsClient({saver_, "--backend=wayland"}, {"WAYLAND_DISPLAY=nowhere"}),
                     {}, ChildProcess::Output::Capture);
  ExpectOneLineError(saver, "cannot reach the Wayland compositor nowhere");
}

TEST_F(WaylandSaver, EndsWithOneLineOnACompositorWithoutASeat) {
  if (!NestedWeston::Installed()) GTEST_SKIP() << "weston missing";
  StartSway({{}});
  // weston's headless backend has no input, and so no seat.
  ChildProcess weston(session_->AsClient({"weston", "--backend=headless-backend.so",
                                          "--socket=wayland-headless", "--idle-time=0"}),
                      {}, ChildProcess::Output::Capture);
  ASSERT_TRUE(WaitUntil(
      [&] { return std::filesystem::exists(session_->RuntimeFolder() + "/wayland-headless"); }, 10s,
      20ms))
      << weston.Stderr();
  ChildProcess saver(session_->AsClient({saver_}, {"WAYLAND_DISPLAY=wayland-headless"}), {},
                     ChildProcess::Output::Capture);
  ExpectOneLineError(saver, "offers no wl_seat");
}

TEST_F(WaylandSaver, SigtermEndsIt) {
  StartSway({{}});
  const auto saver = StartSaver();
  ASSERT_TRUE(WaitForScene(kScene)) << saver->Stderr();
  saver->Signal(SIGTERM);
  const std::optional<int> status = saver->WaitForExit(kExitBound);
  ASSERT_TRUE(status) << "still running after SIGTERM";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM);
}

}  // namespace
