// A plain start seeds its room from the system's tick count: milliseconds since the system
// started, not since the program did, so that no two starts share a room.
#include "platform/linux/system_ticks.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <fstream>
#include <set>
#include <thread>

namespace {

// What a freshly started process reads.
uint64_t ReadInAChild() {
  int pipe_[2];
  if (pipe(pipe_) != 0) return 0;
  const pid_t child = fork();
  if (child == 0) {
    const uint64_t ticks = SystemTickCount();
    _exit(write(pipe_[1], &ticks, sizeof ticks) == sizeof ticks ? 0 : 1);
  }
  close(pipe_[1]);
  uint64_t ticks = 0;
  if (read(pipe_[0], &ticks, sizeof ticks) != sizeof ticks) ticks = 0;
  close(pipe_[0]);
  waitpid(child, nullptr, 0);
  return ticks;
}

TEST(SystemTickCount, CountsFromTheSystemsStartAndIsNewInEveryStart) {
  double uptime = 0;
  std::ifstream("/proc/uptime") >> uptime;
  ASSERT_GT(uptime, 0);
  const uint64_t first = ReadInAChild();
  EXPECT_LT(std::abs(static_cast<double>(first) - uptime * 1000), 2000.0)
      << first << " ms, while the system has been up " << uptime << " s";

  // Starts in quick succession, as from a script or an idle daemon starting it again.
  std::set<uint64_t> seeds{first};
  for (int start = 1; start < 200; ++start) {
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
    seeds.insert(ReadInAChild());
  }
  EXPECT_EQ(seeds.size(), 200U) << "starts shared a seed";
}

}  // namespace
