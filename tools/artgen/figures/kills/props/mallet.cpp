// The giant cartoon mallet: a long wooden handle and a fat barrel head with iron bands.
#include <cmath>

#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/kills/props/props.h"

namespace character_art {
namespace {
constexpr Material kHandle{{0.72, 0.5, 0.28}, {0.55, 0.36, 0.18}, {0.86, 0.68, 0.44}};
constexpr Material kHead{{0.8, 0.58, 0.32}, {0.62, 0.42, 0.2}, {0.93, 0.76, 0.5}};
constexpr Material kBand{{0.55, 0.58, 0.62}, {0.38, 0.4, 0.45}, {0.8, 0.83, 0.86}};

constexpr double kHandleLength = 24;
constexpr double kHeadLength = 20;  // across the handle
constexpr double kHeadThickness = 13;

// A rectangle in the mallet's own frame (x along the handle, y across) as a frame outline.
Outline Box(Point grip, double angle, double scale, double reach, double x0, double x1, double y0,
            double y1) {
  const double c = std::cos(angle * kPi / 180);
  const double s = std::sin(angle * kPi / 180);
  Outline out;
  for (const Point p : {Point{x0, y0}, Point{x1, y0}, Point{x1, y1}, Point{x0, y1}}) {
    const double x = reach * p.x;
    out.push_back({grip.x + scale * (x * c - p.y * s), grip.y + scale * (x * s + p.y * c)});
  }
  return HullOfPoints(out);
}

}  // namespace

Point MalletHeadCenter(Point grip, double angle, double scale, double reach) {
  const double along = scale * reach * (kHandleLength + kHeadThickness / 2);
  return {grip.x + along * std::cos(angle * kPi / 180),
          grip.y + along * std::sin(angle * kPi / 180)};
}

void DrawMallet(cairo_t* cr, Point grip, double angle, double scale, double reach) {
  if (scale <= 0) return;
  const double h = kHeadLength / 2;
  const double t0 = kHandleLength;
  const double t1 = kHandleLength + kHeadThickness;
  PaintPart(cr, {Box(grip, angle, scale, reach, -5, t0 + 1, -1.8, 1.8)}, kHandle, kInkBrown);
  PaintPart(cr, {Box(grip, angle, scale, reach, t0, t1, -h, h)}, kHead, kInkBrown);
  PaintPart(cr, {Box(grip, angle, scale, reach, t0, t1, -h, -h + 3)}, kBand, kInkBrown);
  PaintPart(cr, {Box(grip, angle, scale, reach, t0, t1, h - 3, h)}, kBand, kInkBrown);
}

}  // namespace character_art
