// Soft wall and character shadows, falling to the lower right. Each pixel's alpha is
// computed directly so that the pieces of one wall's shadow meet at matching values:
// bands beside and below a wall, diagonal cut-offs past its ends, and small wedges that
// fill the corner under a wall's end.
#include <algorithm>
#include <cmath>
#include <string_view>

#include "tools/artgen/paint.h"
#include "tools/artgen/room_art.h"
#include "tools/artgen/wall_geometry.h"

namespace {

constexpr double kDarkest = 0.36;

// Shadow strength at a distance from the wall, never quite zero inside the band.
double Falloff(double distance) {
  const double t = std::clamp(1.0 - distance / (kShadowLength + 1.0), 0.0, 1.0);
  return t <= 0 ? 0.0 : std::max(kDarkest * std::pow(t, 1.4), 0.012);
}

// A soft step from 0 (s <= 0) to 1 (s >= 2): anti-aliased diagonal edges.
double Edge(double s) {
  const double t = std::clamp(s / 2.0, 0.0, 1.0);
  return t * t * (3 - 2 * t);
}

double HeroShadow(double x, double y) {
  const double dx = (x - 19.5) / 17.9;
  const double dy = (y - 20.0) / 18.4;
  const double r2 = dx * dx + dy * dy;
  if (r2 >= 1.0) return 0.0;
  return std::max(0.42 * std::pow(1.0 - r2, 0.8), 0.01);
}

}  // namespace

bool DrawShadowPicture(const Canvas& canvas, const CatalogueEntry& entry) {
  const std::string_view name = entry.name;
  if (!name.starts_with("shadow_")) return false;
  const VisibleArea area = *entry.visible;
  if (name == "shadow_wall_right") {
    PaintShadow(canvas, area, [](double x, double) { return Falloff(x); });
  } else if (name == "shadow_wall_bottom") {
    PaintShadow(canvas, area, [](double, double y) { return Falloff(y); });
  } else if (name == "shadow_wall_right_2") {
    // Below the end of a wall along a right edge: the band, cut along the diagonal
    // that the wedge under the wall's end begins.
    PaintShadow(canvas, area, [](double x, double y) { return Falloff(x) * Edge(x - y + 7); });
  } else if (name == "shadow_wall_bottom_2") {
    // Past the right end of a wall along a bottom edge.
    PaintShadow(canvas, area, [](double x, double y) { return Falloff(y) * Edge(y - x + 10); });
  } else if (name == "shadow_wall_right_angle" || name == "shadow_wall_right_angle1") {
    // Under the end of a wall strip, left of the band below it: placed 91 (or 90)
    // columns right of the wall piece, so the strip ends over columns 3..8. The spare
    // picture (never placed by the room) is the same wedge one column further left.
    const double shift = name.ends_with('1') ? 1.0 : 0.0;
    PaintShadow(canvas, area, [shift](double x, double y) {
      x += shift;
      return x > 9 ? 0.0 : Falloff(0) * Edge(x - y - 2) * Edge(2 * (9.5 - x));
    });
  } else if (name == "shadow_wall_bottom_angle") {
    // Beside the right end of a wall along a bottom edge, above the band below it.
    PaintShadow(canvas, area, [](double x, double y) {
      return y > 9 ? 0.0 : Falloff(x) * Edge(y - x + 1) * Edge(2 * (9.5 - y));
    });
  } else if (name == "shadow_hero") {
    PaintShadow(canvas, area, HeroShadow);
  } else {
    return false;
  }
  return true;
}
