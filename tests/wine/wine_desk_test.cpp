// The saver on a desk of two monitors, side by side on one wide Xvfb screen, described to
// it through its test hook (Wine itself sees one monitor there), and of three: a process
// and a room on each, input on either ending both, none left when the first is killed,
// even while it starts them; a failing one no input; both resting while the display is
// off; and a desk change followed, the pointer measured from where it is next.
#include "tests/wine/wine_session.h"
//
#include <X11/keysym.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/x11/saver_screens.h"

namespace {

using namespace std::chrono_literals;

constexpr int kDeskWidth = 2 * kScreenWidth;

// Where a room shows on a 1920 x 1080 monitor at `left`: at 96 dots per inch 12 x 8 cells
// at their own size; at 144, 1.5 times a room of 12 x 7 cells (1280 x 720 logical pixels).
struct ShownRoom {
  Box scene;
  Box loadLabel;
};
ShownRoom RoomOnMonitor(int left, int dpi) {
  const double scale = dpi / 96.0;
  const int width = static_cast<int>(std::lround(1200 * scale));
  const int height = static_cast<int>(std::lround((dpi == 96 ? 800 : 700) * scale));
  const Box scene{left + (kScreenWidth - width) / 2, (kScreenHeight - height) / 2, width, height};
  const auto scaled = [scale](int length) { return static_cast<int>(std::lround(length * scale)); };
  return {scene, {scene.left + scaled(16), scene.top + scaled(8), scaled(40), scaled(24)}};
}

class WineDesk : public WineTest {
 protected:
  static void SetUpTestSuite() { StartWine(kDeskWidth, kScreenHeight); }
  static void TearDownTestSuite() { StopWine(); }

  // The saver on two monitors, MAIN (the primary) on the left and "SIDE 2\" on the right,
  // at those dots per inch, and any more listed; once both rooms run.
  static std::unique_ptr<ChildProcess> StartOnTwoMonitors(
      int sideDpi = 96, const std::string& more = "",
      ChildProcess::Output output = ChildProcess::Output::Inherit) {
    const std::string monitors = "QUENBRYGATE_MONITORS=MAIN=1920x1080+0+0*;SIDE 2\\=1920x1080+" +
                                 std::to_string(kScreenWidth) + "+0@" + std::to_string(sideDpi) +
                                 (more.empty() ? "" : ";" + more);
    auto saver = StartSaver({"/s"}, {monitors}, output);
    std::vector<Loading> rooms{{RoomOnMonitor(0, 96)}, {RoomOnMonitor(kScreenWidth, sideDpi)}};
    const bool running = WaitUntil(
        [&] {
          bool all = true;  // each looked at every time, not to miss its caption
          for (Loading& room : rooms) all = room.Ran() && all;
          return all || !saver->Running();
        },
        kLoadTimeout, 20ms);
    EXPECT_TRUE(running && saver->Running()) << "the two rooms never ran";
    return saver;
  }

  // A room counts as running once it has changed between three looks in a row, at least
  // 100 ms apart, with no load caption: the title, with or without its labels, stands
  // still. Seeing the caption is not required: a test starved of the processor may look
  // only after the load.
  struct Loading {
    ShownRoom room;
    std::optional<Screenshot> last = std::nullopt;
    std::chrono::steady_clock::time_point lastAt{};
    int changes = 0;

    bool Ran() {
      const auto now = std::chrono::steady_clock::now();
      if (changes >= 2 || (last && now - lastAt < 100ms)) return changes >= 2;
      const Screenshot shot = X().Capture(X().Root(), room.scene);
      const Box caption{room.loadLabel.left - room.scene.left, room.loadLabel.top - room.scene.top,
                        room.loadLabel.width, room.loadLabel.height};
      if (HasWhiteText(shot, caption)) {
        last.reset();  // the caption going is no sign of a running room
        changes = 0;
        return false;
      }
      if (last) {
        const Box whole{0, 0, room.scene.width, room.scene.height};
        changes = ChangedShare(*last, shot, whole) > 0 ? changes + 1 : 0;
      }
      last = shot;
      lastAt = now;
      return changes >= 2;
    }
  };

  // The share of the room's pixels that change over `time`.
  static double Moving(const ShownRoom& room, std::chrono::milliseconds time) {
    const Screenshot before = X().Capture(X().Root(), room.scene);
    std::this_thread::sleep_for(time);
    const Screenshot after = X().Capture(X().Root(), room.scene);
    return ChangedShare(before, after, {0, 0, room.scene.width, room.scene.height});
  }

  static void EndWithAKey(ChildProcess& saver) {
    X().PressKey(XK_space);
    EXPECT_TRUE(ExitedCleanly(saver.WaitForExit(kExitTimeout)));
    EXPECT_TRUE(WaitUntil([] { return SaverProcesses().empty(); }, kExitTimeout, 50ms))
        << SaverProcesses().size() << " saver processes left";
  }
};

TEST_F(WineDesk, EachMonitorShowsARoomOfItsOwnAndAKeyEndsBoth) {
  auto saver = StartOnTwoMonitors();
  ASSERT_TRUE(saver->Running());

  std::vector<std::string> windows = ProbeLinesOf(Probe().value_or(""), kWindowName);
  ASSERT_EQ(windows.size(), 2U);
  std::vector<std::vector<long>> areas;
  for (const std::string& line : windows) {
    const std::optional<ProbedWindow> w = ParseProbeLine(line);
    ASSERT_TRUE(w) << line;
    EXPECT_TRUE(w->exStyle & 0x00000008UL) << "not topmost: " << line;  // WS_EX_TOPMOST
    areas.push_back({w->left, w->top, w->right, w->bottom});
  }
  std::sort(areas.begin(), areas.end());
  EXPECT_EQ(areas, (std::vector<std::vector<long>>{{0, 0, kScreenWidth, kScreenHeight},
                                                   {kScreenWidth, 0, kDeskWidth, kScreenHeight}}));
  const std::vector<pid_t> processes = SaverProcesses();
  EXPECT_EQ(processes.size(), 2U) << "not one process per monitor";
  // The monitor's process has its room's argument whole, the name's space and backslash
  // as they were, as Wine splits its command line (which it pads with empty ones).
  const auto argumentsOf = [](pid_t pid) {
    std::vector<std::string> arguments;
    const std::string text = FileText("/proc/" + std::to_string(pid) + "/cmdline");
    for (size_t at = 0; at < text.size(); at = text.find('\0', at) + 1) {
      if (text[at] != '\0') arguments.push_back(text.substr(at, text.find('\0', at) - at));
    }
    return arguments;
  };
  EXPECT_TRUE(std::any_of(processes.begin(), processes.end(), [&](pid_t pid) {
    const std::vector<std::string> arguments = argumentsOf(pid);
    return arguments.size() == 3 && arguments[1] == "/s" &&
           arguments[2].starts_with("--monitor-room=1920x1080+1920+0,1,") &&
           arguments[2].ends_with(",SIDE 2\\");
  })) << "no process for the monitor on the right";

  // Two rooms of their own: the same size, other walls and furniture.
  const Box left = RoomOnMonitor(0, 96).scene;
  const Box right = RoomOnMonitor(kScreenWidth, 96).scene;
  const Box inBox{0, 0, left.width, left.height};
  EXPECT_GT(ChangedShare(X().Capture(X().Root(), left), X().Capture(X().Root(), right), inBox), 0.2)
      << "both monitors show the same room";
  EXPECT_GT(Moving(RoomOnMonitor(kScreenWidth, 96), 1s), 0.0) << "nothing moves on the right";
  // Black between them, where each monitor's margin is.
  EXPECT_EQ(Statistics(X().Capture(X().Root(), {left.left + left.width, 0,
                                                right.left - left.left - left.width, 1080}),
                       {0, 0, right.left - left.left - left.width, 1080})
                .nonBlackShare,
            0.0);

  EndWithAKey(*saver);
}

// The pointer jitters on each monitor, then moves on the right one: its process ends, and
// with it the first one and so every other.
TEST_F(WineDesk, JitterOnEitherMonitorIsIgnoredAndAMoveOnAnyEndsThemAll) {
  auto saver = StartOnTwoMonitors(144);
  ASSERT_TRUE(saver->Running());
  // The right monitor shows its room at 1.5 times, the margins black.
  const ShownRoom side = RoomOnMonitor(kScreenWidth, 144);
  EXPECT_EQ(side.scene.width, 1800);
  const Box margin{kScreenWidth, 0, side.scene.left - kScreenWidth, kScreenHeight};
  EXPECT_EQ(Statistics(X().Capture(X().Root(), margin), {0, 0, margin.width, margin.height})
                .nonBlackShare,
            0.0);

  // The left monitor's process took its first position where the pointer was when its
  // window came, the right one's where the pointer first comes onto it.
  for (const auto& [x, y] : std::vector<std::pair<int, int>>{{301, 300},
                                                             {302, 302},
                                                             {299, 301},
                                                             {2600, 500},
                                                             {2601, 500},
                                                             {2602, 502},
                                                             {2600, 501}}) {
    X().MovePointer(x, y);
    std::this_thread::sleep_for(100ms);
  }
  std::this_thread::sleep_for(1s);
  ASSERT_TRUE(saver->Running()) << "jitter ended the saver";
  EXPECT_EQ(SaverProcesses().size(), 2U) << "jitter ended a monitor's process";

  const auto movedAt = std::chrono::steady_clock::now();
  X().MovePointer(2606, 500);
  EXPECT_TRUE(ExitedCleanly(saver->WaitForExit(kExitTimeout)));
  RecordProperty("milliseconds_to_exit",
                 std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - movedAt)
                                    .count()));
  EXPECT_TRUE(WaitUntil([] { return SaverProcesses().empty(); }, kExitTimeout, 50ms));
}

TEST_F(WineDesk, NoProcessOutlivesTheFirstWhenItIsKilled) {
  auto saver = StartOnTwoMonitors();
  ASSERT_EQ(SaverProcesses().size(), 2U);
  saver->Signal(SIGKILL);
  ASSERT_TRUE(saver->WaitForExit(kExitTimeout));
  EXPECT_TRUE(WaitUntil([] { return SaverProcesses().empty(); }, kExitTimeout, 50ms))
      << SaverProcesses().size() << " saver processes left";
}

// After a change of the desk the pointer's next position is a new start, not a move: the
// system moves the pointer off a monitor that goes, at once or later. Here it is put 600
// pixels away as the change comes in; moves from there end the saver as ever.
TEST_F(WineDesk, AfterADeskChangeThePointerIsMeasuredFromWhereItIsNext) {
  auto saver = StartOnTwoMonitors();
  ASSERT_TRUE(RunToEnd({QG_WINE, kDisplayControl, "changed"}, kStartTimeout));
  X().MovePointer(900, 700);
  std::this_thread::sleep_for(1s);  // the desk followed meanwhile
  ASSERT_TRUE(saver->Running()) << "the pointer put elsewhere by the desk change ended the saver";
  EXPECT_EQ(SaverProcesses().size(), 2U);
  // The first of these is where the pointer starts again once the desk is followed, if the
  // move above came before that.
  X().MovePointer(910, 700);
  std::this_thread::sleep_for(100ms);
  X().MovePointer(920, 700);
  EXPECT_TRUE(ExitedCleanly(saver->WaitForExit(kExitTimeout)));
  EXPECT_TRUE(WaitUntil([] { return SaverProcesses().empty(); }, kExitTimeout, 50ms));
}

// Killed at any moment while it starts the other monitors' processes, here of three
// monitors, the first process leaves none of them: not even one it is still creating,
// which a process started suspended and put in the job after would be.
TEST_F(WineDesk, NoProcessOutlivesTheFirstKilledWhileItStartsTheOthers) {
  const std::string monitors =
      "QUENBRYGATE_MONITORS=MAIN=1920x1080+0+0*;LEFT=960x1080+1920+0;RIGHT=960x1080+2880+0";
  // So long after the first or second of the others' processes has come.
  struct Moment {
    size_t others;
    std::chrono::milliseconds after;
  };
  for (const Moment& moment :
       std::vector<Moment>{{1, 0ms}, {1, 5ms}, {2, 0ms}, {2, 5ms}, {2, 30ms}, {2, 300ms}}) {
    auto saver = StartSaver({"/s"}, {monitors});
    ASSERT_TRUE(
        WaitUntil([&] { return SaverProcesses().size() > moment.others || !saver->Running(); },
                  kLoadTimeout, 1ms));
    std::this_thread::sleep_for(moment.after);
    saver->Signal(SIGKILL);
    ASSERT_TRUE(saver->WaitForExit(kExitTimeout));
    EXPECT_TRUE(WaitUntil([] { return SaverProcesses().empty(); }, kExitTimeout, 50ms))
        << SaverProcesses().size() << " saver processes left, killed " << moment.after.count()
        << " ms after monitor's process " << moment.others << " came";
    for (const pid_t left : SaverProcesses()) kill(left, SIGKILL);  // not to meet the next
  }
}

// A monitor's process that fails, on a third monitor too large for a window (its picture
// cannot be made) or crashing once it runs, is no input: one line on stderr, that monitor
// left as it is, the other rooms going on.
TEST_F(WineDesk, AMonitorsProcessThatFailsLeavesTheOthersRunning) {
  struct Failure {
    const char* how;
    const char* third;  // right of the screen
    bool crashed;       // once its window is there
    const char* status;
  };
  for (const Failure& failure : {
           Failure{"too large", "THIRD=1000000000x1080+3840+0", false, "1"},
           Failure{"crashed", "THIRD=1920x1080+3840+0", true, "0xC0000005"},
       }) {
    SCOPED_TRACE(failure.how);
    auto saver = StartOnTwoMonitors(96, failure.third, ChildProcess::Output::Capture);
    if (failure.crashed) {
      ASSERT_TRUE(WaitUntil(
          [] {
            return RunToEnd({QG_WINE, kCrashWindow, "3840", "0"}, 10s);
          },
          kLoadTimeout, 100ms));
    }
    // Windows ends the lines of its programs' text with CR LF.
    const std::string told = std::string(
                                 "Quenbrygate.scr: the room on monitor THIRD ended with "
                                 "status ") +
                             failure.status + "\r\n";
    EXPECT_TRUE(WaitUntil(
        [&] { return saver->Stderr().find(told) != std::string::npos || !saver->Running(); },
        kLoadTimeout, 50ms))
        << saver->Stderr();
    std::this_thread::sleep_for(1s);
    ASSERT_TRUE(saver->Running()) << "the failure ended the saver";
    EXPECT_EQ(SaverProcesses().size(), 2U);
    EXPECT_GT(Moving(RoomOnMonitor(kScreenWidth, 96), 1s), 0.0) << "the side room stopped";
    const std::string err = saver->Stderr();
    EXPECT_EQ(err.find(told), err.rfind(told)) << "told more than once: " << err;
    EndWithAKey(*saver);
  }
}

// Switched off, neither monitor's picture changes; switched on, both move again.
TEST_F(WineDesk, WhileTheDisplayIsOffNothingIsDrawn) {
  auto saver = StartOnTwoMonitors();
  const std::vector<ShownRoom> rooms = {RoomOnMonitor(0, 96), RoomOnMonitor(kScreenWidth, 96)};
  ASSERT_TRUE(RunToEnd({QG_WINE, kDisplayControl, "off"}, kStartTimeout));
  std::this_thread::sleep_for(200ms);  // a frame on its way
  for (const ShownRoom& room : rooms) EXPECT_EQ(Moving(room, 2s), 0.0) << "drawn while dark";

  ASSERT_TRUE(RunToEnd({QG_WINE, kDisplayControl, "on"}, kStartTimeout));
  for (const ShownRoom& room : rooms) {
    const Screenshot dark = X().Capture(X().Root(), room.scene);
    EXPECT_TRUE(WaitUntil(
        [&] {
          return ChangedShare(dark, X().Capture(X().Root(), room.scene),
                              {0, 0, room.scene.width, room.scene.height}) > 0.0;
        },
        5s, 50ms))
        << "still resting once the display is on";
  }
  ASSERT_TRUE(saver->Running());
  EXPECT_EQ(SaverProcesses().size(), 2U);
  EndWithAKey(*saver);
}

// The desk as described has not changed, though the display changed and every monitor's
// DPI was set again: both processes go on with their games. A monitor's process that took
// its monitor as changed would end, and with an unchanged desk the first takes that as input.
TEST_F(WineDesk, ADisplayChangeLeavesUnchangedMonitorsTheirGames) {
  auto saver = StartOnTwoMonitors();
  std::vector<pid_t> before = SaverProcesses();
  ASSERT_EQ(before.size(), 2U);
  ASSERT_TRUE(RunToEnd({QG_WINE, kDisplayControl, "changed"}, kStartTimeout));
  std::this_thread::sleep_for(1500ms);
  std::vector<pid_t> after = SaverProcesses();
  std::sort(before.begin(), before.end());
  std::sort(after.begin(), after.end());
  EXPECT_EQ(after, before) << "a monitor's process was stopped or started";
  EXPECT_GT(Moving(RoomOnMonitor(kScreenWidth, 96), 1s), 0.0);
  EndWithAKey(*saver);
}

}  // namespace
