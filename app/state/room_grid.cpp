#include "app/state/room_grid.h"

#include <algorithm>
#include <cstring>

uint8_t gCellsX = MaxCellsX;
uint8_t gCellsY = MaxCellsY;
uint16_t gSceneWidth = MaxCellsX * CellSize;
uint16_t gSceneHeight = MaxCellsY * CellSize;
uint16_t gMouseStartX = 0;
uint16_t gMouseStartY = 0;

uint32_t gCellWall[CellTableX][CellTableY];
uint8_t gCellPassage[CellTableX][CellTableY][5];

void SizeRoomToScreen(int screenWidth, int screenHeight) {
  gCellsX = static_cast<uint8_t>(std::clamp(screenWidth / CellSize, 10, 12));
  gCellsY = static_cast<uint8_t>(std::clamp(screenHeight / CellSize, 7, 8));
  gSceneWidth = static_cast<uint16_t>(gCellsX * CellSize);
  gSceneHeight = static_cast<uint16_t>(gCellsY * CellSize);
}

void ResetRoomGrid() {
  gCellsX = MaxCellsX;
  gCellsY = MaxCellsY;
  gSceneWidth = MaxCellsX * CellSize;
  gSceneHeight = MaxCellsY * CellSize;
  gMouseStartX = 0;
  gMouseStartY = 0;
  std::memset(gCellWall, 0, sizeof gCellWall);
  std::memset(gCellPassage, 0, sizeof gCellPassage);
}
