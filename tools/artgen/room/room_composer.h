// A whole room put together from the pictures by the program's own placement rules:
// the title shows one, and the review sheets use them to show how the pieces join.
#pragma once

#include <cairo.h>

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "assets/room_placements.h"
#include "tools/artgen/canvas.h"

using room_placement::Wall;

struct RoomLayout {
  int cellsX = 12;
  int cellsY = 8;
  std::vector<Wall> walls;      // [(y - 1) * cellsX + (x - 1)]
  std::vector<int> floorItems;  // 0 none, 1..12 floor element
  std::vector<int> onItems;     // 0 none, 1..20 wall-on element, per cell
  std::vector<int> onOffsets;
  std::vector<int> nearItems;  // 0 none, 1..18 wall-near element, per cell
  std::vector<int> nearOffsets;

  Wall At(int x, int y) const;  // clWallNone outside the room
  size_t Cell(int x, int y) const {
    return static_cast<size_t>(y - 1) * static_cast<size_t>(cellsX) + static_cast<size_t>(x - 1);
  }
};

// A room of plain floor without walls or things in it.
RoomLayout EmptyRoomLayout(int cellsX, int cellsY);

// A room with walls placed as the program places them, from a seed.
RoomLayout RandomRoomLayout(int cellsX, int cellsY, uint32_t seed);

// The pictures the room is built from, drawn once on first use.
class PieceCache {
 public:
  const Canvas& Get(const std::string& name);

 private:
  std::map<std::string, std::unique_ptr<Canvas>> pieces_;
};

struct RoomStyle {
  bool plaques = true;    // the time and kills plaques in the top left corner
  bool furniture = true;  // things on and against the walls
};

// Draws the room onto cr (which covers the scene at its origin). Between the
// background and the foreground, betweenLayers draws what stands in the room.
void ComposeRoom(cairo_t* cr, const RoomLayout& room, PieceCache& pieces, const RoomStyle& style,
                 const std::function<void(cairo_t*)>& betweenLayers);
