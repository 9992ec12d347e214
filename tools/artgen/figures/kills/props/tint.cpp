#include <algorithm>

#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/kills/props/props.h"

namespace character_art {

void TintDrawn(cairo_t* cr, const Colour& color, double amount) {
  if (amount <= 0) return;
  // Only where something is drawn already: the shape stays, its colours change.
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  SetColour(cr, color, std::min(1.0, amount));
  cairo_paint(cr);
  cairo_restore(cr);
}

void RecolourDrawn(cairo_t* cr, const Colour& color, double amount) {
  if (amount <= 0) return;
  cairo_surface_t* drawn = cairo_get_group_target(cr);
  cairo_save(cr);
  cairo_identity_matrix(cr);
  // A copy takes the colour's hue, keeping its shading, and is cut back to the shape it
  // had (the colour spreads over the empty parts too); it then replaces what was drawn.
  cairo_push_group(cr);
  cairo_set_source_surface(cr, drawn, 0, 0);
  cairo_paint(cr);
  TintDrawn(cr, color, 0.35 * amount);
  cairo_set_operator(cr, CAIRO_OPERATOR_HSL_COLOR);
  SetColour(cr, color, std::min(1.0, amount));
  cairo_paint(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_DEST_IN);
  cairo_set_source_surface(cr, drawn, 0, 0);
  cairo_paint(cr);
  cairo_pop_group_to_source(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace character_art
