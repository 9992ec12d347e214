// The banker's own operations: idles that end before the protagonist could arrive, head
// grabs, and the death that answers a strike.
#include "app/state/diagnostics.h"
#include "app/state/room_grid.h"
#include "bankers/Quenbry_Banker.h"
#include "platform/system/random.h"

namespace {
constexpr uint32_t FirstBankerIdle = 27;
constexpr uint32_t BankerIdleCount = 18;
constexpr uint32_t FallbackIdle = 28;  // 12 frames: short enough at any idling distance
constexpr int IdleTries = 250;
constexpr int IdleMargin = 15;  // frames to spare before the protagonist could arrive
constexpr uint32_t FirstGrab = 45;
constexpr uint32_t GrabCount = 3;
constexpr uint32_t DeathCount = 10;
constexpr uint32_t BeforeFirstDeathDown = 77;   // death k with down-facing pictures
constexpr uint32_t BeforeFirstDeathRight = 67;  // death k with right-facing pictures
}  // namespace

uint16_t MyClassBanker::DistanceToAbay() const {
  return static_cast<uint16_t>(Gap(HeroX, gAbayX) + Gap(HeroY, gAbayY));
}

void MyClassBanker::StackPutActionRand(uint32_t aDirection) {
  // The protagonist needs about distance / 7 animation steps to get here.
  const int stepsAway = DistanceToAbay() / AbaySpeed;
  uint32_t idle = FallbackIdle;
  for (int draws = 1;; ++draws) {
    const uint32_t candidate = FirstBankerIdle + Random(BankerIdleCount);
    if (draws > IdleTries) break;  // the draw after the last try gives way to the fallback
    if (gAction[candidate]->FrameCount + IdleMargin < stepsAway) {
      idle = candidate;
      break;
    }
  }
  StackPut(idle);
  StackPut(0);
  if (aDirection != clDirectionDown) {
    ReportDiagnostic("В StackPutActionRand передан aDirection <> clDirectionDown!");
  }
}

void MyClassBanker::StackPutActionGrab(uint32_t aDirection) {
  StackPut(FirstGrab + Random(GrabCount));
  StackPut(0);
  if (aDirection != clDirectionDown) {
    ReportDiagnostic("В StackPutActionGrab передан aDirection <> clDirectionDown!");
  }
}

void MyClassBanker::StackPutKill(uint32_t aDirection, uint32_t aRandomKill) {
  while (!StackEmpty()) StackGet();
  uint32_t death = 0;
  if (aDirection == clDirectionUp) {
    death = BeforeFirstDeathDown + aRandomKill;
  } else if (aDirection == clDirectionLeft) {
    death = BeforeFirstDeathRight + aRandomKill;
  } else {
    ReportDiagnostic("В StackPutKill направление действия вне допустимых значений!");
    return;
  }
  if (aRandomKill < 1 || aRandomKill > DeathCount) {
    ReportDiagnostic("В StackPutKill параметр aRandomKill вне допустимых значений!");
    return;
  }
  StackPut(death);
  StartAction(StackGet());
}
