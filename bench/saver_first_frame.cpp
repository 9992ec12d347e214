// Time from starting the screensaver to its first game frame on the screen, measured from
// outside on a 1920 x 1080 display, or on a desk of several such monitors side by side: the
// program is started, and a row through the middle of each monitor's scene is read back
// every few milliseconds until none shows the title picture any more. The screen is the X
// display DISPLAY names (e.g. Xvfb), or, with WAYLAND_DISPLAY set, the Wayland
// compositor's, read with grim. Prints one line per run, then the medians.
//   saver_first_frame PROGRAM [runs] [monitors, default 1]
#include <X11/keysym.h>
#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "tests/x11/x_session.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kMonitorWidth = 1920;
constexpr Box kSceneRow{360, 540, 1200, 1};

double Since(Clock::time_point start) {
  return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::sort(values.begin(), values.end());
  return values.empty() ? 0 : values[values.size() / 2];
}

// Where the rows are read, and how the saver is ended.
class ScreenReader {
 public:
  virtual ~ScreenReader() = default;
  virtual Screenshot Read(const Box& box) = 0;
  virtual void End(const ChildProcess& saver) = 0;
};

class XScreen final : public ScreenReader {
 public:
  explicit XScreen(const char* display) : x_(display) {}
  Screenshot Read(const Box& box) override { return x_.Capture(x_.Root(), box); }
  void End(const ChildProcess& /*saver*/) override { x_.PressKey(XK_space); }

 private:
  XClient x_;
};

// grim's PPM: "P6 W H 255", one blank, then the RGB bytes.
class WaylandScreen final : public ScreenReader {
 public:
  Screenshot Read(const Box& box) override {
    const std::string region = std::to_string(box.left) + "," + std::to_string(box.top) + " " +
                               std::to_string(box.width) + "x" + std::to_string(box.height);
    ChildProcess grim({"grim", "-t", "ppm", "-g", region, "-"}, {}, ChildProcess::Output::Capture);
    grim.WaitForExit(std::chrono::seconds(10));
    const std::string ppm = grim.Stdout();
    std::istringstream header(ppm);
    std::string magic;
    Screenshot shot;
    int levels = 0;
    header >> magic >> shot.width >> shot.height >> levels;
    const size_t start = static_cast<size_t>(header.tellg()) + 1;
    const size_t pixels = static_cast<size_t>(shot.width) * shot.height;
    // A screenshot that failed reads as black: the title has not come yet.
    if (magic != "P6" || ppm.size() < start + 3 * pixels) {
      return {box.width, box.height,
              std::vector<uint32_t>(static_cast<size_t>(box.width) * box.height)};
    }
    for (size_t i = 0; i < pixels; ++i) {
      const auto at = [&](size_t c) { return static_cast<uint8_t>(ppm[start + 3 * i + c]); };
      shot.pixels.push_back(static_cast<uint32_t>(at(0)) << 16 | static_cast<uint32_t>(at(1)) << 8 |
                            at(2));
    }
    return shot;
  }
  void End(const ChildProcess& saver) override { saver.Signal(SIGTERM); }
};

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: saver_first_frame PROGRAM [runs]\n");
    return 2;
  }
  const std::string program = argv[1];
  const int runs = argc > 2 ? std::atoi(argv[2]) : 5;
  const int monitors = argc > 3 ? std::max(1, std::atoi(argv[3])) : 1;
  // The scene rows of every monitor, side by side on one screenshot row.
  const Box rows{kSceneRow.left, kSceneRow.top, kMonitorWidth * (monitors - 1) + kSceneRow.width,
                 1};
  const auto each = [&](auto&& holds) {
    for (int m = 0; m < monitors; ++m) {
      if (!holds(Box{m * kMonitorWidth, 0, kSceneRow.width, 1})) return false;
    }
    return true;
  };
  const char* wayland = std::getenv("WAYLAND_DISPLAY");
  const char* display = std::getenv("DISPLAY");
  std::unique_ptr<ScreenReader> screen;
  if (wayland != nullptr && *wayland != '\0') {
    screen = std::make_unique<WaylandScreen>();
  } else if (display != nullptr) {
    screen = std::make_unique<XScreen>(display);
  } else {
    std::fprintf(stderr, "saver_first_frame: no DISPLAY or WAYLAND_DISPLAY\n");
    return 2;
  }
  std::vector<double> titles;
  std::vector<double> frames;
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    ChildProcess saver({program, "/s"}, {});
    Screenshot title;
    const bool titled = WaitUntil(
        [&] {
          title = screen->Read(rows);
          // The title's colours, not a compositor's plain background.
          return each([&](const Box& row) {
            const BoxStatistics stats = Statistics(title, row);
            return stats.nonBlackShare > 0.5 && stats.distinctColours >= 8;
          });
        },
        std::chrono::seconds(30), std::chrono::milliseconds(2));
    const double titleAt = Since(start);
    const bool played = titled && WaitUntil(
                                      [&] {
                                        const Screenshot now = screen->Read(rows);
                                        return each([&](const Box& row) {
                                          return ChangedShare(title, now, row) > 0.3;
                                        });
                                      },
                                      std::chrono::seconds(30), std::chrono::milliseconds(2));
    const double frameAt = Since(start);
    screen->End(saver);
    saver.WaitForExit(std::chrono::seconds(5));
    if (!played) {
      std::fprintf(stderr, "run %d: no first frame seen\n", run + 1);
      return 1;
    }
    std::printf("run %d: title after %.0f ms, first game frame after %.0f ms\n", run + 1, titleAt,
                frameAt);
    titles.push_back(titleAt);
    frames.push_back(frameAt);
  }
  std::printf("median: title after %.0f ms, first game frame after %.0f ms\n", Median(titles),
              Median(frames));
  return 0;
}
