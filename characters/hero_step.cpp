// The protagonist's stepping: start of an action, frame advance on half ticks, and the
// movement of a walk from cell to cell.
#include "app/state/room_grid.h"
#include "app/state/tick_flags.h"
#include "characters/Quenbry_Hero.h"
#include "platform/system/random.h"

// Zero ({}) is each copy's start, for its definition and for ResetHeroState.
uint8_t gAbayCellX{};
uint8_t gAbayCellY{};
uint16_t gAbayX{};
uint16_t gAbayY{};
uint32_t gAbayAction{};

void ResetHeroState() {
  gAbayCellX = {};
  gAbayCellY = {};
  gAbayX = {};
  gAbayY = {};
  gAbayAction = {};
}

void MyClassHero::BeginAction(uint32_t aAction) {
  // A walk that goes on into the next cell keeps its frame, so the animation runs across
  // cell boundaries instead of restarting in every cell.
  const bool walkGoesOn = HeroState == clStateDone && InSet(gSetActionWalk, HeroAction) &&
                          InSet(gSetActionWalk, aAction);
  if (!walkGoesOn || HeroTick > gAction[HeroAction]->FrameCount) HeroTick = 1;
  HeroAction = aAction;
  HeroState = clStateRun;
}

void MyClassHero::StartAction(uint32_t aAction) {
  BeginAction(aAction);
  gAbayAction = aAction;
}

void MyClassHero::UpdateHeroX() {
  HeroX = PixelOf(HeroCellX, HeroShiftX);
  gAbayX = HeroX;
}

void MyClassHero::UpdateHeroY() {
  HeroY = PixelOf(HeroCellY, HeroShiftY);
  gAbayY = HeroY;
}

bool MyClassHero::AdvanceFrame() {
  gFrameDirty = 1;
  if (HeroState != clStateRun) return false;
  const MyClassAction& action = *gAction[HeroAction];
  ++HeroTick;
  if (action.FrameCount < HeroTick) HeroState = action.Moving != 0 ? clStateLoop : clStateDone;
  return action.Moving != 0;
}

void MyClassHero::AdvanceAction() {
  if (gHalfTick == 0) return;
  if (AdvanceFrame()) MoveStep();
}

MyClassHero::StepAxis MyClassHero::ShiftAlongWalk(bool& aEnteredCell) {
  aEnteredCell = false;
  // Shifts are signed bytes; a step past the limit puts the character on the next cell.
  const auto step = [&](int8_t& aShift, uint8_t& aCell, int aSign) {
    aShift = static_cast<int8_t>(aShift + aSign * HeroSpeed);
    if (aShift * aSign >= WalkLimit) {
      aShift = 0;
      aCell = static_cast<uint8_t>(aCell + aSign);
      HeroState = clStateDone;
      aEnteredCell = true;
    }
  };
  switch (HeroAction) {
    case 7:  // walk up
      step(HeroShiftY, HeroCellY, -1);
      return StepAxis::Vertical;
    case 8:  // walk right
      step(HeroShiftX, HeroCellX, +1);
      return StepAxis::Horizontal;
    case 9:  // walk down
      step(HeroShiftY, HeroCellY, +1);
      return StepAxis::Vertical;
    case 10:  // walk left
      step(HeroShiftX, HeroCellX, -1);
      return StepAxis::Horizontal;
    default:
      return StepAxis::None;
  }
}

void MyClassHero::MoveStep() {
  bool enteredCell = false;
  switch (ShiftAlongWalk(enteredCell)) {
    case StepAxis::Horizontal:
      if (enteredCell) gAbayCellX = HeroCellX;
      UpdateHeroX();
      break;
    case StepAxis::Vertical:
      if (enteredCell) gAbayCellY = HeroCellY;
      UpdateHeroY();
      break;
    case StepAxis::None:
      break;
  }
}

uint32_t MyClassHero::TakeNextAction() {
  // A behaviour that queued nothing has already reported why; standing keeps the ring
  // consistent where reading an empty slot would run the read position past the write one.
  return StackEmpty() ? 0 : StackGet();
}

void MyClassHero::AbayStart() {
  StartAction(0);
  HeroCellX = Random(2) == 0 ? 1 : gCellsX;
  HeroCellY = gCellsY;
  gAbayCellX = HeroCellX;
  gAbayCellY = HeroCellY;
  HeroSpeed = AbaySpeed;
  HeroShiftX = 0;
  HeroShiftY = 0;
  UpdateHeroX();
  UpdateHeroY();
  ClearStack();
}
