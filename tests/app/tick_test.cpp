#include "app/tick.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/game_reset.h"
#include "app/state/diagnostics.h"
#include "app/state/frame_layers.h"
#include "app/state/kill_counter.h"
#include "app/state/room_grid.h"
#include "app/state/tick_flags.h"
#include "assets/Quenbry_Action.h"
#include "bankers/Quenbry_Banker.h"
#include "characters/abay/Quenbry_Abay.h"
#include "platform/png/image_store.h"
#include "platform/system/random.h"
#include "tests/support/synthetic_art.h"

namespace {

struct RecordingOutput : TickOutput {
  int frames = 0;
  std::vector<std::string> diagnostics;
  void ShowFrame(const Bitmap&, std::span<const Rect>) override { ++frames; }
  void ShowDiagnostic(const std::string& text) override { diagnostics.push_back(text); }
};

const uint32_t kAbayColor = Rgb(255, 0, 255);

class Tick : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    test_art::RegisterAll(TheImageStore());
    test_art::LoadGame(21, 1200, 800);
  }
  void TearDown() override { ResetGame(); }
  // Every frame of the protagonist becomes an opaque block, so its whole box shows
  // wherever nothing covers it.
  static void MakeAbaySolid() {
    const auto solid = std::make_shared<const SpritePicture>(Picture(88, 88, kAbayColor));
    for (auto& action : gAction) {
      for (int k = 1; k <= FrameSlots; ++k) action->Frames[clKindAbay][k] = solid;
    }
  }
  static void PlaceAbay(uint8_t x, uint8_t y) {
    gAbay->HeroCellX = x;
    gAbay->HeroCellY = y;
    gAbayCellX = x;
    gAbayCellY = y;
    gAbay->UpdateHeroX();
    gAbay->UpdateHeroY();
  }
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

TEST_F(Tick, TheFrameIsShownExactlyOnTicksWhereSomethingAdvanced) {
  for (int tick = 1; tick <= 200; ++tick) {
    const int before = output.frames;
    GameControlTimer(output);
    EXPECT_EQ(output.frames - before, gFrameDirty) << "tick " << tick;
    // The protagonist advances on every second tick, so those are always shown.
    if (gHalfTick != 0) {
      EXPECT_EQ(gFrameDirty, 1) << "tick " << tick;
    }
  }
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

// The room's foreground covers rows 44..103 of a sprite box where it has a pixel; the
// upper 44 rows always show the character.
TEST_F(Tick, TheForegroundCoversOnlyTheLowerPartOfTheProtagonistsBox) {
  MakeAbaySolid();
  for (int i = 1; i <= 10; ++i) gBankers[i]->BankerActive = 0;
  uint8_t cellX = 0, cellY = 0;
  for (uint8_t y = 2; y < gCellsY && cellX == 0; ++y) {
    for (uint8_t x = 2; x < gCellsX && cellX == 0; ++x) {
      if (gCellWall[x][y] == clWallBottom) {
        cellX = x;
        cellY = y;
      }
    }
  }
  ASSERT_NE(cellX, 0);
  PlaceAbay(cellX, cellY);
  GameControlTimer(output);
  const int left = gAbay->HeroX, top = gAbay->HeroY;
  int covered = 0;
  for (int r = 0; r < 88; ++r) {
    for (int c = 0; c < 88; ++c) {
      const uint32_t shown = gFrameBuffer.At(left + c, top + r);
      const uint32_t front = gForegroundLayer.At(left + c, top + r);
      if (r < 44 || front == KeyColor) {
        ASSERT_EQ(shown, kAbayColor) << c << "," << r;
      } else {
        ASSERT_EQ(shown, front) << c << "," << r;
        ++covered;
      }
    }
  }
  EXPECT_GT(covered, 0);  // the wall along the cell's bottom edge hides the legs
}

// The box of a character in the bottom row reaches 4 rows past the scene: it is clipped,
// the layers keep their size and the part inside is drawn.
TEST_F(Tick, BoxesPastTheSceneEdgeAreClipped) {
  MakeAbaySolid();
  PlaceAbay(gCellsX, gCellsY);
  for (int tick = 0; tick < 3; ++tick) GameControlTimer(output);
  EXPECT_EQ(gFrameBuffer.Width(), 1200);
  EXPECT_EQ(gFrameBuffer.Height(), 800);
  EXPECT_EQ(gFrameBuffer.At(gAbay->HeroX + 40, gAbay->HeroY + 20), kAbayColor);
}

// The scheduler runs after the erase and before the stepping: a banker brought in by it
// is not erased in that tick but already advances and is drawn.
TEST_F(Tick, ABankerThatAppearsTakesPartFromTheSteppingOn) {
  for (int slot = 1; slot <= 10; ++slot) gBankers[slot]->BankerActive = 0;
  gHuntRequest = 0;
  gHalfTick = 0;        // this tick is a half tick: slow animations advance
  gSchedulerTick = 10;  // and the scheduler does its work
  gSpawnOdds = 180;
  RandomScript({0, 0});  // a banker appears, scanning from slot 1
  GameControlTimer(output);
  const MyClassBanker& banker = *gBankers[1];
  ASSERT_EQ(banker.BankerActive, 1);
  EXPECT_TRUE(banker.HeroAction == 1 || banker.HeroAction == 2);
  EXPECT_EQ(banker.HeroTick, 2);
  EXPECT_EQ(gBankers[2]->BankerActive, 0);
}

// A hunt from end to end: the request, the scheduler's answer, the walk, the strike with
// matching attack and death, the end of the death and the counter on the wall.
TEST_F(Tick, AHuntEndsInAKillThatTheCounterShows) {
  for (int slot = 2; slot <= 10; ++slot) gBankers[slot]->BankerActive = 0;
  bool hunted = false;
  int strikes = 0;
  int tick = 0;
  for (; tick < 40000 && (gTotalKill == 0 || gKillTableDirty != 0); ++tick) {
    GameControlTimer(output);
    hunted = hunted || gHunting != 0;
    for (int slot = 1; slot <= 10; ++slot) {
      const MyClassBanker& banker = *gBankers[slot];
      if (banker.BankerActive == 0 || !InSet(gSetActionDie, banker.HeroAction) ||
          banker.HeroTick != 1) {
        continue;
      }
      ++strikes;
      const uint32_t attack = gAbay->HeroAction;
      ASSERT_TRUE(InSet(gSetActionKill, attack));
      const uint32_t death = banker.HeroAction;
      EXPECT_EQ(attack - (attack <= 57 ? 47 : 57), death - (death <= 77 ? 67 : 77));
      EXPECT_EQ(gTotalKill, 0);  // counted when the death has played, not now
    }
  }
  ASSERT_EQ(gTotalKill, 1) << "no kill in " << tick << " ticks";
  EXPECT_TRUE(hunted);
  EXPECT_GE(strikes, 1);
  EXPECT_EQ(gBackgroundLayer.At(239 + 5, 10), test_art::NameColor("font_1"));
  EXPECT_EQ(gBackgroundLayer.At(227 + 5, 10), test_art::NameColor("font_0"));
  EXPECT_EQ(gDiagnosticText, "");
}

}  // namespace
