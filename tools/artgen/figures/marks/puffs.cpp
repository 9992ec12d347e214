// Puffs of breath, smoke and dust.
#include <cmath>
#include <vector>

#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {
namespace {

void AddCircle(cairo_t* cr, double x, double y, double r) {
  // Without a new sub-path, cairo_arc would draw a line from the end of the previous circle to the
  // start of this one.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

}  // namespace

void DrawWhitePuff(cairo_t* cr, Point at, double radius, double alpha) {
  if (alpha <= 0 || radius <= 0) return;
  cairo_save(cr);
  for (int i = 0; i < 4; ++i) {
    const double a = kPi / 2 * i + 0.4;
    AddCircle(cr, at.x + 0.6 * radius * std::cos(a), at.y + 0.5 * radius * std::sin(a),
              0.6 * radius);
  }
  // One fill covers all four lobes, so their overlaps are no denser than the rest when alpha is
  // below 1.
  SetColour(cr, kPuffWhite, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

// At size 10 the outer lobes' radii go 4.2, 4.8, 5.4 and then repeat, which makes the cloud
// uneven. `light` holds a pointer, so the colour it names must outlive this look.
const PuffLook kSmokePuff{.lobes = 7,
                          .ringX = 0.55,
                          .ringY = 0.4125,
                          .lobe = 0.42,
                          .lobeVary = 0.06,
                          .edge = 1.2,
                          .edgeColour = kSmokeEdge,
                          .body = kSmokeShade,
                          .light = &kSmoke};
// With `lobeVary` and `light` left at their defaults, the outer lobes are all the same size and
// the highlight pass is skipped.
const PuffLook kDustPuff{.lobes = 5,
                         .ringX = 0.55,
                         .ringY = 0.45,
                         .lobe = 0.45,
                         .edge = 1.0,
                         .edgeColour = kDustEdge,
                         .body = kDust};

void DrawPuff(cairo_t* cr, Point at, double size, double alpha, const PuffLook& look) {
  if (alpha <= 0 || size <= 0) return;
  // Drawn as one group, so that the lobes fade as one cloud.
  struct Lobe {
    double x, y, r;
  };
  // The middle lobe is 0.6 of the size for any look; `look.lobes` counts only those round it and
  // may be 0.
  std::vector<Lobe> lobes{{at.x, at.y, 0.6 * size}};
  for (int i = 0; i < look.lobes; ++i) {
    const double a = 2 * kPi * i / look.lobes + 0.4;
    lobes.push_back({at.x + look.ringX * size * std::cos(a), at.y + look.ringY * size * std::sin(a),
                     (look.lobe + look.lobeVary * (i % 3)) * size});
  }
  // Pushing a group also saves the state, so the fill rule set below ends with the group.
  cairo_push_group(cr);
  // The circles overlap and all run the same way, so the winding rule fills their union. Even-odd
  // would leave holes where two of them cross.
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  auto fillLobes = [&](double grow, const Colour& colour) {
    for (const Lobe& lobe : lobes) AddCircle(cr, lobe.x, lobe.y, lobe.r + grow);
    SetColour(cr, colour);
    cairo_fill(cr);
  };
  // The edge goes first, as the same lobes grown by `edge` px; the body then covers all but the
  // outer rim. Swapping the two would hide the body.
  fillLobes(look.edge, look.edgeColour);
  fillLobes(0, look.body);
  if (look.light != nullptr) {
    for (const Lobe& lobe : lobes) {
      AddCircle(cr, lobe.x - 0.2 * lobe.r, lobe.y - 0.2 * lobe.r, 0.8 * lobe.r);
    }
    SetColour(cr, *look.light);
    cairo_fill(cr);
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

}  // namespace character_art
