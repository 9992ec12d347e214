// A tick repaints only the boxes that changed; the frame must still be exactly the room
// with every character painted afresh over it.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "app/clock.h"
#include "app/game_reset.h"
#include "app/state/diagnostics.h"
#include "app/state/frame_layers.h"
#include "app/state/room_grid.h"
#include "app/state/tick_flags.h"
#include "app/tick.h"
#include "assets/Quenbry_Action.h"
#include "assets/room_placements.h"
#include "bankers/Quenbry_Banker.h"
#include "characters/abay/Quenbry_Abay.h"
#include "platform/png/image_store.h"
#include "platform/system/random.h"
#include "tests/support/synthetic_art.h"

namespace {

// Holds each frame shown and checks that a frame differs from the one before only inside
// the areas it comes with.
struct CheckedScreen : TickOutput {
  void ShowFrame(const Bitmap& frame, std::span<const Rect> changed) override {
    ++shown;
    if (fault.empty() && last.Width() == frame.Width() && last.Height() == frame.Height()) {
      for (int y = 0; y < frame.Height() && fault.empty(); ++y) {
        for (int x = 0; x < frame.Width(); ++x) {
          if (frame.At(x, y) == last.At(x, y)) continue;
          const bool listed = std::any_of(changed.begin(), changed.end(), [&](const Rect& r) {
            return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
          });
          if (!listed) {
            fault = "frame " + std::to_string(shown) + ": pixel (" + std::to_string(x) + ", " +
                    std::to_string(y) + ") changed outside the areas given";
            break;
          }
        }
      }
    }
    last = frame;
  }
  void ShowDiagnostic(const std::string&) override {}
  Bitmap last;
  int shown = 0;
  std::string fault;
};

// The frame a full redraw gives: the background, every shadow, then every sprite in
// depth order with the protagonist last.
Bitmap PaintedAfresh() {
  Bitmap composed = gBackgroundLayer;
  uint8_t marks[CellTableX][CellTableY];
  std::memcpy(marks, gShadowMark, sizeof marks);
  std::memset(gShadowMark, 0, sizeof gShadowMark);
  std::swap(composed, gFrameBuffer);
  gAbay->DrawShadow();
  for (int slot = 1; slot <= gBankerCount; ++slot) {
    if (gBankers[slot]->BankerActive != 0) gBankers[slot]->DrawShadow();
  }
  for (int position = 1; position <= gBankerCount; ++position) {
    const MyClassBanker& banker = *gBankers[gDrawOrder[position]];
    if (banker.BankerActive != 0) banker.DrawSprite();
  }
  gAbay->DrawSprite();
  std::swap(composed, gFrameBuffer);
  std::memcpy(gShadowMark, marks, sizeof marks);
  return composed;
}

// The first pixel where the frame buffer differs from a fresh painting, or empty.
std::string FirstDifference() {
  const Bitmap fresh = PaintedAfresh();
  const size_t rowBytes = static_cast<size_t>(fresh.Width()) * sizeof(uint32_t);
  for (int y = 0; y < fresh.Height(); ++y) {
    if (std::memcmp(gFrameBuffer.Row(y), fresh.Row(y), rowBytes) == 0) continue;
    for (int x = 0; x < fresh.Width(); ++x) {
      if (gFrameBuffer.At(x, y) != fresh.At(x, y)) {
        return "pixel (" + std::to_string(x) + ", " + std::to_string(y) + ")";
      }
    }
  }
  return {};
}

// A clock that moves on one second at every reading, so that every scheduler run
// redraws the plaques.
void RunningClock() {
  SetTimeOfDaySource([second = 0]() mutable {
    ++second;
    return TimeOfDay{(second / 3600) % 24, (second / 60) % 60, second % 60};
  });
}

// Character-like frames: an opaque body with a soft rim, its colour set by `shade`.
std::shared_ptr<const SpritePicture> BodyFrame(int shade) {
  Picture picture(SpriteSize, SpriteSize, 0);
  for (int y = 6; y < SpriteSize; ++y) {
    for (int x = 13; x <= 75; ++x) {
      const double dx = (x - 44) / 31.0, dy = (y - 47) / 41.0;
      const double r = dx * dx + dy * dy;
      if (r > 1.0) continue;
      const auto alpha = static_cast<uint8_t>(r > 0.8 ? (1.0 - r) * 5 * 255 : 255);
      picture.Set(x, y, Argb(alpha, static_cast<uint8_t>(40 * shade), 90, static_cast<uint8_t>(y)));
    }
  }
  return std::make_shared<const SpritePicture>(std::move(picture));
}

// Gives every frame slot one of a few body frames, neighbouring frames always different,
// so that a box changes whenever its character's frame does.
void UseBodyFrames() {
  std::vector<std::shared_ptr<const SpritePicture>> bodies;
  bodies.reserve(6);
  for (int shade = 0; shade < 6; ++shade) bodies.push_back(BodyFrame(shade));
  for (size_t a = 0; a < gAction.size(); ++a) {
    for (auto& row : gAction[a]->Frames) {
      for (int k = 1; k <= FrameSlots; ++k)
        row[k] = bodies[(a + static_cast<size_t>(k)) % bodies.size()];
    }
  }
}

class Repaint : public ::testing::Test {
 protected:
  void SetUp() override { ResetWithArt(); }
  void TearDown() override { ResetGame(); }
  // The game as at program start, each frame name's own colour registered.
  static void ResetWithArt() {
    ResetGame();
    test_art::RegisterAll(TheImageStore(), {}, test_art::FrameMarks::PerName);
  }
  CheckedScreen screen;
};

struct GameCase {
  uint64_t seed;
  int width, height;
};

// Crowded rooms: every slot filled again as soon as it empties, so boxes keep meeting,
// crossing each other and the plaques, appearing and leaving.
TEST_F(Repaint, EveryTickEndsOnTheRoomWithEveryCharacterPaintedAfresh) {
  const GameCase cases[] = {{3, 1200, 800}, {11, 1000, 700}, {2026, 1100, 800}};
  for (const GameCase& c : cases) {
    SCOPED_TRACE("seed " + std::to_string(c.seed));
    ResetWithArt();
    test_art::LoadGame(c.seed, c.width, c.height);
    UseBodyFrames();
    RunningClock();
    for (int tick = 1; tick <= 400; ++tick) {
      for (int slot = 1; slot <= gBankerCount; ++slot) {
        if (gBankers[slot]->BankerActive == 0) gBankers[slot]->Born();
      }
      GameControlTimer(screen);
      const std::string difference = FirstDifference();
      ASSERT_EQ(difference, "") << "tick " << tick;
    }
    EXPECT_EQ(screen.fault, "");
    EXPECT_EQ(gDiagnosticText, "");
  }
}

// A protagonist standing still over the plaques, on a tick where nothing advances but
// the clock changes: the new digits go under it, not over it.
TEST_F(Repaint, AStillCharacterOverThePlaquesStaysInFrontOfNewDigits) {
  test_art::LoadGame(5, 1200, 800);
  const auto solid = std::make_shared<const SpritePicture>(Picture(88, 88, Rgb(255, 0, 255)));
  for (auto& action : gAction) {
    for (int k = 1; k <= FrameSlots; ++k) action->Frames[clKindAbay][k] = solid;
  }
  for (int slot = 1; slot <= gBankerCount; ++slot) gBankers[slot]->BankerActive = 0;
  gHuntRequest = 0;
  gAbay->HeroCellX = 1;
  gAbay->HeroCellY = 1;
  gAbay->UpdateHeroX();
  gAbay->UpdateHeroY();
  GameControlTimer(screen);
  ASSERT_EQ(FirstDifference(), "");

  RunningClock();
  gHalfTick = 1;         // the next tick advances nothing
  gSchedulerTick = 10;   // but runs the scheduler, which redraws the clock
  RandomScript({1, 1});  // no banker appears, the odds stay
  const uint32_t onPlaque = gFrameBuffer.At(30, 12);
  GameControlTimer(screen);
  EXPECT_EQ(RandomScriptPending(), 0);
  EXPECT_EQ(gFrameBuffer.At(30, 12), onPlaque);
  EXPECT_EQ(FirstDifference(), "");
}

// Back from a dark spell the clock catches up between ticks: a character standing on the
// plaque stays in front of the new digits, and the frame is the room painted afresh.
TEST_F(Repaint, TheClockRedrawnBetweenTicksStaysBehindTheCharacters) {
  test_art::LoadGame(3, 1200, 800);
  const auto solid = std::make_shared<const SpritePicture>(Picture(88, 88, Rgb(255, 0, 255)));
  for (auto& action : gAction) {
    for (int k = 1; k <= FrameSlots; ++k) action->Frames[clKindAbay][k] = solid;
  }
  // A banker beside the protagonist, over the clock's last digits, casts its shadow there.
  for (int slot = 2; slot <= gBankerCount; ++slot) gBankers[slot]->BankerActive = 0;
  const auto toCell = [](auto& character, uint8_t x) {
    character.HeroCellX = x;
    character.HeroCellY = 1;
    character.UpdateHeroX();
    character.UpdateHeroY();
  };
  toCell(*gAbay, 1);
  toCell(*gBankers[1], 2);
  GameControlTimer(screen);
  ASSERT_EQ(FirstDifference(), "");
  const uint32_t onPlaque = gFrameBuffer.At(30, 12);
  const auto digits = [] {
    std::vector<uint32_t> pixels;
    for (int y = room_placement::kDigitTop; y < room_placement::kDigitTop + 26; ++y) {
      for (int x = room_placement::kHourDigitX[0]; x < room_placement::kSecondDigitX[1] + 11; ++x) {
        pixels.push_back(gBackgroundLayer.At(x, y));
      }
    }
    return pixels;
  };
  const std::vector<uint32_t> before = digits();

  SetTimeOfDaySource([] { return TimeOfDay{23, 59, 58}; });
  RedrawClockBetweenTicks();
  EXPECT_NE(digits(), before) << "the clock was not drawn again";
  EXPECT_EQ(gFrameBuffer.At(30, 12), onPlaque);
  EXPECT_EQ(FirstDifference(), "");
}

}  // namespace
