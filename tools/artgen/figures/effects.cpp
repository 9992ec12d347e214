#include "tools/artgen/figures/effects.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/figures/body/palette.h"

namespace character_art {
namespace {

constexpr int kCoins = 10;

double BeamHalfWidth(double strength) {
  return 5 + 15 * strength;
}

// A shaft of light from the top of the frame down to where it has reached, soft at the
// sides, with a white core and, once it touches the floor, a pool of light.
void DrawBeam(cairo_t* cr, const Staging& s, const Look& look) {
  const double half = BeamHalfWidth(s.effectStrength);
  const double bottom = (look.floorY + 1) * std::clamp(s.effectPhase, 0.0, 1.0);
  const double x = look.centerX;
  cairo_pattern_t* shaft = cairo_pattern_create_linear(x - half, 0, x + half, 0);
  AddStop(shaft, 0, kBeamLight, 0);
  AddStop(shaft, 0.25, kBeamLight, 0.6 * s.effectStrength);
  AddStop(shaft, 0.5, kSoftWhite, s.effectStrength);
  AddStop(shaft, 0.75, kBeamLight, 0.6 * s.effectStrength);
  AddStop(shaft, 1, kBeamLight, 0);
  cairo_set_source(cr, shaft);
  cairo_rectangle(cr, x - half, 0, 2 * half, bottom);
  cairo_fill(cr);
  cairo_pattern_destroy(shaft);
  if (s.effectPhase < 1) return;
  cairo_save(cr);
  cairo_translate(cr, x, look.floorY - 1);
  cairo_scale(cr, 1, 0.28);
  cairo_pattern_t* pool = cairo_pattern_create_radial(0, 0, 0, 0, 0, half * 1.4);
  AddStop(pool, 0, kWhite, 0.85 * s.effectStrength);
  AddStop(pool, 0.6, kBeamLight, 0.45 * s.effectStrength);
  AddStop(pool, 1, kBeamLight, 0);
  cairo_set_source(cr, pool);
  cairo_arc(cr, 0, 0, half * 1.4, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(pool);
  cairo_restore(cr);
}

// Over the figure: a light veil, and a bright ring where the figure is being built.
void DrawBeamVeil(cairo_t* cr, const Staging& s, const Look& look) {
  if (s.effectPhase < 1) return;
  const double half = BeamHalfWidth(s.effectStrength);
  const double x = look.centerX;
  cairo_pattern_t* veil = cairo_pattern_create_linear(x - half, 0, x + half, 0);
  AddStop(veil, 0, kBeamLight, 0);
  AddStop(veil, 0.5, kBeamLight, 0.3 * s.effectStrength);
  AddStop(veil, 1, kBeamLight, 0);
  cairo_set_source(cr, veil);
  cairo_rectangle(cr, x - half, 0, 2 * half, look.floorY);
  cairo_fill(cr);
  cairo_pattern_destroy(veil);
  if (s.reveal <= 0 || s.reveal >= 1) return;
  cairo_save(cr);
  cairo_translate(cr, x, RevealTop(s, look));
  cairo_scale(cr, 1, 0.22);
  cairo_pattern_t* ring = cairo_pattern_create_radial(0, 0, 0, 0, 0, 16);
  AddStop(ring, 0, kWhite, 1);
  AddStop(ring, 0.55, kBeamLight, 0.8);
  AddStop(ring, 1, kBeamLight, 0);
  cairo_set_source(cr, ring);
  cairo_arc(cr, 0, 0, 16, 0, 2 * kPi);
  cairo_fill(cr);
  cairo_pattern_destroy(ring);
  cairo_restore(cr);
}

// One spinning coin: a gold disc seen edge-on as it turns, with a dark rim and a glint.
void DrawCoin(cairo_t* cr, double x, double y, double spin, double alpha) {
  const double face = std::max(0.22, std::abs(std::cos(spin)));
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, face, 1);
  cairo_arc(cr, 0, 0, 3.3, 0, 2 * kPi);
  cairo_restore(cr);
  cairo_set_line_width(cr, 1.1);
  SetColour(cr, kCoinRim, alpha);
  cairo_stroke_preserve(cr);
  SetColour(cr, kCoinFace, alpha);
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, x - 0.5 * face, y - 0.5);
  cairo_scale(cr, face, 1);
  cairo_arc(cr, 0, 0, 2.2, 0, 2 * kPi);
  cairo_restore(cr);
  SetColour(cr, kCoinLight, alpha);
  cairo_fill(cr);
  cairo_arc(cr, x - 1.1 * face, y - 1.2, 0.7, 0, 2 * kPi);
  SetColour(cr, kCoinGlint, alpha);
  cairo_fill(cr);
}

// Coins circle the banker's feet-to-head axis in a rising spiral, closing in as the
// strength falls; those on the near side pass in front of him.
void DrawCoins(cairo_t* cr, const Staging& s, const Look& look, bool nearSide) {
  const double radius = 3 + 25 * s.effectStrength;
  const double alpha = std::min(1.0, 4 * s.effectStrength);
  for (int i = 0; i < kCoins; ++i) {
    const double share = static_cast<double>(i) / kCoins;
    const double a = 2 * kPi * (s.effectPhase + 2.3 * share);
    if ((std::sin(a) > 0) != nearSide) continue;
    const double x = look.centerX + radius * std::cos(a);
    const double y = look.floorY - 6 - 66 * share + 0.3 * radius * std::sin(a);
    DrawCoin(cr, x, y, a * 1.7 + i, alpha);
  }
}

}  // namespace

void DrawEffectBehind(cairo_t* cr, const Staging& s, const Look& look) {
  if (s.effectStrength <= 0) return;
  if (s.effect == Effect::kBeam) DrawBeam(cr, s, look);
  if (s.effect == Effect::kCoins) DrawCoins(cr, s, look, false);
}

void DrawEffectInFront(cairo_t* cr, const Staging& s, const Look& look) {
  if (s.effectStrength <= 0) return;
  if (s.effect == Effect::kBeam) DrawBeamVeil(cr, s, look);
  if (s.effect == Effect::kCoins) DrawCoins(cr, s, look, true);
}

double RevealTop(const Staging& s, const Look& look) {
  return look.floorY - (look.floorY - 4) * s.reveal;
}

void WashFigure(cairo_t* cr, const Staging& s) {
  if (s.glow <= 0) return;
  const Colour& light = s.effect == Effect::kCoins ? kGoldLight : kBeamLight;
  cairo_save(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_ATOP);
  SetColour(cr, light, std::min(1.0, s.glow));
  cairo_paint(cr);
  cairo_restore(cr);
}

}  // namespace character_art
