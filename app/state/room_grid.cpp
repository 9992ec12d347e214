#include "app/state/room_grid.h"

#include <algorithm>
#include <cstring>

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
