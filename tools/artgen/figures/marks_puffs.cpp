// Puffs of breath, smoke and dust.
#include <cmath>

#include "tools/artgen/figures/marks.h"
#include "tools/artgen/figures/palette.h"

namespace character_art {
namespace {

void AddCircle(cairo_t* cr, double x, double y, double r) {
  // Lifts the pen, so that the circles added in a row aren't linked by lines.
  cairo_new_sub_path(cr);
  cairo_arc(cr, x, y, r, 0, 2 * kPi);
}

}  // namespace

void DrawWhitePuff(cairo_t* cr, Point at, double radius, double alpha) {
  if (alpha <= 0 || radius <= 0) return;
  cairo_save(cr);
  // The lobes sit on a ring a little wider than high, turned by 0.4 radians so that none lies
  // straight above or beside the centre. They are filled together, so a faded puff shows no darker
  // overlaps.
  for (int i = 0; i < 4; ++i) {
    const double a = kPi / 2 * i + 0.4;
    cairo_new_sub_path(cr);
    cairo_arc(cr, at.x + 0.6 * radius * std::cos(a), at.y + 0.5 * radius * std::sin(a),
              0.6 * radius, 0, 2 * kPi);
  }
  SetColour(cr, kPuffWhite, alpha);
  cairo_fill(cr);
  cairo_restore(cr);
}

void DrawSmokePuff(cairo_t* cr, Point center, double size, double alpha) {
  if (alpha <= 0 || size <= 0) return;
  // Seven lobes round a middle one; drawn as one group so that they fade as one cloud.
  constexpr int kLobes = 7;
  cairo_push_group(cr);
  // The first pass lays the edge and the shade over it, the second the light on top. The light
  // must wait until all the shade is down, or later lobes would cover it.
  for (int pass = 0; pass < 2; ++pass) {
    for (int i = 0; i <= kLobes; ++i) {
      const double a = 2 * kPi * i / kLobes + 0.4;
      // The last index stands for the middle lobe: its ring radius is 0, so its angle doesn't
      // matter, and it is 0.6 of the size. The others go 0.42, 0.48, 0.54 and repeat.
      const double ring = i == kLobes ? 0 : 0.55 * size;
      const double r = (i == kLobes ? 0.6 : 0.42 + 0.06 * (i % 3)) * size;
      const double x = center.x + ring * std::cos(a);
      const double y = center.y + 0.75 * ring * std::sin(a);
      if (pass == 0) {
        cairo_new_sub_path(cr);
        cairo_arc(cr, x, y, r + 1.2, 0, 2 * kPi);
      } else {
        cairo_new_sub_path(cr);
        // Each light circle is smaller than its lobe and shifted up and left, which leaves shade
        // showing at the lower right.
        cairo_arc(cr, x - 0.2 * r, y - 0.2 * r, 0.8 * r, 0, 2 * kPi);
      }
    }
    if (pass == 0) {
      SetColour(cr, kSmokeEdge);
      cairo_fill_preserve(cr);
      // Drops the lobes grown by 1.2 px before the true ones are added. If they stayed in the
      // path, the shade would cover the whole edge.
      cairo_new_path(cr);
      for (int i = 0; i <= kLobes; ++i) {
        // Angle, ring and radius must match those above, or the rim would no longer be an even 1.2
        // px.
        const double a = 2 * kPi * i / kLobes + 0.4;
        const double ring = i == kLobes ? 0 : 0.55 * size;
        const double r = (i == kLobes ? 0.6 : 0.42 + 0.06 * (i % 3)) * size;
        cairo_new_sub_path(cr);
        cairo_arc(cr, center.x + ring * std::cos(a), center.y + 0.75 * ring * std::sin(a), r, 0,
                  2 * kPi);
      }
      SetColour(cr, kSmokeShade);
      cairo_fill(cr);
    } else {
      SetColour(cr, kSmoke);
      cairo_fill(cr);
    }
  }
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

void DrawDustPuff(cairo_t* cr, const Point& c, double radius, double alpha) {
  if (alpha <= 0 || radius <= 0) return;
  // Five lobes around a middle one, drawn as one shape so that the fade is even.
  auto lobes = [&](double grow) {
    AddCircle(cr, c.x, c.y, 0.6 * radius + grow);
    for (int i = 0; i < 5; ++i) {
      const double a = 2 * kPi * i / 5 + 0.4;
      AddCircle(cr, c.x + 0.55 * radius * std::cos(a), c.y + 0.45 * radius * std::sin(a),
                0.45 * radius + grow);
    }
  };
  // Both colours are painted opaque inside the group and faded once at the end. Fading them one by
  // one would let the edge colour show through the body.
  cairo_push_group(cr);
  cairo_set_fill_rule(cr, CAIRO_FILL_RULE_WINDING);
  lobes(1.0);
  SetColour(cr, kDustEdge);
  cairo_fill(cr);
  lobes(0);
  SetColour(cr, kDust);
  cairo_fill(cr);
  cairo_pop_group_to_source(cr);
  cairo_paint_with_alpha(cr, alpha);
}

}  // namespace character_art
