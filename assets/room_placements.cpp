/*
 * Decides which wall and shadow pieces a room cell contributes, from its own wall and the cells to
 * its right and below, and names the picture of each piece. WallPieces returns the pieces with
 * pixel offsets in the order they were added.
 */
#include "assets/room_placements.h"

namespace room_placement {

const char* PieceName(WallPiece piece) {
  switch (piece) {
    case WallPiece::kWallRight:
      return "wall_right";
    case WallPiece::kWallRightAngleBottom:
      return "wall_right_angle_bottom";
    case WallPiece::kWallRightAngleUp:
      return "wall_right_angle_up";
    case WallPiece::kWallBottom:
      return "wall_bottom";
    case WallPiece::kWallBottomAngleLeft:
      return "wall_bottom_angle_left";
    case WallPiece::kWallBottomAngleRight:
      return "wall_bottom_angle_right";
    case WallPiece::kShadowWallRight:
      return "shadow_wall_right";
    case WallPiece::kShadowWallRight2:
      return "shadow_wall_right_2";
    case WallPiece::kShadowWallRightAngle:
      return "shadow_wall_right_angle";
    case WallPiece::kShadowWallBottom:
      return "shadow_wall_bottom";
    case WallPiece::kShadowWallBottom2:
      return "shadow_wall_bottom_2";
    case WallPiece::kShadowWallBottomAngle:
      return "shadow_wall_bottom_angle";
  }
  // Reached only by a value that no case lists.
  return "";
}

// Depends on the order of the enumerators: those declared before kShadowWallRight count as
// foreground, so moving one across it changes the answer.
bool InForeground(WallPiece piece) {
  return piece < WallPiece::kShadowWallRight;
}

std::vector<PlacedPiece> WallPieces(const WallCell& cell) {
  using enum WallPiece;
  std::vector<PlacedPiece> pieces;
  auto add = [&](WallPiece piece, int dx, int dy) { pieces.push_back({piece, {dx, dy}}); };
  if (cell.here == clWallRight) {
    add(kWallRight, 0, 0);
    add(kShadowWallRight, 100, 0);
    // With no walls to the right or below, both tests pass and the cell yields five pieces, the
    // last a corner shadow at (91, 100).
    if (cell.right != clWallBottom) add(kShadowWallRight2, 100, 100);
    if (cell.below != clWallRight) {
      add(kWallRightAngleBottom, 0, 0);
      add(kShadowWallRightAngle, 91, 100);
    }
  } else if (cell.here == clWallBottom) {
    add(kWallBottom, 0, 0);
    add(kShadowWallBottom, 0, 100);
    if (cell.below != clWallRight) add(kShadowWallBottom2, 100, 100);
    if (cell.right != clWallBottom) {
      add(kWallBottomAngleRight, 0, 0);
      add(kShadowWallBottomAngle, 100, 91);
    }
    // The room test comes first so that a neighbour beyond the edge adds no corner.
    if (cell.belowInRoom && cell.below == clWallRight) add(kWallRightAngleUp, 0, 0);
  } else {
    // An open cell still closes the corners its neighbours' walls meet in.
    if (cell.rightInRoom && cell.right == clWallBottom) {
      add(kWallBottomAngleLeft, 0, 0);
      if (cell.below != clWallRight) add(kShadowWallRightAngle, 90, 100);
    }
    if (cell.belowInRoom && cell.below == clWallRight) {
      add(kWallRightAngleUp, 0, 0);
      if (cell.right != clWallBottom) add(kShadowWallBottomAngle, 100, 90);
    }
  }
  return pieces;
}

}  // namespace room_placement
