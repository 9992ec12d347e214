// The random room: walls, the passage table derived from them, and the painting of the
// static room into the background and foreground layers.
#include "app/room.h"

#include <algorithm>
#include <cstring>

#include "app/character_repaint.h"
#include "app/state/diagnostics.h"
#include "app/state/frame_layers.h"
#include "app/state/room_grid.h"
#include "assets/Quenbry_Action.h"
#include "assets/room_placements.h"
#include "platform/picture/raster.h"
#include "platform/system/random.h"

namespace {

bool Coin() {
  return Random(2) == 0;
}

void PaintFloor(Bitmap& background) {
  for (int y = 1; y <= gCellsY; ++y) {
    for (int x = 1; x <= gCellsX; ++x) {
      const int px = (x - 1) * CellSize;
      const int py = (y - 1) * CellSize;
      DrawPicture(background, px, py, gImageFloor);
      // One cell in three draws k from 0..12, and k = 0 leaves the floor plain, so about 4 cells
      // in 13 get an element. Entry 0 of gImageFloorElement is never used.
      if (Random(3) == 0) {
        const uint32_t k = Random(13);
        if (k >= 1) DrawPicture(background, px, py, gImageFloorElement[k]);
      }
    }
  }
}

void PaintBackWall(Bitmap& background) {
  for (int x = 1; x <= gCellsX; ++x)
    DrawPicture(background, (x - 1) * CellSize, room_placement::kBackWallTop, gImageWallMain);
  // The clock and the plaques follow the wall strip so that they lie on top wherever they overlap
  // it.
  DrawPicture(background, gSceneWidth / 2 - room_placement::kClockLeftOfMiddle, 0, gImageWallClock);
  // The plaques; their digits come from the clock.
  auto plaque = [&](const room_placement::Box& box) {
    CopyRect(background, {box.x, box.y, box.x + box.width, box.y + box.height}, gImageWallTable,
             {0, 0, 130, 30});
  };
  plaque(room_placement::kTimePlaque);
  for (const room_placement::Spot colon : room_placement::kTimeColons)
    DrawPicture(background, colon.x, colon.y, gImageFontColon);
  plaque(room_placement::kKillPlaque);
  DrawPicture(background, room_placement::kKillsLabel.x, room_placement::kKillsLabel.y,
              gImageFontKills);
}

const Picture& WallPiecePicture(room_placement::WallPiece piece) {
  using enum room_placement::WallPiece;
  switch (piece) {
    case kWallRight:
      return gImageWallRight;
    case kWallRightAngleBottom:
      return gImageWallRightAngleBottom;
    case kWallRightAngleUp:
      return gImageWallRightAngleUp;
    case kWallBottom:
      return gImageWallBottom;
    case kWallBottomAngleLeft:
      return gImageWallBottomAngleLeft;
    case kWallBottomAngleRight:
      return gImageWallBottomAngleRight;
    case kShadowWallRight:
      return gImageShadowWallRight;
    case kShadowWallRight2:
      return gImageShadowWallRight2;
    case kShadowWallRightAngle:
      return gImageShadowWallRightAngle;
    case kShadowWallBottom:
      return gImageShadowWallBottom;
    case kShadowWallBottom2:
      return gImageShadowWallBottom2;
    // This piece leaves the switch for the return below, which also serves a value outside the
    // list, so a reference is returned on every path.
    case kShadowWallBottomAngle:
      break;
  }
  return gImageShadowWallBottomAngle;
}

void PaintWallPieces(Bitmap& background, Bitmap& foreground) {
  for (int y = 1; y <= gCellsY; ++y) {
    for (int x = 1; x <= gCellsX; ++x) {
      const int px = (x - 1) * CellSize + WallShiftX;
      const int py = (y - 1) * CellSize + WallShiftY;
      // At the room's edge the neighbour lies in the spare row or column: with 12 columns, x = 12
      // reads column 13 of a table 14 wide. PlaceWalls has zeroed it, so it reads as no wall, and
      // the two flags tell such a cell from a real neighbour without one.
      const room_placement::WallCell cell{gCellWall[x][y], gCellWall[x + 1][y], gCellWall[x][y + 1],
                                          x < gCellsX, y < gCellsY};
      for (const room_placement::PlacedPiece& placed : room_placement::WallPieces(cell)) {
        Bitmap& layer = room_placement::InForeground(placed.piece) ? foreground : background;
        DrawPicture(layer, px + placed.offset.x, py + placed.offset.y,
                    WallPiecePicture(placed.piece));
      }
    }
  }
}

// An offset along a wall of 100 pixels for an object w wide; an object too wide for
// the wall (already reported) is put at the wall's left end, after the same draw.
int OffsetAlongWall(int w) {
  // A width of 70 draws from 0..29, which keeps the right edge within the wall's 100 pixels.
  // Without the clamp, a width above 100 would turn into a huge unsigned range.
  return static_cast<int>(Random(static_cast<uint32_t>(std::max(0, 100 - w))));
}

void HangWallObjects(Bitmap& foreground) {
  for (int y = 1; y <= gCellsY; ++y) {
    for (int x = 1; x <= gCellsX; ++x) {
      // Two bottom walls in three get an object. The draw is made only for cells with a bottom
      // wall, so the number of draws depends on the walls already placed.
      if (gCellWall[x][y] != clWallBottom || Random(3) > 1) continue;
      const Picture& object = gImageOnElement[Random(20) + 1];
      // Objects hang 46 pixels below the wall's origin, so a height of 53 ends at 99, inside the
      // cell's 100. A larger object is reported but still drawn.
      if (object.Height() >= 54 || object.Width() >= 100) {
        ReportDiagnostic("В SetFloorMatrix элемент gImageOnElement превышает размеры стены!");
      }
      const int o = OffsetAlongWall(object.Width());
      DrawPicture(foreground, (x - 1) * CellSize + WallShiftX + o,
                  (y - 1) * CellSize + WallShiftY + 46, object);
    }
  }
}

void StandWallObjects(Bitmap& background, Bitmap& foreground) {
  // Drawn once for the whole room: 3 gives two bottom walls in three an object, 4 gives one in
  // two.
  const uint32_t chance = Random(2) + 3;
  for (int y = 1; y <= gCellsY; ++y) {
    for (int x = 1; x <= gCellsX; ++x) {
      if (gCellWall[x][y] != clWallBottom || Random(chance) > 1) continue;
      const Picture& object = gImageNearElement[Random(18) + 1];
      const int w = object.Width();
      if (w > 100) {
        ReportDiagnostic(
            "В SetFloorMatrix ширина элемента gImageNearElement превышает размеры ячейки!");
      }
      // The two copies below take source rows 0..81 and 82..99, so they rely on a height of
      // exactly 100.
      if (object.Height() != 100) {
        ReportDiagnostic(
            "В SetFloorMatrix высота элемента gImageNearElement должна быть 100 точек!");
      }
      const int left = (x - 1) * CellSize + WallShiftX + OffsetAlongWall(w);
      const int py = (y - 1) * CellSize + WallShiftY;
      // The upper 82 rows stand in front of the wall's cell and hide characters behind
      // them; the lowest 18 lie on the floor below and are walked over.
      CopyRect(foreground, {left, py + 18, left + w, py + 100}, object, {0, 0, w, 82});
      // For a cell in row 1, py is 30: the upper part fills rows 48..129 and this part rows
      // 130..147. The last room row has no walls, so this overhang into the next cell stays inside
      // the scene.
      CopyRect(background, {left, py + 100, left + w, py + 118}, object, {0, 82, w, 100});
    }
  }
}

}  // namespace

// No cell gets both a right and a bottom wall, so from each cell a step right or down stays open
// until the last column or row, and those are clear along their length. Every cell can therefore
// reach the bottom right corner, and no part of the room is sealed off. Giving a cell two walls,
// or walling the last row or column, would break this.
void PlaceWalls() {
  std::memset(gCellWall, 0, sizeof gCellWall);
  for (uint8_t x = 2; x + 1 <= gCellsX; ++x) {
    for (uint8_t y = 2; y + 1 <= gCellsY; ++y)
      gCellWall[x][y] = Coin() ? clWallRight : clWallBottom;
  }
  for (uint8_t x = 2; x + 1 <= gCellsX; ++x) gCellWall[x][1] = Coin() ? clWallNone : clWallBottom;
  for (uint8_t y = 2; y + 1 <= gCellsY; ++y) gCellWall[1][y] = Coin() ? clWallNone : clWallRight;
}

void SetFloorMatrix() {
  Bitmap& background = gBackgroundLayer;
  PlaceWalls();
  // Passages are derived from the walls, so this must follow PlaceWalls and be repeated whenever
  // gCellWall changes.
  FillPassages();
  PaintFloor(background);
  PaintBackWall(background);
  // The foreground is drawn in full in the frame buffer, which the finished background
  // replaces below, and kept only as its covering pixels: no scene-sized layer is added.
  Bitmap& foreground = gFrameBuffer;
  // Whatever the wall and object painters leave untouched keeps KeyColor, and that marks it as not
  // covering when the layer is extracted.
  FillRect(foreground, foreground.Bounds(), KeyColor);
  PaintWallPieces(background, foreground);
  HangWallObjects(foreground);
  StandWallObjects(background, foreground);
  gForegroundLayer = KeyedLayer(foreground, KeyColor);
  // The background takes in the foreground too, so it alone shows the complete static room. The
  // foreground layer has to be extracted before the frame buffer is overwritten.
  DrawKeyedRect(background, 0, 0, gForegroundLayer, gForegroundLayer.Bounds());
  DrawBitmap(gFrameBuffer, 0, 0, background);
  ForgetShownCharacters();
}
