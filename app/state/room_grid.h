// The room's cell grid: its size, the directions between cells, the walls and the
// passages they leave, and where a cell lies in pixels.
//
// Tables indexed by cell are addressed [x][y] with x, y from 1, as the room is; they
// carry one spare row and column on each side so that a look at a neighbour past the
// room's edge reads zero (no wall, no passage).
#pragma once

#include <cstdint>

#include "assets/room_placements.h"

// ---- Room size -------------------------------------------------------------------
inline constexpr int CellSize = 100;
inline constexpr uint8_t MaxCellsX = 12;
inline constexpr uint8_t MaxCellsY = 8;
inline constexpr int CellTableX = MaxCellsX + 2;
inline constexpr int CellTableY = MaxCellsY + 2;

extern uint8_t gCellsX;        // 10..12 once sized to the screen
extern uint8_t gCellsY;        // 7..8
extern uint16_t gSceneWidth;   // gCellsX * CellSize
extern uint16_t gSceneHeight;  // gCellsY * CellSize
extern uint16_t gMouseStartX;  // pointer position of the first mouse move, 0 until then
extern uint16_t gMouseStartY;

// Sizes the room to a screen: whole hundreds of pixels, clamped to 10..12 x 7..8 cells.
void SizeRoomToScreen(int screenWidth, int screenHeight);

// Pixel position of a cell's corner plus a shift, kept in 16 bits as the characters'
// positions are.
constexpr uint16_t PixelOf(uint8_t aCell, int8_t aShift) {
  return static_cast<uint16_t>((aCell - 1) * CellSize + aShift);
}

// The distance between two such positions along one axis.
constexpr uint16_t Gap(uint16_t a, uint16_t b) {
  return static_cast<uint16_t>(a > b ? a - b : b - a);
}

// ---- Directions and walls ----------------------------------------------------------
inline constexpr uint32_t clDirectionNone = 0;
inline constexpr uint32_t clDirectionUp = 1;     // to (x, y - 1)
inline constexpr uint32_t clDirectionRight = 2;  // to (x + 1, y)
inline constexpr uint32_t clDirectionDown = 3;   // to (x, y + 1)
inline constexpr uint32_t clDirectionLeft = 4;   // to (x - 1, y)

// The opposite direction; clDirectionNone for anything that is not a direction.
constexpr uint32_t OppositeDirection(uint32_t aDirection) {
  switch (aDirection) {
    case clDirectionUp:
      return clDirectionDown;
    case clDirectionRight:
      return clDirectionLeft;
    case clDirectionDown:
      return clDirectionUp;
    case clDirectionLeft:
      return clDirectionRight;
    default:
      return clDirectionNone;
  }
}

// Walls and their pictures sit 30 pixels below the cell's own origin.
inline constexpr int WallShiftX = 0;
inline constexpr int WallShiftY = 30;

// The wall of each cell: clWallNone, clWallRight or clWallBottom.
extern room_placement::Wall gCellWall[CellTableX][CellTableY];
// gCellPassage[x][y][d]: 1 when a step from (x, y) in direction d is allowed; d = 0 is 0.
extern uint8_t gCellPassage[CellTableX][CellTableY][5];

// Fills gCellPassage from gCellWall: a step is allowed when it stays inside the room and
// crosses no wall.
void FillPassages();

// Whether gCellPassage allows a step from cell (aX, aY) in direction aDirection. Cells
// and directions outside the table are never passable.
bool PassageAllowed(uint8_t aX, uint8_t aY, uint32_t aDirection);

// The grid at program start: the largest room, no walls, no passages, no mouse position.
void ResetRoomGrid();
