// Where a banker steps next: wandering on, fleeing, or turning to face the protagonist.
// Only the passages of its own cell count; other characters are not looked at.
#include <array>

#include "app/state/diagnostics.h"
#include "app/state/room_grid.h"
#include "bankers/Quenbry_Banker.h"
#include "platform/system/random.h"

uint32_t MyClassBanker::ChoiceOfTwo(uint32_t a, uint32_t b) const {
  if (!CanMove(a) && !CanMove(b)) return clDirectionNone;
  for (;;) {
    const uint32_t d = Random(2) == 0 ? a : b;
    if (CanMove(d)) return d;
  }
}

uint32_t MyClassBanker::ChoiceOfThree(uint32_t a, uint32_t b, uint32_t c) const {
  if (!CanMove(a) && !CanMove(b) && !CanMove(c)) return clDirectionNone;
  const std::array<uint32_t, 3> byDraw = {a, b, c};
  for (;;) {
    const uint32_t d = byDraw[Random(3)];
    if (CanMove(d)) return d;
  }
}

uint32_t MyClassBanker::ChoiceOpenDirection() const {
  // Every cell of the room has an open side, so the draws come to an end.
  constexpr std::array<uint32_t, 4> kByDraw = {clDirectionDown, clDirectionLeft, clDirectionRight,
                                               clDirectionUp};
  for (;;) {
    const uint32_t d = kByDraw[Random(4)];
    if (CanMove(d)) return d;
  }
}

uint32_t MyClassBanker::ChoiceOnwayDirection(uint32_t aWalked) const {
  switch (aWalked) {
    case clDirectionUp:
      return ChoiceOfThree(clDirectionUp, clDirectionLeft, clDirectionRight);
    case clDirectionRight:
      return ChoiceOfThree(clDirectionUp, clDirectionRight, clDirectionDown);
    case clDirectionDown:
      return ChoiceOfThree(clDirectionDown, clDirectionLeft, clDirectionRight);
    case clDirectionLeft:
      return ChoiceOfThree(clDirectionUp, clDirectionLeft, clDirectionDown);
    default:
      ReportDiagnostic("В ChoiceOnwayDirection передан параметр вне допустимых значений!");
      return clDirectionNone;  // the caller then stops where it is
  }
}

uint32_t MyClassBanker::ChoiceFleeDirection() const {
  const int dx = HeroCellX - gAbayCellX;
  const int dy = HeroCellY - gAbayCellY;
  if (dx > 0 && dy > 0) return ChoiceOfTwo(clDirectionRight, clDirectionDown);
  if (dx > 0 && dy < 0) return ChoiceOfTwo(clDirectionRight, clDirectionUp);
  if (dx < 0 && dy < 0) return ChoiceOfTwo(clDirectionLeft, clDirectionUp);
  if (dx < 0 && dy > 0) return ChoiceOfTwo(clDirectionLeft, clDirectionDown);
  if (dx == 0 && dy > 0) return ChoiceOfThree(clDirectionRight, clDirectionDown, clDirectionLeft);
  if (dx == 0 && dy < 0) return ChoiceOfThree(clDirectionRight, clDirectionUp, clDirectionLeft);
  if (dx > 0) return ChoiceOfThree(clDirectionUp, clDirectionDown, clDirectionRight);
  if (dx < 0) return ChoiceOfThree(clDirectionUp, clDirectionDown, clDirectionLeft);
  return ChoiceOpenDirection();  // in the protagonist's own cell: any way out
}

uint32_t MyClassBanker::ChoiceDirectMeetAbay() const {
  const uint32_t facing = OppositeDirection(gAction[gAbayAction]->Direction);
  if (facing == clDirectionNone) {
    ReportDiagnostic("В ChoiceDirectMeetAbay в Case вызван параметр вне допустимых значений!");
    return clDirectionDown;  // stand facing the viewer
  }
  return facing;
}
