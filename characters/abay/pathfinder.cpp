// Route search over the passage table: repeated sweeps over the room, column by column,
// relaxing each open cell's four neighbours, until the target cell has been expanded.
#include "app/state/diagnostics.h"
#include "app/state/room_grid.h"
#include "characters/abay/Quenbry_Abay.h"

namespace {

constexpr uint8_t NoRoute = 255;

// Moves (aX, aY) one cell in a direction 1..4.
void StepFrom(uint8_t& aX, uint8_t& aY, uint32_t aDirection) {
  switch (aDirection) {
    case clDirectionUp:
      --aY;
      break;
    case clDirectionRight:
      ++aX;
      break;
    case clDirectionDown:
      ++aY;
      break;
    default:
      --aX;
      break;
  }
}

bool InRoom(uint8_t aX, uint8_t aY) {
  return aX >= 1 && aX <= gCellsX && aY >= 1 && aY <= gCellsY;
}

void ResetSearchTables() {
  for (uint8_t x = 1; x <= gCellsX; ++x) {
    for (uint8_t y = 1; y <= gCellsY; ++y) {
      gCellOpen[x][y] = 0;
      gCellCost[x][y] = NoRoute;
      gCellParent[x][y] = clDirectionNone;
    }
  }
}

void Expand(uint8_t aX, uint8_t aY) {
  for (uint32_t d = clDirectionUp; d <= clDirectionLeft; ++d) {
    if (!CheckDirection(aX, aY, d)) continue;
    uint8_t nx = aX;
    uint8_t ny = aY;
    StepFrom(nx, ny, d);
    const uint32_t back = OppositeDirection(d);
    // Going on in the direction of entry costs 1; a turn, or the first step, costs 2.
    const int cost = gCellCost[aX][aY] + (gCellParent[aX][aY] == back ? 1 : 2);
    if (gCellCost[nx][ny] > cost) {
      gCellOpen[nx][ny] = 1;
      gCellParent[nx][ny] = back;
      gCellCost[nx][ny] = static_cast<uint8_t>(cost);
    }
  }
  gCellOpen[aX][aY] = 0;
}

// Sweeps until the target is expanded; false when a whole sweep found nothing open, which
// happens only if the passage table leaves the target unreachable.
bool Search(uint8_t aTargetX, uint8_t aTargetY) {
  for (;;) {
    bool expandedAny = false;
    for (uint8_t x = 1; x <= gCellsX; ++x) {
      for (uint8_t y = 1; y <= gCellsY; ++y) {
        if (gCellOpen[x][y] == 0) continue;
        Expand(x, y);
        expandedAny = true;
        if (x == aTargetX && y == aTargetY) return true;
      }
    }
    if (!expandedAny) return false;
  }
}

// Follows the parents back from the target, storing each step at the end of gPath.
void StoreRoute(uint8_t aStartX, uint8_t aStartY, uint8_t aTargetX, uint8_t aTargetY) {
  uint8_t x = aTargetX;
  uint8_t y = aTargetY;
  uint8_t i = PathLength;
  while (x != aStartX || y != aStartY) {
    const uint32_t parent = gCellParent[x][y];
    if (OppositeDirection(parent) == clDirectionNone) {
      ReportDiagnostic(
          "В Pathfinder в Case gCellParent xReverse вызван параметр вне допустимых значений!");
      ReportDiagnostic("В Pathfinder в Case gCellParent вызван параметр вне допустимых значений!");
      break;
    }
    --i;
    gPath[i] = OppositeDirection(parent);
    StepFrom(x, y, parent);
  }
  gPathIndex = i;
}

}  // namespace

bool CheckDirection(uint8_t aX, uint8_t aY, uint32_t aDirection) {
  if (aDirection == clDirectionNone) {
    ReportDiagnostic("В CheckDirection передан параметр clDirectionNone!");
  }
  return PassageAllowed(aX, aY, aDirection);
}

void Pathfinder(uint8_t aStartX, uint8_t aStartY, uint8_t aTargetX, uint8_t aTargetY) {
  ResetSearchTables();
  gPathIndex = PathLength;
  // Both ends lie in the room whenever the callers are consistent; a cell outside it
  // could never be reached and is answered with an empty route.
  if (!InRoom(aStartX, aStartY) || !InRoom(aTargetX, aTargetY)) return;
  gCellOpen[aStartX][aStartY] = 1;
  gCellCost[aStartX][aStartY] = 1;
  if (Search(aTargetX, aTargetY)) StoreRoute(aStartX, aStartY, aTargetX, aTargetY);
}
