// One game tick: schedule, advance, decide, then erase and draw, present; always in this
// order. The erasing waits until the draw so that only the boxes that change are redrawn.
#include "app/tick.h"

#include <cstring>

#include "app/character_repaint.h"
#include "app/clock.h"
#include "app/state/diagnostics.h"
#include "app/state/frame_layers.h"
#include "app/state/tick_flags.h"
#include "bankers/Quenbry_Banker.h"
#include "characters/abay/Quenbry_Abay.h"

namespace {

// Runs the step for every banker active at the moment its slot comes up, so that a
// banker that dies in one step is skipped by the later ones.
template <typename Step>
void ForEachActiveBanker(Step step) {
  for (int slot = 1; slot <= gBankerCount; ++slot) {
    if (gBankers[slot]->BankerActive != 0) step(*gBankers[slot]);
  }
}

}  // namespace

void GameControlTimer(TickOutput& output) {
  gHalfTick = gHalfTick != 0 ? 0 : 1;
  gFrameDirty = 0;
  std::memset(gShadowMark, 0, sizeof gShadowMark);
  EventScheduler();
  gAbay->AdvanceAction();
  ForEachActiveBanker([](MyClassBanker& banker) { banker.AdvanceAction(); });
  gAbay->CheckKill();
  gAbay->NextAction();
  ForEachActiveBanker([](MyClassBanker& banker) { banker.NextAction(); });
  RepaintCharacters();
  if (gFrameDirty != 0) {
    output.ShowFrame(gFrameBuffer, ChangesSinceShown());
    MarkFrameShown();
  }
  if (gDiagnosticPending != 0) output.ShowDiagnostic(gDiagnosticText);
}

void RedrawClockBetweenTicks() {
  // The shadows drawn again must not find their cells marked by the last tick's.
  std::memset(gShadowMark, 0, sizeof gShadowMark);
  UpdateClock();
  RepaintCharacters();
}
