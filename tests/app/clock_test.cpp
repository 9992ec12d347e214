#include "app/clock.h"

#include <gtest/gtest.h>

#include <string>

#include "app/game_reset.h"
#include "app/state/diagnostics.h"
#include "app/state/frame_layers.h"
#include "app/state/kill_counter.h"
#include "assets/Quenbry_Action.h"
#include "platform/picture/raster.h"
#include "tests/support/synthetic_art.h"

namespace {

// Digits as solid blocks of their own colour, so a layer pixel tells the digit shown.
uint32_t DigitColor(int d) {
  return Rgb(static_cast<uint8_t>(20 + d), 100, 100);
}
const uint32_t kEraseColor = Rgb(7, 7, 7);

class PlaqueDigits : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    CreateFrameLayers();
    for (int d = 0; d <= 9; ++d)
      gImageFont[d] = test_art::Solid(d == 1 ? 9 : 11, 26, DigitColor(d));
    gImageFontErase = test_art::Solid(11, 26, kEraseColor);
  }
  void TearDown() override { ResetGame(); }

  // The digit each layer shows at x, or -1 (erased) / -2 (untouched).
  static int Shown(const Bitmap& layer, int x) {
    const uint32_t pixel = layer.At(x + 4, 10);
    for (int d = 0; d <= 9; ++d) {
      if (pixel == DigitColor(d)) return d;
    }
    return pixel == kEraseColor ? -1 : -2;
  }
  static std::string Text(const Bitmap& layer, std::initializer_list<int> xs) {
    std::string text;
    for (int x : xs) {
      const int d = Shown(layer, x);
      text += d >= 0 ? static_cast<char>('0' + d) : (d == -1 ? '_' : '?');
    }
    return text;
  }
};

TEST_F(PlaqueDigits, KillCounterShowsThreeDigitsOnBothLayers) {
  struct Case {
    uint16_t kills;
    const char* shown;
  };
  for (const Case& c : {Case{0, "000"}, Case{9, "009"}, Case{120, "120"}, Case{999, "999"},
                        Case{507, "507"}, Case{10, "010"}}) {
    gTotalKill = c.kills;
    UpdateKillTable();
    EXPECT_EQ(Text(gFrameBuffer, {215, 227, 239}), c.shown);
    EXPECT_EQ(Text(gBackgroundLayer, {215, 227, 239}), c.shown);
  }
  EXPECT_EQ(gDiagnosticPending, 0);
}

// The narrow "1" leaves the erase picture visible at its right: the old digit is gone.
TEST_F(PlaqueDigits, ANarrowDigitLeavesNoTraceOfTheWiderOne) {
  gTotalKill = 888;
  UpdateKillTable();
  gTotalKill = 111;
  UpdateKillTable();
  for (int x : {215, 227, 239}) {
    EXPECT_EQ(gFrameBuffer.At(x + 10, 10), kEraseColor);
    EXPECT_EQ(gFrameBuffer.At(x + 4, 10), DigitColor(1));
  }
}

TEST_F(PlaqueDigits, ACounterOf1000IsRefusedAndNothingIsDrawn) {
  gTotalKill = 1000;
  UpdateKillTable();
  EXPECT_EQ(gDiagnosticText, "; В UpdateKillTable вызвана обработка gTotalKill >= 1000!");
  EXPECT_EQ(Text(gFrameBuffer, {215, 227, 239}), "???");
  EXPECT_EQ(Text(gBackgroundLayer, {215, 227, 239}), "???");
}

TEST_F(PlaqueDigits, ClockShowsTheSourcesTimeOnBothLayers) {
  struct Case {
    TimeOfDay time;
    const char* shown;
  };
  for (const Case& c : {Case{{0, 0, 0}, "000000"}, Case{{23, 59, 58}, "235958"},
                        Case{{9, 5, 30}, "090530"}, Case{{12, 10, 1}, "121001"}}) {
    SetTimeOfDaySource([t = c.time] { return t; });
    UpdateClock();
    EXPECT_EQ(Text(gFrameBuffer, {17, 29, 50, 62, 82, 94}), c.shown);
    EXPECT_EQ(Text(gBackgroundLayer, {17, 29, 50, 62, 82, 94}), c.shown);
  }
}

TEST_F(PlaqueDigits, ClockWithoutASourceShowsMidnight) {
  SetTimeOfDaySource([] { return TimeOfDay{1, 2, 3}; });
  UpdateClock();
  SetTimeOfDaySource({});
  UpdateClock();
  EXPECT_EQ(Text(gFrameBuffer, {17, 29, 50, 62, 82, 94}), "000000");
}

// A sprite box erased over a plaque is restored from the background, which carries the
// current digits, not the ones painted with the room.
TEST_F(PlaqueDigits, ErasingASpriteBoxOverThePlaqueRestoresTheCurrentDigits) {
  SetTimeOfDaySource([] { return TimeOfDay{1, 2, 3}; });
  UpdateClock();
  SetTimeOfDaySource([] { return TimeOfDay{4, 5, 6}; });
  UpdateClock();
  FillRect(gFrameBuffer, {0, 0, 88, 104}, Rgb(255, 0, 255));  // a sprite over the plaque
  CopyRect(gFrameBuffer, {0, 0, 88, 104}, gBackgroundLayer, {0, 0, 88, 104});
  EXPECT_EQ(Text(gFrameBuffer, {17, 29, 50, 62}), "0405");
}

}  // namespace
