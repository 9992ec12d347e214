// The protagonist's globals, and their state at program start for tests and repeated
// runs in one process.
#include <cstring>

#include "app/state/room_grid.h"
#include "characters/abay/Quenbry_Abay.h"

// Empty ({}) is each one's start, for its definition and for ResetCharacterState.
std::unique_ptr<MyClassAbay> gAbay{};

uint8_t gCellOpen[CellTableX][CellTableY]{};
uint8_t gCellCost[CellTableX][CellTableY]{};
uint32_t gCellParent[CellTableX][CellTableY]{};
uint32_t gPath[PathLength]{};
uint8_t gPathIndex{};

void ResetCharacterState() {
  gAbay.reset();
  std::memset(gCellOpen, 0, sizeof gCellOpen);
  std::memset(gCellCost, 0, sizeof gCellCost);
  std::memset(gCellParent, 0, sizeof gCellParent);
  std::memset(gPath, 0, sizeof gPath);
  gPathIndex = {};
}
