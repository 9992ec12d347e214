/*
 * Checks the reading of artgen's command line by passing argument lists, without the program name,
 * to ParseArtgenOptions. A line that can be acted on gives options, compared field by field with
 * an Expected; a faulty one gives none and fills the error string. Both tests are tables, so a new
 * option needs a field in Expected, a comparison in the loop and cases for its use and misuse.
 */
#include "tools/artgen/options.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// What a line should give; what a case leaves out is the default it should get.
struct Expected {
  // Left at help, so a case that forgets to name its mode fails unless it is a help line.
  ArtgenMode mode = ArtgenMode::kHelp;
  std::string path = "";
  int threads = 0;
  int scale = 1;
  int scene = 0;
  // The range is compared in every mode, so a line without --from and --to must still give 1 and
  // 80.
  int from = 1;
  int to = 80;
  std::vector<std::string> rows = {};
};

// Each mode with the options it takes, and the defaults of those left out.
TEST(ArtgenOptionsTest, ReadsEveryModeWithItsOptions) {
  struct Case {
    std::vector<std::string> args;
    Expected expected;
  };
  const Case cases[] = {
      {{"--out", "img"}, {.mode = ArtgenMode::kImages, .path = "img"}},
      {{"--threads", "2", "--out", "img"},
       {.mode = ArtgenMode::kImages, .path = "img", .threads = 2}},
      {{"--sheets", "s", "--threads", "1"},
       {.mode = ArtgenMode::kSheets, .path = "s", .threads = 1}},
      {{"--previews", "p"}, {.mode = ArtgenMode::kPreviews, .path = "p"}},
      {{"--family-sheet", "f.png", "abay_walk_up_:8", "--scale", "3", "a:1,b:2"},
       {.mode = ArtgenMode::kFamilySheet,
        .path = "f.png",
        .scale = 3,
        .rows = {"abay_walk_up_:8", "a:1,b:2"}}},
      {{"--family-sheet", "f.png", "a:1"},
       {.mode = ArtgenMode::kFamilySheet, .path = "f.png", .scale = 1, .rows = {"a:1"}}},
      // The kill pair is drawn at twice the size unless a scale is given, 1 included.
      {{"--kill-pair", "k.png", "--scene", "3"},
       {.mode = ArtgenMode::kKillPair, .path = "k.png", .scale = 2, .scene = 3}},
      {{"--kill-pair", "k.png", "--scene", "10", "--scale", "1", "--from", "5", "--to", "5"},
       {.mode = ArtgenMode::kKillPair,
        .path = "k.png",
        .scale = 1,
        .scene = 10,
        .from = 5,
        .to = 5}},
      // Help wins over whatever else is on the line, even a fault.
      {{"--out", "img", "--bogus", "-h"}, {.mode = ArtgenMode::kHelp}},
      {{"--help"}, {.mode = ArtgenMode::kHelp}},
  };
  for (const Case& c : cases) {
    // The arguments joined by spaces go into SCOPED_TRACE, so a failed comparison below tells
    // which case it belongs to.
    std::string joined;
    for (const std::string& arg : c.args) joined += arg + " ";
    SCOPED_TRACE(joined);
    std::string error;
    const auto options = ParseArtgenOptions(c.args, error);
    // A missing result must stop the test here, since the lines below dereference it; the
    // remaining cases are then not run.
    ASSERT_TRUE(options) << error;
    EXPECT_EQ(options->mode, c.expected.mode);
    EXPECT_EQ(options->path, c.expected.path);
    EXPECT_EQ(options->threads, c.expected.threads);
    EXPECT_EQ(options->scale, c.expected.scale);
    EXPECT_EQ(options->scene, c.expected.scene);
    EXPECT_EQ(options->from, c.expected.from);
    EXPECT_EQ(options->to, c.expected.to);
    EXPECT_EQ(options->rows, c.expected.rows);
  }
}

// A line the program cannot act on is refused with a message that names what is wrong,
// never read as something else.
TEST(ArtgenOptionsTest, RefusesFaultyLinesSayingWhy) {
  struct Case {
    std::vector<std::string> args;
    std::string error;
  };
  // 17 and 0 lie one step outside the ranges that their messages quote, 1 to 16 for the scale and
  // 1 to 1024 for the threads, while 2x begins with a number and must not be read as 2.
  const Case cases[] = {
      {{}, "no mode given"},
      {{"--threads", "2"}, "no mode given"},
      {{"--out"}, "--out needs a value"},
      {{"--out", ""}, "--out needs a value"},
      {{"--out", "a", "--bogus", "1"}, "unknown option --bogus"},
      {{"--out", "a", "--sheets", "b"}, "--out and --sheets are two modes: give one"},
      {{"--out", "a", "--out", "b"}, "--out is given twice"},
      {{"--kill-pair", "k", "--scene", "1", "--scene", "2"}, "--scene is given twice"},
      {{"--out", "a", "--threads", "two"},
       "--threads takes a whole number from 1 to 1024, not two"},
      {{"--out", "a", "--threads", "2x"}, "--threads takes a whole number from 1 to 1024, not 2x"},
      {{"--out", "a", "--threads", "0"}, "--threads takes a whole number from 1 to 1024, not 0"},
      {{"--family-sheet", "f", "a:1", "--scale", "17"},
       "--scale takes a whole number from 1 to 16, not 17"},
      {{"--kill-pair", "k", "--scene", "-3"}, "--scene takes a whole number from 1 to 99, not -3"},
      {{"--out", "a", "--scale", "2"}, "--scale does not go with --out"},
      {{"--family-sheet", "f", "a:1", "--threads", "2"},
       "--threads does not go with --family-sheet"},
      {{"--previews", "p", "--scene", "2"}, "--scene does not go with --previews"},
      {{"--sheets", "s", "extra"}, "unexpected argument extra"},
      {{"--family-sheet", "f"}, "--family-sheet needs at least one row"},
      {{"--kill-pair", "k"}, "--kill-pair needs --scene"},
      {{"--kill-pair", "k", "--scene", "2", "--from", "9", "--to", "3"}, "--from is after --to"},
  };
  for (const Case& c : cases) {
    // A fresh string for each case, or a message left by the one before could pass for this one's.
    std::string error;
    const auto options = ParseArtgenOptions(c.args, error);
    EXPECT_FALSE(options) << c.error;
    // The whole text is compared, so a change of wording in the parser needs the same change in
    // the table.
    EXPECT_EQ(error, c.error);
  }
}

}  // namespace
