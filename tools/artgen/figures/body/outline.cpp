#include "tools/artgen/figures/body/outline.h"

#include <algorithm>
#include <cmath>

namespace character_art {
namespace {

constexpr int kCircleSamples = 28;
constexpr double kOutlineWidth = 3.0;  // half of it shows outside the fill: about 1.5 px
// Light comes from the top left: the base tone is the shape shifted this far towards it,
// the shade is what it leaves uncovered at the bottom right.
constexpr double kShadeShift = 1.6;
constexpr double kHighlightShift = 1.2;

double Cross(const Point& o, const Point& a, const Point& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

void AppendShifted(cairo_t* cr, const std::vector<Outline>& outlines, double dx, double dy) {
  for (const Outline& outline : outlines) {
    if (outline.empty()) continue;
    cairo_move_to(cr, outline.front().x + dx, outline.front().y + dy);
    for (size_t i = 1; i < outline.size(); ++i) {
      cairo_line_to(cr, outline[i].x + dx, outline[i].y + dy);
    }
    cairo_close_path(cr);
  }
}

}  // namespace

Outline HullOfPoints(std::vector<Point> points) {
  // Andrew's monotone chain; with y pointing down the result runs counter-clockwise on
  // screen, the same sense for every part so that unions fill under the non-zero rule.
  std::sort(points.begin(), points.end(),
            [](const Point& a, const Point& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (points.size() < 3) return points;
  Outline hull(2 * points.size());
  size_t k = 0;
  for (const Point& p : points) {
    while (k >= 2 && Cross(hull[k - 2], hull[k - 1], p) <= 0) --k;
    hull[k++] = p;
  }
  const size_t lower = k + 1;
  for (size_t i = points.size() - 1; i-- > 0;) {
    while (k >= lower && Cross(hull[k - 2], hull[k - 1], points[i]) <= 0) --k;
    hull[k++] = points[i];
  }
  hull.resize(k - 1);
  return hull;
}

Outline HullOfCircles(const std::vector<Circle>& circles) {
  std::vector<Point> points;
  points.reserve(circles.size() * kCircleSamples);
  for (const Circle& c : circles) {
    for (int i = 0; i < kCircleSamples; ++i) {
      const double a = 2.0 * kPi * i / kCircleSamples;
      points.push_back({c.center.x + c.radius * std::cos(a), c.center.y + c.radius * std::sin(a)});
    }
  }
  return HullOfPoints(std::move(points));
}

void AppendOutlines(cairo_t* cr, const std::vector<Outline>& outlines) {
  AppendShifted(cr, outlines, 0, 0);
}

void PaintPart(cairo_t* cr, const std::vector<Outline>& outlines, const Material& material,
               const Colour& outlineColor) {
  cairo_save(cr);
  cairo_new_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, kOutlineWidth);
  AppendOutlines(cr, outlines);
  SetColour(cr, outlineColor);
  cairo_stroke_preserve(cr);
  SetColour(cr, material.shade);
  cairo_fill_preserve(cr);
  cairo_clip(cr);
  AppendShifted(cr, outlines, -kShadeShift, -kShadeShift);
  SetColour(cr, material.base);
  cairo_fill(cr);
  // The rim towards the light: the shape minus itself shifted away from the light.
  cairo_push_group(cr);
  SetColour(cr, material.highlight);
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  AppendShifted(cr, outlines, kHighlightShift, kHighlightShift);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint(cr);
  cairo_restore(cr);
}

void ClipToOutlines(cairo_t* cr, const std::vector<Outline>& outlines) {
  cairo_new_path(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  AppendOutlines(cr, outlines);
  cairo_clip(cr);
}

}  // namespace character_art
