// The banker's round glasses on their own, as they tumble down after him, and a banknote
// fluttering from his pocket.
#include <algorithm>
#include <cmath>

#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/kills/props/props.h"

namespace character_art {
namespace {

// Moves to the prop's own frame: centred, turned, squeezed across when seen edge-on.
void EnterProp(cairo_t* cr, const Point& center, double angle, double squeeze) {
  // Cairo applies the last call to the points first: they are squeezed along the prop's own y
  // axis, then turned, then moved. Callers save before this and restore before painting.
  cairo_translate(cr, center.x, center.y);
  cairo_rotate(cr, angle * kPi / 180);
  cairo_scale(cr, 1, squeeze);
}

}  // namespace

// Each path is built in the squeezed frame but painted after the restore, so the frame line stays
// 1.5 px wide at any angle or squeeze.
void DrawGlasses(cairo_t* cr, const Point& center, double angle, double open, double alpha) {
  if (alpha <= 0) return;
  // Edge-on, the 6.6 px lenses still measure about 1 px across, and the scale cannot reach zero.
  const double squeeze = std::clamp(open, 0.15, 1.0);
  cairo_push_group(cr);
  cairo_save(cr);
  EnterProp(cr, center, angle, squeeze);
  for (double side : {-1.0, 1.0}) {
    // Without a new sub-path, cairo would join the two lenses with a straight line.
    cairo_new_sub_path(cr);
    cairo_arc(cr, side * 4.2, 0, 3.3, 0, 2 * kPi);
  }
  cairo_restore(cr);
  SetColour(cr, kLensGlass, 0.75);
  // The lens circles stay in the path, so the bridge and side arms added below are stroked
  // together with them.
  cairo_fill_preserve(cr);
  cairo_save(cr);
  EnterProp(cr, center, angle, squeeze);
  cairo_move_to(cr, -1.0, -0.6);
  cairo_curve_to(cr, -0.4, -1.6, 0.4, -1.6, 1.0, -0.6);
  cairo_move_to(cr, -7.5, -0.5);
  cairo_line_to(cr, -10.5, -1.5);
  cairo_move_to(cr, 7.5, -0.5);
  cairo_line_to(cr, 10.5, -1.5);
  cairo_restore(cr);
  cairo_set_line_width(cr, 1.5);
  SetColour(cr, kGlassesFrame);
  cairo_stroke(cr);
  // A glint on each lens.
  cairo_save(cr);
  EnterProp(cr, center, angle, squeeze);
  for (double side : {-1.0, 1.0}) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, side * 4.2 - 1.2, -1.2, 0.9, 0, 2 * kPi);
  }
  cairo_restore(cr);
  SetColour(cr, kWhite);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

// The squeeze stops at 0.2, leaving a 7 px high note 1.4 px when edge-on.
void DrawBanknote(cairo_t* cr, const Point& center, double angle, double open, double alpha) {
  if (alpha <= 0) return;
  const double squeeze = std::clamp(open, 0.2, 1.0);
  cairo_push_group(cr);
  cairo_save(cr);
  EnterProp(cr, center, angle, squeeze);
  cairo_rectangle(cr, -6.5, -3.5, 13, 7);
  cairo_restore(cr);
  SetColour(cr, kPocketNoteEdge);
  cairo_set_line_width(cr, 1.6);
  // Stroked before the fill, which then covers the inner half of the line and leaves about 0.8 px
  // of edge outside the note.
  cairo_stroke_preserve(cr);
  SetColour(cr, kPocketNote);
  cairo_fill(cr);
  cairo_save(cr);
  EnterProp(cr, center, angle, squeeze);
  // The fill above emptied the path, so the round mark starts afresh; it is squeezed with the
  // note.
  cairo_arc(cr, 0, 0, 2, 0, 2 * kPi);
  cairo_restore(cr);
  SetColour(cr, kPocketNoteMark);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

}  // namespace character_art
