// The banker's twins of the character stepping: no copies for the banker code, the depth
// order kept after every move, and a double pace while alarmed.
#include "app/Quenbry_Unit.h"
#include "bankers/Quenbry_Banker.h"

namespace {
uint16_t PixelOf(uint8_t aCell, int8_t aShift) {
  return static_cast<uint16_t>((aCell - 1) * CellSize + aShift);
}
}  // namespace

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
