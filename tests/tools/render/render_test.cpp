// GCC 12 with the sanitizers reports a false "may be used uninitialized" inside the
// std::function members of std::regex's own states.
#if !defined(__clang__)
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#endif

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_reset.h"
#include "platform/png/image_store.h"
#include "tests/support/synthetic_art.h"
#include "tools/render/render_options.h"
#include "tools/render/render_session.h"
#include "tools/render/trace.h"

namespace {

// Lets a test that has no use for the reason leave it out. The reason is copied out whether or not
// parsing succeeded.
std::optional<RenderOptions> Parse(const std::vector<std::string>& args,
                                   std::string* errorOut = nullptr) {
  std::string error;
  auto options = ParseRenderOptions(args, error);
  if (errorOut != nullptr) *errorOut = error;
  return options;
}

TEST(RenderOptions, DefaultsAndEveryFlag) {
  const auto defaults = Parse({});
  ASSERT_TRUE(defaults);
  EXPECT_EQ(defaults->screenWidth, 1920);
  EXPECT_EQ(defaults->screenHeight, 1080);
  EXPECT_EQ(defaults->ticks, 1000);
  EXPECT_EQ(defaults->every, 1);
  EXPECT_FALSE(defaults->scale);
  const auto all =
      Parse({"--seed", "42", "--screen", "1366x768", "--ticks", "5", "--trace", "-", "--frames",
             "out", "--every", "3", "--list-assets", "--export-assets", "dir", "--scale", "1.5"});
  ASSERT_TRUE(all);
  EXPECT_EQ(all->seed, 42U);
  EXPECT_EQ(all->screenWidth, 1366);
  EXPECT_EQ(all->screenHeight, 768);
  EXPECT_EQ(all->ticks, 5);
  EXPECT_EQ(all->trace, "-");
  EXPECT_EQ(all->frames, "out");
  EXPECT_EQ(all->every, 3);
  EXPECT_TRUE(all->listAssets);
  EXPECT_EQ(all->exportAssets, "dir");
  EXPECT_EQ(all->scale, 1.5);
}

TEST(RenderOptions, FaultsAreRefusedWithAReason) {
  // 0x5 is a screen of no width, not a hexadecimal number. nan compares false with both bounds, so
  // a check that only asks whether the scale is below or above them would let it through.
  for (const std::vector<std::string>& args :
       std::vector<std::vector<std::string>>{{"--seed"},
                                             {"--seed", "x"},
                                             {"--screen", "100"},
                                             {"--screen", "0x5"},
                                             {"--every", "0"},
                                             {"--scale", "0"},
                                             {"--scale", "9"},
                                             {"--scale", "2x"},
                                             {"--scale", "nan"},
                                             {"--ticks", "-1"},
                                             {"--bogus", "1"},
                                             {"stray"}}) {
    std::string error;
    EXPECT_FALSE(Parse(args, &error)) << args[0];
    EXPECT_FALSE(error.empty());
  }
}

TEST(Trace, JsonStringsEscapeQuotesBackslashesAndControls) {
  EXPECT_EQ(JsonString("a\"b\\c\n\x01"), "\"a\\\"b\\\\c\\u000a\\u0001\"");
  EXPECT_EQ(JsonString("; В Pathfinder"), "\"; В Pathfinder\"");
}

// Runs the renderer inside this process on global state. The game and TheImageStore outlive a
// test, so each run starts with ResetGame and the teardown clears up after the last.
class Render : public ::testing::Test {
 protected:
  void TearDown() override { ResetGame(); }
  // A final newline adds no empty line, so the size equals the number of lines written.
  static std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
  }
  // A run as a fresh program makes it, on the stand-in art.
  static std::string Run(const RenderOptions& options) {
    // The reset comes first, or a second run in the same test would begin in the state the first
    // one left.
    ResetGame();
    test_art::RegisterAll(TheImageStore());
    std::ostringstream out, errors;
    EXPECT_EQ(RunRender(options, out, errors), 0) << errors.str();
    return out.str();
  }
};

TEST_F(Render, TraceHasTheRoomLineThenOneLinePerTickInTheAgreedShape) {
  RenderOptions options;
  options.seed = 5;
  options.screenWidth = 1024;
  options.screenHeight = 768;
  options.ticks = 40;
  options.trace = "-";
  const auto lines = Lines(Run(options));
  ASSERT_EQ(lines.size(), 41U);
  // Nine digits with commas and one without make a row of ten cells; the first row and six more
  // give the seven of cells [10,7]. Passages are laid out alike, with four binary digits a cell.
  const std::string row = R"(\[(\d,){9}\d\])";
  const std::string passages = R"(\[("[01]{4}",){9}"[01]{4}"\])";
  EXPECT_TRUE(std::regex_match(
      lines[0],
      std::regex(R"(\{"room":\{"cells":\[10,7\],"scene":\[1000,700\],"seed":5,"wall":\[)" + row +
                 "(," + row + R"(){6}\],"passage":\[)" + passages + "(," + passages +
                 R"(){6}\]\}\})")))
      << lines[0];
  const std::string pair = R"(\[-?\d+,-?\d+\])";
  const std::string hero = R"("cell":)" + pair + R"(,"shift":)" + pair + R"(,"pos":)" + pair +
                           R"(,"action":\d+,"frame":\d+,"state":[012])";
  const std::string flag = "(true|false)";
  const std::string banker = R"(\{)" + hero + R"(,"slot":\d+,"active":)" + flag + R"(,"alarmed":)" +
                             flag + R"(,"close":)" + flag + R"(,"speed":\d+,"alarm":\d+\})";
  // The pattern must match the whole line, so the keys have to come in this order and without
  // spaces. One banker and nine more make ten, as many as the numbers in order.
  const std::regex tickLine(R"(\{"tick":(\d+),"kills":\d+,"hunt":\{"request":)" + flag +
                            R"(,"hunting":)" + flag + R"(,"target":)" + pair + R"(\},"abay":\{)" +
                            hero + R"(\},"bankers":\[)" + banker + "(," + banker +
                            R"(){9}\],"order":\[(\d+,){9}\d+\],"diag":"[^"]*"\})");
  for (size_t i = 1; i < lines.size(); ++i) {
    std::smatch match;
    ASSERT_TRUE(std::regex_match(lines[i], match, tickLine)) << lines[i];
    // Ticks are numbered from 1, which is also the index here because the room line takes 0.
    EXPECT_EQ(match[1].str(), std::to_string(i));
  }
}

TEST_F(Render, SameSeedSameTraceOtherSeedOtherRoom) {
  RenderOptions options;
  options.ticks = 60;
  options.trace = "-";
  options.seed = 8;
  const std::string first = Run(options);
  // The second run must repeat the first to the letter, so state that survives ResetGame and
  // affects the trace would show here.
  EXPECT_EQ(Run(options), first);
  options.seed = 9;
  EXPECT_NE(Lines(Run(options))[0], Lines(first)[0]);
}

TEST_F(Render, FramesAreWrittenEveryKTicksNamedByTick) {
  const auto dir = std::filesystem::temp_directory_path() / "quenbry_render_frames";
  // Files left by an earlier run that broke off would otherwise be counted among the names.
  std::filesystem::remove_all(dir);
  RenderOptions options;
  options.ticks = 25;
  options.every = 10;
  options.frames = dir.string();
  Run(options);
  std::vector<std::string> names;
  for (const auto& entry : std::filesystem::directory_iterator(dir)) {
    names.push_back(entry.path().filename().string());
  }
  // A directory is listed in no set order.
  std::sort(names.begin(), names.end());
  // Of 25 ticks, 10 and 20 are multiples of every; tick 25 gets no file for being the last. Six
  // digits make the names sort by tick.
  EXPECT_EQ(names, (std::vector<std::string>{"000010.png", "000020.png"}));
  Picture frame;
  const auto bytes = [&] {
    std::ifstream in(dir / "000010.png", std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), {});
  }();
  ImageStore store;
  // The store is given a view, so bytes has to stay alive until the picture is loaded.
  store.Register("frame", "PNG", {std::span<const uint8_t>(bytes)});
  store.LoadPicture(frame, "frame");
  EXPECT_EQ(frame.Width(), 1200);
  EXPECT_EQ(frame.Height(), 800);
  std::filesystem::remove_all(dir);
}

TEST_F(Render, ListsEveryRegisteredPictureWithSizeAndColourType) {
  RenderOptions options;
  options.listAssets = true;
  const auto lines = Lines(Run(options));
  // The store still holds the run's pictures, because the reset comes only at teardown.
  EXPECT_EQ(lines.size(), TheImageStore().Size());
  // Name, width, height and PNG colour type, where 6 is colour with alpha.
  EXPECT_NE(std::find(lines.begin(), lines.end(), "wall_clock 150 30 6"), lines.end());
  EXPECT_NE(std::find(lines.begin(), lines.end(), "abay_walk_up_1 88 88 6"), lines.end());
}

TEST_F(Render, AMissingPictureEndsTheRunWithTheStoresMessage) {
  // Run would not do here, as it registers the art with nothing left out and expects status 0.
  ResetGame();
  test_art::RegisterAll(TheImageStore(), {"bankir_walk_left_5"});
  RenderOptions options;
  std::ostringstream out, errors;
  EXPECT_EQ(RunRender(options, out, errors), 1);
  EXPECT_EQ(errors.str(), "load step 3 stopped; Resource \"bankir_walk_left_5\" not found\n");
}

}  // namespace
