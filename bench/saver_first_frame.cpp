// Time from starting the screensaver to its first game frame on the screen, measured from
// outside on a 1920 x 1080 display (DISPLAY, e.g. Xvfb), or on a desk of several such
// monitors side by side: the program is started, and a row through the middle of each
// monitor's scene is read back every few milliseconds until none shows the title picture
// any more. Prints one line per run, then the medians.
//   saver_first_frame PROGRAM [runs] [monitors, default 1]
#include <X11/keysym.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
  const char* display = std::getenv("DISPLAY");
  if (display == nullptr) {
    std::fprintf(stderr, "saver_first_frame: no DISPLAY\n");
    return 2;
  }
  XClient x(display);
  std::vector<double> titles;
  std::vector<double> frames;
  for (int run = 0; run < runs; ++run) {
    const auto start = Clock::now();
    ChildProcess saver({program, "/s"}, {});
    Screenshot title;
    const bool titled = WaitUntil(
        [&] {
          title = x.Capture(x.Root(), rows);
          return each([&](const Box& row) { return Statistics(title, row).nonBlackShare > 0.5; });
        },
        std::chrono::seconds(30), std::chrono::milliseconds(2));
    const double titleAt = Since(start);
    const bool played = titled && WaitUntil(
                                      [&] {
                                        const Screenshot now = x.Capture(x.Root(), rows);
                                        return each([&](const Box& row) {
                                          return ChangedShare(title, now, row) > 0.3;
                                        });
                                      },
                                      std::chrono::seconds(30), std::chrono::milliseconds(2));
    const double frameAt = Since(start);
    x.PressKey(XK_space);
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
