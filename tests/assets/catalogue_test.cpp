#include "assets/catalogue.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace {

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
    EXPECT_EQ(FindCatalogueEntry(e.name), &e - catalogue.data()) << e.name;
    if (e.kind == PictureKind::kCharacter) {
      ++characters;
      EXPECT_TRUE(e.width == 88 && e.height == 88) << e.name;
    }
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
    if (e.family == e.name) continue;
    frames[e.family].push_back(e.frame);
    EXPECT_EQ(e.name, e.family + std::to_string(e.frame));
  }
  for (const auto& [family, numbers] : frames) {
    const int first = family == "font_" ? 0 : 1;
    for (size_t i = 0; i < numbers.size(); ++i) {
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

TEST(Catalogue, SizesAndVisibleAreasOfRoomPictures) {
  struct Case {
    const char* name;
    int width, height;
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
    ASSERT_TRUE(e.visible.has_value()) << c.name;
    EXPECT_EQ(*e.visible, c.area) << c.name;
    EXPECT_EQ(e.opacity, c.opacity) << c.name;
  }
  EXPECT_FALSE(Entry("banker_die3_down_10").visible.has_value());
  EXPECT_EQ(Entry("wall_on_element_7").width, 78);
  EXPECT_EQ(Entry("wall_on_element_11").height, 46);
}

TEST(Catalogue, CopiesPointAtTheirOriginal) {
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
  for (const char* own :
       {"abay_idle8_1", "abay_idle6_11", "abay_kill1_up_20", "banker_teleport1_out_1",
        "abay_stay_down", "wall_on_element_18", "shadow_wall_right_angle1"}) {
    EXPECT_EQ(Entry(own).sameAs, -1) << own;
  }
  const auto catalogue = Catalogue();
  for (const CatalogueEntry& e : catalogue) {
    if (e.sameAs < 0) continue;
    const CatalogueEntry& original = catalogue[static_cast<size_t>(e.sameAs)];
    EXPECT_EQ(original.sameAs, -1) << e.name;
    EXPECT_TRUE(original.width == e.width && original.height == e.height) << e.name;
  }
}

TEST(Catalogue, LooksUpWholeNamesOnly) {
  EXPECT_NE(FindCatalogueEntry("shadow_wall_right_angle"),
            FindCatalogueEntry("shadow_wall_right_angle1"));
  EXPECT_FALSE(FindCatalogueEntry("abay_walk_up_").has_value());
  EXPECT_FALSE(FindCatalogueEntry("abay_walk_up_9").has_value());
  EXPECT_FALSE(FindCatalogueEntry("Floor").has_value());
  EXPECT_FALSE(FindCatalogueEntry("").has_value());
}

}  // namespace
