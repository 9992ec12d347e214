// The full-screen saver on a desk of several monitors, on a real X server laid out as a
// user's desk is (tests/x11/monitors_x.sh): a room of its own on every monitor, one process
// per monitor, all ending together on input anywhere, and the desk followed as it changes.
// GoogleTest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>
//
#include <X11/Xatom.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>
#include <vector>

#include "tests/x11/desk_server.h"
#include "tests/x11/x_session.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// Several processes load at once here, each as slowly as a debug or sanitizer build does.
constexpr auto kLoadTimeout = 120s;
#ifdef __SANITIZE_ADDRESS__
constexpr auto kExitBound = 4000ms;
constexpr auto kCoverBound = 4000ms;
#else
constexpr auto kExitBound = 400ms;
constexpr auto kCoverBound = 1000ms;
#endif
// A room started again is a new process that must open its window first: in a debug build
// on two cores that alone can take a second. The bound catches a desk never followed.
constexpr auto kRestartBound = kCoverBound * 3;
// The desk's background where no window covers it.
constexpr uint32_t kUncovered = 0x0000FF;

struct DeskMonitor {
  Box area;
  bool primary = false;
};

// Monitors as the server is told them: WIDTHxHEIGHT+X+Y, * on the primary.
std::vector<DeskMonitor> Monitors(const std::vector<std::string>& layout) {
  std::vector<DeskMonitor> monitors;
  for (const std::string& monitor : layout) {
    DeskMonitor m;
    std::sscanf(monitor.c_str(), "%dx%d+%d+%d", &m.area.width, &m.area.height, &m.area.left,
                &m.area.top);
    m.primary = monitor.ends_with("*");
    monitors.push_back(m);
  }
  return monitors;
}

// The scene on a monitor at scale 1: the room sized to it (10 to 12 cells of 100 pixels
// across, 7 to 8 down), centred.
Box SceneOn(const Box& monitor) {
  const int width = std::clamp(monitor.width / 100, 10, 12) * 100;
  const int height = std::clamp(monitor.height / 100, 7, 8) * 100;
  return {monitor.left + (monitor.width - width) / 2, monitor.top + (monitor.height - height) / 2,
          width, height};
}

Screenshot Crop(const Screenshot& shot, const Box& box) {
  Screenshot part{box.width, box.height, {}};
  for (int y = box.top; y < box.top + box.height; ++y) {
    for (int x = box.left; x < box.left + box.width; ++x) part.pixels.push_back(shot.At(x, y));
  }
  return part;
}

// A running room fills its scene, and the load caption has gone from its top-left corner.
bool ShowsRoom(const Screenshot& desk, const Box& monitor) {
  const Box scene = SceneOn(monitor);
  const BoxStatistics stats = Statistics(desk, scene);
  const BoxStatistics caption = Statistics(desk, {scene.left + 16, scene.top + 8, 40, 24});
  return stats.nonBlackShare > 0.9 && stats.distinctColours >= 32 && caption.whiteShare < 0.03;
}

// The saver's window lies over the whole monitor (one row across its middle tells) and
// shows its scene: the title, or a room.
bool Covered(const XClient& x, const Box& monitor) {
  const Box scene = SceneOn(monitor);
  const Box row{monitor.left, monitor.top + monitor.height / 2, monitor.width, 1};
  const Screenshot shot = x.Capture(x.Root(), row);
  if (std::find(shot.pixels.begin(), shot.pixels.end(), kUncovered) != shot.pixels.end()) {
    return false;
  }
  return Statistics(shot, {scene.left - monitor.left, 0, scene.width, 1}).nonBlackShare > 0.9;
}

// How many of the saver's windows are mapped. Without a window manager they are the root's
// own children; the server is held meanwhile, and a window whose client ends all the same
// simply does not count.
size_t SaverWindows(const XClient& x) {
  Display* d = x.Raw();
  const GoneWindowsIgnored ignored(d);
  XGrabServer(d);
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  size_t found = 0;
  if (XQueryTree(d, x.Root(), &root, &parent, &children, &count) != 0) {
    for (unsigned int i = 0; i < count; ++i) {
      XWindowAttributes attributes{};
      char* name = nullptr;
      if (XGetWindowAttributes(d, children[i], &attributes) != 0 &&
          attributes.map_state == IsViewable && XFetchName(d, children[i], &name) != 0 &&
          name != nullptr) {
        found += std::string(name) == "Quenbry Gate";
      }
      if (name != nullptr) XFree(name);
    }
    if (children != nullptr) XFree(children);
  }
  XUngrabServer(d);
  XSync(d, False);
  return found;
}

class Desk : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<DeskServer>(std::vector<std::string>{"1920x1080+0+0*"});
    client_ = std::make_unique<XClient>(server_->DisplayName());
    XSetWindowBackground(X().Raw(), X().Root(), kUncovered);
  }
  static void TearDownTestSuite() {
    client_.reset();
    server_.reset();
  }

  static XClient& X() { return *client_; }

  void LayOut(const std::vector<std::string>& layout) {
    server_->LayOut(layout);
    monitors_ = Monitors(layout);
    XClearWindow(X().Raw(), X().Root());
    XSync(X().Raw(), False);
  }

  std::unique_ptr<ChildProcess> Start(ChildProcess::Output output = ChildProcess::Output::Inherit) {
    return std::make_unique<ChildProcess>(
        std::vector<std::string>{QG_SAVER_PROGRAM, "/s"},
        // A signal sent to a room stands for its crash, which the sanitizers would
        // otherwise report and turn into an exit with status 1.
        std::vector<std::string>{
            "DISPLAY=" + server_->DisplayName(), kNoWayland,
            "LSAN_OPTIONS=print_suppressions=0:suppressions=" QG_LSAN_SUPPRESSIONS,
            "ASAN_OPTIONS=handle_segv=0"},
        output);
  }

  // Waits until every monitor shows a running room of its own.
  void WaitForRooms() {
    Screenshot desk;
    const bool shown = WaitUntil(
        [&] {
          desk = X().Capture(X().Root());
          return std::all_of(monitors_.begin(), monitors_.end(),
                             [&](const DeskMonitor& m) { return ShowsRoom(desk, m.area); });
        },
        kLoadTimeout, 100ms);
    ASSERT_TRUE(shown) << "not every monitor shows a room";
  }

  // Every process ends and its windows go; after input (`inputAt`), within the exit bound.
  // A killed first process has no bound: the system ends the others when it sees it gone.
  static void ExpectAllEnded(const std::vector<pid_t>& processes,
                             std::optional<Clock::time_point> inputAt = std::nullopt) {
    const std::optional<Clock::time_point> endedAt = AllEnded(processes, 5s);
    EXPECT_TRUE(endedAt) << "a process of the saver is left";
    if (inputAt && endedAt) {
      EXPECT_LT(*endedAt - *inputAt, kExitBound)
          << "ended after "
          << std::chrono::duration<double, std::milli>(*endedAt - *inputAt).count() << " ms";
    }
    // The server takes a killed process's windows away once it sees the connection close.
    EXPECT_TRUE(WaitUntil([] { return SaverWindows(X()) == 0; }, 5s)) << "a window is left";
  }

  static std::unique_ptr<DeskServer> server_;
  static std::unique_ptr<XClient> client_;
  std::vector<DeskMonitor> monitors_;
};

std::unique_ptr<DeskServer> Desk::server_;
std::unique_ptr<XClient> Desk::client_;

struct Layout {
  const char* name;
  std::vector<std::string> monitors;
};
void PrintTo(const Layout& layout, std::ostream* out) {
  *out << layout.name;
}

class DeskLayouts : public Desk, public ::testing::WithParamInterface<Layout> {};

TEST_P(DeskLayouts, EveryMonitorShowsARoomOfItsOwnAndAKeyOnAnyEndsThemAll) {
  LayOut(GetParam().monitors);
  // The key goes where the pointer is: on the last monitor listed.
  const Box& last = monitors_.back().area;
  X().MovePointer(last.left + last.width / 2, last.top + last.height / 2);
  auto saver = Start();
  WaitForRooms();
  const std::vector<pid_t> processes = WithChildren(*saver);
  EXPECT_EQ(processes.size(), monitors_.size()) << "one process per monitor";
  EXPECT_EQ(SaverWindows(X()), monitors_.size()) << "one window per monitor";

  const Screenshot desk = X().Capture(X().Root());
  for (size_t i = 0; i < monitors_.size(); ++i) {
    for (size_t j = i + 1; j < monitors_.size(); ++j) {
      Screenshot a = Crop(desk, SceneOn(monitors_[i].area));
      Screenshot b = Crop(desk, SceneOn(monitors_[j].area));
      const Box common{0, 0, std::min(a.width, b.width), std::min(a.height, b.height)};
      EXPECT_GT(ChangedShare(Crop(a, common), Crop(b, common), {0, 0, common.width, common.height}),
                0.2)
          << "monitors " << i << " and " << j << " show the same room";
    }
  }

  ASSERT_TRUE(saver->Running());
  const auto pressedAt = Clock::now();
  X().PressKey(XK_space);
  ExpectAllEnded(processes, pressedAt);
  const std::optional<int> status = saver->WaitForExit(1s);
  ASSERT_TRUE(status);
  EXPECT_EQ(ExitCode(*status), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Desks, DeskLayouts,
    ::testing::Values(Layout{"SideBySide", {"1920x1080+0+0*", "1920x1080+1920+0"}},
                      Layout{"PrimaryOnTheRight", {"1920x1080+1280+0*", "1280x1024+0+0"}},
                      Layout{"Stacked", {"1920x1080+0+0", "1920x1080+0+1080*"}},
                      Layout{"ThreeSizes",
                             {"1280x1024+0+0", "1920x1080+1280+0*", "1024x768+3200+0"}}),
    [](const auto& test) { return std::string(test.param.name); });

// On a desk whose second monitor lies left of the primary, desk positions count from that
// monitor's corner, not the primary's. Moves of a pixel or two are jitter on either monitor,
// and a move of six ends the saver on every monitor.
class DeskJitter : public Desk, public ::testing::WithParamInterface<bool> {};

TEST_P(DeskJitter, SmallMovesOnAnyMonitorKeepItAndSixPixelsEndIt) {
  LayOut({"1920x1080+1280+0*", "1280x1024+0+0"});
  const bool onThePrimary = GetParam();
  const int x = onThePrimary ? 1880 : 600;
  X().MovePointer(x, 500);
  auto saver = Start();
  WaitForRooms();
  const std::vector<pid_t> processes = WithChildren(*saver);
  for (const auto& [dx, dy] : {std::pair{1, 0}, {2, 1}, {0, 2}, {-2, -1}, {0, 0}}) {
    X().MovePointer(x + dx, 500 + dy);
  }
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(std::none_of(processes.begin(), processes.end(), Ended))
      << "moves of one or two pixels ended it";

  const auto movedAt = Clock::now();
  X().MovePointer(x + 6, 500);
  ExpectAllEnded(processes, movedAt);
}

INSTANTIATE_TEST_SUITE_P(Monitors, DeskJitter, ::testing::Values(false, true),
                         [](const auto& test) {
                           return std::string(test.param ? "OnThePrimary" : "LeftOfThePrimary");
                         });

// A monitor plugged in gets its room at once, and one unplugged takes its process along
// without ending the saver; the primary's room goes on throughout.
TEST_F(Desk, FollowsMonitorsAddedAndRemovedWhileRunning) {
  LayOut({"1920x1080+0+0*"});
  X().MovePointer(960, 540);
  auto saver = Start();
  WaitForRooms();
  ASSERT_TRUE(ChildrenOf(saver->Pid()).empty());

  LayOut({"1920x1080+0+0*", "1280x1024+1920+0"});
  const auto addedAt = Clock::now();
  ASSERT_TRUE(WaitUntil([&] { return Covered(X(), monitors_[1].area); }, kCoverBound * 4, 5ms))
      << "the new monitor was never covered";
  const double coveredAfter =
      std::chrono::duration<double, std::milli>(Clock::now() - addedAt).count();
  RecordProperty("milliseconds_to_cover", std::to_string(coveredAfter));
  EXPECT_LT(coveredAfter, (std::chrono::duration<double, std::milli>(kCoverBound).count()));
  WaitForRooms();
  const std::vector<pid_t> added = ChildrenOf(saver->Pid());
  ASSERT_EQ(added.size(), 1U);

  LayOut({"1920x1080+0+0*"});
  EXPECT_TRUE(WaitUntil([&] { return Ended(added[0]); }, 2s)) << "the process stayed";
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(saver->Running()) << "a monitor unplugged ended the saver";
  EXPECT_EQ(SaverWindows(X()), 1U);

  const auto pressedAt = Clock::now();
  X().PressKey(XK_space);
  ExpectAllEnded(WithChildren(*saver), pressedAt);
}

struct DeskChangeCase {
  const char* name;
  std::vector<std::string> before;
  std::vector<std::string> after;
  // Whether the other monitor's process goes on (it moved, or kept its place) rather than
  // being started again (resized).
  bool keepsItsProcess;
};
void PrintTo(const DeskChangeCase& c, std::ostream* out) {
  *out << c.name;
}

// A monitor resized or moved while the saver runs: its window follows, all of the monitor
// covered, nothing cut; one moved keeps its game within a second, one resized gets a new one.
class DeskChanges : public Desk, public ::testing::WithParamInterface<DeskChangeCase> {};

TEST_P(DeskChanges, AreFollowed) {
  const DeskChangeCase& c = GetParam();
  LayOut(c.before);
  X().MovePointer(5, 5);
  auto saver = Start();
  WaitForRooms();
  const std::vector<pid_t> before = ChildrenOf(saver->Pid());
  ASSERT_EQ(before.size(), 1U);

  LayOut(c.after);
  const auto changedAt = Clock::now();
  // Every pixel of every monitor is the saver's: none of the desk's background shows; and
  // the other monitor's game is the one it has after the change (a window over a monitor
  // resized smaller covers it whole before that).
  const auto followed = [&] {
    const std::vector<pid_t> children = ChildrenOf(saver->Pid());
    if (children.size() != 1 || (children[0] == before[0]) != c.keepsItsProcess) return false;
    const Screenshot desk = X().Capture(X().Root());
    return std::all_of(monitors_.begin(), monitors_.end(), [&](const DeskMonitor& m) {
      const Screenshot shot = Crop(desk, m.area);
      return std::find(shot.pixels.begin(), shot.pixels.end(), kUncovered) == shot.pixels.end();
    });
  };
  ASSERT_TRUE(WaitUntil(followed, kRestartBound * 2, 5ms))
      << "a monitor was never covered whole by the game it should have";
  const double followedAfter =
      std::chrono::duration<double, std::milli>(Clock::now() - changedAt).count();
  RecordProperty("milliseconds_to_follow", std::to_string(followedAfter));
  const auto bound = c.keepsItsProcess ? kCoverBound : kRestartBound;
  EXPECT_LT(followedAfter, (std::chrono::duration<double, std::milli>(bound).count()));
  // A room started again loads anew: the key comes once it runs.
  const std::vector<DeskMonitor> others(monitors_.begin() + 1, monitors_.end());
  ASSERT_TRUE(WaitUntil(
      [&] {
        const Screenshot desk = X().Capture(X().Root());
        return std::all_of(others.begin(), others.end(),
                           [&](const DeskMonitor& m) { return ShowsRoom(desk, m.area); });
      },
      kLoadTimeout, 100ms));
  EXPECT_EQ(SaverWindows(X()), monitors_.size());
  ASSERT_TRUE(saver->Running());

  const auto pressedAt = Clock::now();
  X().PressKey(XK_space);
  ExpectAllEnded(WithChildren(*saver), pressedAt);
}

INSTANTIATE_TEST_SUITE_P(Monitors, DeskChanges,
                         ::testing::Values(DeskChangeCase{"OtherResizedLarger",
                                                          {"1920x1080+0+0*", "1024x768+1920+0"},
                                                          {"1920x1080+0+0*", "1280x1024+1920+0"},
                                                          false},
                                           DeskChangeCase{"OtherResizedSmaller",
                                                          {"1920x1080+0+0*", "1280x1024+1920+0"},
                                                          {"1920x1080+0+0*", "1024x768+1920+0"},
                                                          false},
                                           DeskChangeCase{"PrimaryResized",
                                                          {"1024x768+0+0*", "1280x1024+1024+0"},
                                                          {"1920x1080+0+0*", "1280x1024+1920+0"},
                                                          true},
                                           DeskChangeCase{"BothMoved",
                                                          {"1920x1080+0+0*", "1280x1024+1920+0"},
                                                          {"1920x1080+1280+0*", "1280x1024+0+0"},
                                                          true}),
                         [](const auto& test) { return std::string(test.param.name); });

// A monitor turned off while the pointer is on it: the server puts the pointer on the
// monitor left, which is not the user's move. Only that monitor's process goes; a move of
// six pixels from where the pointer now is still ends the saver.
TEST_F(Desk, AMonitorTurnedOffUnderThePointerTakesOnlyItsRoom) {
  LayOut({"1920x1080+0+0*", "1280x1024+1920+0"});
  X().MovePointer(2560, 512);
  auto saver = Start();
  WaitForRooms();
  const std::vector<pid_t> children = ChildrenOf(saver->Pid());
  ASSERT_EQ(children.size(), 1U);

  LayOut({"1920x1080+0+0*"});
  EXPECT_TRUE(WaitUntil([&] { return Ended(children[0]); }, 2s)) << "the process stayed";
  std::this_thread::sleep_for(500ms);
  ASSERT_TRUE(saver->Running()) << "turning a monitor off under the pointer ended the saver";
  EXPECT_EQ(SaverWindows(X()), 1U);

  Window root = 0;
  Window child = 0;
  int x = 0;
  int y = 0;
  int wx = 0;
  int wy = 0;
  unsigned int mask = 0;
  XQueryPointer(X().Raw(), X().Root(), &root, &child, &x, &y, &wx, &wy, &mask);
  // The pointer is at the primary's right edge now: moves go left.
  X().MovePointer(x - 1, y + 1);
  X().MovePointer(x - 2, y);
  std::this_thread::sleep_for(200ms);
  ASSERT_TRUE(saver->Running()) << "jitter ended it";
  const auto movedAt = Clock::now();
  X().MovePointer(x - 8, y);
  ExpectAllEnded(WithChildren(*saver), movedAt);
}

// The process whose saver window lies at the monitor's top-left corner, as the window
// says (_NET_WM_PID); -1 for none.
pid_t ProcessCovering(const XClient& x, const Box& monitor) {
  Display* d = x.Raw();
  const GoneWindowsIgnored ignored(d);
  const Atom pidAtom = XInternAtom(d, "_NET_WM_PID", False);
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  pid_t found = -1;
  if (XQueryTree(d, x.Root(), &root, &parent, &children, &count) == 0) return found;
  for (unsigned int i = 0; i < count; ++i) {
    XWindowAttributes attributes{};
    if (XGetWindowAttributes(d, children[i], &attributes) == 0 ||
        attributes.map_state != IsViewable || attributes.x != monitor.left ||
        attributes.y != monitor.top) {
      continue;
    }
    Atom type = 0;
    int format = 0;
    unsigned long items = 0;
    unsigned long after = 0;
    unsigned char* value = nullptr;
    if (XGetWindowProperty(d, children[i], pidAtom, 0, 1, False, XA_CARDINAL, &type, &format,
                           &items, &after, &value) == Success &&
        value != nullptr) {
      if (items == 1 && format == 32) found = static_cast<pid_t>(*reinterpret_cast<long*>(value));
      XFree(value);
    }
  }
  if (children != nullptr) XFree(children);
  return found;
}

// A monitor's process that fails is no input: its monitor is covered black, the saver says
// so in one line and goes on with the other rooms; input on the black monitor ends it, as
// input anywhere does.
TEST_F(Desk, AMonitorWhoseRoomFailsIsCoveredBlackAndTheOthersGoOn) {
  LayOut({"1920x1080+0+0*", "1280x1024+1920+0", "1024x768+3200+0"});
  const Box& last = monitors_[2].area;
  // The pointer rests where the failing room is: nothing but the click reaches the cover.
  X().MovePointer(last.left + 500, last.top + 300);
  auto saver = Start(ChildProcess::Output::Capture);
  WaitForRooms();
  const std::vector<pid_t> children = ChildrenOf(saver->Pid());
  ASSERT_EQ(children.size(), 2U);
  const pid_t failing = ProcessCovering(X(), last);
  ASSERT_NE(std::find(children.begin(), children.end(), failing), children.end());
  const pid_t other = children[0] == failing ? children[1] : children[0];
  kill(failing, SIGSEGV);
  ASSERT_TRUE(WaitUntil([&] { return Ended(failing); }, 2s));
  const auto black = [&] {
    const Screenshot shot = X().Capture(X().Root(), last);
    return Statistics(shot, {0, 0, last.width, last.height}).nonBlackShare == 0.0;
  };
  EXPECT_TRUE(WaitUntil(black, 2s)) << "the monitor was not covered black";
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(saver->Running()) << "a failed room ended the saver";
  EXPECT_FALSE(Ended(other)) << "the other room ended";
  EXPECT_EQ(SaverWindows(X()), 3U);
  const std::string err = saver->Stderr();
  EXPECT_NE(err.find("ended with signal 11"), std::string::npos) << err;
  EXPECT_EQ(std::count(err.begin(), err.end(), '\n'), 1) << err;

  const auto clickedAt = Clock::now();
  X().Click(1);
  ExpectAllEnded({saver->Pid(), other}, clickedAt);
}

// A monitor larger than a window may be: its process cannot open one and fails at once,
// which leaves that monitor black and the primary's room running.
TEST_F(Desk, AMonitorTooLargeForAWindowIsCoveredBlack) {
  LayOut({"1024x768+0+0*", "16496x200+1024+0"});
  X().MovePointer(500, 400);
  auto saver = Start(ChildProcess::Output::Capture);
  const Box& large = monitors_[1].area;
  const auto black = [&] {
    const Screenshot shot = X().Capture(X().Root(), large);
    return Statistics(shot, {0, 0, large.width, large.height}).nonBlackShare == 0.0 &&
           std::find(shot.pixels.begin(), shot.pixels.end(), kUncovered) == shot.pixels.end();
  };
  ASSERT_TRUE(WaitUntil(black, kLoadTimeout, 50ms)) << "the large monitor was not covered black";
  monitors_.pop_back();
  WaitForRooms();
  EXPECT_TRUE(saver->Running());
  EXPECT_EQ(SaverWindows(X()), 2U);
  const std::string err = saver->Stderr();
  EXPECT_NE(err.find("ended with status 1"), std::string::npos) << err;
  const auto pressedAt = Clock::now();
  X().PressKey(XK_space);
  ExpectAllEnded(WithChildren(*saver), pressedAt);
}

// The kernel ends the other monitors' processes with the first, however it ends.
TEST_F(Desk, NoProcessOutlivesTheFirstKilledOutright) {
  LayOut({"1920x1080+0+0*", "1920x1080+1920+0", "1024x768+3840+0"});
  auto saver = Start();
  ASSERT_TRUE(WaitUntil([] { return SaverWindows(X()) == 3; }, kLoadTimeout))
      << "not every monitor got its window";
  const std::vector<pid_t> processes = WithChildren(*saver);
  ASSERT_EQ(processes.size(), 3U);
  saver->Signal(SIGKILL);
  ExpectAllEnded(processes);
}

}  // namespace
