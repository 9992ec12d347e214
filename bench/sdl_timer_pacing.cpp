// How evenly the SDL shell's timer fires: a 45 ms timer (the game's) run for a while in
// a real window, with the firing times against the ideal cadence and the process's CPU
// time and wake-ups. Needs a display (Xvfb will do).
//   sdl_timer_pacing [seconds] [interval_ms]
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "platform/x11/x11_shell.h"

namespace {

double Seconds(const timeval& t) {
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6;
}

}  // namespace

int main(int argc, char** argv) {
  const double seconds = argc > 1 ? std::atof(argv[1]) : 60.0;
  const int interval = argc > 2 ? std::atoi(argv[2]) : 45;
  using Clock = std::chrono::steady_clock;

  X11Shell shell({X11WindowOptions::Kind::Windowed, 0});
  shell.OpenWindow({});
  std::vector<double> firings;  // milliseconds since the timer was enabled
  Clock::time_point start;
  const auto timer = shell.AddTimer(interval, [&] {
    const double at = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    firings.push_back(at);
    if (at >= seconds * 1000.0) shell.Terminate();
  });
  rusage before{};
  getrusage(RUSAGE_SELF, &before);
  start = Clock::now();
  shell.SetTimerEnabled(timer, true);
  shell.Run();
  rusage after{};
  getrusage(RUSAGE_SELF, &after);

  double shortest = 1e9;
  double longest = 0;
  double worstLag = 0;  // how far a firing came after its ideal time
  int bursts = 0;       // firings closer than half an interval (less a millisecond of rounding)
  for (size_t i = 0; i < firings.size(); ++i) {
    worstLag = std::max(worstLag, firings[i] - interval * static_cast<double>(i + 1));
    if (i == 0) continue;
    const double gap = firings[i] - firings[i - 1];
    shortest = std::min(shortest, gap);
    longest = std::max(longest, gap);
    bursts += gap < interval / 2.0 - 1.0;
  }
  const double wall = firings.empty() ? 0 : firings.back() / 1000.0;
  const double expected = wall * 1000.0 / interval;
  const double cpu = Seconds(after.ru_utime) + Seconds(after.ru_stime) - Seconds(before.ru_utime) -
                     Seconds(before.ru_stime);
  std::printf("firings %zu in %.2f s (ideal %.0f); mean interval %.3f ms\n", firings.size(), wall,
              expected,
              firings.size() > 1 ? firings.back() / static_cast<double>(firings.size()) : 0.0);
  std::printf(
      "interval min %.2f ms, max %.2f ms; latest firing %.2f ms after its time; "
      "bursts %d\n",
      shortest, longest, worstLag, bursts);
  std::printf("cpu %.3f s (%.2f %% of a core); voluntary wake-ups %.1f per second\n", cpu,
              wall > 0 ? 100.0 * cpu / wall : 0.0,
              wall > 0 ? static_cast<double>(after.ru_nvcsw - before.ru_nvcsw) / wall : 0.0);
  return 0;
}
