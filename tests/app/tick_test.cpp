#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/Quenbry_Unit.h"

namespace {

struct RecordingOutput : TickOutput {
  int frames = 0;
  std::vector<std::string> diagnostics;
  void ShowFrame(const Bitmap&) override { ++frames; }
  void ShowDiagnostic(const std::string& text) override { diagnostics.push_back(text); }
};

class Tick : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGameState();
    CreateFrameLayers();
    StartLoadStep();
    gSpawnOdds = 180;
    SetTimeOfDaySource([] { return TimeOfDay{}; });
  }
  void TearDown() override { ResetGameState(); }
  RecordingOutput output;
};

TEST_F(Tick, FlipsTheHalfTickAndClearsTheShadowMarks) {
  gShadowMark[3][4] = 1;
  gShadowMark[12][8] = 1;
  GameControlTimer(output);
  EXPECT_EQ(gHalfTick, 1);
  EXPECT_EQ(gShadowMark[3][4], 0);
  EXPECT_EQ(gShadowMark[12][8], 0);
  GameControlTimer(output);
  EXPECT_EQ(gHalfTick, 0);
  EXPECT_EQ(gSchedulerTick, 2);
}

TEST_F(Tick, ShowsTheWholeDiagnosticTextOnEveryTickOnceThereIsOne) {
  GameControlTimer(output);
  EXPECT_TRUE(output.diagnostics.empty());
  ReportDiagnostic("a");
  GameControlTimer(output);
  ReportDiagnostic("b");
  GameControlTimer(output);
  EXPECT_EQ(output.diagnostics, (std::vector<std::string>{"; a", "; a; b"}));
}

}  // namespace
