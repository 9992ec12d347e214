/*
 * Paints one character frame in layers, from the light behind the figure to the light in front of
 * it. FindShot supplies the pose, staging and extras, and an unknown name leaves the context
 * untouched. Extras in frame coordinates go straight onto the context. The figure and the extras
 * that share its staging are gathered in a group, which is washed and then painted once at the
 * staging's opacity.
 */
#include "tools/artgen/figures/character_art.h"

#include "tools/artgen/figures/body/figure.h"
#include "tools/artgen/figures/body/rig.h"
#include "tools/artgen/figures/body/shot.h"
#include "tools/artgen/figures/effects.h"
#include "tools/artgen/figures/families.h"

namespace {

using character_art::Extra;
using character_art::Figure;
using character_art::Kind;
using character_art::Shot;
using character_art::Staging;

const character_art::Look& LookOf(Kind kind) {
  return kind == Kind::kAbay ? character_art::AbayLook() : character_art::BankerLook();
}

// Cairo applies the latest transform to a point first, so the figure is squashed about the pivot,
// then rotated, then shifted. Swapping scale and rotation would squash a fallen figure along the
// frame's vertical instead of its own.
void PlaceFigure(cairo_t* cr, const Staging& s) {
  cairo_translate(cr, s.shiftX, s.shiftY);
  cairo_translate(cr, s.pivotX, s.pivotY);
  cairo_rotate(cr, s.rotation * kPi / 180);
  cairo_scale(cr, 1, s.squash);
  cairo_translate(cr, -s.pivotX, -s.pivotY);
}

void DrawExtras(cairo_t* cr, const Shot& shot, const Figure& figure, bool inFront,
                bool withFigure) {
  for (const Extra& extra : shot.extras) {
    if (extra.inFront != inFront || extra.withFigure != withFigure) continue;
    cairo_save(cr);
    extra.draw(cr, figure);
    cairo_restore(cr);
  }
}

}  // namespace

void DrawCharacterFrame(cairo_t* cr, std::string_view family, int frame, int count) {
  const std::optional<Shot> shot = character_art::FindShot(family, frame, count);
  if (!shot) return;
  const Staging& s = shot->staging;
  const character_art::Look& look = LookOf(shot->kind);
  const Figure figure(look, shot->pose);
  cairo_save(cr);
  character_art::DrawEffectBehind(cr, s, look);
  DrawExtras(cr, *shot, figure, false, false);
  if (s.opacity > 0 && s.reveal > 0) {
    // Drawn whole first, so that a fading figure does not show its parts through each other.
    cairo_push_group(cr);
    PlaceFigure(cr, s);
    if (s.reveal < 1) {
      const double top = character_art::RevealTop(s, look);
      // Set after PlaceFigure, so the cut tilts and shifts with the figure; popping the group
      // drops the clip again.
      cairo_rectangle(cr, 0, top, 88, 88 - top);
      cairo_clip(cr);
    }
    DrawExtras(cr, *shot, figure, false, true);
    character_art::DrawFigure(cr, look, shot->pose);
    DrawExtras(cr, *shot, figure, true, true);
    character_art::WashFigure(cr, s);
    cairo_pop_group_to_source(cr);
    cairo_paint_with_alpha(cr, s.opacity);
  }
  DrawExtras(cr, *shot, figure, true, false);
  character_art::DrawEffectInFront(cr, s, look);
  cairo_restore(cr);
}
