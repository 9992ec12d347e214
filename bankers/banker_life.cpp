// A banker's placement at the start of the run and its reappearance after a death.
#include "app/state/room_grid.h"
#include "bankers/Quenbry_Banker.h"
#include "platform/system/random.h"

namespace {

constexpr uint32_t TeleportFirst = 1;
constexpr uint32_t TeleportSecond = 2;
constexpr uint8_t AlarmDistanceMin = 150;
constexpr uint32_t AlarmDistanceRange = 101;  // 150..250
constexpr uint32_t CornerBlock = 3;           // a reappearing banker's 3 x 3 corner

uint8_t Cell(uint32_t aValue) {
  return static_cast<uint8_t>(aValue);
}

}  // namespace

MyClassBanker::MyClassBanker(uint8_t aKind, uint8_t aSlot)
    : MyClassHero(aKind, aSlot), BankerSlot(aSlot) {}

void MyClassBanker::SettleInCell() {
  RandomSpeed();
  BankerAlarmDistance = static_cast<uint8_t>(AlarmDistanceMin + Random(AlarmDistanceRange));
  BankerActive = 1;
  BankerAlarmed = 0;
  HeroShiftX = 0;
  HeroShiftY = 0;
  UpdateHeroX();
  UpdateHeroY();
  ClearStack();
}

void MyClassBanker::RandomSpeed() {
  HeroSpeed = static_cast<uint8_t>(6 + Random(2));
}

void MyClassBanker::BankerStart() {
  StartAction(0);
  // Either alternative leaves out the protagonist's start cells in the bottom corners.
  if (Random(2) == 0) {
    HeroCellX = Cell(2 + Random(gCellsX - 2U));
    HeroCellY = Cell(1 + Random(gCellsY));
  } else {
    HeroCellX = Cell(1 + Random(gCellsX));
    HeroCellY = Cell(1 + Random(gCellsY - 1U));
  }
  SettleInCell();
}

void MyClassBanker::Born() {
  StartAction(Random(2) == 0 ? TeleportFirst : TeleportSecond);
  const bool abayRight = gAbayCellX >= gCellsX / 2;
  const bool abayBelow = gAbayCellY >= gCellsY / 2;
  // The corner block opposite the protagonist, the column drawn first.
  HeroCellX = abayRight ? Cell(1 + Random(CornerBlock)) : Cell(gCellsX - Random(CornerBlock));
  HeroCellY = abayBelow ? Cell(1 + Random(CornerBlock)) : Cell(gCellsY - Random(CornerBlock));
  SettleInCell();
}
