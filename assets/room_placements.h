// Where the room's pictures go: the back wall with its two plaques, and the pieces and
// shadows each wall cell is built from. The game builds its room from these, and the art
// generator builds its room views from the same numbers.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace room_placement {

// What stands along the edges of a cell: nothing, a wall along its right edge, or one
// along its bottom edge. The game's room holds one for each cell (gCellWall); its values
// go by the game's names below, in the game and the art generator alike.
enum class Wall : uint32_t {};

}  // namespace room_placement

inline constexpr room_placement::Wall clWallNone{0};
inline constexpr room_placement::Wall clWallRight{1};
inline constexpr room_placement::Wall clWallBottom{2};

namespace room_placement {

struct Spot {
  int x;
  int y;
};

// A rectangle the picture is squeezed or stretched into.
struct Box {
  int x;
  int y;
  int width;
  int height;
};

// The back wall's picture hangs this far above the scene's top edge.
inline constexpr int kBackWallTop = -47;
// The wall clock is centred on the scene: its left edge lies this far left of the middle.
inline constexpr int kClockLeftOfMiddle = 75;

// The time plaque, "hh:mm:ss", and the kill plaque, "Kills: nnn": the plaque picture is
// squeezed into each box, and every digit stands at its own x on one common top.
inline constexpr Box kTimePlaque{10, 2, 103, 30};
inline constexpr Box kKillPlaque{150, 2, 112, 30};
inline constexpr Spot kTimeColons[] = {{41, 3}, {74, 3}};
inline constexpr Spot kKillsLabel{160, 5};
inline constexpr int kDigitTop = 5;
inline constexpr int kHourDigitX[] = {17, 29};
inline constexpr int kMinuteDigitX[] = {50, 62};
inline constexpr int kSecondDigitX[] = {82, 94};
inline constexpr int kKillDigitX[] = {215, 227, 239};

// The pictures of a wall cell. The wall pieces go into the foreground, which hides what
// walks behind them; the shadows go into the background.
enum class WallPiece {
  kWallRight,
  kWallRightAngleBottom,
  kWallRightAngleUp,
  kWallBottom,
  kWallBottomAngleLeft,
  kWallBottomAngleRight,
  kShadowWallRight,
  kShadowWallRight2,
  kShadowWallRightAngle,
  kShadowWallBottom,
  kShadowWallBottom2,
  kShadowWallBottomAngle,
};

// The picture's name in the catalogue.
const char* PieceName(WallPiece piece);
bool InForeground(WallPiece piece);

struct PlacedPiece {
  WallPiece piece;
  Spot offset;  // from the cell's wall origin
};

// The walls around a cell as the room holds them. Neighbours outside the room read as
// the room's array reads there; rightInRoom and belowInRoom tell whether they are inside.
struct WallCell {
  Wall here;
  Wall right;
  Wall below;
  bool rightInRoom;
  bool belowInRoom;
};

// The pieces of one cell, in the order they are drawn.
std::vector<PlacedPiece> WallPieces(const WallCell& cell);

}  // namespace room_placement
