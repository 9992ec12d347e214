// Soft wall and character shadows, falling to the lower right.
//
// The room lays a wall's shadow pieces side by side and, where walls meet, over one
// another. So that they never darken a spot twice nor leave a gap, the 30 x 30 square
// below and right of every cell corner is shared out pixel by pixel along its diagonal:
// a bottom wall's band leaves the part below the diagonal to the piece continuing the
// run from the left, a right wall's band leaves the part above it to the piece coming
// down from above, and a diagonal strip fills the space under a wall's end. Every pixel
// takes its strength from the distance to the wall that casts it, so neighbouring pieces
// agree along their borders.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "tools/artgen/paint.h"
#include "tools/artgen/room/room_art.h"
#include "tools/artgen/room/wall_geometry.h"

namespace {

constexpr double kDarkest = 0.36;

// Shadow strength in the pixel at this index away from the wall: never quite zero
// inside the band.
double Falloff(int index) {
  const double t = 1.0 - (index + 0.5) / (kShadowLength + 1.0);
  return t <= 0 ? 0.0 : std::max(kDarkest * std::pow(t, 1.4), 0.012);
}

// The soft oval under every character's feet, darkest in the middle.
double CharacterShadow(double x, double y) {
  const double dx = (x - 19.5) / 17.9;
  const double dy = (y - 20.0) / 18.4;
  const double r2 = dx * dx + dy * dy;
  if (r2 >= 1.0) return 0.0;
  return std::max(0.42 * std::pow(1.0 - r2, 0.8), 0.01);
}

// The strip below the end of a wall strip: six pixels wide, its right border the
// diagonal through the corner square, with one softening pixel on its free side.
// left is the strip's first column in the top row.
double StripBelowEnd(int x, int y, int left) {
  const int from = left + y;
  if (x >= from && x <= from + 5) return Falloff(y);
  return x == from - 1 ? Falloff(y) / 2 : 0.0;
}

// The strip beside the right end of a bottom wall, the same turned over the diagonal.
double StripBesideEnd(int x, int y, int top) {
  const int from = top + x;
  if (y >= from && y <= from + 5) return Falloff(x);
  return y == from - 1 ? Falloff(x) / 2 : 0.0;
}

}  // namespace

bool DrawShadowPicture(const Canvas& canvas, const CatalogueEntry& entry) {
  const std::string_view name = entry.name;
  if (!name.starts_with("shadow_")) return false;
  const VisibleArea area = *entry.visible;
  const auto paint = [&](auto alphaAt) {
    PaintShadow(canvas, area, [&](double cx, double cy) {
      return alphaAt(static_cast<int>(cx), static_cast<int>(cy));
    });
  };
  if (name == "shadow_wall_right") {
    // Above the diagonal of its top square the shadow comes from the cell above.
    paint([](int x, int y) { return y < kShadowLength && y <= x ? 0.0 : Falloff(x); });
  } else if (name == "shadow_wall_right_2") {
    paint([](int x, int y) { return y <= x ? Falloff(x) : 0.0; });
  } else if (name == "shadow_wall_bottom") {
    // Below the diagonal of its left square the shadow comes from the cell on the left.
    paint([](int x, int y) { return x < kShadowLength && x < y ? 0.0 : Falloff(y); });
  } else if (name == "shadow_wall_bottom_2") {
    paint([](int x, int y) { return x < y ? Falloff(y) : 0.0; });
  } else if (name == "shadow_wall_right_angle") {
    // Placed 91 columns right of the wall piece: the wall strip ends over columns 3..8.
    paint([](int x, int y) { return StripBelowEnd(x, y, 3); });
  } else if (name == "shadow_wall_right_angle1") {
    // A spare the room never places: the same strip, one column further left.
    paint([](int x, int y) { return StripBelowEnd(x, y, 2); });
  } else if (name == "shadow_wall_bottom_angle") {
    // Placed 91 rows below the wall piece: the wall's base row is row 8 here.
    paint([](int x, int y) { return StripBesideEnd(x, y, 4); });
  } else if (name == "shadow_hero") {
    PaintShadow(canvas, area, CharacterShadow);
  } else {
    return false;
  }
  return true;
}
