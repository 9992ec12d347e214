// One game tick: erase, schedule, advance, decide, draw, present; always in this order.
#include <cstring>

#include "app/Quenbry_Unit.h"
#include "bankers/Quenbry_Banker.h"
#include "characters/Quenbry_Abay.h"

uint8_t gHalfTick = 0;
uint8_t gFrameDirty = 0;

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
  gAbay->EraseSprite();
  ForEachActiveBanker([](MyClassBanker& banker) { banker.EraseSprite(); });
  EventScheduler();
  gAbay->AdvanceAction();
  ForEachActiveBanker([](MyClassBanker& banker) { banker.AdvanceAction(); });
  gAbay->CheckKill();
  gAbay->NextAction();
  ForEachActiveBanker([](MyClassBanker& banker) { banker.NextAction(); });
  gAbay->DrawShadow();
  ForEachActiveBanker([](MyClassBanker& banker) { banker.DrawShadow(); });
  for (int i = 1; i <= gBankerCount; ++i) {
    MyClassBanker& banker = *gBankers[gDrawOrder[i]];
    if (banker.BankerActive != 0) banker.DrawSprite();
  }
  gAbay->DrawSprite();
  if (gFrameDirty != 0) output.ShowFrame(gFrameBuffer);
  if (gDiagnosticPending != 0) output.ShowDiagnostic(gDiagnosticText);
}
