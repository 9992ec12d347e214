#include "app/game_reset.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <span>
#include <string>
#include <vector>

#include "app/character_repaint.h"
#include "app/load_steps.h"
#include "app/state/diagnostics.h"
#include "app/state/frame_layers.h"
#include "app/state/kill_counter.h"
#include "app/state/room_grid.h"
#include "app/state/tick_flags.h"
#include "app/tick.h"
#include "assets/Quenbry_Action.h"
#include "bankers/Quenbry_Banker.h"
#include "characters/abay/Quenbry_Abay.h"
#include "platform/png/image_store.h"
#include "platform/system/random.h"
#include "tests/support/synthetic_art.h"

namespace {

struct NoScreen : TickOutput {
  void ShowFrame(const Bitmap&, std::span<const Rect>) override {}
  void ShowDiagnostic(const std::string&) override {}
};

// Looks at the raw bytes, so nested arrays of any shape need no loops of their own. Padding bytes
// would count too, so it suits tables of plain values.
template <typename Table>
bool AllZero(const Table& table) {
  const auto* bytes = reinterpret_cast<const unsigned char*>(&table);
  return std::all_of(bytes, bytes + sizeof table, [](unsigned char b) { return b == 0; });
}

// One unit's globals as at program start.
struct StartState {
  const char* unit;
  // Reads the globals at the moment of the call, so one entry serves both before and after the
  // reset.
  std::function<bool()> holds;
};

const StartState kStartStates[] = {
    {"room grid",
     [] {
       return gCellsX == MaxCellsX && gCellsY == MaxCellsY && gSceneWidth == 1200 &&
              gSceneHeight == 800 && gMouseStartX == 0 && gMouseStartY == 0 && AllZero(gCellWall) &&
              AllZero(gCellPassage);
     }},
    {"frame layers",
     [] {
       return gBackgroundLayer.Width() == 0 && gForegroundLayer.Width() == 0 &&
              gFrameBuffer.Width() == 0 && AllZero(gShadowMark);
     }},
    {"tick and hunt flags",
     [] {
       // gTargetSlot starts at 1, so setting this whole unit to zero would not restore it.
       return gHalfTick == 0 && gFrameDirty == 0 && gSchedulerTick == 0 && gHuntRequest == 0 &&
              gHunting == 0 && gNewTarget == 0 && gTargetX == 0 && gTargetY == 0 &&
              gTargetChosen == 0 && gTargetSlot == 1 && gSpawnOdds == 0;
     }},
    {"kill counter", [] { return gTotalKill == 0 && gKillTableDirty == 0; }},
    {"diagnostics", [] { return gDiagnosticText.empty() && gDiagnosticPending == 0; }},
    {"character base",
     [] {
       return gAbayCellX == 0 && gAbayCellY == 0 && gAbayX == 0 && gAbayY == 0 && gAbayAction == 0;
     }},
    {"bankers",
     [] {
       // The count starts at BankerSlots although the slots themselves are still empty pointers.
       return gBankerCount == BankerSlots &&
              std::all_of(gBankers.begin(), gBankers.end(), [](auto& b) { return !b; }) &&
              AllZero(gDrawOrder) && AllZero(gDepthKey);
     }},
    {"protagonist",
     [] {
       return !gAbay && gPathIndex == 0 && AllZero(gPath) && AllZero(gCellOpen) &&
              AllZero(gCellCost) && AllZero(gCellParent);
     }},
    {"actions and pictures",
     [] {
       return std::all_of(gAction.begin(), gAction.end(), [](auto& a) { return !a; }) &&
              gImageFloor.Width() == 0 && gImageFont[0].Width() == 0;
     }},
    {"load sequence", [] { return gLoadStep == 0; }},
    {"repaint",
     [] {
       // At the start the whole 1200 by 800 scene counts as unshown, in a single rectangle.
       const std::span<const Rect> unshown = ChangesSinceShown();
       return unshown.size() == 1 && unshown[0] == Rect{0, 0, 1200, 800};
     }},
    {"picture store", [] { return TheImageStore().Size() == 0; }},
    // Last: it draws. The first draws of the generator as no seed has moved it.
    {"random generator",
     [] {
       // PlayAGame leaves a scripted value queued, so before the reset the check ends here and
       // draws nothing.
       if (RandomScriptPending() != 0) return false;
       // Braces make the three calls run from left to right, which the comparison below relies on.
       const std::vector<uint32_t> draws{Random(1000), Random(1000), Random(1000)};
       return draws == std::vector<uint32_t>{82, 245, 750};
     }},
};

// A game played for a while, with every unit's globals away from their start.
void PlayAGame() {
  ResetGame();
  test_art::RegisterAll(TheImageStore());
  test_art::LoadGame(5, 1000, 700);
  NoScreen screen;
  for (int tick = 0; tick < 301; ++tick) GameControlTimer(screen);
  MarkFrameShown();
  // Sets by hand what the ticks may have left at its start value, so that the predicates have
  // something to fail on.
  gMouseStartX = 17;
  gShadowMark[2][3] = 1;
  gHuntRequest = 1;
  gTotalKill = 12;
  gKillTableDirty = 1;
  ReportDiagnostic("kept until the reset");
  gAbayAction = 7;
  gPathIndex = 3;
  gPath[3] = clDirectionUp;
  RandomScript({7});
}

TEST(ResetGame, ReturnsEveryUnitToItsStateAtProgramStart) {
  PlayAGame();
  for (const StartState& state : kStartStates) {
    // A predicate that still holds here would prove nothing after the reset.
    EXPECT_FALSE(state.holds()) << state.unit << " was never changed by the game";
  }
  ResetGame();
  for (const StartState& state : kStartStates) EXPECT_TRUE(state.holds()) << state.unit;
}

}  // namespace
