/*
 * Paints small cartoon marks with Cairo and finds the points of a figure to hang them on. The
 * marks share one method: a path is laid out, stroked wide in ink and kept, then filled or stroked
 * narrower in its colour, so that the ink is left as a rim. Sizes scale the shape, while most line
 * widths are fixed. The drawing functions don't save the Cairo state, so line settings and source
 * colour stay changed for whatever is drawn next.
 */
#include "tools/artgen/figures/acting_props.h"

#include <cmath>

#include "tools/artgen/figures/palette.h"

namespace character_art {
namespace {

// Fills the current path with an ink outline under a coloured fill.
void InkAndFill(cairo_t* cr, const Colour& fill, double alpha, double outline = 1.4) {
  // The stroke is centred on the path and the fill covers its inner half, so an outline of 1.4
  // shows about 0.7 outside the shape. The fill also clears the path, ready for the next shape.
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, outline);
  SetColour(cr, kInkWarm, alpha);
  cairo_stroke_preserve(cr);
  SetColour(cr, fill, alpha);
  cairo_fill(cr);
}

}  // namespace

Point HandPoint(const Figure& figure, bool left) {
  return figure.Project(figure.arm(left).end);
}

// The offset of one head radius goes through HeadPoint first and only then to the screen.
Point HeadTop(const Figure& figure) {
  return figure.Project(figure.HeadPoint({0, figure.look().headRadius, 0}));
}

void DrawTwinkle(cairo_t* cr, Point c, double size, double alpha) {
  if (alpha <= 0 || size <= 0) return;
  const double waist = 0.28 * size;
  cairo_new_path(cr);
  for (int i = 0; i < 4; ++i) {
    // Starts at -90 degrees, which is straight up because y grows downwards, and goes on in
    // quarter turns. A waist point follows each tip 45 degrees later: with size 10 the tips lie 10
    // from the centre and the waists 2.8.
    const double a = kPi / 2 * i - kPi / 2;
    const double b = a + kPi / 4;
    cairo_line_to(cr, c.x + size * std::cos(a), c.y + size * std::sin(a));
    cairo_line_to(cr, c.x + waist * std::cos(b), c.y + waist * std::sin(b));
  }
  cairo_close_path(cr);
  cairo_set_line_width(cr, 1.6);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  SetColour(cr, kTwinkleEdge, 0.8 * alpha);
  cairo_stroke_preserve(cr);
  SetColour(cr, kTwinkle, alpha);
  cairo_fill(cr);
}

void DrawSpeedLines(cairo_t* cr, Point from, double dx, double dy, double alpha) {
  if (alpha <= 0) return;
  const double length = std::hypot(dx, dy);
  // Without a direction there is no normal, and the divisions below would be by zero.
  if (length <= 0) return;
  const double nx = -dy / length;
  const double ny = dx / length;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Three parallel lines, 3.2 apart along the normal, the outer two shorter. For (dx, dy) = (10,
  // 0) they all start at 2.5 from the point; the middle one ends at 12.5, the others at 9.5. They
  // join whatever path is current, so it should be empty on entry.
  for (int i = -1; i <= 1; ++i) {
    const double off = 3.2 * i;
    const double shrink = i == 0 ? 1.0 : 0.7;
    const double x0 = from.x + nx * off + dx * 0.25;
    const double y0 = from.y + ny * off + dy * 0.25;
    cairo_move_to(cr, x0, y0);
    cairo_line_to(cr, x0 + dx * shrink, y0 + dy * shrink);
  }
  cairo_set_line_width(cr, 2.6);
  SetColour(cr, kInkWarm, 0.35 * alpha);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.4);
  SetColour(cr, kWhite, 0.95 * alpha);
  cairo_stroke(cr);
}

void DrawSweatDrop(cairo_t* cr, Point c, double size, double alpha) {
  if (alpha <= 0) return;
  cairo_new_path(cr);
  cairo_move_to(cr, c.x, c.y - 1.6 * size);
  cairo_curve_to(cr, c.x + 0.6 * size, c.y - 0.6 * size, c.x + size, c.y, c.x + size,
                 c.y + 0.25 * size);
  // From 0 to pi the arc runs through the bottom, as y grows downwards, and the second curve
  // mirrors the first back to the tip. With size 2 the drop reaches from 3.2 above c to 2.5 below
  // it.
  cairo_arc(cr, c.x, c.y + 0.25 * size, size, 0, kPi);
  cairo_curve_to(cr, c.x - size, c.y, c.x - 0.6 * size, c.y - 0.6 * size, c.x, c.y - 1.6 * size);
  cairo_close_path(cr);
  InkAndFill(cr, kAbaySweat, alpha, 1.2);
  cairo_arc(cr, c.x - 0.35 * size, c.y + 0.05 * size, 0.3 * size, 0, 2 * kPi);
  SetColour(cr, kWhite, alpha);
  cairo_fill(cr);
}

void DrawBurst(cairo_t* cr, Point c, double radius, double alpha) {
  if (alpha <= 0) return;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 8; ++i) {
    // The 0.2 radians turn the strokes off the axes. Each starts at 0.45 of the radius, leaving
    // the middle open: with radius 10 they run from 4.5 to 10 and 7.5 in turn.
    const double a = kPi / 4 * i + 0.2;
    const double reach = i % 2 == 0 ? radius : 0.75 * radius;
    cairo_move_to(cr, c.x + 0.45 * radius * std::cos(a), c.y + 0.45 * radius * std::sin(a));
    cairo_line_to(cr, c.x + reach * std::cos(a), c.y + reach * std::sin(a));
  }
  cairo_set_line_width(cr, 2.8);
  SetColour(cr, kInkWarm, 0.85 * alpha);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 1.3);
  SetColour(cr, kWhite, alpha);
  cairo_stroke(cr);
}

void DrawQuestionMark(cairo_t* cr, Point c, double size, double alpha) {
  if (alpha <= 0) return;
  // The hook and stem as one thick stroke, the dot below.
  cairo_new_path(cr);
  // Runs clockwise on the screen from 189 degrees, at the left, over the top to 81 degrees, just
  // short of the bottom, from where the line goes down as the stem.
  cairo_arc(cr, c.x, c.y - 0.45 * size, 0.42 * size, kPi * 1.05, kPi * 2.45);
  cairo_line_to(cr, c.x, c.y + 0.25 * size);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The extra 1.6 leaves a rim of 0.8 on each side, whatever the size.
  cairo_set_line_width(cr, 0.34 * size + 1.6);
  SetColour(cr, kInkWarm, alpha);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 0.34 * size);
  SetColour(cr, kMarkYellow, alpha);
  cairo_stroke(cr);
  cairo_arc(cr, c.x, c.y + 0.68 * size, 0.2 * size, 0, 2 * kPi);
  InkAndFill(cr, kMarkYellow, alpha, 1.4);
}

void DrawExclamationMark(cairo_t* cr, Point c, double size, double alpha) {
  if (alpha <= 0) return;
  cairo_new_path(cr);
  // A wedge narrowing from 0.48 to 0.2 of the size. It ends at 0.3 below c and the dot begins at
  // 0.49, which keeps a gap between their outlines at larger sizes.
  cairo_move_to(cr, c.x - 0.24 * size, c.y - 0.9 * size);
  cairo_line_to(cr, c.x + 0.24 * size, c.y - 0.9 * size);
  cairo_line_to(cr, c.x + 0.1 * size, c.y + 0.3 * size);
  cairo_line_to(cr, c.x - 0.1 * size, c.y + 0.3 * size);
  cairo_close_path(cr);
  InkAndFill(cr, kExclamationRed, alpha);
  cairo_arc(cr, c.x, c.y + 0.68 * size, 0.19 * size, 0, 2 * kPi);
  InkAndFill(cr, kExclamationRed, alpha);
}

}  // namespace character_art
