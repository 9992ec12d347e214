// The characters' globals at program start, for tests and repeated runs in one process.
#include <cstring>

#include "characters/Quenbry_Abay.h"

void ResetCharacterState() {
  gAbayCellX = 0;
  gAbayCellY = 0;
  gAbayX = 0;
  gAbayY = 0;
  gAbayAction = 0;
  std::memset(gCellOpen, 0, sizeof gCellOpen);
  std::memset(gCellCost, 0, sizeof gCellCost);
  std::memset(gCellParent, 0, sizeof gCellParent);
  std::memset(gPath, 0, sizeof gPath);
  gPathIndex = 0;
}
