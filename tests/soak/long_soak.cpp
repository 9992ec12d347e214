// The long soak: the whole game over many seeds and every room size, every invariant
// checked after every tick. Prints one line per run and a total; exits with 1 on the
// first broken rule.
//   game_soak [runs per room size] [ticks per run]   (defaults: 20 x 10000 = 1,200,000)
#include <chrono>
#include <cstdio>
#include <cstdlib>

#include "tests/support/game_soak.h"

int main(int argc, char** argv) {
  const int runsPerSize = argc > 1 ? std::atoi(argv[1]) : 20;
  const int ticksPerRun = argc > 2 ? std::atoi(argv[2]) : 10000;
  const auto start = std::chrono::steady_clock::now();
  long long ticks = 0, kills = 0;
  for (const test_game::RoomSize size : test_game::kRoomSizes) {
    for (int run = 1; run <= runsPerSize; ++run) {
      const uint64_t seed = 1000003ULL * static_cast<uint64_t>(run) +
                            static_cast<uint64_t>(size.cellsX * 10 + size.cellsY);
      const test_game::SoakRun result = test_game::Soak(seed, size, ticksPerRun);
      ticks += result.ticks;
      kills += result.kills;
      std::printf("%dx%d seed %llu: %d ticks, %d kills%s%s\n", size.cellsX, size.cellsY,
                  static_cast<unsigned long long>(seed), result.ticks, result.kills,
                  result.fault.empty() ? "" : ", FAULT at ", result.fault.c_str());
      if (!result.fault.empty()) return 1;
    }
  }
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("all rules held over %lld ticks (%lld kills) in %.1f s\n", ticks, kills, seconds);
  return 0;
}
