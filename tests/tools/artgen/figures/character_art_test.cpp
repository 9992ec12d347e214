
/*
 * Renders character frames by family name, frame number and family length, and checks the
 * resulting pixels. The family tables below supply the names and lengths, and most tests walk them
 * instead of naming single pictures. Some tests look at one frame alone, for its visible box or
 * forbidden colours; others compare two renders pixel for pixel, to show that animations join,
 * that turns really change the view and that rendering is repeatable. The last tests cover names
 * that match no picture and frame numbers out of range.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "assets/catalogue.h"
#include "tests/tools/artgen/figures/rendered_frame.h"

namespace {

// A single picture has count 1 and is rendered as frame 1 of 1.
struct Family {
  std::string name;
  int count;
};

uint32_t Alpha(uint32_t argb) {
  return argb >> 24;
}

bool IsPureGreen(uint32_t argb) {
  // Premultiplied: pure green at alpha a is (a, 0, a, 0).
  const uint32_t a = Alpha(argb);
  // At alpha 128 the match is 0x80008000. Without the a > 0 test a fully transparent pixel, 0,
  // would match as well.
  return a > 0 && argb == ((a << 24) | (a << 8));
}

// Pixel bounds with all four edges inclusive.
struct Box {
  int left;
  int top;
  int right;
  int bottom;
};

// Bounding box of the visible pixels; left > right when nothing is visible.
Box VisibleBox(const std::vector<uint32_t>& pixels) {
  // Starts inside out, so the first visible pixel sets all four edges and an empty frame keeps
  // left at kFrameSize and right at -1.
  Box box{kFrameSize, kFrameSize, -1, -1};
  for (int y = 0; y < kFrameSize; ++y) {
    for (int x = 0; x < kFrameSize; ++x) {
      if (Alpha(pixels[y * kFrameSize + x]) == 0) continue;
      box.left = std::min(box.left, x);
      box.right = std::max(box.right, x);
      box.top = std::min(box.top, y);
      box.bottom = std::max(box.bottom, y);
    }
  }
  return box;
}

const char* const kDirections[] = {"up", "right", "down", "left"};
// Quarter turns only; there is no half turn such as up_to_down.
const char* const kTurns[] = {"down_to_left",  "down_to_right", "left_to_down", "left_to_up",
                              "right_to_down", "right_to_up",   "up_to_left",   "up_to_right"};

// Stays, walks and turns of one kind ("abay_" or "bankir_").
std::vector<Family> MoveFamilies(const std::string& kind) {
  // Each kind adds 4 stays, 4 walks of 8 and 8 turns of 5: 76 pictures.
  std::vector<Family> families;
  for (const char* d : kDirections) families.push_back({kind + "stay_" + d, 1});
  for (const char* d : kDirections) families.push_back({kind + "walk_" + d + "_", 8});
  for (const char* t : kTurns) families.push_back({kind + "turn_" + t + "_", 5});
  return families;
}

// Puts a number counted from 1 between prefix and suffix: "abay_kill" and "_up_" with first count
// 40 give abay_kill1_up_ with 40 frames.
void AddNumbered(std::vector<Family>& families, const std::string& prefix,
                 const std::string& suffix, const std::vector<int>& counts) {
  for (size_t k = 0; k < counts.size(); ++k) {
    families.push_back({prefix + std::to_string(k + 1) + suffix, counts[k]});
  }
}

// Every character family of the catalogue with the number of members stored.
std::vector<Family> AllFamilies() {
  std::vector<Family> families = MoveFamilies("abay_");
  for (const Family& f : MoveFamilies("bankir_")) families.push_back(f);
  AddNumbered(families, "abay_idle", "_", {6, 13, 13, 13, 18, 11, 18, 11});
  AddNumbered(families, "abay_kill", "_up_", {40, 54, 59, 42, 59, 49, 40, 48, 41, 63});
  AddNumbered(families, "abay_kill", "_left_", {40, 54, 59, 42, 61, 49, 40, 52, 40, 70});
  AddNumbered(families, "banker_grabs_head", "_", {10, 14, 14});
  AddNumbered(families, "banker_teleport", "_out_", {17, 16});
  AddNumbered(families, "banker_idle", "_", {kBankerIdleFrames.begin(), kBankerIdleFrames.end()});
  AddNumbered(families, "banker_die", "_right_", {40, 54, 59, 42, 61, 59, 66, 67, 69, 79});
  AddNumbered(families, "banker_die", "_down_", {40, 54, 59, 42, 59, 59, 66, 65, 64, 69});
  return families;
}

// The counts written out in this file add up to 2501, so the total also requires kBankerIdleFrames
// to add up to 599. Changing any family length means changing this number.
TEST(CharacterArtTest, CatalogueHoldsAllCharacterPictures) {
  int pictures = 0;
  for (const Family& f : AllFamilies()) pictures += f.count;
  EXPECT_EQ(pictures, 3100);
}

struct KindArea {
  std::string kind;
  Box area;
};

class MoveFramesTest : public testing::TestWithParam<KindArea> {};

// The feet must reach row 83 or lower, while the area caps them at row 87.
TEST_P(MoveFramesTest, StayInsideVisibleAreaWithFeetOnBottomRows) {
  const KindArea& k = GetParam();
  for (const Family& f : MoveFamilies(k.kind)) {
    for (int frame = 1; frame <= f.count; ++frame) {
      const Box box = VisibleBox(RenderFrame(f.name, frame, f.count));
      SCOPED_TRACE(f.name + std::to_string(frame));
      // An assertion that ends the test here, since the edges of an empty box mean nothing.
      ASSERT_LE(box.left, box.right) << "nothing drawn";
      EXPECT_GE(box.left, k.area.left);
      EXPECT_GE(box.top, k.area.top);
      EXPECT_LE(box.right, k.area.right);
      EXPECT_LE(box.bottom, k.area.bottom);
      EXPECT_GE(box.bottom, 83) << "feet above the bottom rows";
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, MoveFramesTest,
                         testing::Values(KindArea{"abay_", {13, 6, 75, 87}},
                                         KindArea{"bankir_", {21, 7, 66, 87}}),
                         [](const testing::TestParamInfo<KindArea>& param_info) {
                           // Drops the trailing underscore, so the cases are called abay and
                           // bankir.
                           return param_info.param.kind.substr(0, param_info.param.kind.size() - 1);
                         });

// One pass over the whole catalogue: every frame draws something and nothing is the
// transparent-colour green.
TEST(CharacterArtTest, EveryFrameDrawsWithoutPureGreen) {
  for (const Family& f : AllFamilies()) {
    for (int frame = 1; frame <= f.count; ++frame) {
      const std::vector<uint32_t> pixels = RenderFrame(f.name, frame, f.count);
      SCOPED_TRACE(f.name + std::to_string(frame));
      int green = 0;
      for (uint32_t p : pixels) green += IsPureGreen(p) ? 1 : 0;
      EXPECT_EQ(green, 0);
      // The last frame of a banker's death may be empty; it is still checked for green.
      const bool fadesOut = f.name.starts_with("banker_die") && frame == f.count;
      if (!fadesOut) {
        EXPECT_LE(VisibleBox(pixels).left, VisibleBox(pixels).right) << "nothing drawn";
      }
    }
  }
}

// Renders the same frame twice in a row and takes every third frame to save time: 1, 4 and 7 of 8.
TEST(CharacterArtTest, RendersAreDeterministic) {
  for (const Family& f : {Family{"abay_walk_left_", 8}, Family{"bankir_turn_up_to_right_", 5},
                          Family{"banker_teleport2_out_", 16}, Family{"abay_kill3_left_", 59}}) {
    for (int frame = 1; frame <= f.count; frame += 3) {
      EXPECT_EQ(RenderFrame(f.name, frame, f.count), RenderFrame(f.name, frame, f.count))
          << f.name << frame;
    }
  }
}

// Pictures the catalogue declares identical are drawn identically, so animations join.
TEST(CharacterArtTest, JoinsMatchTheirStays) {
  // The frame and count of the animation picture, and the stay it must equal; the stay is rendered
  // as frame 1 of 1.
  struct Join {
    std::string family;
    int frame;
    int count;
    std::string same_as;
  };
  const std::vector<Join> joins = {
      {"abay_turn_down_to_left_", 5, 5, "abay_stay_left"},
      {"abay_turn_left_to_up_", 5, 5, "abay_stay_up"},
      {"abay_turn_up_to_right_", 5, 5, "abay_stay_right"},
      {"abay_turn_right_to_down_", 5, 5, "abay_stay_down"},
      {"bankir_turn_down_to_right_", 5, 5, "bankir_stay_right"},
      {"bankir_turn_right_to_up_", 5, 5, "bankir_stay_up"},
      {"bankir_turn_up_to_left_", 5, 5, "bankir_stay_left"},
      {"bankir_turn_left_to_down_", 5, 5, "bankir_stay_down"},
      {"abay_idle1_", 1, 6, "abay_stay_down"},
      {"abay_idle5_", 18, 18, "abay_stay_down"},
      {"abay_idle8_", 11, 11, "abay_stay_down"},
      {"banker_grabs_head2_", 1, 14, "bankir_stay_down"},
      {"banker_grabs_head3_", 14, 14, "bankir_stay_down"},
      {"banker_teleport1_out_", 17, 17, "bankir_stay_down"},
      {"banker_teleport2_out_", 16, 16, "bankir_stay_down"},
  };
  for (const Join& j : joins) {
    EXPECT_EQ(RenderFrame(j.family, j.frame, j.count), RenderFrame(j.same_as, 1, 1))
        << j.family << j.frame << " vs " << j.same_as;
  }
}

// The last frame must equal the first, so an attack ends in the pose it began with.
TEST(CharacterArtTest, AttacksEndOnTheirFirstFrame) {
  for (const Family& f : AllFamilies()) {
    if (!f.name.starts_with("abay_kill")) continue;
    EXPECT_EQ(RenderFrame(f.name, f.count, f.count), RenderFrame(f.name, 1, f.count)) << f.name;
  }
}

// Stops at frame 4 because frame 5 is the stay itself, as JoinsMatchTheirStays checks.
TEST(CharacterArtTest, TurnsPassThroughOtherViews) {
  const std::vector<uint32_t> from = RenderFrame("abay_stay_down", 1, 1);
  const std::vector<uint32_t> to = RenderFrame("abay_stay_left", 1, 1);
  for (int frame = 1; frame <= 4; ++frame) {
    const std::vector<uint32_t> turning = RenderFrame("abay_turn_down_to_left_", frame, 5);
    EXPECT_NE(turning, from) << frame;
    EXPECT_NE(turning, to) << frame;
  }
}

// Near misses must give a blank frame, not a similar picture: a missing or extra underscore,
// number 0, a direction the family lacks, or the wrong kind, as in banker_stay_down where the
// stays belong to bankir. Room pictures such as floor are no characters either.
TEST(CharacterArtTest, UnknownNamesDrawNothing) {
  const std::vector<uint32_t> empty(size_t{kFrameSize} * kFrameSize, 0);
  for (const char* name :
       {"", "abay_", "abay_stay_down_", "abay_stay_diagonal", "abay_walk_up", "abay_walk_up_x",
        "abay_turn_up_to_up_", "abay_turn_up_to_", "abay_idle_", "abay_idle0_", "abay_kill1_down_",
        "bankir_idle1_", "banker_stay_down", "banker_die1_left_", "banker_teleport3_in_", "floor",
        "shadow_hero", "abay_idle1_x"}) {
    EXPECT_EQ(RenderFrame(name, 1, 5), empty) << name;
  }
}

// Below the range the first frame is drawn and above it the last, so 99 of 8 gives frame 8. The
// last line also covers a count of 0, which must act like a family of one.
TEST(CharacterArtTest, FrameNumbersOutsideTheFamilyAreClamped) {
  EXPECT_EQ(RenderFrame("abay_walk_up_", 0, 8), RenderFrame("abay_walk_up_", 1, 8));
  EXPECT_EQ(RenderFrame("abay_walk_up_", 99, 8), RenderFrame("abay_walk_up_", 8, 8));
  EXPECT_EQ(RenderFrame("banker_die3_down_", -4, 0), RenderFrame("banker_die3_down_", 1, 1));
}

}  // namespace
