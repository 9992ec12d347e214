/*
 * Checks how preview sheets go from text to PNG. ParseSheetRow turns a row such as a:2,b:1 into
 * frames that carry their family, number and family count, and WriteFamilySheet takes the same
 * rows and lays them out as a picture. Parsing reports a bad row by an empty result, while the
 * sheet writers throw.
 */
#include "tools/artgen/figures/previews/previews.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <stdexcept>
#include <string>
#include <vector>

#include "assets/catalogue.h"

namespace {

std::string Frames(const std::vector<SheetFrame>& row) {
  std::string text;
  for (const SheetFrame& f : row) {
    text += f.family + std::to_string(f.frame) + "/" + std::to_string(f.count) + " ";
  }
  return text;
}

TEST(PreviewSheetTest, RowsListEachFamilysFramesInOrder) {
  struct Case {
    const char* row;
    const char* frames;
  };
  for (const Case& c : {
           Case{"abay_walk_up_:3", "abay_walk_up_1/3 abay_walk_up_2/3 abay_walk_up_3/3 "},
           Case{"abay_stay_down:1,abay_stay_left:1", "abay_stay_down1/1 abay_stay_left1/1 "},
           Case{"a:2,b:1", "a1/2 a2/2 b1/1 "},
       }) {
    const auto row = ParseSheetRow(c.row);
    ASSERT_TRUE(row) << c.row;
    EXPECT_EQ(Frames(*row), c.frames) << c.row;
  }
}

TEST(PreviewSheetTest, RowsThatAreNotFamilyCountsAreRefused) {
  // The count must be a positive whole number with nothing around it, so 2x and a leading space
  // fail, and an empty item beside a comma spoils the row.
  for (const char* row : {"", "abay_walk_up_", "abay_walk_up_:", ":3", "abay:0", "abay:-1",
                          "abay:2x", "abay: 2", "a:1,", ",a:1", "a:1,,b:1"}) {
    EXPECT_FALSE(ParseSheetRow(row)) << '"' << row << '"';
  }
}

// What a sheet cannot draw or write is an error for the caller, not an empty picture or a
// file that is not there.
TEST(PreviewSheetTest, SheetsRefuseWhatTheyCannotDraw) {
  const std::string path = (std::filesystem::temp_directory_path() / "artgen_sheet.png").string();
  // The first row is good, so one bad row is enough to refuse the whole sheet.
  EXPECT_THROW(WriteFamilySheet(path, 1, {"abay_stay_down:1", "abay_stay_down"}),
               std::invalid_argument);
  EXPECT_THROW(WriteKillPairSheet(path, 11, 1, 1, 2), std::invalid_argument);
  EXPECT_THROW(WriteFamilySheet("/nonexistent/folder/sheet.png", 1, {"abay_stay_down:1"}),
               std::runtime_error);
  std::filesystem::remove(path);
}

// A row a family list, a column a frame, each cell a frame and its gap, all enlarged.
TEST(PreviewSheetTest, FamilySheetLaysOutRowsOfFrames) {
  const std::string path = (std::filesystem::temp_directory_path() / "artgen_rows.png").string();
  WriteFamilySheet(path, 2, {"abay_stay_down:1,abay_stay_left:1", "abay_walk_up_:3"});
  cairo_surface_t* sheet = cairo_image_surface_create_from_png(path.c_str());
  ASSERT_EQ(cairo_surface_status(sheet), CAIRO_STATUS_SUCCESS);
  // A cell is the frame plus 4 pixels of gap, doubled by the scale of 2. The width follows the
  // longest row, three frames, not the first row of two.
  constexpr int kCell = 2 * (kCharacterFrameSize + 4);
  EXPECT_EQ(cairo_image_surface_get_width(sheet), 3 * kCell);
  EXPECT_EQ(cairo_image_surface_get_height(sheet), 2 * kCell);
  cairo_surface_destroy(sheet);
  std::filesystem::remove(path);
}

}  // namespace
