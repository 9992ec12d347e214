#include "app/state/room_grid.h"

#include <algorithm>
#include <cstring>

#include "app/state/diagnostics.h"

namespace {
// At program start the grid holds the largest room.
constexpr uint16_t StartSceneWidth = MaxCellsX * CellSize;
constexpr uint16_t StartSceneHeight = MaxCellsY * CellSize;
}  // namespace

// Each global's start value serves its definition and ResetRoomGrid alike: the largest
// room, and zero ({}) for the rest.
uint8_t gCellsX = MaxCellsX;
uint8_t gCellsY = MaxCellsY;
uint16_t gSceneWidth = StartSceneWidth;
uint16_t gSceneHeight = StartSceneHeight;
uint16_t gMouseStartX{};
uint16_t gMouseStartY{};

room_placement::Wall gCellWall[CellTableX][CellTableY]{};
uint8_t gCellPassage[CellTableX][CellTableY][5]{};

namespace {

// Whether a step from (x, y) in direction d stays inside the room and crosses no wall.
bool CheckDirection(uint8_t x, uint8_t y, uint32_t d) {
  switch (d) {
    case clDirectionUp:
      return y > 1 && gCellWall[x][y - 1] != clWallBottom;
    case clDirectionRight:
      return x < gCellsX && gCellWall[x][y] != clWallRight;
    case clDirectionDown:
      return y < gCellsY && gCellWall[x][y] != clWallBottom;
    case clDirectionLeft:
      return x > 1 && gCellWall[x - 1][y] != clWallRight;
    default:
      ReportDiagnostic("В CheckDirection передан параметр, который не описан в условиях функции!");
      return false;
  }
}

}  // namespace

void FillPassages() {
  std::memset(gCellPassage, 0, sizeof gCellPassage);
  for (uint8_t x = 1; x <= gCellsX; ++x) {
    for (uint8_t y = 1; y <= gCellsY; ++y) {
      for (uint32_t d = clDirectionUp; d <= clDirectionLeft; ++d) {
        gCellPassage[x][y][d] = CheckDirection(x, y, d) ? 1 : 0;
      }
    }
  }
}

bool PassageAllowed(uint8_t aX, uint8_t aY, uint32_t aDirection) {
  if (aX >= CellTableX || aY >= CellTableY || aDirection > clDirectionLeft) return false;
  return gCellPassage[aX][aY][aDirection] != 0;
}

void SizeRoomToScreen(int screenWidth, int screenHeight) {
  gCellsX = static_cast<uint8_t>(std::clamp(screenWidth / CellSize, 10, 12));
  gCellsY = static_cast<uint8_t>(std::clamp(screenHeight / CellSize, 7, 8));
  gSceneWidth = static_cast<uint16_t>(gCellsX * CellSize);
  gSceneHeight = static_cast<uint16_t>(gCellsY * CellSize);
}

void ResetRoomGrid() {
  gCellsX = MaxCellsX;
  gCellsY = MaxCellsY;
  gSceneWidth = StartSceneWidth;
  gSceneHeight = StartSceneHeight;
  gMouseStartX = {};
  gMouseStartY = {};
  std::memset(gCellWall, 0, sizeof gCellWall);
  std::memset(gCellPassage, 0, sizeof gCellPassage);
}
