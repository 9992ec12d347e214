// The Windows programs under Wine on a private Xvfb server: the .scr in its three modes,
// its window, what it shows and what ends it; and the Windows renderer against the Linux
// one.
#include "tests/wine/wine_session.h"
//
#include <X11/keysym.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "tests/x11/saver_screens.h"

namespace {

using namespace std::chrono_literals;

constexpr const char* kBoxCaption = "Quenbrygate";
constexpr const char* kForegroundTitle = "Foreground window";

std::string Quoted(const std::string& text) {
  return "'" + text + "'";
}

// The saver on one 1920 x 1080 monitor.
class WineSaver : public WineTest {
 protected:
  static void SetUpTestSuite() { StartWine(kScreenWidth, kScreenHeight); }
  static void TearDownTestSuite() { StopWine(); }

  // Closes the message box with its default button, OK.
  static void PressOk() {
    const std::optional<Window> box = X().FindWindow(kBoxCaption);
    ASSERT_TRUE(box) << "no message box on the X screen";
    XSetInputFocus(X().Raw(), *box, RevertToParent, CurrentTime);
    X().PressKey(XK_Return);
  }

  // A saver in run mode, once its window is up and the scene is on the X screen, so that
  // input sent from here reaches it.
  static std::unique_ptr<ChildProcess> StartShownSaver() {
    auto saver = StartSaver({"/s"});
    EXPECT_NE(WaitForWindowLine(*saver, kWindowName), "") << "no saver window";
    const bool drawn = WaitUntil(
        [] {
          const BoxStatistics scene = Statistics(X().Capture(X().Root()), kScene);
          return scene.nonBlackShare > 0.9 && scene.distinctColours >= 32;
        },
        kStartTimeout, 20ms);
    EXPECT_TRUE(drawn) << "the scene never showed";
    return saver;
  }
};

TEST_F(WineSaver, PreviewEndsAtOnceWithoutAWindow) {
  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"/p", "1234"}, {"-p"}, {"/P:5678"}}) {
    SCOPED_TRACE(arguments.front());
    XSelectInput(X().Raw(), X().Root(), SubstructureNotifyMask);
    XSync(X().Raw(), True);  // drop what came before
    auto saver = StartSaver(arguments);
    EXPECT_TRUE(ExitedCleanly(saver->WaitForExit(kExitTimeout)));
    XSync(X().Raw(), False);
    XEvent event;
    EXPECT_FALSE(XCheckTypedEvent(X().Raw(), MapNotify, &event)) << "a window was shown";
    XSelectInput(X().Raw(), X().Root(), NoEventMask);
  }
}

// Without a settings dialog to belong to (none named, or a handle that is no number),
// the box stands on its own.
TEST_F(WineSaver, ConfigurationShowsTheMessageAndEndsWhenItIsClosed) {
  for (const char* argument : {"/c", "/C:1234x"}) {
    SCOPED_TRACE(argument);
    auto saver = StartSaver({argument});
    const std::string box = WaitForWindowLine(*saver, kBoxCaption);
    ASSERT_NE(box, "") << "no message box";
    EXPECT_NE(box.find("class \"#32770\""), std::string::npos) << box;
    EXPECT_EQ(ParseProbeLine(box).value_or(ProbedWindow{.owner = "?"}).owner, "") << box;
    const std::string listing = Probe().value_or("");
    EXPECT_NE(listing.find("text \"There are no configurable options\""), std::string::npos)
        << listing;
    EXPECT_EQ(ProbeLineOf(listing, kWindowName), "") << "configuration opened the saver window";
    ASSERT_TRUE(saver->Running()) << "ended before the box was closed";
    PressOk();
    EXPECT_TRUE(ExitedCleanly(saver->WaitForExit(kExitTimeout)));
  }
}

// Asked by a settings dialog (here another program's window, away from the screen's
// centre), the box is that dialog's: owned by it, centred over it, and the dialog takes no
// input until the box is closed. Once the dialog has gone, its handle names no window, and
// the box stands on its own.
TEST_F(WineSaver, TheSettingsBoxBelongsToTheDialogThatAskedForIt) {
  auto dialog = std::make_unique<ChildProcess>(std::vector<std::string>{QG_WINE, kForegroundWindow},
                                               std::vector<std::string>{});
  const std::string dialogLine = WaitForWindowLine(*dialog, kForegroundTitle);
  const std::optional<ProbedWindow> host = ParseProbeLine(dialogLine);
  ASSERT_TRUE(host) << "no dialog: " << dialogLine;
  const std::string handle = std::to_string(host->handle);

  for (const std::vector<std::string>& arguments :
       {std::vector<std::string>{"/c:" + handle}, {"/c", handle}}) {
    SCOPED_TRACE(arguments.front());
    auto saver = StartSaver(arguments);
    const std::string boxLine = WaitForWindowLine(*saver, kBoxCaption);
    const std::optional<ProbedWindow> box = ParseProbeLine(boxLine);
    ASSERT_TRUE(box) << "no message box";
    EXPECT_EQ(box->owner, kForegroundTitle) << boxLine;
    // Centres within a pixel: sums of the edges within two.
    EXPECT_LE(std::labs(box->left + box->right - host->left - host->right), 2) << boxLine;
    EXPECT_LE(std::labs(box->top + box->bottom - host->top - host->bottom), 2) << boxLine;
    const std::string duringLine = ProbeLineOf(Probe().value_or(""), kForegroundTitle);
    const std::optional<ProbedWindow> during = ParseProbeLine(duringLine);
    ASSERT_TRUE(during);
    EXPECT_TRUE(during->disabled) << "the dialog takes input while the box shows: " << duringLine;

    PressOk();
    EXPECT_TRUE(ExitedCleanly(saver->WaitForExit(kExitTimeout)));
    const std::optional<ProbedWindow> after =
        ParseProbeLine(ProbeLineOf(Probe().value_or(""), kForegroundTitle));
    ASSERT_TRUE(after);
    EXPECT_FALSE(after->disabled) << "the dialog stayed disabled";
  }

  dialog.reset();
  ASSERT_TRUE(WaitUntil([] { return ProbeLineOf(Probe().value_or(""), kForegroundTitle).empty(); },
                        kExitTimeout, 100ms))
      << "the dialog's window stayed";
  auto saver = StartSaver({"/c:" + handle});
  const std::optional<ProbedWindow> box = ParseProbeLine(WaitForWindowLine(*saver, kBoxCaption));
  ASSERT_TRUE(box) << "no message box for a dialog that has gone";
  EXPECT_EQ(box->owner, "");
  PressOk();
  EXPECT_TRUE(ExitedCleanly(saver->WaitForExit(kExitTimeout)));
}

TEST_F(WineSaver, RunModeShowsTheTitleThenTheRoomAndEndsOnAKey) {
  auto saver = StartSaver({"/s"});
  // The screen is watched from the start: the load caption shows only while the pictures
  // load, which may be over before a Wine probe of the window comes back.
  const std::optional<Screenshot> title = ExpectTitle(X(), kStartTimeout);
  ASSERT_TRUE(title);
  const std::string window = WaitForWindowLine(*saver, kWindowName);
  ASSERT_NE(window, "") << "no saver window";
  // A borderless popup, topmost, over the whole screen.
  const std::optional<ProbedWindow> shown = ParseProbeLine(window);
  ASSERT_TRUE(shown) << window;
  EXPECT_TRUE(shown->style & 0x80000000UL) << "not a popup: " << window;    // WS_POPUP
  EXPECT_FALSE(shown->style & 0x00C40000UL) << "has a border: " << window;  // caption, frame
  EXPECT_TRUE(shown->exStyle & 0x00000008UL) << "not topmost: " << window;  // WS_EX_TOPMOST
  EXPECT_EQ(shown->left, 0);
  EXPECT_EQ(shown->top, 0);
  EXPECT_EQ(shown->right, kScreenWidth);
  EXPECT_EQ(shown->bottom, kScreenHeight);

  ASSERT_TRUE(WaitUntil([] { return !HasWhiteText(X().Capture(X().Root()), kLoadLabel); },
                        kLoadTimeout, 20ms))
      << "the load caption never went away";
  ExpectRunningRoom(X(), *title);

  ASSERT_TRUE(saver->Running());
  const auto pressedAt = std::chrono::steady_clock::now();
  X().PressKey(XK_space);
  EXPECT_TRUE(ExitedCleanly(saver->WaitForExit(kExitTimeout)));
  RecordProperty("milliseconds_to_exit",
                 std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - pressedAt)
                                    .count()));
  EXPECT_FALSE(X().FindWindow(kWindowName)) << "window left behind";
}

TEST_F(WineSaver, ASecondRunEndsAtOnceAndLeavesTheFirstAlone) {
  auto first = StartShownSaver();

  XSelectInput(X().Raw(), X().Root(), SubstructureNotifyMask);
  XSync(X().Raw(), True);  // drop what came before
  auto second = StartSaver({"/s"});
  EXPECT_TRUE(ExitedCleanly(second->WaitForExit(kExitTimeout)));
  XSync(X().Raw(), False);
  XEvent event{};
  EXPECT_FALSE(XCheckTypedEvent(X().Raw(), MapNotify, &event))
      << "the second run showed a window, " << event.xmap.window;
  XSelectInput(X().Raw(), X().Root(), NoEventMask);
  EXPECT_EQ(ProbeLinesOf(Probe().value_or(""), kWindowName).size(), 1U);

  ASSERT_TRUE(first->Running()) << "the second run ended the first";
  X().PressKey(XK_space);
  EXPECT_TRUE(ExitedCleanly(first->WaitForExit(kExitTimeout)));
  EXPECT_EQ(ProbeLinesOf(Probe().value_or(""), kWindowName).size(), 0U) << "window left behind";
}

// A saver that died without ending cleanly must not keep the next one from running.
TEST_F(WineSaver, AKilledSaverDoesNotBlockTheNext) {
  auto killed = StartSaver({"/s"});
  ASSERT_NE(WaitForWindowLine(*killed, kWindowName), "") << "no saver window";
  killed->Signal(SIGKILL);
  ASSERT_TRUE(killed->WaitForExit(kExitTimeout));
  ASSERT_TRUE(WaitUntil([] { return ProbeLineOf(Probe().value_or(""), kWindowName).empty(); },
                        kExitTimeout, 100ms))
      << "the killed saver's window stayed";

  auto next = StartSaver({"/s"});
  EXPECT_NE(WaitForWindowLine(*next, kWindowName), "") << "the next saver did not run";
  ASSERT_TRUE(next->Running());
  X().PressKey(XK_space);
  EXPECT_TRUE(ExitedCleanly(next->WaitForExit(kExitTimeout)));
}

TEST_F(WineSaver, AWheelTurnEndsIt) {
  // X reports the wheel as buttons 4 and 5 (up, down), 6 and 7 (left, right).
  for (const unsigned button : {5U, 6U}) {
    SCOPED_TRACE(button);
    auto saver = StartShownSaver();
    ASSERT_TRUE(saver->Running());
    X().Click(button);
    EXPECT_TRUE(ExitedCleanly(saver->WaitForExit(kExitTimeout)));
  }
}

// Another program's window coming up over the saver and taking the foreground ends it.
TEST_F(WineSaver, AnotherProgramTakingTheForegroundEndsIt) {
  auto saver = StartShownSaver();
  ASSERT_TRUE(saver->Running());
  ChildProcess other({QG_WINE, kForegroundWindow}, {});
  EXPECT_TRUE(ExitedCleanly(saver->WaitForExit(kExitTimeout)));
  EXPECT_NE(ProbeLineOf(Probe().value_or(""), kForegroundTitle), "")
      << "the other program's window never came";
}

// A window of the saver's own kind in the foreground, as another process of the saver
// would have one, leaves it running; input still ends it.
TEST_F(WineSaver, ItsOwnKindOfWindowTakingTheForegroundLeavesItRunning) {
  auto saver = StartShownSaver();
  ChildProcess own({QG_WINE, kForegroundWindow, "QuenbryGateSaver"}, {});
  ASSERT_NE(WaitForWindowLine(own, kForegroundTitle), "") << "its window never came";
  std::this_thread::sleep_for(1s);
  ASSERT_TRUE(saver->Running()) << "ended when its own kind of window took the foreground";
  X().Click(1);  // at (300, 300), over the saver's window, away from the other one
  EXPECT_TRUE(ExitedCleanly(saver->WaitForExit(kExitTimeout)));
}

// A desk whose screen changes size while the saver runs: here a Wine desktop of its own,
// resized as a program changing the display mode resizes it, which tells every window. The
// window covers the new screen within a second, the same room centred in it.
TEST_F(WineSaver, TheWindowFollowsTheScreenToItsNewSize) {
  const std::vector<std::string> desktop = {QG_WINE, "explorer", "/desktop=QuenbryDesk,1920x1080"};
  std::vector<std::string> argv = desktop;
  argv.insert(argv.end(), {kSaver, "/s"});
  ChildProcess saver(argv, {});
  // The desktop keeps its programs' output: the window is looked at on the X screen. Wine
  // destroys X windows while the desktop changes, perhaps one being asked about: that
  // gives no size, not the error that would end this program.
  const auto windowSize = [] {
    std::pair<int, int> size;
    const XErrorHandler previous = XSetErrorHandler([](Display*, XErrorEvent*) { return 0; });
    XWindowAttributes attributes{};
    if (const std::optional<Window> window = X().FindWindow(kWindowName);
        window && XGetWindowAttributes(X().Raw(), *window, &attributes) != 0) {
      size = {attributes.width, attributes.height};
    }
    XSetErrorHandler(previous);
    return size;
  };
  // The title with its load caption, then the room in its place.
  const std::optional<Screenshot> title = ExpectTitle(X(), kLoadTimeout);
  ASSERT_TRUE(title);
  ASSERT_TRUE(WaitUntil(
      [&] {
        const Screenshot now = X().Capture(X().Root());
        return windowSize() == std::make_pair(kScreenWidth, kScreenHeight) &&
               !HasWhiteText(now, kLoadLabel) && ChangedShare(*title, now, kScene) > 0.5;
      },
      kLoadTimeout, 20ms))
      << "the room never showed";
  const Screenshot before = X().Capture(X().Root(), kScene);

  std::vector<std::string> change = desktop;
  change.insert(change.end(), {kDisplayControl, "mode", "1280", "1024"});
  const auto changedAt = std::chrono::steady_clock::now();
  ASSERT_TRUE(RunToEnd(change, kStartTimeout)) << "the desktop took no other size";
  // 1280 x 1024 holds the same 12 x 8 cells, centred.
  const Box moved{40, 112, kScene.width, kScene.height};
  const Box inScene{0, 0, kScene.width, kScene.height};
  std::pair<int, int> size;
  double changed = 1.0;
  ASSERT_TRUE(WaitUntil(
      [&] {
        size = windowSize();
        changed = ChangedShare(before, X().Capture(X().Root(), moved), inScene);
        return size == std::make_pair(1280, 1024) && changed < 0.15;
      },
      10s, 50ms))
      << "the window did not follow the screen, or lost its room: " << size.first << "x"
      << size.second << ", " << changed << " of the room changed";
  RecordProperty("milliseconds_to_follow",
                 std::to_string(std::chrono::duration_cast<std::chrono::milliseconds>(
                                    std::chrono::steady_clock::now() - changedAt)
                                    .count()));
  for (const Box& margin :
       {Box{0, 0, 1280, moved.top}, Box{0, 0, moved.left, 1024},
        Box{moved.left + moved.width, 0, 40, 1024}, Box{0, moved.top + moved.height, 1280, 112}}) {
    EXPECT_EQ(Statistics(X().Capture(X().Root(), margin), {0, 0, margin.width, margin.height})
                  .nonBlackShare,
              0.0);
  }
  X().PressKey(XK_space);
  EXPECT_TRUE(saver.WaitForExit(kExitTimeout));
  EXPECT_TRUE(WaitUntil([] { return SaverProcesses().empty(); }, kExitTimeout, 50ms));
}

TEST_F(WineSaver, WindowsRendererGivesTheLinuxTrace) {
  const std::filesystem::path dir =
      std::filesystem::temp_directory_path() / ("qg_wine_trace_" + std::to_string(getpid()));
  std::filesystem::create_directories(dir);
  struct Run {
    const char* seed;
    const char* screen;
  };
  for (const auto& [seed, screen] : {Run{"7", "1366x768"}, Run{"20261215", "1920x1080"}}) {
    SCOPED_TRACE(std::string("seed ") + seed + ", screen " + screen);
    const std::string options =
        std::string(" --seed ") + seed + " --screen " + screen + " --ticks 300 --trace - ";
    const auto linuxTrace = dir / "linux.jsonl";
    const auto windowsTrace = dir / "windows.jsonl";
    ASSERT_EQ(std::system((Quoted(QG_LINUX_RENDER) + options + "> " + linuxTrace.string()).c_str()),
              0);
    ASSERT_EQ(std::system((Quoted(QG_WINE) + " " + Quoted(kWindowsRender) + options + "> " +
                           windowsTrace.string() + " 2>/dev/null")
                              .c_str()),
              0);
    const std::string expected = FileText(linuxTrace);
    const std::string actual = FileText(windowsTrace);
    EXPECT_GT(expected.size(), 10000U);
    if (expected != actual) {
      size_t line = 1;
      size_t at = 0;
      while (at < expected.size() && at < actual.size() && expected[at] == actual[at]) {
        if (expected[at++] == '\n') ++line;
      }
      ADD_FAILURE() << "traces differ from line " << line << " on (Linux " << expected.size()
                    << " bytes, Windows " << actual.size() << " bytes)";
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
