#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "tests/tools/artgen/figures/rendered_frame.h"
#include "tools/artgen/figures/idles/banker_idle_kit.h"

namespace {

std::string IdleFamily(int idle) {
  return "banker_idle" + std::to_string(idle) + "_";
}

// The idles are played between stands, so their first and last frames must be the stand
// itself, or the banker would jump as an idle begins or ends.
TEST(BankerIdleTest, EveryIdleLeavesAndReturnsToTheFrontStand) {
  const std::vector<uint32_t> stand = RenderFrame("bankir_stay_down", 1, 1);
  for (int idle = 1; idle <= 18; ++idle) {
    const int count = kBankerIdleFrames[idle - 1];
    EXPECT_EQ(RenderFrame(IdleFamily(idle), 1, count), stand) << IdleFamily(idle) << 1;
    EXPECT_EQ(RenderFrame(IdleFamily(idle), count, count), stand) << IdleFamily(idle) << count;
  }
}

// Each idle tells its own story: halfway through, no two of them show the same picture,
// and none of them is just standing.
TEST(BankerIdleTest, IdlesDifferFromEachOtherAndFromTheStand) {
  std::vector<std::vector<uint32_t>> middles;
  middles.push_back(RenderFrame("bankir_stay_down", 1, 1));
  for (int idle = 1; idle <= 18; ++idle) {
    const int count = kBankerIdleFrames[idle - 1];
    middles.push_back(RenderFrame(IdleFamily(idle), (count + 1) / 2, count));
  }
  for (size_t a = 0; a < middles.size(); ++a) {
    for (size_t b = a + 1; b < middles.size(); ++b) {
      EXPECT_NE(middles[a], middles[b]) << "pictures " << a << " and " << b;
    }
  }
}

TEST(BankerReachTest, HandLandsOnPointsWithinReach) {
  using character_art::Vec3;
  struct Case {
    bool left;
    Vec3 target;
  };
  const Case cases[] = {
      {true, {1, 46, 14}},    // across the chest
      {false, {-13, 57, 4}},  // at the ear
      {false, {0, 54, 12}},   // at the mouth
      {true, {16, 44, 12}},   // held out to the side
      {false, {-10, 31, 4}},  // at the trouser pocket
      {true, {13, 62, 10}},   // raised beside the face
      {false, {4, 44, 9}},    // into the far inside pocket
  };
  for (const Case& c : cases) {
    character_art::Pose pose = character_art::BankerStand();
    (c.left ? pose.armLeft : pose.armRight) = character_art::Reach(c.left, c.target);
    const character_art::Figure figure(character_art::BankerLook(), pose);
    const Vec3 hand = figure.arm(c.left).end;
    EXPECT_NEAR(hand.x, c.target.x, 0.05) << c.target.x << "," << c.target.y << "," << c.target.z;
    EXPECT_NEAR(hand.y, c.target.y, 0.05) << c.target.x << "," << c.target.y << "," << c.target.z;
    EXPECT_NEAR(hand.z, c.target.z, 0.05) << c.target.x << "," << c.target.y << "," << c.target.z;
  }
}

TEST(BankerReachTest, PointsOutOfReachGiveAStretchedArmTowardsThem) {
  using character_art::Vec3;
  const character_art::Look& look = character_art::BankerLook();
  const Vec3 shoulder{-look.shoulderHalfWidth, look.shoulderHeight, 0};
  for (const Vec3& target : {Vec3{-10, 80, 0}, Vec3{-40, 48, 0}, Vec3{-9, 48, 40}}) {
    character_art::Pose pose = character_art::BankerStand();
    pose.armRight = character_art::Reach(false, target);
    const character_art::Figure figure(look, pose);
    const Vec3 hand = figure.arm(false).end;
    const double reach = look.upperArm + look.forearm;
    EXPECT_LE(character_art::Length(hand - shoulder), reach + 1e-6);
    EXPECT_GT(character_art::Length(hand - shoulder), 0.9 * reach);
    // Nearer to the target than the hanging hand was.
    const character_art::Figure hanging(look, character_art::BankerStand());
    EXPECT_LT(character_art::Length(hand - target),
              character_art::Length(hanging.arm(false).end - target));
  }
}

}  // namespace
