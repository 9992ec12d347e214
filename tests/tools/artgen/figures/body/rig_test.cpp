#include "tools/artgen/figures/body/rig.h"

#include <gtest/gtest.h>

#include "tools/artgen/figures/body/figure.h"

namespace {

// Animations are built from keys: each key's pose must be met exactly on its frame (so
// that animations join their stays), held outside the keys, and eased in between.
TEST(CharacterRigTest, KeyedPosesMeetTheirKeys) {
  using character_art::Pose;
  using character_art::PoseKey;
  Pose stand;
  Pose reach;
  reach.armLeft.swing = 90;
  reach.bob = -4;
  const PoseKey keys[] = {{3, stand}, {7, reach}, {11, stand}};
  struct Case {
    double frame;
    double swing;
    double bob;
  };
  for (const Case& c : {Case{1, 0, 0}, Case{3, 0, 0}, Case{5, 45, -2}, Case{7, 90, -4},
                        Case{9, 45, -2}, Case{11, 0, 0}, Case{20, 0, 0}}) {
    const Pose p = character_art::PoseAt(keys, c.frame);
    EXPECT_DOUBLE_EQ(p.armLeft.swing, c.swing) << c.frame;
    EXPECT_DOUBLE_EQ(p.bob, c.bob) << c.frame;
  }
  // Eased: a quarter of the way in time is less than a quarter of the way in pose.
  EXPECT_LT(character_art::PoseAt(keys, 4).armLeft.swing, 22.5);
}

// Hands meet the head or the hips only when a forearm can turn back in past its elbow;
// the fold must also blend between keys like every other joint.
TEST(CharacterRigTest, FoldedForearmsTurnBackTowardsTheBody) {
  using character_art::Pose;
  Pose open;
  open.armLeft = {155, 38, -15};
  Pose folded = open;
  folded.armLeft.fold = 59;
  const character_art::Figure spread(character_art::AbayLook(), open);
  const character_art::Figure clasped(character_art::AbayLook(), folded);
  // x points to the character's left, the side of the left arm.
  EXPECT_GT(spread.arm(true).end.x, spread.arm(true).joint.x);
  EXPECT_LT(clasped.arm(true).end.x, clasped.arm(true).joint.x);
  EXPECT_DOUBLE_EQ(clasped.arm(true).joint.x, spread.arm(true).joint.x) << "the elbow stays";
  const character_art::PoseKey keys[] = {{1, open}, {3, folded}};
  EXPECT_DOUBLE_EQ(character_art::PoseAt(keys, 2).armLeft.fold, 29.5);
}

}  // namespace
