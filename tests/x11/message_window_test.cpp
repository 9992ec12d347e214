// Configuration mode on a server without the X core fonts that the system's message box
// draws with (and no dialog helper installed): the saver shows its own message window.
// GoogleTest comes before Xlib, whose macros (None, Bool) would break it.
#include <gtest/gtest.h>
//
#include <X11/keysym.h>
#include <sys/wait.h>

#include <chrono>
#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

#include "tests/x11/x_session.h"

namespace {

using namespace std::chrono_literals;

constexpr auto kStartTimeout = 20s;
constexpr uint32_t kBackground = 0xF0F0F0;

struct Closer {
  const char* name;
  void (*close)(XClient&, Window);
};
void PrintTo(const Closer& c, std::ostream* out) {
  *out << c.name;
}

void PressWithFocus(XClient& x, Window window, unsigned long keysym) {
  XSetInputFocus(x.Raw(), window, RevertToParent, CurrentTime);
  x.PressKey(keysym);
}

// The OK button sits at the middle of the window's bottom edge.
void ClickTheButton(XClient& x, Window window) {
  XWindowAttributes attributes{};
  XGetWindowAttributes(x.Raw(), window, &attributes);
  int rootX = 0;
  int rootY = 0;
  Window child = 0;
  XTranslateCoordinates(x.Raw(), window, x.Root(), attributes.width / 2, attributes.height - 27,
                        &rootX, &rootY, &child);
  x.MovePointer(rootX, rootY);
  x.Click(1);
}

class OwnMessageWindow : public ::testing::TestWithParam<Closer> {
 protected:
  static void SetUpTestSuite() {
    // Only the server's built-in fonts: no core font for the system's message box.
    server_ = std::make_unique<XvfbServer>(1024, 768, std::vector<std::string>{"-fp", "built-ins"});
    client_ = std::make_unique<XClient>(server_->DisplayName());
  }
  static void TearDownTestSuite() {
    client_.reset();
    server_.reset();
  }
  static std::unique_ptr<XvfbServer> server_;
  static std::unique_ptr<XClient> client_;
};

std::unique_ptr<XvfbServer> OwnMessageWindow::server_;
std::unique_ptr<XClient> OwnMessageWindow::client_;

TEST_P(OwnMessageWindow, ShowsTheMessageAndEndsWhenClosed) {
  XClient& x = *client_;
  x.MovePointer(5, 5);
  // No dialog helper either, whatever this machine has installed.
  ChildProcess saver({QG_SAVER_PROGRAM, "/c"},
                     {"DISPLAY=" + server_->DisplayName(), "PATH=/nonexistent", kNoWayland,
                      "LSAN_OPTIONS=print_suppressions=0:suppressions=" QG_LSAN_SUPPRESSIONS},
                     ChildProcess::Output::Capture);
  std::optional<Window> box;
  ASSERT_TRUE(
      WaitUntil([&] { return (box = x.FindWindow("Quenbrygate")).has_value(); }, kStartTimeout))
      << "no message window; stderr: " << saver.Stderr();
  // Its own window: the light face, and dark text on it once drawn.
  const bool drawn = WaitUntil(
      [&] {
        const Screenshot shot = x.Capture(*box);
        const BoxStatistics stats = Statistics(shot, {0, 0, shot.width, shot.height});
        return shot.At(2, 2) == kBackground && stats.distinctColours >= 8;
      },
      5s);
  EXPECT_TRUE(drawn) << "the message window stays empty";
  std::this_thread::sleep_for(100ms);
  ASSERT_TRUE(saver.Running()) << "ended before the window was closed";

  GetParam().close(x, *box);
  const std::optional<int> status = saver.WaitForExit(5s);
  ASSERT_TRUE(status) << "still running";
  EXPECT_TRUE(WIFEXITED(*status) && WEXITSTATUS(*status) == 0) << "status " << *status;
  EXPECT_EQ(saver.Stderr(), "");
  EXPECT_FALSE(x.FindWindow("Quenbrygate")) << "window left behind";
}

INSTANTIATE_TEST_SUITE_P(
    Closers, OwnMessageWindow,
    ::testing::Values(
        Closer{"ReturnKey", [](XClient& x, Window w) { PressWithFocus(x, w, XK_Return); }},
        Closer{"EscapeKey", [](XClient& x, Window w) { PressWithFocus(x, w, XK_Escape); }},
        Closer{"ButtonClick", ClickTheButton},
        Closer{"WindowClose", [](XClient& x, Window w) { x.SendDeleteWindow(w); }}),
    [](const auto& test) { return std::string(test.param.name); });

}  // namespace
