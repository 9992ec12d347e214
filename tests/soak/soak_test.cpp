// A short soak: the whole game over some thousands of ticks in every room size, every
// invariant checked after every tick. The long soak (game_soak) does the same at length.
#include <gtest/gtest.h>

#include "tests/support/game_soak.h"

namespace {

constexpr int kSeedsPerSize = 3;
constexpr int kTicksPerRun = 2000;

class ShortSoak : public ::testing::TestWithParam<test_game::RoomSize> {};

TEST_P(ShortSoak, EveryTickKeepsTheGameConsistent) {
  const test_game::RoomSize size = GetParam();
  int kills = 0;
  for (uint64_t seed = 1; seed <= kSeedsPerSize; ++seed) {
    const uint64_t roomSeed = seed * 100 + static_cast<uint64_t>(size.cellsX * 10 + size.cellsY);
    const test_game::SoakRun run = test_game::Soak(roomSeed, size, kTicksPerRun);
    ASSERT_EQ(run.fault, "") << "seed " << roomSeed;
    EXPECT_EQ(run.ticks, kTicksPerRun);
    kills += run.kills;
  }
  EXPECT_GT(kills, 0) << "no hunt ended in a kill";
}

INSTANTIATE_TEST_SUITE_P(AllRoomSizes, ShortSoak, ::testing::ValuesIn(test_game::kRoomSizes),
                         [](const auto& param) {
                           return std::to_string(param.param.cellsX) + "x" +
                                  std::to_string(param.param.cellsY);
                         });

}  // namespace
