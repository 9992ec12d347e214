/*
 * Checks pixel by pixel what a character's erase, shadow and sprite calls leave in the global
 * frame buffer. The fixture loads the shared layers with a patterned background, some walls, a
 * shadow and one solid frame per character kind; the tests place characters, draw, and compare
 * with pixels worked out without the character classes. Erase, shadow, sprite is the order to
 * keep, since each call paints over the one before. The buffer outlives each draw, so it is
 * refilled before a new case.
 */
#include <memory>
#include <utility>
#include <vector>

#include "app/state/diagnostics.h"
#include "app/state/frame_layers.h"
#include "app/state/room_grid.h"
#include "platform/picture/raster.h"
#include "tests/support/character_fixture.h"

namespace {

constexpr uint32_t Junk = Rgb(1, 1, 1);
constexpr uint32_t Wall = Rgb(200, 50, 50);
constexpr uint32_t NearlyGreen = Rgb(10, 250, 10);  // a soft wall edge over the green fill
constexpr uint32_t Shadow = Rgb(20, 20, 20);
constexpr uint32_t AbayColour = Rgb(30, 60, 90);
constexpr uint32_t BankerColour = Rgb(90, 60, 30);
constexpr int FrameSeeThroughColumns = 10;  // the frame's left columns are transparent

// Every background pixel differs from every other, so a copy from the wrong place shows.
uint32_t BackgroundAt(int x, int y) {
  // Low bytes of x and y go to red and green, their high bits to separate bits of blue: (300, 700)
  // gives 44, 188 and 0x86. This stays unique for x below 8192 and y below 1024, and blue of at
  // least 0x80 keeps it apart from the colours above.
  return Rgb(static_cast<uint8_t>(x), static_cast<uint8_t>(y),
             static_cast<uint8_t>(0x80 | (x >> 8) << 2 | y >> 8));
}

std::shared_ptr<const SpritePicture> FramePicture(uint32_t aColour) {
  Picture picture(SpriteSize, SpriteSize, aColour);
  for (int y = 0; y < SpriteSize; ++y) {
    for (int x = 0; x < FrameSeeThroughColumns; ++x) picture.Set(x, y, 0);
  }
  return std::make_shared<const SpritePicture>(std::move(picture));
}

class SpriteDrawingTest : public CharacterTest {
 protected:
  void SetUp() override {
    CharacterTest::SetUp();
    CreateFrameLayers();
    Bitmap foreground(gSceneWidth, gSceneHeight);
    for (int y = 0; y < gSceneHeight; ++y) {
      for (int x = 0; x < gSceneWidth; ++x) {
        gBackgroundLayer.Set(x, y, BackgroundAt(x, y));
        // A wall band across the scene, a wall column down it, one soft edge pixel.
        const bool wall = (y >= 330 && y <= 360) || (x >= 240 && x <= 250) ||
                          (y >= 760 && x >= 1150) || (y < 20 && x < 30);
        foreground.Set(x, y, wall ? Wall : KeyColor);
      }
    }
    // Set after the loop, because (260, 350) lies in the wall band and would be overwritten with
    // Wall.
    foreground.Set(260, 350, NearlyGreen);
    gForegroundLayer = KeyedLayer(foreground, KeyColor);
    FillRect(gFrameBuffer, gFrameBuffer.Bounds(), Junk);
    gImageShadowHero = SpritePicture(Picture(40, 40, Shadow));
    gAction[0]->Frames[clKindAbay][1] = FramePicture(AbayColour);
    gAction[0]->Frames[clKindBanker][1] = FramePicture(BankerColour);
  }

  // The frame buffer a painter would produce: junk outside the erased box, then the
  // background, shadow, frame and the foreground over the box's lower rows.
  static uint32_t Expected(int x, int y, int aLeft, int aTop, uint32_t aColour, bool aFrame) {
    const auto inside = [&](int l, int t, int r, int b) {
      return x >= l && x < r && y >= t && y < b;
    };
    uint32_t v = inside(aLeft, aTop, aLeft + 88, aTop + 104) ? BackgroundAt(x, y) : Junk;
    // The 40-row shadow starts at row 65 of the box, so its last row, 104, falls just below the
    // erased area and lands on junk. The foreground stops there too, so no wall covers that row.
    if (inside(aLeft + 28, aTop + 65, aLeft + 68, aTop + 105)) v = Shadow;
    if (aFrame && inside(aLeft + FrameSeeThroughColumns, aTop, aLeft + 88, aTop + 88)) v = aColour;
    // For the box at (200, 300) this puts the wall band over the figure from y 344 to 360, but not
    // from 330 to 343. The layer itself is read, so the soft pixel is expected as KeyedLayer left
    // it.
    if (inside(aLeft, aTop + 44, aLeft + 88, aTop + 104) && gForegroundLayer.At(x, y) != KeyColor) {
      v = gForegroundLayer.At(x, y);
    }
    return v;
  }

  static void ExpectScene(int aLeft, int aTop, uint32_t aColour, bool aFrame) {
    int wrong = 0;
    for (int y = 0; y < gSceneHeight; ++y) {
      for (int x = 0; x < gSceneWidth; ++x) {
        // The increment runs on each mismatch, so wrong counts them all while at most five are
        // printed.
        if (gFrameBuffer.At(x, y) != Expected(x, y, aLeft, aTop, aColour, aFrame) && ++wrong <= 5) {
          ADD_FAILURE() << "pixel (" << x << ", " << y << ") is " << std::hex
                        << gFrameBuffer.At(x, y) << ", expected "
                        << Expected(x, y, aLeft, aTop, aColour, aFrame);
        }
      }
    }
    EXPECT_EQ(wrong, 0);
  }
};

// The expected corner is 100 pixels per cell, counted from 1, plus the shift: cell 12 shifted by
// 60 gives 11 * 100 + 60 = 1160.
struct BoxCase {
  const char* name;
  uint8_t cellX, cellY;
  int8_t shiftX, shiftY;
  int left, top;
};

const BoxCase kBoxes[] = {
    {"inside the scene under the wall band", 3, 4, 0, 0, 200, 300},
    {"struck past the top-left corner", 1, 1, -57, -75, -57, -75},
    {"bottom-right cell, box past the bottom edge", 12, 8, 0, 0, 1100, 700},
    {"stepping past the right edge", 12, 8, 60, 0, 1160, 700},
};

TEST_F(SpriteDrawingTest, ProtagonistBoxComposesShadowFrameAndForeground) {
  for (const BoxCase& c : kBoxes) {
    SCOPED_TRACE(c.name);
    MyClassAbay abay(clKindAbay, 0);
    Place(abay, c.cellX, c.cellY, 0);
    abay.HeroShiftX = c.shiftX;
    abay.HeroShiftY = c.shiftY;
    abay.UpdateHeroX();
    abay.UpdateHeroY();
    FillRect(gFrameBuffer, gFrameBuffer.Bounds(), Junk);
    abay.EraseSprite();
    abay.DrawShadow();
    abay.DrawSprite();
    ExpectScene(c.left, c.top, AbayColour, true);
  }
  EXPECT_EQ(gDiagnosticText, "");
}

// Both kinds have a frame in the same action and slot but in different colours, so a frame taken
// from the protagonist's row fails here.
TEST_F(SpriteDrawingTest, BankerBoxDrawsItsOwnRowOfFrames) {
  UnplacedDrawOrder();
  for (const BoxCase& c : kBoxes) {
    SCOPED_TRACE(c.name);
    MyClassBanker banker(clKindBanker, 1);
    Place(banker, c.cellX, c.cellY, 0);
    banker.HeroShiftX = c.shiftX;
    banker.HeroShiftY = c.shiftY;
    banker.UpdateHeroX();
    banker.UpdateHeroY();
    FillRect(gFrameBuffer, gFrameBuffer.Bounds(), Junk);
    // The loop does not reset gShadowMark, and the last two boxes share cell (12, 8). The shifted
    // banker must cast its shadow there even after a standing one has marked the cell.
    banker.EraseSprite();
    banker.DrawShadow();
    banker.DrawSprite();
    ExpectScene(c.left, c.top, BankerColour, true);
  }
  EXPECT_EQ(gDiagnosticText, "");
}

TEST_F(SpriteDrawingTest, FrameCounterPastTheLastFrameDrawsNoFrameButTheRestOfTheBox) {
  MyClassAbay abay(clKindAbay, 0);
  Place(abay, 3, 4, 0);
  abay.HeroTick = 2;  // the stand has one frame
  abay.EraseSprite();
  abay.DrawShadow();
  abay.DrawSprite();
  ExpectScene(200, 300, AbayColour, false);
  EXPECT_EQ(gDiagnosticText, "; В DrawSprite превышение счетчика тактов персонажа!");
}

TEST_F(SpriteDrawingTest, StandingBankersShareOneShadowPerCellAndTick) {
  UnplacedDrawOrder();
  gImageShadowHero = SpritePicture(Picture(40, 40, Argb(128, 0, 0, 0)));  // each draw darkens again
  MyClassBanker first(clKindBanker, 1);
  MyClassBanker second(clKindBanker, 2);
  MyClassBanker passing(clKindBanker, 3);
  Place(first, 5, 5, 0);
  Place(second, 5, 5, 0);
  Place(passing, 5, 5, 9);
  passing.HeroShiftY = 0;

  // Reference pictures: cell (5, 5) starts at (400, 400), so its shadow lies at (428, 465), and a
  // shift of 7 moves it to 472.
  gFrameBuffer = gBackgroundLayer;
  DrawPicture(gFrameBuffer, 428, 465, gImageShadowHero);
  const Bitmap once = gFrameBuffer;
  DrawPicture(gFrameBuffer, 428, 472, gImageShadowHero);
  const Bitmap withPassing = gFrameBuffer;

  gFrameBuffer = gBackgroundLayer;
  first.DrawShadow();
  second.DrawShadow();
  EXPECT_EQ(gShadowMark[5][5], 1);
  // This pixel lies under both shadow positions, so an extra draw shows: red falls from 194 to
  // about 97, then to about 48.
  EXPECT_TRUE(gFrameBuffer.At(450, 480) == once.At(450, 480));
  // A banker between two cells always casts its own shadow and marks nothing.
  passing.HeroShiftY = 7;
  passing.UpdateHeroY();
  passing.DrawShadow();
  for (int y = 460; y < 520; ++y) {
    for (int x = 420; x < 480; ++x) ASSERT_EQ(gFrameBuffer.At(x, y), withPassing.At(x, y));
  }
  // The protagonist's shadow ignores the marks.
  MyClassAbay abay(clKindAbay, 0);
  Place(abay, 5, 5, 0);
  abay.DrawShadow();
  EXPECT_NE(gFrameBuffer.At(450, 480), withPassing.At(450, 480));
  // The next tick clears the marks and the standing banker draws again.
  gShadowMark[5][5] = 0;
  gFrameBuffer = gBackgroundLayer;
  second.DrawShadow();
  EXPECT_EQ(gFrameBuffer.At(450, 480), once.At(450, 480));
}

}  // namespace
