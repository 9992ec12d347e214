#include "platform/system/random.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <vector>

namespace {

std::vector<uint32_t> Draws(uint64_t seed, uint32_t n, int count) {
  RandomSeed(seed);
  std::vector<uint32_t> out;
  out.reserve(static_cast<size_t>(count));
  for (int i = 0; i < count; ++i) out.push_back(Random(n));
  return out;
}

TEST(Random, SameSeedSameSequenceOtherSeedOtherSequence) {
  EXPECT_EQ(Draws(42, 1000, 50), Draws(42, 1000, 50));
  EXPECT_NE(Draws(42, 1000, 50), Draws(43, 1000, 50));
}

// Pinned values: if these change, every seeded room and trace changes with them,
// on every platform, so a change here must be deliberate.
TEST(Random, SequenceIsPinnedAcrossCompilers) {
  EXPECT_EQ(Draws(12345, 100, 8), (std::vector<uint32_t>{32, 73, 78, 56, 14, 87, 56, 58}));
  EXPECT_EQ(Draws(0, 0xFFFFFFFFU, 4),
            (std::vector<uint32_t>{3894649421U, 2055130072U, 2315086853U, 2925816487U}));
}

TEST(Random, StaysInRangeAndZeroForZero) {
  RandomSeed(7);
  for (uint32_t n : {1U, 2U, 3U, 7U, 180U, 240U, 0x80000001U, 0xFFFFFFFFU}) {
    for (int i = 0; i < 2000; ++i) ASSERT_LT(Random(n), n) << "n=" << n;
  }
  EXPECT_EQ(Random(0), 0U);
}

TEST(Random, IsUniformEnough) {
  // Chi-square over 10 buckets with 100000 draws; 27.9 is the 0.1 % critical value at 9 dof.
  RandomSeed(99);
  std::array<int, 10> counts{};
  const int draws = 100000;
  for (int i = 0; i < draws; ++i) ++counts[Random(10)];
  double chi = 0;
  for (int c : counts) chi += (c - draws / 10.0) * (c - draws / 10.0) / (draws / 10.0);
  EXPECT_LT(chi, 27.9);
}

TEST(Random, ScriptedDrawsComeFirstThenGeneratorResumes) {
  const std::vector<uint32_t> plain = Draws(5, 50, 3);
  RandomSeed(5);
  RandomScript({4, 0, 9});
  EXPECT_EQ(RandomScriptPending(), 3);
  EXPECT_EQ(Random(10), 4U);
  EXPECT_EQ(Random(2), 0U);
  EXPECT_EQ(Random(10), 9U);
  EXPECT_EQ(RandomScriptPending(), 0);
  // The generator was not advanced by the scripted draws.
  for (uint32_t expected : plain) EXPECT_EQ(Random(50), expected);
}

TEST(Random, BrokenScriptThrowsAndSeedClearsScript) {
  RandomSeed(1);
  RandomScript({10});
  EXPECT_THROW(Random(10), std::out_of_range);
  RandomScript({1, 2});
  RandomSeed(1);
  EXPECT_EQ(RandomScriptPending(), 0);
}

}  // namespace
