/*
 * Holds the picture catalogue to values written out here: its length and order, and the sizes,
 * colour types, visible areas, frame counts and copies of its pictures. FindCatalogueEntry() turns
 * a name into an index into the list that Catalogue() returns, and Entry() joins the two for tests
 * that start from a name. The tests only read the catalogue, so their order does not matter.
 * Adding, removing or resizing a picture usually means changing numbers here as well.
 */
#include "assets/catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

// Throws for an unknown name, which fails the calling test with that name in the message instead
// of indexing with an empty result. The return value is a reference, so the storage behind
// Catalogue() must outlive the call.
const CatalogueEntry& Entry(const std::string& name) {
  const auto index = FindCatalogueEntry(name);
  if (!index) throw std::out_of_range("not catalogued: " + name);
  return Catalogue()[static_cast<size_t>(*index)];
}

TEST(Catalogue, HoldsEveryPictureOnceWithItsKindSizeAndColourType) {
  const auto catalogue = Catalogue();
  ASSERT_EQ(catalogue.size(), 3182U);
  int characters = 0;
  int rgb = 0;
  for (const CatalogueEntry& e : catalogue) {
    // The lookup must lead back to this very position. A name listed twice would give one index
    // for two positions and fail at one of them.
    EXPECT_EQ(FindCatalogueEntry(e.name), &e - catalogue.data()) << e.name;
    if (e.kind == PictureKind::kCharacter) {
      ++characters;
      EXPECT_TRUE(e.width == 88 && e.height == 88) << e.name;
    }
    // In PNG, colour type 2 is RGB without alpha and 6 is RGB with alpha. Only the title picture
    // may lack alpha.
    if (e.colourType == 2) {
      ++rgb;
    } else {
      EXPECT_EQ(e.colourType, 6) << e.name;
    }
  }
  EXPECT_EQ(characters, 3100);
  EXPECT_EQ(rgb, 1);
  EXPECT_EQ(Entry("title_start_1").colourType, 2);
}

TEST(Catalogue, RegistersTitleThenHeroThenBankersThenRoom) {
  const auto catalogue = Catalogue();
  EXPECT_EQ(catalogue.front().name, "title_start_1");
  // Only the ends of each block are compared. Index 0 is the title, 1..1181 are the Abay pictures,
  // 1182..3100 the 1919 banker pictures and 3101..3181 the 81 room pictures; 1181 + 1919 gives the
  // 3100 characters counted above.
  EXPECT_EQ(catalogue[1].name, "abay_stay_up");
  EXPECT_EQ(catalogue[1181].name, "abay_kill10_left_70");
  EXPECT_EQ(catalogue[1182].name, "bankir_stay_up");
  EXPECT_EQ(catalogue[3100].name, "banker_die10_down_69");
  EXPECT_EQ(catalogue[3101].name, "floor");
  EXPECT_EQ(catalogue.back().name, "wall_on_element_20");
}

TEST(Catalogue, NumberedFamiliesAreCompleteWithoutGaps) {
  std::map<std::string, std::vector<int>> frames;
  for (const CatalogueEntry& e : Catalogue()) {
    // A picture that is its own family stands alone and has no number to check.
    if (e.family == e.name) continue;
    frames[e.family].push_back(e.frame);
    EXPECT_EQ(e.name, e.family + std::to_string(e.frame));
  }
  for (const auto& [family, numbers] : frames) {
    // The font's frames are the digits themselves and start at 0; other families start at 1.
    const int first = family == "font_" ? 0 : 1;
    for (size_t i = 0; i < numbers.size(); ++i) {
      // The numbers were collected in catalogue order, so a gap, a repeat or a swapped pair shows
      // up here.
      EXPECT_EQ(numbers[i], first + static_cast<int>(i)) << family;
      EXPECT_EQ(Entry(family + std::to_string(numbers[i])).frameCount,
                static_cast<int>(numbers.size()));
    }
  }
  EXPECT_EQ(frames.at("banker_die10_right_").size(), 79U);
  EXPECT_EQ(frames.at("abay_kill5_left_").size(), 61U);
  EXPECT_EQ(frames.at("banker_idle9_").size(), 60U);
  EXPECT_EQ(frames.at("abay_turn_up_to_right_").size(), 5U);
  // Singles that look numbered are not frames of a family.
  EXPECT_EQ(Entry("shadow_wall_right_2").family, "shadow_wall_right_2");
  EXPECT_EQ(Entry("shadow_wall_right_angle1").frame, 0);
}

// The frame counts as the animation table expects them, family by family.
TEST(Catalogue, FrameCountsOfEveryCharacterFamily) {
  struct Group {
    const char* pattern;  // "%" stands for the family number
    std::vector<int> counts;
  };
  // The banker_idle row takes its counts from kBankerIdleFrames, so it checks the entries against
  // that array and not against literal numbers.
  const Group groups[] = {
      {"abay_idle%_", {6, 13, 13, 13, 18, 11, 18, 11}},
      {"abay_kill%_up_", {40, 54, 59, 42, 59, 49, 40, 48, 41, 63}},
      {"abay_kill%_left_", {40, 54, 59, 42, 61, 49, 40, 52, 40, 70}},
      {"banker_grabs_head%_", {10, 14, 14}},
      {"banker_teleport%_out_", {17, 16}},
      {"banker_idle%_", {kBankerIdleFrames.begin(), kBankerIdleFrames.end()}},
      {"banker_die%_right_", {40, 54, 59, 42, 61, 59, 66, 67, 69, 79}},
      {"banker_die%_down_", {40, 54, 59, 42, 59, 59, 66, 65, 64, 69}},
  };
  for (const Group& group : groups) {
    for (size_t k = 0; k < group.counts.size(); ++k) {
      std::string prefix = group.pattern;
      // Families are numbered from 1, so index k stands for k + 1. For "abay_kill%_up_" and k = 2
      // the last name is abay_kill3_up_59, and abay_kill3_up_60 must not exist.
      prefix.replace(prefix.find('%'), 1, std::to_string(k + 1));
      const std::string last = prefix + std::to_string(group.counts[k]);
      EXPECT_EQ(Entry(last).frameCount, group.counts[k]) << last;
      EXPECT_FALSE(FindCatalogueEntry(prefix + std::to_string(group.counts[k] + 1))) << prefix;
    }
  }
  for (const char* kind : {"abay_", "bankir_"}) {
    for (const char* view : {"up", "right", "down", "left"}) {
      EXPECT_EQ(Entry(std::string(kind) + "walk_" + view + "_1").frameCount, 8);
      EXPECT_EQ(Entry(std::string(kind) + "stay_" + view).frameCount, 1);
    }
    // A turn goes to a neighbouring direction only, which gives eight of them; there is no half
    // turn such as up to down.
    for (const char* turn : {"down_to_left", "down_to_right", "left_to_down", "left_to_up",
                             "right_to_down", "right_to_up", "up_to_left", "up_to_right"}) {
      EXPECT_EQ(Entry(std::string(kind) + "turn_" + turn + "_5").frameCount, 5);
    }
  }
}

TEST(Catalogue, SizesOfTheThingsOnAndAgainstWalls) {
  const int onSizes[20][2] = {{57, 24}, {27, 35}, {63, 45}, {54, 35}, {33, 24}, {45, 42}, {78, 36},
                              {41, 43}, {56, 40}, {64, 44}, {39, 46}, {56, 40}, {33, 24}, {56, 40},
                              {64, 44}, {39, 46}, {56, 40}, {45, 42}, {78, 36}, {41, 43}};
  for (int i = 0; i < 20; ++i) {
    const CatalogueEntry& e = Entry("wall_on_element_" + std::to_string(i + 1));
    EXPECT_TRUE(e.width == onSizes[i][0] && e.height == onSizes[i][1]) << e.name;
    // An upper limit apart from the exact sizes: a new size in the table above must still fit 99 x
    // 53. The largest values now are 78 wide and 46 high.
    EXPECT_TRUE(e.width <= 99 && e.height <= 53) << e.name;
  }
  // The height is 100 throughout, so only widths are listed. Elements 15, 16 and 18 repeat the
  // widths of 1, 2 and 3, whose copies they are.
  const int nearWidths[18] = {50,  27,  36,  100, 100, 100, 100, 100, 100,
                              100, 100, 100, 100, 50,  50,  27,  36,  36};
  for (int i = 0; i < 18; ++i) {
    const CatalogueEntry& e = Entry("wall_near_element_" + std::to_string(i + 1));
    EXPECT_TRUE(e.width == nearWidths[i] && e.height == 100) << e.name;
  }
}

TEST(Catalogue, SizesAndVisibleAreasOfRoomPictures) {
  struct Case {
    const char* name;
    int width, height;
    // Given as x0, y0, x1, y1 with both corners included, so {0, 0, 99, 99} covers a whole 100 x
    // 100 picture.
    VisibleArea area;
    Opacity opacity;
  };
  const Case cases[] = {
      {"floor", 100, 100, {0, 0, 99, 99}, Opacity::kOpaque},
      {"floor_element_8", 100, 100, {26, 26, 51, 49}, Opacity::kAny},
      {"font_1", 9, 26, {2, 5, 8, 21}, Opacity::kAny},
      {"font_7", 11, 26, {0, 3, 10, 23}, Opacity::kAny},
      {"font_colon", 8, 26, {0, 10, 7, 23}, Opacity::kAny},
      {"wall_bottom_angle_right", 100, 100, {99, 40, 99, 99}, Opacity::kAny},
      {"wall_clock", 150, 30, {9, 4, 140, 25}, Opacity::kAny},
      {"shadow_wall_bottom_angle", 100, 100, {0, 0, 28, 38}, Opacity::kNoOpaquePixel},
      {"shadow_hero", 40, 40, {2, 2, 36, 37}, Opacity::kNoOpaquePixel},
      {"wall_near_element_9", 100, 100, {0, 30, 75, 99}, Opacity::kAny},
      {"wall_near_element_17", 36, 100, {4, 69, 32, 96}, Opacity::kAny},
      {"abay_walk_left_3", 88, 88, {13, 6, 75, 87}, Opacity::kAny},
      {"bankir_turn_up_to_left_5", 88, 88, {21, 7, 66, 87}, Opacity::kAny},
  };
  for (const Case& c : cases) {
    const CatalogueEntry& e = Entry(c.name);
    EXPECT_EQ(e.width, c.width) << c.name;
    EXPECT_EQ(e.height, c.height) << c.name;
    // Has to stop the test here, because the optional is dereferenced below.
    ASSERT_TRUE(e.visible.has_value()) << c.name;
    EXPECT_EQ(*e.visible, c.area) << c.name;
    EXPECT_EQ(e.opacity, c.opacity) << c.name;
  }
  // The visible area is optional, and this frame is one that has none.
  EXPECT_FALSE(Entry("banker_die3_down_10").visible.has_value());
  EXPECT_EQ(Entry("wall_on_element_7").width, 78);
  EXPECT_EQ(Entry("wall_on_element_11").height, 46);
}

TEST(Catalogue, CopiesPointAtTheirOriginal) {
  // An original may lie in another family, as for abay_idle1_1, or earlier in the same one, as for
  // abay_kill1_up_21.
  const std::pair<const char*, const char*> copies[] = {
      {"abay_idle1_1", "abay_stay_down"},
      {"abay_idle7_1", "abay_stay_down"},
      {"abay_idle1_6", "abay_stay_down"},
      {"abay_idle5_18", "abay_stay_down"},
      {"abay_idle8_11", "abay_stay_down"},
      {"banker_grabs_head1_1", "bankir_stay_down"},
      {"banker_grabs_head3_14", "bankir_stay_down"},
      {"banker_teleport1_out_17", "bankir_stay_down"},
      {"banker_teleport2_out_16", "bankir_stay_down"},
      {"abay_kill1_up_21", "abay_kill1_up_1"},
      {"abay_kill1_up_40", "abay_kill1_up_1"},
      {"abay_kill10_left_70", "abay_kill10_left_1"},
      {"wall_near_element_15", "wall_near_element_1"},
      {"wall_near_element_16", "wall_near_element_2"},
      {"wall_near_element_18", "wall_near_element_3"},
      {"wall_on_element_13", "wall_on_element_5"},
      {"wall_on_element_17", "wall_on_element_12"},
  };
  for (const auto& [copy, original] : copies) {
    EXPECT_EQ(Entry(copy).sameAs, FindCatalogueEntry(original)) << copy;
  }
  // Includes neighbours of copies, to pin where the copying starts: abay_kill1_up_20 is a picture
  // of its own, abay_kill1_up_21 is not.
  for (const char* own :
       {"abay_idle8_1", "abay_idle6_11", "abay_kill1_up_20", "banker_teleport1_out_1",
        "abay_stay_down", "wall_on_element_18", "shadow_wall_right_angle1"}) {
    EXPECT_EQ(Entry(own).sameAs, -1) << own;
  }
  const auto catalogue = Catalogue();
  for (const CatalogueEntry& e : catalogue) {
    if (e.sameAs < 0) continue;
    const CatalogueEntry& original = catalogue[static_cast<size_t>(e.sameAs)];
    // Copies never form chains: one step through sameAs reaches a picture whose own sameAs is -1.
    EXPECT_EQ(original.sameAs, -1) << e.name;
    EXPECT_TRUE(original.width == e.width && original.height == e.height) << e.name;
  }
}

// The match is exact and case-sensitive. A bare family prefix, a frame past the last (9 of 8) and
// the empty name all find nothing.
TEST(Catalogue, LooksUpWholeNamesOnly) {
  EXPECT_NE(FindCatalogueEntry("shadow_wall_right_angle"),
            FindCatalogueEntry("shadow_wall_right_angle1"));
  EXPECT_FALSE(FindCatalogueEntry("abay_walk_up_").has_value());
  EXPECT_FALSE(FindCatalogueEntry("abay_walk_up_9").has_value());
  EXPECT_FALSE(FindCatalogueEntry("Floor").has_value());
  EXPECT_FALSE(FindCatalogueEntry("").has_value());
}

}  // namespace
