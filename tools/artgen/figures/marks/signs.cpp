// Question and exclamation marks over a head.
#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/marks/ink.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {

// The hook starts at 1.05 pi, so an end of 2.45 pi gives a sweep of 1.4 pi, or 252 degrees,
// stopping just short of the bottom.
const QuestionMarkLook kInkedQuestion{.hookY = -0.45,
                                      .hookRadius = 0.42,
                                      .hookEnd = kPi * 2.45,
                                      .stemEnd = 0.25,
                                      .width = 0.34,
                                      .dotY = 0.68,
                                      .dotRadius = 0.2,
                                      .fill = kMarkYellow,
                                      .edge = kInkWarm,
                                      .dotEdge = 1.4};
// At size 10 the hook's stroke is 1.6 px wide over a 3.2 px one, which leaves a 0.8 px ring.
const QuestionMarkLook kRingedQuestion{.hookY = -0.3,
                                       .hookRadius = 0.26,
                                       .hookEnd = kPi * 2.35,
                                       .stemEnd = 0.12,
                                       .width = 0.16,
                                       .dotY = 0.42,
                                       .dotRadius = 0.13,
                                       .fill = kQuestionBlue,
                                       .edge = kWhite,
                                       .dotEdge = 0};

void DrawQuestionMark(cairo_t* cr, Point at, double size, double alpha,
                      const QuestionMarkLook& look) {
  if (alpha <= 0) return;
  cairo_save(cr);
  // The hook and stem as one thick stroke over a wider one in the edge colour.
  cairo_new_path(cr);
  // The arc starts at the left, runs clockwise over the top and down the right side. The line to
  // the stem's end carries on from wherever it stops, so hook and stem stay one path without a
  // seam.
  cairo_arc(cr, at.x, at.y + look.hookY * size, look.hookRadius * size, kPi * 1.05, look.hookEnd);
  cairo_line_to(cr, at.x, at.y + look.stemEnd * size);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_width(cr, look.width * size + 1.6);
  SetColour(cr, look.edge, alpha);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, look.width * size);
  SetColour(cr, look.fill, alpha);
  cairo_stroke(cr);
  // The stroke above has emptied the path, so the dot starts afresh and isn't joined to the stem.
  cairo_arc(cr, at.x, at.y + look.dotY * size, look.dotRadius * size, 0, 2 * kPi);
  SetColour(cr, look.edge, alpha);
  // The fill comes last and covers the inner half of the outline, so a `dotEdge` of 1.4 shows as
  // 0.7 px.
  if (look.dotEdge > 0) {
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_set_line_width(cr, look.dotEdge);
    cairo_stroke_preserve(cr);
  } else {
    cairo_fill_preserve(cr);
  }
  SetColour(cr, look.fill, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

// `over` stays false, so the edge is stroked first and the fill hides its inner half: 0.7 px of
// ink shows.
constexpr Edging kRedInInk{.fill = kExclamationRed, .edge = kInkWarm, .width = 1.4};

void DrawExclamationMark(cairo_t* cr, Point c, double size, double alpha) {
  if (alpha <= 0) return;
  cairo_new_path(cr);
  cairo_move_to(cr, c.x - 0.24 * size, c.y - 0.9 * size);
  cairo_line_to(cr, c.x + 0.24 * size, c.y - 0.9 * size);
  cairo_line_to(cr, c.x + 0.1 * size, c.y + 0.3 * size);
  cairo_line_to(cr, c.x - 0.1 * size, c.y + 0.3 * size);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  // FillWithEdge uses up the path, so the dot below is a shape of its own and needs its own call.
  mark_ink::FillWithEdge(cr, kRedInInk, alpha);
  cairo_arc(cr, c.x, c.y + 0.68 * size, 0.19 * size, 0, 2 * kPi);
  mark_ink::FillWithEdge(cr, kRedInInk, alpha);
}

// The size is fixed in px, from 6 above `at` to 5.5 below.
void DrawSmallExclamationMark(cairo_t* cr, Point at, double alpha) {
  if (alpha <= 0) return;
  cairo_save(cr);
  cairo_translate(cr, at.x, at.y);
  cairo_move_to(cr, -1.6, -6);
  cairo_line_to(cr, 1.6, -6);
  cairo_line_to(cr, 0.6, 1.5);
  cairo_line_to(cr, -0.6, 1.5);
  cairo_close_path(cr);
  // Wedge and dot share one path here, and the new sub-path keeps a line from being drawn between
  // them.
  cairo_new_sub_path(cr);
  cairo_arc(cr, 0, 4.2, 1.3, 0, 2 * kPi);
  SetColour(cr, kAlarmRed, alpha);
  cairo_fill_preserve(cr);
  // White goes on after the red, so the whole 0.8 px ring shows and half of it lies over the fill,
  // unlike the larger mark's edge.
  SetColour(cr, kWhite, alpha);
  cairo_set_line_width(cr, 0.8);
  cairo_stroke(cr);
  cairo_restore(cr);
}

}  // namespace character_art
