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
#include "platform/random.h"
#include "platform/raster.h"

bool QuenbryUnit::CheckDirection(uint8_t x, uint8_t y, uint32_t d) {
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

namespace {

using W = uint32_t[CellTableX][CellTableY];

bool Coin() {
  return Random(2) == 0;
}

void PlaceWalls() {
  std::memset(gCellWall, 0, sizeof gCellWall);
  for (uint8_t x = 2; x + 1 <= gCellsX; ++x) {
    for (uint8_t y = 2; y + 1 <= gCellsY; ++y)
      gCellWall[x][y] = Coin() ? clWallRight : clWallBottom;
  }
  for (uint8_t x = 2; x + 1 <= gCellsX; ++x) gCellWall[x][1] = Coin() ? clWallNone : clWallBottom;
  for (uint8_t y = 2; y + 1 <= gCellsY; ++y) gCellWall[1][y] = Coin() ? clWallNone : clWallRight;
}

void FillPassages() {
  std::memset(gCellPassage, 0, sizeof gCellPassage);
  for (uint8_t x = 1; x <= gCellsX; ++x) {
    for (uint8_t y = 1; y <= gCellsY; ++y) {
      for (uint32_t d = clDirectionUp; d <= clDirectionLeft; ++d) {
        gCellPassage[x][y][d] = QuenbryUnit::CheckDirection(x, y, d) ? 1 : 0;
      }
    }
  }
}

void PaintFloor(Bitmap& background) {
  for (int y = 1; y <= gCellsY; ++y) {
    for (int x = 1; x <= gCellsX; ++x) {
      const int px = (x - 1) * CellSize;
      const int py = (y - 1) * CellSize;
      DrawPicture(background, px, py, gImageFloor);
      if (Random(3) == 0) {
        const uint32_t k = Random(13);
        if (k >= 1) DrawPicture(background, px, py, gImageFloorElement[k]);
      }
    }
  }
}

void PaintBackWall(Bitmap& background) {
  for (int x = 1; x <= gCellsX; ++x)
    DrawPicture(background, (x - 1) * CellSize, -47, gImageWallMain);
  DrawPicture(background, gSceneWidth / 2 - 75, 0, gImageWallClock);
  // Time plaque, squeezed to 103 pixels; its digits come from the clock.
  CopyRect(background, {10, 2, 113, 32}, gImageWallTable, {0, 0, 130, 30});
  DrawPicture(background, 41, 3, gImageFontColon);
  DrawPicture(background, 74, 3, gImageFontColon);
  // Kill plaque.
  CopyRect(background, {150, 2, 262, 32}, gImageWallTable, {0, 0, 130, 30});
  DrawPicture(background, 160, 5, gImageFontKills);
}

void PaintWallPieces(Bitmap& background, Bitmap& foreground) {
  const W& wall = gCellWall;
  for (int y = 1; y <= gCellsY; ++y) {
    for (int x = 1; x <= gCellsX; ++x) {
      const int px = (x - 1) * CellSize + WallShiftX;
      const int py = (y - 1) * CellSize + WallShiftY;
      switch (wall[x][y]) {
        case clWallRight:
          DrawPicture(foreground, px, py, gImageWallRight);
          DrawPicture(background, px + 100, py, gImageShadowWallRight);
          if (wall[x + 1][y] != clWallBottom) {
            DrawPicture(background, px + 100, py + 100, gImageShadowWallRight2);
          }
          if (wall[x][y + 1] != clWallRight) {
            DrawPicture(foreground, px, py, gImageWallRightAngleBottom);
            DrawPicture(background, px + 91, py + 100, gImageShadowWallRightAngle);
          }
          break;
        case clWallBottom:
          DrawPicture(foreground, px, py, gImageWallBottom);
          DrawPicture(background, px, py + 100, gImageShadowWallBottom);
          if (wall[x][y + 1] != clWallRight) {
            DrawPicture(background, px + 100, py + 100, gImageShadowWallBottom2);
          }
          if (wall[x + 1][y] != clWallBottom) {
            DrawPicture(foreground, px, py, gImageWallBottomAngleRight);
            DrawPicture(background, px + 100, py + 91, gImageShadowWallBottomAngle);
          }
          if (y < gCellsY && wall[x][y + 1] == clWallRight) {
            DrawPicture(foreground, px, py, gImageWallRightAngleUp);
          }
          break;
        default:
          if (x < gCellsX && wall[x + 1][y] == clWallBottom) {
            DrawPicture(foreground, px, py, gImageWallBottomAngleLeft);
            if (wall[x][y + 1] != clWallRight) {
              DrawPicture(background, px + 90, py + 100, gImageShadowWallRightAngle);
            }
          }
          if (y < gCellsY && wall[x][y + 1] == clWallRight) {
            DrawPicture(foreground, px, py, gImageWallRightAngleUp);
            if (wall[x + 1][y] != clWallBottom) {
              DrawPicture(background, px + 100, py + 90, gImageShadowWallBottomAngle);
            }
          }
          break;
      }
    }
  }
}

// An offset along a wall of 100 pixels for an object w wide; an object too wide for
// the wall (already reported) is put at the wall's left end, after the same draw.
int OffsetAlongWall(int w) {
  return static_cast<int>(Random(static_cast<uint32_t>(std::max(0, 100 - w))));
}

void HangWallObjects(Bitmap& foreground) {
  for (int y = 1; y <= gCellsY; ++y) {
    for (int x = 1; x <= gCellsX; ++x) {
      if (gCellWall[x][y] != clWallBottom || Random(3) > 1) continue;
      const Picture& object = gImageOnElement[Random(20) + 1];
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
      if (object.Height() != 100) {
        ReportDiagnostic(
            "В SetFloorMatrix высота элемента gImageNearElement должна быть 100 точек!");
      }
      const int left = (x - 1) * CellSize + WallShiftX + OffsetAlongWall(w);
      const int py = (y - 1) * CellSize + WallShiftY;
      // The upper 82 rows stand in front of the wall's cell and hide characters behind
      // them; the lowest 18 lie on the floor below and are walked over.
      CopyRect(foreground, {left, py + 18, left + w, py + 100}, object, {0, 0, w, 82});
      CopyRect(background, {left, py + 100, left + w, py + 118}, object, {0, 82, w, 100});
    }
  }
}

}  // namespace

void SetFloorMatrix() {
  Bitmap& background = gBackgroundLayer;
  Bitmap& foreground = gForegroundLayer;
  PlaceWalls();
  FillPassages();
  PaintFloor(background);
  foreground.SetTransparent(false);
  FillRect(foreground, {0, 0, gSceneWidth, gSceneHeight}, KeyColor);
  PaintBackWall(background);
  PaintWallPieces(background, foreground);
  HangWallObjects(foreground);
  StandWallObjects(background, foreground);
  foreground.SetTransparentColor(KeyColor);
  foreground.SetTransparent(true);
  gForegroundRuns = KeyedRuns(foreground, KeyColor);
  DrawBitmap(background, 0, 0, foreground);
  DrawBitmap(gFrameBuffer, 0, 0, background);
  ForgetShownCharacters();
  foreground.SetTransparent(false);
}
