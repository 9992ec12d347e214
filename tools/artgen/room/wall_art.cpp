// Walls seen from above at three quarters: a darker cap on top, a cream front face
// with a skirting board below. Every piece uses the same rows for cap and face, so
// straight runs, corners and ends join without seams wherever the room puts them.
#include <string_view>

#include "tools/artgen/paint.h"
#include "tools/artgen/room/room_art.h"
#include "tools/artgen/room/room_palette.h"
#include "tools/artgen/room/wall_geometry.h"

namespace {
// The front face, rows kWallFaceTop..kWallBaseRow, over columns x0..x1.
void Face(cairo_t* cr, int x0, int x1) {
  FillPixels(cr, x0, kWallFaceTop, x1, kWallFaceTop, kPlasterUnderCap);
  const int gradientRows = kSkirtingTop - kWallFaceTop - 1;
  for (int y = kWallFaceTop + 1; y < kSkirtingTop; ++y) {
    FillPixels(cr, x0, y, x1, y,
               Mix(kPlasterTop, kPlasterBottom, (y - kWallFaceTop - 1.0) / gradientRows));
  }
  FillPixels(cr, x0, kSkirtingTop, x1, kSkirtingTop, kSkirtingWoodLight);
  FillPixels(cr, x0, kSkirtingTop + 1, x1, kWallBaseRow - 1, kSkirtingWood);
  FillPixels(cr, x0, kWallBaseRow, x1, kWallBaseRow, kBaseLine);
}

// The cap of a wall running left to right, rows kWallCapTop..kWallFaceTop-1.
void HorizontalCap(cairo_t* cr, int x0, int x1) {
  FillPixels(cr, x0, kWallCapTop, x1, kWallCapTop, kCapStoneEdge);
  FillPixels(cr, x0, kWallCapTop + 1, x1, kWallCapTop + 1, kCapStoneLight);
  FillPixels(cr, x0, kWallCapTop + 2, x1, kWallFaceTop - 1, kCapStone);
}

// The cap of a wall running top to bottom: the strip kStripLeft..kStripRight.
void VerticalCap(cairo_t* cr, int y0, int y1) {
  FillPixels(cr, kWallStripLeft, y0, kWallStripLeft, y1, kCapStoneEdge);
  FillPixels(cr, kWallStripLeft + 1, y0, kWallStripLeft + 1, y1, kCapStoneLight);
  FillPixels(cr, kWallStripLeft + 2, y0, kWallStripRight - 1, y1, kCapStone);
  FillPixels(cr, kWallStripRight, y0, kWallStripRight, y1, kCapStoneEdge);
}

// The outline at the end of a wall: cap edge beside the cap, a darker line beside the face.
void EndLine(cairo_t* cr, int x) {
  FillPixels(cr, x, kWallCapTop, x, kWallFaceTop - 1, kCapStoneEdge);
  FillPixels(cr, x, kWallFaceTop, x, kWallBaseRow, kPlasterEdge);
  FillPixels(cr, x, kWallBaseRow, x, kWallBaseRow, kBaseLine);
}

void WallMain(cairo_t* cr) {
  // Wallpaper: soft sage stripes with a thin pin line, repeating every 20 pixels.
  FillPixels(cr, 0, 0, 99, 99, kWallpaper);
  for (int x = 0; x < 100; x += 20) {
    FillPixels(cr, x, 0, x + 9, 77, kWallpaperStripe);
    FillPixels(cr, x + 14, 0, x + 14, 77, kWallpaperPinLine);
  }
  // Chair rail, wainscot panels and skirting.
  FillPixels(cr, 0, 76, 99, 76, kChairRailTop);
  FillPixels(cr, 0, 77, 99, 78, kChairRail);
  FillPixels(cr, 0, 79, 99, 79, kChairRailBottom);
  FillPixels(cr, 0, 80, 99, 95, kWainscot);
  for (int x = 0; x < 100; x += 50) {
    FillPixels(cr, x + 5, 83, x + 44, 92, kWainscotPanel);
    FillPixels(cr, x + 5, 83, x + 44, 83, kWainscotPanelShadow);
    FillPixels(cr, x + 5, 83, x + 5, 92, kWainscotPanelShadow);
    FillPixels(cr, x + 6, 92, x + 44, 92, kWainscotPanelLight);
    FillPixels(cr, x + 44, 84, x + 44, 92, kWainscotPanelLight);
  }
  FillPixels(cr, 0, 96, 99, 97, kWainscotSkirting);
  FillPixels(cr, 0, 98, 99, 99, kWainscotSkirtingDark);
}

}  // namespace

bool DrawWallPicture(const Canvas& canvas, const CatalogueEntry& entry) {
  cairo_t* cr = canvas.Context();
  const std::string_view name = entry.name;
  if (name == "wall_main") {
    WallMain(cr);
  } else if (name == "wall_bottom") {
    HorizontalCap(cr, 0, 99);
    Face(cr, 0, 99);
  } else if (name == "wall_bottom_angle_left") {
    HorizontalCap(cr, kWallStripLeft, kWallStripRight);
    Face(cr, kWallStripLeft, kWallStripRight);
    EndLine(cr, kWallStripLeft);
  } else if (name == "wall_bottom_angle_right") {
    EndLine(cr, kWallStripRight);
  } else if (name == "wall_right") {
    VerticalCap(cr, 0, kWallBaseRow);
  } else if (name == "wall_right_angle_up") {
    VerticalCap(cr, kWallCapTop, kWallBaseRow);
    FillPixels(cr, kWallStripLeft, kWallCapTop, kWallStripRight, kWallCapTop, kCapStoneEdge);
  } else if (name == "wall_right_angle_bottom") {
    VerticalCap(cr, kWallCapTop, kWallFaceTop - 1);
    Face(cr, kWallStripLeft, kWallStripRight);
    EndLine(cr, kWallStripLeft);
    EndLine(cr, kWallStripRight);
  } else {
    return false;
  }
  return true;
}
