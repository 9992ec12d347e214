// Walls seen from above at three quarters: a darker cap on top, a cream front face
// with a skirting board below. Every piece uses the same rows for cap and face, so
// straight runs, corners and ends join without seams wherever the room puts them.
#include <string_view>

#include "tools/artgen/paint.h"
#include "tools/artgen/room_art.h"
#include "tools/artgen/wall_geometry.h"

namespace {

constexpr Colour kCap = Hex(0xB39572);
constexpr Colour kCapLight = Hex(0xCDB390);
constexpr Colour kCapEdge = Hex(0x8A6E50);
constexpr Colour kFaceTop = Hex(0xF4EAD3);
constexpr Colour kFaceBottom = Hex(0xE6D6B6);
constexpr Colour kFaceUnderCap = Hex(0xCDBB98);
constexpr Colour kSkirting = Hex(0x8C6646);
constexpr Colour kSkirtingLight = Hex(0xA57D58);
constexpr Colour kBaseLine = Hex(0x4E3A2A);
constexpr Colour kFaceEdge = Hex(0x9C8664);

// The front face, rows kFaceTop..kBaseRow, over columns x0..x1.
void Face(cairo_t* cr, int x0, int x1) {
  FillPixels(cr, x0, kWallFaceTop, x1, kWallFaceTop, kFaceUnderCap);
  const int gradientRows = kSkirtingTop - kWallFaceTop - 1;
  for (int y = kWallFaceTop + 1; y < kSkirtingTop; ++y) {
    FillPixels(cr, x0, y, x1, y,
               Mix(kFaceTop, kFaceBottom, (y - kWallFaceTop - 1.0) / gradientRows));
  }
  FillPixels(cr, x0, kSkirtingTop, x1, kSkirtingTop, kSkirtingLight);
  FillPixels(cr, x0, kSkirtingTop + 1, x1, kWallBaseRow - 1, kSkirting);
  FillPixels(cr, x0, kWallBaseRow, x1, kWallBaseRow, kBaseLine);
}

// The cap of a wall running left to right, rows kCapTop..kFaceTop-1.
void HorizontalCap(cairo_t* cr, int x0, int x1) {
  FillPixels(cr, x0, kWallCapTop, x1, kWallCapTop, kCapEdge);
  FillPixels(cr, x0, kWallCapTop + 1, x1, kWallCapTop + 1, kCapLight);
  FillPixels(cr, x0, kWallCapTop + 2, x1, kWallFaceTop - 1, kCap);
}

// The cap of a wall running top to bottom: the strip kStripLeft..kStripRight.
void VerticalCap(cairo_t* cr, int y0, int y1) {
  FillPixels(cr, kWallStripLeft, y0, kWallStripLeft, y1, kCapEdge);
  FillPixels(cr, kWallStripLeft + 1, y0, kWallStripLeft + 1, y1, kCapLight);
  FillPixels(cr, kWallStripLeft + 2, y0, kWallStripRight - 1, y1, kCap);
  FillPixels(cr, kWallStripRight, y0, kWallStripRight, y1, kCapEdge);
}

// The outline at the end of a wall: cap edge beside the cap, a darker line beside the face.
void EndLine(cairo_t* cr, int x) {
  FillPixels(cr, x, kWallCapTop, x, kWallFaceTop - 1, kCapEdge);
  FillPixels(cr, x, kWallFaceTop, x, kWallBaseRow, kFaceEdge);
  FillPixels(cr, x, kWallBaseRow, x, kWallBaseRow, kBaseLine);
}

void WallMain(cairo_t* cr) {
  // Wallpaper: soft sage stripes with a thin pin line, repeating every 20 pixels.
  FillPixels(cr, 0, 0, 99, 99, Hex(0xB8C2A4));
  for (int x = 0; x < 100; x += 20) {
    FillPixels(cr, x, 0, x + 9, 77, Hex(0xC4CDB1));
    FillPixels(cr, x + 14, 0, x + 14, 77, Hex(0xA9B494));
  }
  // Chair rail, wainscot panels and skirting.
  FillPixels(cr, 0, 76, 99, 76, Hex(0x6E4D33));
  FillPixels(cr, 0, 77, 99, 78, Hex(0xB38258));
  FillPixels(cr, 0, 79, 99, 79, Hex(0x7A5538));
  FillPixels(cr, 0, 80, 99, 95, Hex(0x9A6B45));
  for (int x = 0; x < 100; x += 50) {
    FillPixels(cr, x + 5, 83, x + 44, 92, Hex(0x8D613E));
    FillPixels(cr, x + 5, 83, x + 44, 83, Hex(0x744F33));
    FillPixels(cr, x + 5, 83, x + 5, 92, Hex(0x744F33));
    FillPixels(cr, x + 6, 92, x + 44, 92, Hex(0xAE8058));
    FillPixels(cr, x + 44, 84, x + 44, 92, Hex(0xAE8058));
  }
  FillPixels(cr, 0, 96, 99, 97, Hex(0x5F412B));
  FillPixels(cr, 0, 98, 99, 99, Hex(0x4A3322));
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
    FillPixels(cr, kWallStripLeft, kWallCapTop, kWallStripRight, kWallCapTop, kCapEdge);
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
