/*
 * Draws a banker's appearance effect in two passes, one to go under the figure and one over it.
 * The beam belongs wholly to the first pass, while the coins are split between both by their place
 * on the circle. Position comes from Look, strength and phase from Staging.
 */
#include "tools/artgen/characters/effects.h"

#include <cmath>
#include <numbers>

namespace character_art {
namespace {

constexpr int kCoins = 7;

void DrawBeam(cairo_t* cr, const Look& look, double strength) {
  cairo_pattern_t* beam = cairo_pattern_create_linear(look.center_x - 22, 0, look.center_x + 22, 0);
  cairo_pattern_add_color_stop_rgba(beam, 0, 1.0, 0.95, 0.7, 0);
  cairo_pattern_add_color_stop_rgba(beam, 0.5, 1.0, 0.97, 0.82, 0.75 * strength);
  cairo_pattern_add_color_stop_rgba(beam, 1, 1.0, 0.95, 0.7, 0);
  cairo_set_source(cr, beam);
  cairo_rectangle(cr, look.center_x - 22, 0, 44, 88);
  cairo_fill(cr);
  cairo_pattern_destroy(beam);
}

// Coins circle the banker's feet-to-head axis; those on the near side pass in front.
void DrawCoins(cairo_t* cr, const Staging& s, const Look& look, bool near_side) {
  for (int i = 0; i < kCoins; ++i) {
    const double a = 2 * std::numbers::pi * (s.effect_phase + static_cast<double>(i) / kCoins);
    // Each coin is drawn in exactly one of the two passes; a positive sine is the near side, which
    // also sits lower on screen.
    if ((std::sin(a) > 0) != near_side) continue;
    const double radius = 8 + 14 * s.effect_strength;
    const double x = look.center_x + radius * std::cos(a);
    // Coin 0 circles at y = 80, coin 3 at 49 and coin 6 at 18, each swaying by 3.
    const double y = 80 - 62 * static_cast<double>(i) / (kCoins - 1) + 3 * std::sin(a);
    cairo_save(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, 0.5 + 0.5 * std::abs(std::sin(a + 1)), 1);
    cairo_arc(cr, 0, 0, 3.2, 0, 2 * std::numbers::pi);
    // The path keeps its squashed shape after the restore.
    cairo_restore(cr);
    cairo_set_source_rgba(cr, 0.45, 0.3, 0.05, s.effect_strength);
    cairo_fill_preserve(cr);
    cairo_set_source_rgba(cr, 0.98, 0.8, 0.25, s.effect_strength);
    cairo_save(cr);
    cairo_clip(cr);
    // Shifting the lighter disc up and left inside the clip leaves a dark rim at the lower right.
    cairo_translate(cr, -0.6, -0.6);
    cairo_arc(cr, x, y, 2.6, 0, 2 * std::numbers::pi);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

}  // namespace

void DrawEffectBehind(cairo_t* cr, const Staging& s, const Look& look) {
  if (s.effect_strength <= 0) return;
  if (s.effect == Effect::kBeam) DrawBeam(cr, look, s.effect_strength);
  if (s.effect == Effect::kCoins) DrawCoins(cr, s, look, false);
}

void DrawEffectInFront(cairo_t* cr, const Staging& s, const Look& look) {
  if (s.effect_strength <= 0) return;
  if (s.effect == Effect::kCoins) DrawCoins(cr, s, look, true);
}

}  // namespace character_art
