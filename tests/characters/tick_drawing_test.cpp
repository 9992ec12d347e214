#include <memory>

#include "app/game_reset.h"
#include "app/state/diagnostics.h"
#include "app/state/frame_layers.h"
#include "app/tick.h"
#include "bankers/Quenbry_Banker.h"
#include "characters/abay/Quenbry_Abay.h"
#include "platform/png/image_store.h"
#include "tests/support/character_fixture.h"
#include "tests/support/synthetic_art.h"

namespace {

const uint32_t kAbayColour = Rgb(255, 0, 255);
const uint32_t kBankerColour = Rgb(0, 0, 255);

struct SilentOutput : TickOutput {
  void ShowFrame(const Bitmap&, std::span<const Rect>) override {}
  void ShowDiagnostic(const std::string&) override {}
};

// A whole game after loading, with solid frames: the protagonist's one colour, the
// bankers' another, so the painting order shows where boxes overlap.
class TickDrawingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ResetGame();
    test_art::RegisterAll(TheImageStore());
    test_art::LoadGame(8, 1200, 800);
    const auto abay = std::make_shared<const SpritePicture>(Picture(88, 88, kAbayColour));
    const auto banker = std::make_shared<const SpritePicture>(Picture(88, 88, kBankerColour));
    for (auto& action : gAction) {
      for (int k = 1; k <= FrameSlots; ++k) {
        action->Frames[clKindAbay][k] = abay;
        action->Frames[clKindBanker][k] = banker;
      }
    }
    for (uint8_t slot = 1; slot <= BankerSlots; ++slot) gBankers[slot]->BankerActive = 0;
  }

  void TearDown() override { ResetGame(); }

  // Puts a character between cells by hand; the tick erases first, so the box is clean.
  template <typename Character>
  static void PutAt(Character& aCharacter, uint8_t aCellX, uint8_t aCellY, int8_t aShiftY) {
    aCharacter.HeroCellX = aCellX;
    aCharacter.HeroCellY = aCellY;
    aCharacter.HeroShiftY = aShiftY;
    aCharacter.UpdateHeroX();
    aCharacter.UpdateHeroY();
  }

  // Colour at the pixels where two boxes' frames overlap and no foreground lies over them.
  static int CountInOverlap(int aLeft, int aTop, int aRight, int aBottom, uint32_t aColour) {
    int count = 0;
    for (int y = aTop; y < aBottom; ++y) {
      for (int x = aLeft; x < aRight; ++x) {
        if (gForegroundLayer.At(x, y) != KeyColor) continue;
        if (gFrameBuffer.At(x, y) != aColour) return -1;
        ++count;
      }
    }
    return count;
  }

  SilentOutput output;
};

TEST_F(TickDrawingTest, ProtagonistIsPaintedOverAnOverlappingBankerAboveOrBelow) {
  MyClassBanker& banker = *gBankers[1];
  banker.BankerActive = 1;
  for (const int8_t bankerShift : {int8_t{-40}, int8_t{40}}) {
    SCOPED_TRACE(testing::Message() << "banker shifted " << +bankerShift);
    PutAt(*gAbay, 5, 4, 0);
    PutAt(banker, 5, 4, bankerShift);
    GameControlTimer(output);
    const int top = 300 + (bankerShift > 0 ? bankerShift : 0);
    const int bottom = 388 + (bankerShift > 0 ? 0 : bankerShift);
    EXPECT_GT(CountInOverlap(400, top, 488, bottom, kAbayColour), 0);
  }
  EXPECT_EQ(gDiagnosticText, "");
}

TEST_F(TickDrawingTest, LowerBankerIsPaintedOverTheUpperOneWhateverTheirSlots) {
  // Told apart by what they play: the upper one stays facing up, the lower one right.
  const uint32_t upperColour = Rgb(0, 128, 0);
  const uint32_t lowerColour = Rgb(128, 0, 0);
  for (int k = 1; k <= FrameSlots; ++k) {
    gAction[3]->Frames[clKindBanker][k] =
        std::make_shared<const SpritePicture>(Picture(88, 88, upperColour));
    gAction[4]->Frames[clKindBanker][k] =
        std::make_shared<const SpritePicture>(Picture(88, 88, lowerColour));
  }
  PutAt(*gAbay, 1, 8, 0);
  for (const bool lowerInLaterSlot : {true, false}) {
    SCOPED_TRACE(lowerInLaterSlot ? "lower banker in the later slot" : "in the earlier slot");
    for (uint8_t slot = 1; slot <= BankerSlots; ++slot) gBankers[slot]->BankerActive = 0;
    MyClassBanker& upper = *gBankers[lowerInLaterSlot ? 2 : 7];
    MyClassBanker& lower = *gBankers[lowerInLaterSlot ? 7 : 2];
    upper.BankerActive = lower.BankerActive = 1;
    PutAt(upper, 6, 3, 0);
    PutAt(lower, 6, 3, 30);
    upper.StartAction(3);
    lower.StartAction(4);
    GameControlTimer(output);
    EXPECT_GT(CountInOverlap(500, 230, 588, 288, lowerColour), 0);
    // Moving the lower one above the other reverses the painting.
    PutAt(lower, 6, 3, -30);
    GameControlTimer(output);
    EXPECT_GT(CountInOverlap(500, 200, 588, 258, upperColour), 0);
  }
  EXPECT_EQ(gDiagnosticText, "");
}

}  // namespace
