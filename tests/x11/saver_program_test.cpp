// The real screensaver program on a private Xvfb server: what it shows, what ends it,
// and how it behaves in its other modes and in a host's window.
// GoogleTest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>
//
#include <X11/Xutil.h>
#include <X11/extensions/scrnsaver.h>
#include <X11/keysym.h>
#include <signal.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <fstream>
#include <iterator>
#include <memory>
#include <ostream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "tests/x11/saver_screens.h"
#include "tests/x11/x_session.h"

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr const char* kWindowName = "Quenbry Gate";
// Slow machines and sanitizer builds load the pictures in seconds, not milliseconds.
constexpr auto kStartTimeout = 20s;
constexpr auto kLoadTimeout = 60s;
// Input ends the saver within a frame or so; see SaverEndsOnInput. Under AddressSanitizer
// the leak check at exit scans every picture, which takes far longer than the saver.
// A refused start (bad arguments, no display) ends within a second.
#ifdef __SANITIZE_ADDRESS__
constexpr double kExitBound = 4000.0;
constexpr double kRefusalBound = 4000.0;
#else
constexpr double kExitBound = 400.0;
constexpr double kRefusalBound = 1000.0;
#endif

double Milliseconds(Clock::duration d) {
  return std::chrono::duration<double, std::milli>(d).count();
}

class SaverProgram : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    server_ = std::make_unique<XvfbServer>(kScreenWidth, kScreenHeight);
    client_ = std::make_unique<XClient>(server_->DisplayName());
  }
  static void TearDownTestSuite() {
    client_.reset();
    server_.reset();
  }

  void SetUp() override {
    // Every case starts with the pointer at the same place, away from the corner.
    X().MovePointer(300, 300);
  }

  static XClient& X() { return *client_; }

  static std::unique_ptr<ChildProcess> Start(std::vector<std::string> arguments,
                                             std::vector<std::string> env = {}) {
    arguments.insert(arguments.begin(), QG_SAVER_PROGRAM);
    env.push_back("DISPLAY=" + server_->DisplayName());
    env.push_back(kNoWayland);
    env.push_back("LSAN_OPTIONS=print_suppressions=0:suppressions=" QG_LSAN_SUPPRESSIONS);
    return std::make_unique<ChildProcess>(arguments, env);
  }

  // The saver's full-screen window once it is on the screen.
  static Window WaitForWindow(ChildProcess& saver) {
    std::optional<Window> window;
    const bool found = WaitUntil(
        [&] {
          window = X().FindWindow(kWindowName);
          return window.has_value() || !saver.Running();
        },
        kStartTimeout);
    EXPECT_TRUE(found && window) << "no window named " << kWindowName;
    return window.value_or(X().Root());
  }

  static bool LoadCaptionShown() {
    const Screenshot shot = X().Capture(X().Root(), kLoadLabel);
    return HasWhiteText(shot, {0, 0, kLoadLabel.width, kLoadLabel.height});
  }
  // Waits until the load caption has gone: the game has started.
  static void WaitForGameStart() {
    ASSERT_TRUE(WaitUntil([] { return !LoadCaptionShown(); }, kLoadTimeout, 20ms))
        << "the load caption never went away";
  }
  static void WaitUntilLoaded() {
    ASSERT_TRUE(WaitUntil(LoadCaptionShown, kStartTimeout, 2ms)) << "never saw the load caption";
    WaitForGameStart();
  }
  // Waits until the first game tick has put the room in place of the title: from then on
  // only what changes is drawn, unless the window is exposed or seen again.
  static void WaitForRunningRoom() {
    Screenshot title;
    ASSERT_TRUE(WaitUntil(
        [&] {
          title = X().Capture(X().Root());
          return HasWhiteText(title, kLoadLabel) && Statistics(title, kScene).nonBlackShare > 0.95;
        },
        kStartTimeout, 2ms))
        << "never saw the title with its load caption";
    WaitForGameStart();
    ASSERT_TRUE(WaitUntil(
        [&] { return ChangedShare(title, X().Capture(X().Root()), kScene) > 0.5; }, 10s, 20ms))
        << "the room never replaced the title";
  }

  // The time from the input to the end of the process, which must end with status 0.
  static double MillisecondsToExit(ChildProcess& saver, Clock::time_point inputAt) {
    const std::optional<int> status = saver.WaitForExit(5s);
    const double elapsed = Milliseconds(Clock::now() - inputAt);
    EXPECT_TRUE(status) << "still running";
    if (status) {
      EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
    }
    return elapsed;
  }

  static std::unique_ptr<XvfbServer> server_;
  static std::unique_ptr<XClient> client_;
};

std::unique_ptr<XvfbServer> SaverProgram::server_;
std::unique_ptr<XClient> SaverProgram::client_;

TEST_F(SaverProgram, ShowsTheTitleWithLoadCaptionThenTheRunningRoom) {
  auto saver = Start({"/s"});
  WaitForWindow(*saver);

  const std::optional<Screenshot> title = ExpectTitle(X(), kStartTimeout);
  ASSERT_TRUE(title);
  WaitForGameStart();
  ExpectRunningRoom(X(), *title);
  ASSERT_TRUE(saver->Running());
  X().PressKey(XK_space);
  MillisecondsToExit(*saver, Clock::now());
}

// A server without MIT-SHM (as one across the network) gets the pixels through the
// connection instead: the same title, pixel for pixel, then a running room.
TEST_F(SaverProgram, ShowsTheSamePicturesOnAServerWithoutSharedMemory) {
  const XvfbServer plainServer(kScreenWidth, kScreenHeight, {"-extension", "MIT-SHM"});
  const XClient plain(plainServer.DisplayName());
  int opcode = 0;
  int event = 0;
  int error = 0;
  ASSERT_FALSE(XQueryExtension(plain.Raw(), "MIT-SHM", &opcode, &event, &error));
  ASSERT_TRUE(XQueryExtension(X().Raw(), "MIT-SHM", &opcode, &event, &error));

  auto shared = Start({"/s"});
  const std::optional<Screenshot> sharedTitle = ExpectTitle(X(), kStartTimeout);
  ChildProcess sent({QG_SAVER_PROGRAM, "/s"},
                    {"DISPLAY=" + plainServer.DisplayName(), kNoWayland,
                     "LSAN_OPTIONS=print_suppressions=0:suppressions=" QG_LSAN_SUPPRESSIONS});
  const std::optional<Screenshot> sentTitle = ExpectTitle(plain, kStartTimeout);
  ASSERT_TRUE(sharedTitle && sentTitle);
  // All but the row of the load caption, whose dots come with time.
  const int belowCaption = kLoadLabel.top + kLoadLabel.height;
  EXPECT_EQ(ChangedShare(*sharedTitle, *sentTitle,
                         {0, belowCaption, kScreenWidth, kScreenHeight - belowCaption}),
            0.0);
  ASSERT_TRUE(WaitUntil([&] { return !HasWhiteText(plain.Capture(plain.Root()), kLoadLabel); },
                        kLoadTimeout, 20ms))
      << "the load caption never went away";
  ExpectRunningRoom(plain, *sentTitle);
  X().PressKey(XK_space);
  plain.PressKey(XK_space);
  MillisecondsToExit(*shared, Clock::now());
  MillisecondsToExit(sent, Clock::now());
}

// The pointer rests at (300, 300) when the saver starts, and the saver may or may not
// take that as the first position; a move of one pixel across the axis of the ending move
// makes sure a first position is recorded, the same distance from the end either way.
struct EndingInput {
  const char* name;
  int firstX, firstY;
  void (*send)(XClient&);
};
void PrintTo(const EndingInput& c, std::ostream* out) {
  *out << c.name;
}

class SaverEndsOnInput : public SaverProgram, public ::testing::WithParamInterface<EndingInput> {};

TEST_P(SaverEndsOnInput, WithinAFrameAndCleanly) {
  auto saver = Start({"/s"});
  WaitForWindow(*saver);
  WaitUntilLoaded();
  X().MovePointer(GetParam().firstX, GetParam().firstY);
  std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(saver->Running());

  const auto inputAt = Clock::now();
  GetParam().send(X());
  const double elapsed = MillisecondsToExit(*saver, inputAt);
  // The saver itself needs tens of milliseconds; the bound leaves room for a loaded
  // machine and sanitizer builds, and still catches a missed event (which waits for the
  // next event) or a teardown that waits for a window manager.
  RecordProperty("milliseconds_to_exit", std::to_string(elapsed));
  EXPECT_LT(elapsed, kExitBound);
  EXPECT_FALSE(X().FindWindow(kWindowName)) << "window left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SaverEndsOnInput,
    ::testing::Values(
        EndingInput{"KeyPress", 300, 301, [](XClient& x) { x.PressKey(XK_a); }},
        EndingInput{"LeftClick", 300, 301, [](XClient& x) { x.Click(1); }},
        EndingInput{"RightClick", 300, 301, [](XClient& x) { x.Click(3); }},
        // X reports the wheel as buttons 4 and 5 (up, down), 6 and 7 (left, right).
        EndingInput{"WheelUp", 300, 301, [](XClient& x) { x.Click(4); }},
        EndingInput{"WheelDown", 300, 301, [](XClient& x) { x.Click(5); }},
        EndingInput{"WheelLeft", 300, 301, [](XClient& x) { x.Click(6); }},
        EndingInput{"WheelRight", 300, 301, [](XClient& x) { x.Click(7); }},
        EndingInput{"MoveSixRight", 300, 301, [](XClient& x) { x.MovePointer(306, 301); }},
        EndingInput{"MoveSixUp", 301, 300, [](XClient& x) { x.MovePointer(301, 294); }}),
    [](const auto& test) { return std::string(test.param.name); });

TEST_F(SaverProgram, MovesOfFivePixelsDoNotEndIt) {
  auto saver = Start({"/s"});
  WaitForWindow(*saver);
  X().MovePointer(300, 301);
  X().MovePointer(305, 301);
  X().MovePointer(305, 296);
  X().MovePointer(295, 305);
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(saver->Running());
  X().MovePointer(306, 301);
  MillisecondsToExit(*saver, Clock::now());
}

TEST_F(SaverProgram, PreviewEndsAtOnceWithoutAWindow) {
  XSelectInput(X().Raw(), X().Root(), SubstructureNotifyMask);
  XSync(X().Raw(), True);  // drop what came before
  auto saver = Start({"/p", "1234"});
  const std::optional<int> status = saver->WaitForExit(5s);
  ASSERT_TRUE(status);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0);
  XSync(X().Raw(), False);
  XEvent event;
  EXPECT_FALSE(XCheckTypedEvent(X().Raw(), CreateNotify, &event)) << "a window was created";
  XSelectInput(X().Raw(), X().Root(), NoEventMask);
}

struct BoxCloser {
  const char* name;
  void (*close)(XClient&, Window);
};
void PrintTo(const BoxCloser& c, std::ostream* out) {
  *out << c.name;
}

class ConfigurationMode : public SaverProgram, public ::testing::WithParamInterface<BoxCloser> {};

TEST_P(ConfigurationMode, ShowsTheMessageAndEndsWhenItIsClosed) {
  auto saver = Start({"/c"});
  std::optional<Window> box;
  ASSERT_TRUE(
      WaitUntil([&] { return (box = X().FindWindow("Quenbrygate")).has_value(); }, kStartTimeout))
      << "no message box";
  EXPECT_FALSE(X().FindWindow(kWindowName)) << "configuration opened the saver window";
  std::this_thread::sleep_for(200ms);
  ASSERT_TRUE(saver->Running()) << "ended before the box was closed";
  GetParam().close(X(), *box);
  MillisecondsToExit(*saver, Clock::now());
}

INSTANTIATE_TEST_SUITE_P(
    Closers, ConfigurationMode,
    ::testing::Values(BoxCloser{"WindowClose", [](XClient& x, Window w) { x.SendDeleteWindow(w); }},
                      BoxCloser{"ReturnKey",
                                [](XClient& x, Window w) {
                                  XSetInputFocus(x.Raw(), w, RevertToParent, CurrentTime);
                                  x.PressKey(XK_Return);
                                }}),
    [](const auto& test) { return std::string(test.param.name); });

// However the program ends, its message box goes with it, whatever process shows it.
class ConfigurationEnd : public SaverProgram, public ::testing::WithParamInterface<int> {};

TEST_P(ConfigurationEnd, TakesItsMessageBoxAlong) {
  auto saver = Start({"/c"});
  ASSERT_TRUE(WaitUntil([] { return X().FindWindow("Quenbrygate").has_value(); }, kStartTimeout))
      << "no message box";
  const std::vector<pid_t> children = ChildrenOf(saver->Pid());
  saver->Signal(GetParam());
  const std::optional<int> status = saver->WaitForExit(2s);
  ASSERT_TRUE(status) << "still running";
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == GetParam()) << "status " << *status;
  EXPECT_TRUE(WaitUntil([] { return !X().FindWindow("Quenbrygate"); }, 2s))
      << "the message box stayed";
  for (const pid_t child : children) {
    EXPECT_TRUE(WaitUntil([child] { return Ended(child); }, 2s))
        << "process " << child << " stayed";
  }
}

INSTANTIATE_TEST_SUITE_P(Signals, ConfigurationEnd, ::testing::Values(SIGTERM, SIGHUP, SIGKILL),
                         [](const auto& test) { return std::string(sigabbrev_np(test.param)); });

class OtherArguments : public SaverProgram,
                       public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(OtherArguments, RunTheSaver) {
  auto saver = Start(GetParam());
  WaitForWindow(*saver);
  ASSERT_TRUE(saver->Running());
  X().PressKey(XK_Escape);
  MillisecondsToExit(*saver, Clock::now());
}

INSTANTIATE_TEST_SUITE_P(Arguments, OtherArguments,
                         ::testing::Values(std::vector<std::string>{"/x"},
                                           std::vector<std::string>{"s"},
                                           std::vector<std::string>{}));

// A normal window is at most 1280 x 860 on a larger screen, and the room is sized and
// centred for the window, not for the screen: 12 x 8 cells at (40, 30).
TEST_F(SaverProgram, WindowOptionSizesTheRoomToItsWindow) {
  auto saver = Start({"--window"});
  const Window window = WaitForWindow(*saver);
  XWindowAttributes attributes{};
  ASSERT_NE(XGetWindowAttributes(X().Raw(), window, &attributes), 0);
  EXPECT_EQ(attributes.width, 1280);
  EXPECT_EQ(attributes.height, 860);
  const Box scene{40, 30, 1200, 800};
  bool titleShown = false;
  WaitUntil(
      [&] {
        const Screenshot shot = X().Capture(window);
        titleShown = Statistics(shot, scene).nonBlackShare > 0.9 &&
                     Statistics(shot, {0, 0, 40, 860}).nonBlackShare == 0 &&
                     Statistics(shot, {1240, 0, 40, 860}).nonBlackShare == 0 &&
                     Statistics(shot, {0, 830, 1280, 30}).nonBlackShare == 0;
        return titleShown;
      },
      kStartTimeout, 20ms);
  EXPECT_TRUE(titleShown) << "the scene does not fill the centre of the window";
  X().PressKey(XK_Escape);
  MillisecondsToExit(*saver, Clock::now());
}

// Bad command lines and missing displays or windows: each ends at once with its status and
// a line that says what is wrong (or, asked for help, the help), and opens no window.
struct BadInput {
  const char* name;
  std::vector<std::string> arguments;
  std::vector<std::string> env;
  int status;
  const char* stdoutHas;  // nullptr: nothing on stdout
  const char* stderrHas;  // nullptr: nothing on stderr; otherwise one line holding it
};
void PrintTo(const BadInput& c, std::ostream* out) {
  *out << c.name;
}

class SaverRefuses : public SaverProgram, public ::testing::WithParamInterface<BadInput> {};

TEST_P(SaverRefuses, WithItsStatusAndOneLine) {
  const BadInput& c = GetParam();
  XSelectInput(X().Raw(), X().Root(), SubstructureNotifyMask);
  XSync(X().Raw(), True);  // drop what came before
  std::vector<std::string> arguments = c.arguments;
  arguments.insert(arguments.begin(), QG_SAVER_PROGRAM);
  std::vector<std::string> env = c.env;
  env.push_back(kNoWayland);
  env.push_back("LSAN_OPTIONS=print_suppressions=0:suppressions=" QG_LSAN_SUPPRESSIONS);
  if (std::none_of(env.begin(), env.end(),
                   [](const auto& e) { return e.starts_with("DISPLAY="); })) {
    env.push_back("DISPLAY=" + server_->DisplayName());
  }
  const auto startedAt = Clock::now();
  ChildProcess saver(arguments, env, ChildProcess::Output::Capture);
  const std::optional<int> status = saver.WaitForExit(5s);
  ASSERT_TRUE(status) << "still running";
  EXPECT_LT(Milliseconds(Clock::now() - startedAt), kRefusalBound);
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == c.status) << "status " << *status;

  const std::string out = saver.Stdout();
  const std::string err = saver.Stderr();
  if (c.stdoutHas == nullptr) {
    EXPECT_EQ(out, "");
  } else {
    EXPECT_NE(out.find(c.stdoutHas), std::string::npos) << out;
  }
  if (c.stderrHas == nullptr) {
    EXPECT_EQ(err, "");
  } else {
    EXPECT_NE(err.find(c.stderrHas), std::string::npos) << err;
    EXPECT_TRUE(err.starts_with("quenbrygate: ")) << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "not one line: " << err;
  }

  XSync(X().Raw(), False);
  XEvent event;
  EXPECT_FALSE(XCheckTypedEvent(X().Raw(), CreateNotify, &event)) << "a window was created";
  XSelectInput(X().Raw(), X().Root(), NoEventMask);
}

INSTANTIATE_TEST_SUITE_P(
    Inputs, SaverRefuses,
    ::testing::Values(
        BadInput{"Help", {"--help"}, {}, 0, "/usr/libexec/xscreensaver", nullptr},
        BadInput{"ShortHelp", {"-h"}, {}, 0, "--seed N", nullptr},
        BadInput{"Version", {"--version"}, {}, 0, "quenbrygate 0.8\n", nullptr},
        BadInput{"SeedNotANumber", {"--seed", "abc"}, {}, 2, nullptr, "--seed"},
        BadInput{"SeedWithoutValue", {"/s", "--seed"}, {}, 2, nullptr, "--seed"},
        BadInput{"WindowIdNotANumber", {"-window-id", "garbage"}, {}, 2, nullptr, "-window-id"},
        BadInput{"NoSuchWindow", {"-window-id", "0x7fffff"}, {}, 1, nullptr, "0x7fffff"},
        BadInput{"NoSuchWindowInTheVariable",
                 {},
                 {"XSCREENSAVER_WINDOW=0x7ffffe"},
                 1,
                 nullptr,
                 "0x7ffffe"},
        BadInput{"NoSuchDisplay",
                 {"/s"},
                 {"DISPLAY=:9876"},
                 1,
                 nullptr,
                 "cannot open display \":9876\""},
        BadInput{"EmptyDisplay", {"/s"}, {"DISPLAY="}, 1, nullptr, "cannot open display"},
        BadInput{"RootWithoutDisplay", {"-root"}, {"DISPLAY="}, 1, nullptr, "cannot open display"},
        // -display wins over DISPLAY, which names the test's own server here.
        BadInput{"DisplayOption",
                 {"-display", ":9876"},
                 {},
                 1,
                 nullptr,
                 "cannot open display \":9876\""},
        BadInput{"DisplayOptionAfterEquals",
                 {"-root", "--display=:9875"},
                 {},
                 1,
                 nullptr,
                 "cannot open display \":9875\""},
        // Under xscreensaver, -root means the window named in the variable.
        BadInput{"RootMeansTheVariablesWindow",
                 {"-root"},
                 {"XSCREENSAVER_WINDOW=0x7ffffd"},
                 1,
                 nullptr,
                 "no window 0x7ffffd"},
        BadInput{"SeedWithLeadingBlank", {"--seed", " -1"}, {}, 2, nullptr, "--seed"},
        BadInput{"SeedAfterEqualsNotANumber", {"--seed=x"}, {}, 2, nullptr, "--seed"},
        BadInput{"FlagWithValue", {"--window=1"}, {}, 2, nullptr, "--window takes no value"}),
    [](const auto& test) { return std::string(test.param.name); });

// Configuration mode without a display cannot show its message in any window: it says it
// on stderr, with the reason, and fails.
TEST_F(SaverProgram, ConfigurationWithoutDisplayPrintsTheMessage) {
  ChildProcess saver({QG_SAVER_PROGRAM, "/c"},
                     {"DISPLAY=:9876", kNoWayland,
                      "LSAN_OPTIONS=print_suppressions=0:suppressions=" QG_LSAN_SUPPRESSIONS},
                     ChildProcess::Output::Capture);
  const std::optional<int> status = saver.WaitForExit(5s);
  ASSERT_TRUE(status) << "still running";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 1) << "status " << *status;
  EXPECT_EQ(saver.Stderr(),
            "quenbrygate: There are no configurable options\n"
            "quenbrygate: cannot open display \":9876\"\n");
}

// Help and version lost to a full disk are failures, not successes.
TEST_F(SaverProgram, FailsWhenItsOutputIsLost) {
  for (const char* argument : {"--help", "--version"}) {
    ChildProcess saver(
        {QG_SAVER_PROGRAM, argument},
        {kNoWayland, "LSAN_OPTIONS=print_suppressions=0:suppressions=" QG_LSAN_SUPPRESSIONS},
        ChildProcess::Output::FullDevice);
    const std::optional<int> status = saver.WaitForExit(5s);
    ASSERT_TRUE(status) << "still running";
    EXPECT_EQ(ExitCode(*status), 1) << argument;
    EXPECT_EQ(saver.Stderr(),
              "quenbrygate: cannot write standard output: No space left on device\n");
  }
}

// -display names the server to use: here the only one there is, DISPLAY naming none.
TEST_F(SaverProgram, DrawsOnTheDisplayItIsGiven) {
  ChildProcess saver({QG_SAVER_PROGRAM, "--window", "-display", server_->DisplayName()},
                     {"DISPLAY=:9876", kNoWayland,
                      "LSAN_OPTIONS=print_suppressions=0:suppressions=" QG_LSAN_SUPPRESSIONS});
  WaitForWindow(saver);
  ASSERT_TRUE(saver.Running());
  X().PressKey(XK_Escape);
  MillisecondsToExit(saver, Clock::now());
}

// A host window as xscreensaver makes one: the saver draws into it, ignores input in it,
// and ends when the host sends SIGTERM.
struct HostWindowCase {
  const char* name;
  bool byEnvironment;
  std::vector<std::string> arguments;  // with the variable: -root, as xscreensaver gives
};
void PrintTo(const HostWindowCase& c, std::ostream* out) {
  *out << c.name;
}

class HostWindow : public SaverProgram, public ::testing::WithParamInterface<HostWindowCase> {
 protected:
  void SetUp() override {
    SaverProgram::SetUp();
    Display* d = X().Raw();
    host_ = XCreateSimpleWindow(d, X().Root(), 100, 100, 640, 480, 0, 0, BlackPixel(d, 0));
    XStoreName(d, host_, "host");
    XMapWindow(d, host_);
    XSync(d, False);
  }
  void TearDown() override {
    XDestroyWindow(X().Raw(), host_);
    XSync(X().Raw(), False);
  }
  Window host_ = 0;
};

TEST_P(HostWindow, DrawsIntoItIgnoresInputAndEndsOnSigterm) {
  const std::string id = std::to_string(host_);
  auto saver = GetParam().byEnvironment ? Start(GetParam().arguments, {"XSCREENSAVER_WINDOW=" + id})
                                        : Start({"-window-id", id});
  // A 640 x 480 window gets the smallest room, 1000 x 700, shrunk whole to 640 x 448 and
  // centred: black bars of 16 rows above and below, every edge of the room inside.
  constexpr Box kShrunkScene{0, 16, 640, 448};
  const bool drawn = WaitUntil(
      [&] {
        const BoxStatistics stats = Statistics(X().Capture(host_), kShrunkScene);
        return stats.nonBlackShare > 0.95 && stats.distinctColours >= 32;
      },
      kLoadTimeout, 50ms);
  ASSERT_TRUE(drawn) << "the host window never showed the scene";
  const Screenshot shot = X().Capture(host_);
  EXPECT_EQ(Statistics(shot, {0, 0, 640, 16}).nonBlackShare, 0.0);
  EXPECT_EQ(Statistics(shot, {0, 464, 640, 16}).nonBlackShare, 0.0);
  EXPECT_GT(Statistics(shot, {0, 16, 640, 2}).nonBlackShare, 0.9) << "the room's top edge";
  EXPECT_GT(Statistics(shot, {0, 462, 640, 2}).nonBlackShare, 0.9) << "the room's bottom edge";
  EXPECT_FALSE(X().FindWindow(kWindowName)) << "opened a window of its own";

  XSetInputFocus(X().Raw(), host_, RevertToParent, CurrentTime);
  X().MovePointer(400, 400);
  X().MovePointer(300, 300);
  X().Click(1);
  X().PressKey(XK_space);
  std::this_thread::sleep_for(300ms);
  EXPECT_TRUE(saver->Running()) << "input in the host's window ended it";

  saver->Signal(SIGTERM);
  const auto signalledAt = Clock::now();
  const std::optional<int> status = saver->WaitForExit(2s);
  ASSERT_TRUE(status) << "ignored SIGTERM";
  EXPECT_LT(Milliseconds(Clock::now() - signalledAt), kExitBound);
  EXPECT_TRUE(WIFSIGNALED(*status) && WTERMSIG(*status) == SIGTERM) << "status " << *status;
}

INSTANTIATE_TEST_SUITE_P(Ids, HostWindow,
                         ::testing::Values(HostWindowCase{"WindowIdArgument", false, {}},
                                           HostWindowCase{"XscreensaverWindowVariable", true, {}},
                                           HostWindowCase{
                                               "RootUnderXscreensaver", true, {"-root"}}),
                         [](const auto& test) { return std::string(test.param.name); });

TEST_F(SaverProgram, DrawsOnTheRootWindowWhileAnotherClientTakesItsClicks) {
  // A window manager or desktop usually holds the root window's button presses, which
  // only one client may select.
  XClient holder(server_->DisplayName());
  XSelectInput(holder.Raw(), holder.Root(), ButtonPressMask);
  XSync(holder.Raw(), False);

  auto saver = Start({"-root"});
  const bool drawn = WaitUntil(
      [&] {
        return Statistics(X().Capture(X().Root(), kScene), {0, 0, kScene.width, kScene.height})
                   .nonBlackShare > 0.9;
      },
      kLoadTimeout, 50ms);
  EXPECT_TRUE(drawn) << "the root window never showed the scene";
  std::this_thread::sleep_for(300ms);
  ASSERT_TRUE(saver->Running()) << "ended on its own, status "
                                << saver->WaitForExit(0ms).value_or(-1);
  saver->Signal(SIGTERM);
  EXPECT_TRUE(saver->WaitForExit(1s)) << "ignored SIGTERM";
}

// A window of one colour over every other at this place of the screen, as a dialog or
// another program's window lies over the saver.
Window LayWindowOver(Display* d, const Box& place, unsigned long pixel) {
  const Window window = XCreateSimpleWindow(d, DefaultRootWindow(d), place.left, place.top,
                                            static_cast<unsigned>(place.width),
                                            static_cast<unsigned>(place.height), 0, 0, pixel);
  XSetWindowAttributes attributes{};
  attributes.override_redirect = True;
  XChangeWindowAttributes(d, window, CWOverrideRedirect, &attributes);
  XMapRaised(d, window);
  XSync(d, False);
  return window;
}

// A host's window (or the root) is drawn again where it was uncovered: a window laid over
// the saver and taken away, as xscreensaver's unlock dialog is, leaves no hole in the room.
class HostedRepaint : public SaverProgram, public ::testing::WithParamInterface<bool> {};

TEST_P(HostedRepaint, AWindowLaidOverTheSaverAndRemovedLeavesNoHole) {
  Display* d = X().Raw();
  const bool root = GetParam();
  // The host's own background is white: a hole would show it.
  Window host = X().Root();
  if (!root) {
    host = XCreateSimpleWindow(d, X().Root(), 0, 0, kScreenWidth, kScreenHeight, 0, 0,
                               WhitePixel(d, 0));
    XMapWindow(d, host);
  }
  XSetWindowBackground(d, host, WhitePixel(d, 0));
  XClearWindow(d, host);
  XSync(d, False);
  auto saver = root ? Start({"-root"}) : Start({"-window-id", std::to_string(host)});
  const auto sceneShown = [&] {
    const BoxStatistics stats =
        Statistics(X().Capture(host, kScene), {0, 0, kScene.width, kScene.height});
    return stats.nonBlackShare > 0.95 && stats.whiteShare < 0.02 && stats.distinctColours >= 32;
  };
  WaitForRunningRoom();
  ASSERT_TRUE(WaitUntil(sceneShown, kLoadTimeout, 50ms)) << "the scene never came";

  const Window cover = LayWindowOver(d, {500, 300, 600, 400}, BlackPixel(d, 0));
  std::this_thread::sleep_for(200ms);
  XDestroyWindow(d, cover);
  XSync(d, False);
  EXPECT_TRUE(WaitUntil(sceneShown, 5s, 20ms)) << "a hole stayed where the window lay";
  ASSERT_TRUE(saver->Running());
  saver->Signal(SIGTERM);
  saver->WaitForExit(2s);
  XSetWindowBackground(d, X().Root(), BlackPixel(d, 0));
  XClearWindow(d, X().Root());
  if (!root) XDestroyWindow(d, host);
  XSync(d, False);
}

INSTANTIATE_TEST_SUITE_P(Hosts, HostedRepaint, ::testing::Values(false, true),
                         [](const auto& test) {
                           return std::string(test.param ? "Root" : "WindowId");
                         });

// A host window resized (800 x 600 to 1400 x 900) shows the same room laid out for its new
// size: at scale 1 now, centred, black around it.
TEST_F(SaverProgram, AResizedHostWindowShowsItsRoomLaidOutAnew) {
  Display* d = X().Raw();
  const Window host = XCreateSimpleWindow(d, X().Root(), 0, 0, 800, 600, 0, 0, WhitePixel(d, 0));
  XMapWindow(d, host);
  XSync(d, False);
  auto saver = Start({"-window-id", std::to_string(host)});
  // 800 x 600 shows the smallest room, 1000 x 700, at 0.8: 800 x 560, 20 rows down.
  const auto shownAt = [&](const Box& scene, int width, int height) {
    const Screenshot shot = X().Capture(host, {0, 0, width, height});
    const BoxStatistics stats = Statistics(shot, scene);
    return stats.nonBlackShare > 0.95 && stats.whiteShare < 0.02 && stats.distinctColours >= 32 &&
           Statistics(shot, {0, 0, width, scene.top}).nonBlackShare == 0.0 &&
           Statistics(shot, {0, scene.top + scene.height, width, height - scene.top - scene.height})
                   .nonBlackShare == 0.0;
  };
  ASSERT_TRUE(WaitUntil(
      [&] {
        return shownAt({0, 20, 800, 560}, 800, 600);
      },
      kLoadTimeout, 50ms))
      << "the scene never came";
  const Screenshot before = X().Capture(host, {0, 20, 800, 560});

  XResizeWindow(d, host, 1400, 900);
  XSync(d, False);
  const bool laidOut = WaitUntil(
      [&] {
        return shownAt({200, 100, 1000, 700}, 1400, 900) &&
               Statistics(X().Capture(host, {0, 0, 1400, 900}), {0, 100, 200, 700}).nonBlackShare ==
                   0.0;
      },
      5s, 20ms);
  EXPECT_TRUE(laidOut) << "the room was not laid out for the new size";
  // The same room: its picture, shrunk to the old size again, resembles what was shown.
  const Screenshot after = X().Capture(host, {200, 100, 1000, 700});
  int alike = 0;
  int compared = 0;
  for (int y = 10; y < 560; y += 20) {
    for (int x = 10; x < 800; x += 20) {
      const uint32_t a = before.At(x, y);
      const uint32_t b = after.At(x * 1000 / 800, y * 700 / 560);
      alike +=
          std::abs(static_cast<int>((a >> 16) & 0xFF) - static_cast<int>((b >> 16) & 0xFF)) < 40;
      ++compared;
    }
  }
  EXPECT_GT(alike, compared * 7 / 10) << "another room";
  ASSERT_TRUE(saver->Running());
  saver->Signal(SIGTERM);
  saver->WaitForExit(2s);
  XDestroyWindow(d, host);
  XSync(d, False);
}

// The CPU time a process has used so far, in clock ticks.
long CpuTicks(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  std::getline(stat, line);
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  long ticks = 0;
  for (int i = 3; i <= 15 && fields >> field; ++i) {
    if (i >= 14) ticks += std::stol(field);  // utime, stime
  }
  return ticks;
}

// While its window cannot be seen (covered whole, or unmapped) the saver neither ticks nor
// draws; seen again, it draws the whole window and goes on.
class SaverInTheDark : public SaverProgram, public ::testing::WithParamInterface<bool> {};

TEST_P(SaverInTheDark, RestsAndComesBackWhole) {
  Display* d = X().Raw();
  const bool hosted = GetParam();
  Window host = 0;
  std::unique_ptr<ChildProcess> saver;
  if (hosted) {
    host = XCreateSimpleWindow(d, X().Root(), 0, 0, kScreenWidth, kScreenHeight, 0, 0,
                               BlackPixel(d, 0));
    XMapWindow(d, host);
    XSync(d, False);
    saver = Start({"-window-id", std::to_string(host)});
  } else {
    saver = Start({"/s"});
    WaitForWindow(*saver);
  }
  WaitForRunningRoom();
  const auto roomShown = [&] {
    const Screenshot shot = X().Capture(X().Root());
    const BoxStatistics stats = Statistics(shot, kScene);
    return stats.nonBlackShare > 0.95 && stats.whiteShare < 0.02 && stats.distinctColours >= 32;
  };
  ASSERT_TRUE(WaitUntil(roomShown, kStartTimeout, 20ms));

  // Covered by a window of the screen's size, or its host window unmapped.
  Window cover = 0;
  if (hosted) {
    XUnmapWindow(d, host);
  } else {
    cover = LayWindowOver(d, {0, 0, kScreenWidth, kScreenHeight}, WhitePixel(d, 0));
  }
  XSync(d, False);
  // Time for a tick under way to end and the news to arrive, on a busy machine too.
  std::this_thread::sleep_for(500ms);
  const long before = CpuTicks(saver->Pid());
  std::this_thread::sleep_for(2s);
  const long dark = CpuTicks(saver->Pid()) - before;
  // A look at the display's power each second costs next to nothing; a tick costs far more.
  EXPECT_LE(dark, 2) << "it went on working in the dark";

  if (hosted) {
    XMapWindow(d, host);
  } else {
    XDestroyWindow(d, cover);
  }
  XSync(d, False);
  EXPECT_TRUE(WaitUntil(roomShown, 5s, 20ms)) << "the window was not drawn again";
  const Screenshot back = X().Capture(X().Root());
  std::this_thread::sleep_for(500ms);
  EXPECT_GT(ChangedShare(back, X().Capture(X().Root()), kScene), 0.0) << "the game stands still";
  ASSERT_TRUE(saver->Running());
  saver->Signal(SIGTERM);
  saver->WaitForExit(2s);
  if (hosted) XDestroyWindow(d, host);
  XSync(d, False);
}

INSTANTIATE_TEST_SUITE_P(Windows, SaverInTheDark, ::testing::Values(false, true),
                         [](const auto& test) {
                           return std::string(test.param ? "HostUnmapped" : "FullScreenCovered");
                         });

// The saver is itself what the desktop shows while idle: it must not keep the server's
// own screen saver (and with it the display's power saving) from coming on in its time,
// whether it runs full screen or in a host's window such as xscreensaver's.
class ServerScreenSaver : public SaverProgram,
                          public ::testing::WithParamInterface<std::vector<std::string>> {};

TEST_P(ServerScreenSaver, StillComesOnWhileTheSaverRuns) {
  Display* d = X().Raw();
  int timeout = 0;
  int interval = 0;
  int blanking = 0;
  int exposures = 0;
  XGetScreenSaver(d, &timeout, &interval, &blanking, &exposures);
  const std::unique_ptr<XScreenSaverInfo, int (*)(void*)> info(XScreenSaverAllocInfo(), XFree);
  ASSERT_NE(info, nullptr);
  auto saver = Start(GetParam());
  WaitForRunningRoom();
  // From here on nothing may stop the test before the server's settings are restored:
  // every later case would find its windows blanked.
  XSetScreenSaver(d, 1, 0, DefaultBlanking, DefaultExposures);
  XResetScreenSaver(d);
  XSync(d, False);
  const bool cameOn = WaitUntil(
      [&] {
        XScreenSaverQueryInfo(d, X().Root(), info.get());
        return info->state == ScreenSaverOn;
      },
      5s, 50ms);
  XSetScreenSaver(d, timeout, interval, blanking, exposures);
  XForceScreenSaver(d, ScreenSaverReset);
  XSync(d, False);
  EXPECT_TRUE(cameOn) << "the server's screen saver was held off";
  ASSERT_TRUE(saver->Running());
  saver->Signal(SIGTERM);
  EXPECT_TRUE(saver->WaitForExit(2s));
}

INSTANTIATE_TEST_SUITE_P(Modes, ServerScreenSaver,
                         ::testing::Values(std::vector<std::string>{"/s"},
                                           std::vector<std::string>{"-root"}),
                         [](const auto& test) {
                           return std::string(test.param[0] == "/s" ? "FullScreen" : "Root");
                         });

// An X server resets when its last client leaves, and turns clients away meanwhile: a
// program that let go of its first connection before making the next would now and then
// fail to start where it is the only client. Each start gets a fresh server that has never
// had a client, and must still be running well after its connections are made.
TEST(SaverStart, OnAServerWithNoOtherClientAlwaysRuns) {
  // A sanitizer build waits four times as long for each start: fewer fit its time.
#ifdef __SANITIZE_ADDRESS__
  constexpr int kStarts = 25;
#else
  constexpr int kStarts = 100;
#endif
  int running = 0;
  for (int start = 0; start < kStarts; ++start) {
    const XvfbServer server(640, 480, {}, XvfbServer::Reset::WhenLastClientLeaves);
    ChildProcess saver({QG_SAVER_PROGRAM, "-root"},
                       {"DISPLAY=" + server.DisplayName(), kNoWayland,
                        "LSAN_OPTIONS=print_suppressions=0:suppressions=" QG_LSAN_SUPPRESSIONS},
                       ChildProcess::Output::Capture);
    // A refused connection ends the program within milliseconds.
    std::this_thread::sleep_for(kRefusalBound * 1ms / 4);
    if (saver.Running()) {
      ++running;
    } else {
      ADD_FAILURE() << "start " << start << " ended: " << saver.Stderr();
    }
  }
  EXPECT_EQ(running, kStarts);
}

// A host that destroys its window and goes on, as a host ending its display mode carelessly
// does: the saver has nothing left to draw in, and ends with one line rather than waiting
// in the dark for good. A drawing the server takes up only after the window went (held
// back by a grab of the server, the saver stopped meanwhile) is refused before the saver
// reads of the end: that refusal says the same.
TEST_F(SaverProgram, AHostWindowDestroyedEndsItWithOneLine) {
  Display* d = X().Raw();
  for (const bool drawing : {false, true}) {
    SCOPED_TRACE(drawing ? "destroyed under a drawing of the saver's" : "destroyed while it runs");
    const Window host = XCreateSimpleWindow(d, X().Root(), 0, 0, 800, 600, 0, 0, BlackPixel(d, 0));
    XMapWindow(d, host);
    XSync(d, False);
    std::vector<std::string> env{
        "DISPLAY=" + server_->DisplayName(), kNoWayland,
        "LSAN_OPTIONS=print_suppressions=0:suppressions=" QG_LSAN_SUPPRESSIONS};
    ChildProcess saver({QG_SAVER_PROGRAM, "-window-id", std::to_string(host)}, env,
                       ChildProcess::Output::Capture);
    ASSERT_TRUE(WaitUntil(
        [&] {
          return Statistics(X().Capture(host), {0, 20, 800, 560}).nonBlackShare > 0.9;
        },
        kLoadTimeout, 50ms))
        << "the scene never came";

    if (drawing) {
      XGrabServer(d);
      XSync(d, False);
      std::this_thread::sleep_for(200ms);  // a few ticks' drawings wait in the server
      saver.Signal(SIGSTOP);
    }
    XDestroyWindow(d, host);
    XSync(d, False);
    if (drawing) {
      XUngrabServer(d);
      XSync(d, False);
      std::this_thread::sleep_for(100ms);
      saver.Signal(SIGCONT);
    }
    const auto destroyedAt = Clock::now();
    const std::optional<int> status = saver.WaitForExit(5s);
    ASSERT_TRUE(status) << "still running";
    EXPECT_LT(Milliseconds(Clock::now() - destroyedAt), 1000.0);
    EXPECT_EQ(ExitCode(*status), 1);
    const std::string err = saver.Stderr();
    EXPECT_TRUE(err.starts_with("quenbrygate: the window 0x") && err.ends_with(" was destroyed\n"))
        << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << "not one line: " << err;
  }
}

// The protocol carries 32 bits of a window id: an id whose lower 32 bits name a real window
// is still no window, from the option and from xscreensaver's variable alike.
TEST_F(SaverProgram, AWindowIdOfMoreThanThirtyTwoBitsIsNoWindow) {
  Display* d = X().Raw();
  const Window host = XCreateSimpleWindow(d, X().Root(), 0, 0, 640, 480, 0, 0, BlackPixel(d, 0));
  XMapWindow(d, host);
  XSync(d, False);
  const std::string id = std::to_string((uint64_t{1} << 32) | host);
  struct Case {
    const char* what;
    std::vector<std::string> arguments;
    std::string variable;
  };
  const Case cases[] = {{"option", {"-window-id", id}, ""},
                        {"variable", {"-root"}, "XSCREENSAVER_WINDOW=" + id}};
  for (const Case& c : cases) {
    std::vector<std::string> arguments = c.arguments;
    arguments.insert(arguments.begin(), QG_SAVER_PROGRAM);
    std::vector<std::string> env{
        "DISPLAY=" + server_->DisplayName(), kNoWayland,
        "LSAN_OPTIONS=print_suppressions=0:suppressions=" QG_LSAN_SUPPRESSIONS};
    if (!c.variable.empty()) env.push_back(c.variable);
    ChildProcess saver(arguments, env, ChildProcess::Output::Capture);
    const std::optional<int> status = saver.WaitForExit(5s);
    ASSERT_TRUE(status) << c.what << ": still running";
    EXPECT_EQ(ExitCode(*status), 1) << c.what;
    const std::string err = saver.Stderr();
    EXPECT_NE(err.find("no window 0x1"), std::string::npos) << c.what << ": " << err;
    EXPECT_EQ(err.find('\n'), err.size() - 1) << c.what << ": not one line: " << err;
  }
  XDestroyWindow(d, host);
  XSync(d, False);
}

// Pixels go to a local server through memory shared by descriptor, not through a System V
// segment, which a process killed at the wrong moment would leave in the system.
TEST_F(SaverProgram, SharesItsPixelsWithTheServerWithoutASystemSegment) {
  auto saver = Start({"--window"});
  WaitForWindow(*saver);
  ASSERT_TRUE(saver->Running());
  std::ifstream maps("/proc/" + std::to_string(saver->Pid()) + "/maps");
  const std::string mapped((std::istreambuf_iterator<char>(maps)),
                           std::istreambuf_iterator<char>());
  EXPECT_NE(mapped.find("memfd:quenbrygate-pixels"), std::string::npos)
      << "no memory shared with the server";
  // key shmid perms size cpid ...: none made by the saver.
  std::ifstream segments("/proc/sysvipc/shm");
  std::string line;
  std::getline(segments, line);
  while (std::getline(segments, line)) {
    std::istringstream fields(line);
    std::string key, shmid, perms, size;
    pid_t creator = 0;
    fields >> key >> shmid >> perms >> size >> creator;
    EXPECT_NE(creator, saver->Pid()) << line;
  }
  X().PressKey(XK_Escape);
  MillisecondsToExit(*saver, Clock::now());
}

// A server whose screen is DirectColor at 8 bits: the saver's own window takes a colour
// ramp, so the picture has its colours and the black around it is black; a host's window
// of that visual, whose colour map is not the saver's to fill, is refused in one line.
TEST(DirectColorServer, ItsOwnWindowShowsTrueColoursAndAHostsIsRefused) {
  const XvfbServer server(1280, 900, {"-screen", "0", "1280x900x8", "-cc", "5"});
  XClient x(server.DisplayName());
  ASSERT_EQ(DefaultVisual(x.Raw(), 0)->c_class, DirectColor);
  const std::vector<std::string> env{
      "DISPLAY=" + server.DisplayName(), kNoWayland,
      "LSAN_OPTIONS=print_suppressions=0:suppressions=" QG_LSAN_SUPPRESSIONS};
  {
    ChildProcess saver({QG_SAVER_PROGRAM, "-root"}, env, ChildProcess::Output::Capture);
    const std::optional<int> status = saver.WaitForExit(5s);
    ASSERT_TRUE(status) << "drew into the root window";
    EXPECT_EQ(ExitCode(*status), 1);
    EXPECT_EQ(saver.Stderr(), "quenbrygate: the window's visual is not TrueColor\n");
  }
  ChildProcess saver({QG_SAVER_PROGRAM, "--window"}, env);
  std::optional<Window> window;
  ASSERT_TRUE(
      WaitUntil([&] { return (window = x.FindWindow(kWindowName)).has_value(); }, kStartTimeout));
  // 1280 x 860 around a 1200 x 800 scene: bars of 40 pixels left and right.
  const auto colours = [&](const Box& box) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(x.Raw(), *window, &attributes);
    XImage* image =
        XGetImage(x.Raw(), *window, box.left, box.top, box.width, box.height, AllPlanes, ZPixmap);
    std::vector<XColor> cells;
    for (int py = 0; py < box.height; ++py) {
      for (int px = 0; px < box.width; ++px) {
        XColor cell{};
        cell.pixel = XGetPixel(image, px, py);
        cells.push_back(cell);
      }
    }
    XDestroyImage(image);
    XQueryColors(x.Raw(), attributes.colormap, cells.data(), static_cast<int>(cells.size()));
    return cells;
  };
  // The scene lit and of many colours (the title, then the room), once it is drawn.
  const auto drawn = [&] {
    const std::vector<XColor> scene = colours({40, 30, 1200, 800});
    const auto lit = std::count_if(scene.begin(), scene.end(), [](const XColor& c) {
      return c.red > 0x2000 || c.green > 0x2000 || c.blue > 0x2000;
    });
    std::vector<unsigned long> distinct;
    for (const XColor& c : scene) {
      const unsigned long rgb = (c.red >> 8) << 16 | (c.green >> 8) << 8 | c.blue >> 8;
      if (std::find(distinct.begin(), distinct.end(), rgb) == distinct.end())
        distinct.push_back(rgb);
      if (distinct.size() >= 32) break;
    }
    return lit * 10 > static_cast<long>(scene.size()) * 9 && distinct.size() >= 32;
  };
  ASSERT_TRUE(WaitUntil(drawn, kLoadTimeout, 100ms)) << "the scene never came in its colours";
  const std::vector<XColor> bar = colours({0, 0, 40, 860});
  EXPECT_TRUE(std::all_of(bar.begin(), bar.end(), [](const XColor& c) {
    return c.red == 0 && c.green == 0 && c.blue == 0;
  })) << "the black around the scene is not black";
}

}  // namespace
