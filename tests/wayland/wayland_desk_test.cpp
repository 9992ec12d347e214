// The full-screen saver on a Wayland desk of several outputs (a headless sway's): a room of
// its own on every output, one process per output, all ending together on input on any,
// an output added while it runs covered within a second, and no process left when the
// first is killed.
#include <gtest/gtest.h>
//
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/wayland/sway_session.h"
#include "tests/wayland/wayland_saver.h"
#include "tests/x11/saver_screens.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

#ifdef __SANITIZE_ADDRESS__
constexpr auto kCoverBound = 4000ms;
#else
constexpr auto kCoverBound = 1000ms;
#endif

// Side by side, of different sizes: the desk is 3200 x 1080 logical pixels.
const std::vector<OutputLayout> kTwoOutputs{{1920, 1080, 0, 0}, {1280, 1024, 1920, 0}};
constexpr int kDeskWidth = 3200;
constexpr int kDeskHeight = 1080;

// The scene on an output of this size at scale 1: the room sized to it (10 to 12 cells of
// 100 pixels across, 7 to 8 down), centred.
Box SceneOn(int width, int height) {
  const int sceneWidth = std::clamp(width / 100, 10, 12) * 100;
  const int sceneHeight = std::clamp(height / 100, 7, 8) * 100;
  return {(width - sceneWidth) / 2, (height - sceneHeight) / 2, sceneWidth, sceneHeight};
}

Box SceneOn(const OutputLayout& output) {
  return SceneOn(output.width, output.height);
}

// A running room fills its scene, and the load caption has gone from its top-left corner.
bool ShowsRoom(const Screenshot& shot, const Box& scene) {
  const BoxStatistics stats = Statistics(shot, scene);
  const BoxStatistics caption = Statistics(shot, {scene.left + 16, scene.top + 8, 40, 24});
  return stats.nonBlackShare > 0.9 && stats.distinctColours >= 32 && caption.whiteShare < 0.03;
}

class WaylandDesk : public WaylandSaver {
 protected:
  // Waits until every output of the layout shows a running room of its own.
  void WaitForRooms(const std::vector<OutputLayout>& outputs) const {
    for (size_t i = 0; i < outputs.size(); ++i) {
      const std::string name = SwaySession::OutputName(static_cast<int>(i) + 1);
      ASSERT_TRUE(WaitUntil([&] { return ShowsRoom(session_->Capture(name), SceneOn(outputs[i])); },
                            kLoadTimeout, 100ms))
          << name << " never showed a room";
    }
  }

  // Every process ends; after input (`inputAt`), within the exit bound.
  static void ExpectAllEnded(const std::vector<pid_t>& processes,
                             std::optional<Clock::time_point> inputAt = std::nullopt) {
    const std::optional<Clock::time_point> endedAt = AllEnded(processes, 5s);
    ASSERT_TRUE(endedAt) << "a process of the saver is left";
    if (inputAt && endedAt) {
      EXPECT_LT(*endedAt - *inputAt, kExitBound)
          << "ended after "
          << std::chrono::duration<double, std::milli>(*endedAt - *inputAt).count() << " ms";
    }
  }
};

TEST_F(WaylandDesk, EveryOutputShowsARoomOfItsOwnAndAKeyEndsThemAll) {
  StartSway(kTwoOutputs);
  const auto saver = StartSaver();
  WaitForRooms(kTwoOutputs);
  const std::vector<pid_t> processes = WithChildren(*saver);
  EXPECT_EQ(processes.size(), 2U) << "one process per output";

  // Each output shows its whole room, at its own size, with black around it.
  const Screenshot first = session_->Capture(SwaySession::OutputName(1));
  const Screenshot second = session_->Capture(SwaySession::OutputName(2));
  ASSERT_EQ(second.width, 1280);
  ASSERT_EQ(second.height, 1024);
  const Box scene = SceneOn(kTwoOutputs[1]);
  EXPECT_EQ(Statistics(second, {0, 0, 1280, scene.top}).nonBlackShare, 0.0);
  EXPECT_EQ(Statistics(second, {0, 0, scene.left, 1024}).nonBlackShare, 0.0);
  // The rooms differ: compared over the part of the scene both have.
  const Box common{0, 0, std::min(kScene.width, scene.width),
                   std::min(kScene.height, scene.height)};
  Screenshot a{common.width, common.height, {}};
  Screenshot b{common.width, common.height, {}};
  for (int y = 0; y < common.height; ++y) {
    for (int x = 0; x < common.width; ++x) {
      a.pixels.push_back(first.At(kScene.left + x, kScene.top + y));
      b.pixels.push_back(second.At(scene.left + x, scene.top + y));
    }
  }
  EXPECT_GT(ChangedShare(a, b, common), 0.2) << "both outputs show the same room";

  ASSERT_TRUE(saver->Running()) << saver->Stderr();
  const auto keyboard = session_->StartKeyPress();
  // wtype presses the key after its first pause.
  ExpectAllEnded(processes, Clock::now() + SwaySession::kKeyPause);
  const std::optional<int> status = saver->WaitForExit(1s);
  ASSERT_TRUE(status);
  EXPECT_EQ(ExitCode(*status), 0) << saver->Stderr();
}

// Pointer positions count on the whole desk: moves of a pixel or two are jitter on either
// output, and a move of six ends the saver on both.
class WaylandDeskJitter : public WaylandDesk, public ::testing::WithParamInterface<bool> {};

TEST_P(WaylandDeskJitter, SmallMovesOnEitherOutputKeepItAndSixPixelsEndIt) {
  StartSway(kTwoOutputs);
  const int x = GetParam() ? 2560 : 960;
  VirtualPointer pointer(*session_, pointerProgram_);
  pointer.MoveTo(x, 500, kDeskWidth, kDeskHeight);
  const auto saver = StartSaver();
  WaitForRooms(kTwoOutputs);
  const std::vector<pid_t> processes = WithChildren(*saver);
  ASSERT_EQ(processes.size(), 2U);
  for (const auto& [dx, dy] : {std::pair{1, 0}, {2, 1}, {0, 2}, {-2, -1}, {0, 0}}) {
    pointer.MoveTo(x + dx, 500 + dy, kDeskWidth, kDeskHeight);
    std::this_thread::sleep_for(50ms);
  }
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(std::none_of(processes.begin(), processes.end(), Ended))
      << "moves of one or two pixels ended it: " << saver->Stderr();

  const auto movedAt = Clock::now();
  pointer.MoveTo(x + 6, 500, kDeskWidth, kDeskHeight);
  ExpectAllEnded(processes, movedAt);
}

INSTANTIATE_TEST_SUITE_P(Outputs, WaylandDeskJitter, ::testing::Values(false, true),
                         [](const auto& test) {
                           return std::string(test.param ? "OnTheSecond" : "OnTheFirst");
                         });

// An output plugged in gets its room within a second, and the first output's room goes on.
TEST_F(WaylandDesk, CoversAnOutputAddedWhileItRuns) {
  StartSway({kTwoOutputs[0]});
  const auto saver = StartSaver();
  WaitForRooms({kTwoOutputs[0]});
  ASSERT_TRUE(ChildrenOf(saver->Pid()).empty());

  ASSERT_TRUE(session_->Message({"create_output"}));
  ASSERT_TRUE(session_->Message(
      {"output", SwaySession::OutputName(2), "mode", "1280x1024", "position", "1920", "0"}));
  const auto addedAt = Clock::now();
  const Box scene = SceneOn(kTwoOutputs[1]);
  ASSERT_TRUE(WaitUntil(
      [&] {
        const Screenshot shot = session_->Capture(SwaySession::OutputName(2));
        return shot.width == 1280 && Statistics(shot, scene).nonBlackShare > 0.9;
      },
      kCoverBound * 4, 10ms))
      << "the new output was never covered: " << saver->Stderr();
  const auto coveredAfter = Clock::now() - addedAt;
  EXPECT_LT(coveredAfter, kCoverBound)
      << "covered after " << std::chrono::duration<double, std::milli>(coveredAfter).count()
      << " ms";
  WaitForRooms(kTwoOutputs);
  EXPECT_EQ(ChildrenOf(saver->Pid()).size(), 1U);
  EXPECT_TRUE(saver->Running()) << saver->Stderr();

  const auto keyboard = session_->StartKeyPress();
  ExpectAllEnded(WithChildren(*saver), Clock::now() + SwaySession::kKeyPause);
}

// An output's process that fails is no input: its output is covered black, the saver says
// so in one line and goes on; the pointer crossing from there onto the first output is
// measured on the desk (2 pixels over the edge are jitter), and a click there ends it.
TEST_F(WaylandDesk, AnOutputWhoseRoomFailsIsCoveredBlackAndTheOtherGoesOn) {
  StartSway(kTwoOutputs);
  VirtualPointer pointer(*session_, pointerProgram_);
  pointer.MoveTo(1921, 500, kDeskWidth, kDeskHeight);
  // A signal sent to a room stands for its crash, which the sanitizers would otherwise
  // report and turn into an exit with status 1.
  const auto saver = StartSaver({"ASAN_OPTIONS=handle_segv=0"});
  WaitForRooms(kTwoOutputs);
  const std::vector<pid_t> children = ChildrenOf(saver->Pid());
  ASSERT_EQ(children.size(), 1U);
  kill(children[0], SIGSEGV);
  ASSERT_TRUE(WaitUntil([&] { return Ended(children[0]); }, 2s));
  const std::string second = SwaySession::OutputName(2);
  EXPECT_TRUE(WaitUntil(
      [&] {
        const Screenshot shot = session_->Capture(second);
        return Statistics(shot, {0, 0, shot.width, shot.height}).nonBlackShare == 0.0;
      },
      2s, 20ms))
      << "the output was not covered black";
  // Over the edge and back, a pixel or two at a time: the black cover's positions and the
  // first output's are both on the desk.
  for (const int x : {1922, 1919, 1920}) {
    pointer.MoveTo(x, 500, kDeskWidth, kDeskHeight);
    std::this_thread::sleep_for(100ms);
  }
  std::this_thread::sleep_for(200ms);
  ASSERT_TRUE(saver->Running()) << "a failed room, or the pointer's crossing, ended the saver";
  const std::string error = saver->Stderr();
  EXPECT_NE(error.find("the room on monitor " + second + " ended with signal 11"),
            std::string::npos)
      << error;
  EXPECT_EQ(std::count(error.begin(), error.end(), '\n'), 1) << error;

  const auto clickedAt = Clock::now();
  pointer.Click();
  ExpectAllEnded({saver->Pid()}, clickedAt);
}

// The kernel ends the other outputs' processes with the first, however it ends.
TEST_F(WaylandDesk, NoProcessOutlivesTheFirstKilledOutright) {
  StartSway(kTwoOutputs);
  const auto saver = StartSaver();
  ASSERT_TRUE(WaitForScene(SceneOn(kTwoOutputs[1]), SwaySession::OutputName(2))) << saver->Stderr();
  const std::vector<pid_t> processes = WithChildren(*saver);
  ASSERT_EQ(processes.size(), 2U);
  saver->Signal(SIGKILL);
  ExpectAllEnded(processes);
}

}  // namespace
