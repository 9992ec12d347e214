// The banker's twins of the character stepping: no copies for the banker code, the depth
// order kept after every move, and a double pace while alarmed.
#include "app/state/room_grid.h"
#include "app/state/tick_flags.h"
#include "bankers/Quenbry_Banker.h"

void MyClassBanker::StartAction(uint32_t aAction) {
  BeginAction(aAction);
}

void MyClassBanker::UpdateHeroX() {
  HeroX = PixelOf(HeroCellX, HeroShiftX);
  UpdateDrawOrder(*this);
}

void MyClassBanker::UpdateHeroY() {
  HeroY = PixelOf(HeroCellY, HeroShiftY);
  UpdateDrawOrder(*this);
}

void MyClassBanker::AdvanceAction() {
  if (BankerAlarmed == 0 && gHalfTick == 0) return;
  if (AdvanceFrame()) MoveStep();
}

void MyClassBanker::MoveStep() {
  bool enteredCell = false;
  switch (ShiftAlongWalk(enteredCell)) {
    case StepAxis::Horizontal:
      UpdateHeroX();
      break;
    case StepAxis::Vertical:
      UpdateHeroY();
      break;
    case StepAxis::None:
      break;
  }
}

void MyClassBanker::NextAction() {
  if (HeroState != clStateLoop && HeroState != clStateDone) return;
  if (StackEmpty()) {
    BankerBehavior();
    if (BankerActive == 0) return;
  }
  StartAction(TakeNextAction());
}
