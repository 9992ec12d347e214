/*
 * Draws the small props of the banker's idles with cairo. Most functions save the context, move
 * its origin to the prop's place, paint back to front in the prop's own units, and restore. Shapes
 * are filled and then outlined through Ink, while Line adds print, grids and hands. The caller's
 * numbers for spin, fan, opening or progress are turned straight into geometry, so nothing is
 * remembered between frames. The current path isn't part of what cairo saves, so each shape has to
 * use up its path before the next begins.
 */
#include "tools/artgen/figures/idles/banker_idle_props.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/idles/banker_idle_ink.h"

namespace character_art {
namespace {

using idle_ink::Ink;
using idle_ink::Line;

// Moves first and turns second, so the prop rotates about its own origin and not about the canvas
// corner. The change stays on the context, so callers save before and restore after.
void Place(cairo_t* cr, Point at, double angle) {
  cairo_translate(cr, at.x, at.y);
  cairo_rotate(cr, angle);
}

// Expects an empty path, since cairo_arc joins itself with a line to any current point.
void Dot(cairo_t* cr, double x, double y, double r, const Colour& color) {
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
  SetColour(cr, color);
  cairo_fill(cr);
}

}  // namespace

void DrawSmallCoin(cairo_t* cr, Point at, double spin) {
  // Spin counts whole turns: 0 and 0.5 show a full face, 0.25 the edge. The floor keeps an edge-on
  // coin about 0.7 in half-width, and keeps the scale below from reaching zero, which cairo can't
  // invert.
  const double squeeze = std::max(0.22, std::abs(std::cos(2 * kPi * spin)));
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_save(cr);
  cairo_scale(cr, squeeze, 1);
  cairo_arc(cr, 0, 0, 3.2, 0, 2 * kPi);
  // The squeeze is undone before inking. The path keeps its oval shape, but the outline is stroked
  // at an even width all round.
  cairo_restore(cr);
  Ink(cr, kGoldShade, 1.0);
  cairo_save(cr);
  cairo_scale(cr, squeeze, 1);
  cairo_arc(cr, -0.5, -0.5, 2.3, 0, 2 * kPi);
  cairo_restore(cr);
  SetColour(cr, kGold);
  cairo_fill(cr);
  // The squeeze is no longer in force, so the glint's x is narrowed by hand. A coin turned nearly
  // edge-on gets no glint.
  if (squeeze > 0.5) Dot(cr, -1.2 * squeeze, -1.3, 0.7, kGoldShine);
  cairo_restore(cr);
}

void DrawSmallBanknote(cairo_t* cr, Point at, double angle) {
  cairo_save(cr);
  Place(cr, at, angle);
  cairo_rectangle(cr, -6, -3.2, 12, 6.4);
  Ink(cr, kBanknote, 0.9);
  cairo_save(cr);
  cairo_scale(cr, 1.5, 1);
  cairo_arc(cr, 0, 0, 1.5, 0, 2 * kPi);
  // Restored before the stroke for the same reason as in the coin: the oval is stretched, its line
  // isn't.
  cairo_restore(cr);
  SetColour(cr, kBanknoteDark);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void DrawWad(cairo_t* cr, Point at, double angle, double fan) {
  for (int i = 0; i < 4; ++i) {
    // The four notes lie at -1.5, -0.5, 0.5 and 1.5 from the middle. A full fan turns them by
    // -0.6, -0.2, 0.2 and 0.6 radians, spreads them sideways and lifts the middle two by 2. With
    // no fan they are a stack, each note 0.7 above the last.
    const double spread = fan * (i - 1.5) * 0.4;
    DrawSmallBanknote(
        cr, {at.x + fan * (i - 1.5) * 2.6, at.y - 0.7 * i - fan * 2 * (1.5 - std::abs(i - 1.5))},
        angle + spread);
  }
}

// Takes no angle, so the dial stays upright however the forearm turns.
void DrawWatch(cairo_t* cr, Point at) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_arc(cr, 0, 0, 2.6, 0, 2 * kPi);
  Ink(cr, kGold, 0.9);
  cairo_arc(cr, 0, 0, 1.6, 0, 2 * kPi);
  SetColour(cr, kWhite);
  cairo_fill(cr);
  Line(cr, 0, 0, 0, -1.3, kInkNavy, 0.5);
  Line(cr, 0, 0, 1.0, 0.2, kInkNavy, 0.5);
  cairo_restore(cr);
}

void DrawPhone(cairo_t* cr, Point at, double angle) {
  cairo_save(cr);
  Place(cr, at, angle);
  RoundedRect(cr, -3, -5.25, 6, 10.5, 1.4);  // centred on the origin
  Ink(cr, kPhoneCase, 1.1);
  // The screen sits nearer the top and leaves a deeper margin at the lower end, where
  // PhoneCallIdle places the hand.
  cairo_rectangle(cr, -2.2, -3.8, 4.4, 6.6);
  SetColour(cr, kPhoneScreen);
  cairo_fill(cr);
  Line(cr, -1.4, -2.8, 0.8, -2.8, kWhite, 0.7);
  cairo_restore(cr);
}

void DrawMug(cairo_t* cr, Point at, double angle) {
  cairo_save(cr);
  Place(cr, at, angle);
  // The handle on the left, where the hand grips it.
  cairo_arc(cr, -5, 0.2, 2.5, kPi / 2, 3 * kPi / 2);
  // The handle is stroked twice along one arc, wide in ink and then narrow in red, which leaves an
  // ink border of 0.8 on either side. The body is painted afterwards and covers the arc's cut
  // ends.
  SetColour(cr, kInkNavy);
  cairo_set_line_width(cr, 2.8);
  cairo_stroke(cr);
  cairo_arc(cr, -5, 0.2, 2.5, kPi / 2, 3 * kPi / 2);
  SetColour(cr, kMugRed);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  RoundedRect(cr, -4.75, -5.25, 9.5, 10.5, 1.6);
  Ink(cr, kMugRed, 1.1);
  cairo_rectangle(cr, -4.2, -1.2, 8.4, 2.4);
  SetColour(cr, kWhite);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, 0, -4.9);
  // A unit circle scaled to 4.1 by 1.2 gives the flat oval of coffee seen at the rim.
  cairo_scale(cr, 4.1, 1.2);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  SetColour(cr, kCoffee);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawSteam(cairo_t* cr, Point from, double phase, double strength) {
  if (strength <= 0) return;
  cairo_save(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  for (int i = 0; i < 2; ++i) {
    const double x = from.x - 1.5 + 3 * i;
    // The second wisp runs half a cycle behind the first, so the two bend opposite ways: at a
    // phase of 0.25 the wobbles are 1.4 and -1.4. A whole step in phase brings the same shape
    // back.
    const double wobble = 1.4 * std::sin(2 * kPi * (phase + 0.5 * i));
    cairo_move_to(cr, x, from.y);
    cairo_curve_to(cr, x + wobble, from.y - 3, x - wobble, from.y - 5, x + wobble, from.y - 8);
    SetColour(cr, kWhite, 0.85 * strength);
    cairo_set_line_width(cr, 1.3);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void DrawNewspaper(cairo_t* cr, Point at, double open, double turn, bool innerPages) {
  // Goes from 7 by 8 folded to 32 by 22 open. NewspaperIdle shifts the centre by the same 12.5
  // times open, so the left edge stays 2.5 to the left of the right hand while the paper widens.
  const double halfWidth = 3.5 + 12.5 * open;
  const double height = 8 + 14 * open;
  const double top = -height / 2;
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rectangle(cr, -halfWidth, top, 2 * halfWidth, height);
  Ink(cr, kPaper, 1.2);
  if (open < 0.5) {
    for (int row = 0; row < 2; ++row) {
      Line(cr, -halfWidth + 1.5, -1.5 + 3 * row, halfWidth - 1.5, -1.5 + 3 * row, kPrint, 0.9);
    }
    // This early way out needs its own restore to balance the save above.
    cairo_restore(cr);
    return;
  }
  Line(cr, 0, top + 0.8, 0, -top - 0.8, kPrint, 0.6);
  if (innerPages) {
    // A chart heading down, in red, on the right-hand page.
    cairo_move_to(cr, 2.5, top + 4);
    cairo_line_to(cr, 6, top + 8);
    cairo_line_to(cr, 8.5, top + 6.5);
    cairo_line_to(cr, 12.5, top + 14);
    SetColour(cr, kAlarmRed);
    cairo_set_line_width(cr, 1.6);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The arrowhead at the end of the falling line. The red set for the line is still the source,
    // as stroking clears the path but not the colour.
    cairo_move_to(cr, 13.8, top + 16.5);
    cairo_line_to(cr, 9.8, top + 14.2);
    cairo_line_to(cr, 13.6, top + 12);
    cairo_close_path(cr);
    cairo_fill(cr);
    for (int row = 0; row < 5; ++row) {
      Line(cr, 3, top + 17 + 2.5 * (row % 2), halfWidth - 2, top + 17 + 2.5 * (row % 2), kPrint,
           0.9);
      Line(cr, -halfWidth + 2, top + 3 + 3.4 * row, -2, top + 3 + 3.4 * row, kPrint, 1.0);
    }
  } else {
    // Masthead, a photograph and columns.
    Line(cr, -halfWidth + 2, top + 2.8, halfWidth - 2, top + 2.8, kInkNavy, 2.2);
    cairo_rectangle(cr, 2, top + 6, halfWidth - 4, 8);
    SetColour(cr, kNewsPhoto);
    cairo_fill(cr);
    for (int row = 0; row < 5; ++row) {
      Line(cr, -halfWidth + 2, top + 7 + 3 * row, -2, top + 7 + 3 * row, kPrint, 1.0);
    }
    Line(cr, 2, top + 17.5, halfWidth - 2, top + 17.5, kPrint, 1.0);
  }
  // At exactly 0 or 1 the page lies flat and only the print below is drawn.
  if (turn > 0 && turn < 1) {
    // The page being turned, from the right half over to the left, lifting as it goes.
    const double edge = halfWidth * std::cos(kPi * turn);
    const double lift = 2.5 * std::sin(kPi * turn);
    cairo_move_to(cr, 0, top);
    cairo_line_to(cr, edge, top - lift);
    cairo_line_to(cr, edge, -top - lift);
    cairo_line_to(cr, 0, -top);
    cairo_close_path(cr);
    Ink(cr, kNewsprint, 1.1);
  }
  cairo_restore(cr);
}

void DrawCalculator(cairo_t* cr, Point at, double angle, double keyed) {
  cairo_save(cr);
  Place(cr, at, angle);
  RoundedRect(cr, -5, -6.5, 10, 13, 1.4);
  Ink(cr, kCalculatorBody, 1.1);
  cairo_rectangle(cr, -3.8, -5, 7.6, 3.4);
  SetColour(cr, kCalculatorDisplay);
  cairo_fill(cr);
  // CalculatorIdle passes a value that is below 0 before the typing and above 1 after it, so it is
  // limited here.
  const double digits = std::clamp(keyed, 0.0, 1.0) * 6.2;
  // The right end stays fixed and the number grows leftwards as on a real display; half keyed, it
  // runs from 0 to 3.1. Very short lengths are skipped because the round caps would show as a dot.
  if (digits > 0.2) Line(cr, 3.1 - digits, -3.3, 3.1, -3.3, kCalculatorDigits, 1.3);
  for (int row = 0; row < 3; ++row) {
    for (int col = 0; col < 3; ++col) {
      const bool equals = row == 2 && col == 2;
      cairo_rectangle(cr, -3.8 + 2.7 * col, 0.2 + 2.0 * row, 2.0, 1.4);
      SetColour(cr, equals ? kCalculatorEqualsKey : kCalculatorKey);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void DrawChartCard(cairo_t* cr, Point at, double progress) {
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_rectangle(cr, -10, -8, 20, 16);
  Ink(cr, kPaper, 1.2);
  for (int i = 1; i < 4; ++i) Line(cr, -8, -8 + 4 * i, 8, -8 + 4 * i, kChartGrid, 0.6);
  Line(cr, -8, -6, -8, 6, kPrint, 0.8);
  Line(cr, -8, 6, 8.5, 6, kPrint, 0.8);
  const Point line[] = {{-7, 4}, {-4, 2}, {-1.5, 3}, {2, -1}, {4, 0}, {7.5, -5.5}};
  // Has to stay one less than the number of points, since the loop reads line[i + 1].
  const int segments = 5;
  // Counts segments, with the fraction as the share of the last one. A progress of 0.5 gives 2.5:
  // two whole segments and half of the third, ending at (0.25, 1).
  const double drawn = std::clamp(progress, 0.0, 1.0) * segments;
  if (drawn > 0) {
    cairo_move_to(cr, line[0].x, line[0].y);
    Point tip = line[0];
    for (int i = 0; i < segments && i < drawn; ++i) {
      const double t = std::min(1.0, drawn - i);
      tip = {line[i].x + (line[i + 1].x - line[i].x) * t,
             line[i].y + (line[i + 1].y - line[i].y) * t};
      cairo_line_to(cr, tip.x, tip.y);
    }
    SetColour(cr, kRisingGreen);
    cairo_set_line_width(cr, 1.5);
    cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke(cr);
    // The arrowhead waits for the finished line, then reuses its green. RisingChartIdle lets
    // progress run past 1, so the test is not for equality.
    if (progress >= 1) {
      cairo_move_to(cr, 9, -7.2);
      cairo_line_to(cr, 5.2, -6.4);
      cairo_line_to(cr, 8.2, -3.4);
      cairo_close_path(cr);
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

void DrawStamp(cairo_t* cr, Point at, double angle) {
  cairo_save(cr);
  Place(cr, at, angle);
  cairo_rectangle(cr, -5, 3, 10, 3.4);
  Ink(cr, kAlarmRed, 1.1);
  // Reaches 0.2 below the top of the red base, so no gap shows between them; the knob then covers
  // the handle's upper end.
  cairo_rectangle(cr, -1.8, -6, 3.6, 9.2);
  Ink(cr, kStampHandle, 1.1);
  cairo_arc(cr, 0, -7, 2.8, 0, 2 * kPi);
  Ink(cr, kStampKnob, 1.1);
  cairo_restore(cr);
}

void DrawDocument(cairo_t* cr, Point at, double angle, double stamped) {
  cairo_save(cr);
  Place(cr, at, angle);
  cairo_rectangle(cr, -6, -7.5, 12, 15);
  Ink(cr, kWhite, 1.1);
  for (int row = 0; row < 4; ++row) Line(cr, -4, -5 + 2.2 * row, 4, -5 + 2.2 * row, kPrint, 0.8);
  if (stamped > 0) {
    cairo_save(cr);
    cairo_translate(cr, 0.5, 3.6);
    cairo_rotate(cr, -0.25);
    cairo_rectangle(cr, -4, -2, 8, 4);
    // The amount stamped is used as opacity, and it holds for the tick as well as the box because
    // the source stays set.
    SetColour(cr, kAlarmRed, stamped);
    cairo_set_line_width(cr, 1.1);
    cairo_stroke(cr);
    cairo_move_to(cr, -2.5, 0.5);
    cairo_line_to(cr, -0.8, 1.3);
    cairo_line_to(cr, 2.6, -1.2);
    cairo_stroke(cr);
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

void DrawSmallGlasses(cairo_t* cr, Point at, double angle, double shine) {
  cairo_save(cr);
  Place(cr, at, angle);
  for (double side : {-1.0, 1.0}) {
    cairo_arc(cr, side * 3.6, 0, 2.9, 0, 2 * kPi);
    // The lens whitens as it catches the light.
    SetColour(cr, {kLensBlue.r + 0.22 * shine, kLensBlue.g + 0.1 * shine, kLensBlue.b});
    // The path is kept so that the same circle can be outlined, and the stroke then clears it
    // before the second lens.
    cairo_fill_preserve(cr);
    SetColour(cr, kInkNavy);
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
  }
  Line(cr, -0.8, -0.4, 0.8, -0.4, kInkNavy, 1.1);
  // The glint lies on the left lens only and fades in with the shine.
  if (shine > 0) {
    SetColour(cr, kWhite, shine);
    cairo_set_line_width(cr, 0.9);
    cairo_move_to(cr, -4.6, -0.2);
    cairo_line_to(cr, -3.4, -1.5);
    cairo_stroke(cr);
  }
  cairo_restore(cr);
}

void DrawCloth(cairo_t* cr, Point at, double angle) {
  cairo_save(cr);
  Place(cr, at, angle);
  cairo_move_to(cr, -3.5, -3);
  cairo_curve_to(cr, -1, -4.5, 2, -2, 4, -3.2);
  cairo_line_to(cr, 3.2, 3.6);
  cairo_curve_to(cr, 1, 2.4, -1.5, 4.8, -3.8, 3.4);
  cairo_close_path(cr);
  Ink(cr, kPolishingCloth, 0.9);
  cairo_restore(cr);
}

void DrawTie(cairo_t* cr, Point knot, Point tip) {
  const double dx = tip.x - knot.x;
  const double dy = tip.y - knot.y;
  // The floor of 1 avoids dividing by zero when knot and tip coincide.
  const double length = std::max(1.0, std::hypot(dx, dy));
  const double nx = -dy / length;
  const double ny = dx / length;
  // Along is a share of the way from knot to tip, while across is a distance in drawing units, so
  // the tie stretches without getting wider. With the knot at (0, 0) and the tip at (0, 20),
  // at(0.85, 2.2) is (-2.2, 17).
  auto at = [&](double along, double across) {
    return Point{knot.x + dx * along + nx * across, knot.y + dy * along + ny * across};
  };
  cairo_save(cr);
  const Point points[] = {at(0, -1.3), at(0, 1.3), at(0.85, 2.2), at(1, 0), at(0.85, -2.2)};
  cairo_move_to(cr, points[0].x, points[0].y);
  for (const Point& p : points) cairo_line_to(cr, p.x, p.y);
  cairo_close_path(cr);
  Ink(cr, kTie, 1.0);
  cairo_restore(cr);
}

void DrawComb(cairo_t* cr, Point at, double angle) {
  cairo_save(cr);
  Place(cr, at, angle);
  // The teeth go first, so the spine painted next covers their upper ends.
  for (int i = 0; i < 6; ++i) Line(cr, -4.2 + 1.6 * i, 0, -4.2 + 1.6 * i, 3.2, kInkNavy, 0.9);
  cairo_rectangle(cr, -5, -1.6, 10, 2.4);
  Ink(cr, kComb, 0.9);
  cairo_restore(cr);
}

}  // namespace character_art
