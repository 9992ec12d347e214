// Light and sparkle around an appearing banker: a beam from above, a swirl of coins.
#pragma once

#include <cairo.h>

#include "tools/artgen/figures/body/rig.h"
#include "tools/artgen/figures/body/shot.h"

namespace character_art {

void DrawEffectBehind(cairo_t* cr, const Staging& staging, const Look& look);
void DrawEffectInFront(cairo_t* cr, const Staging& staging, const Look& look);

// The frame row above which a figure built up from the feet is still hidden.
double RevealTop(const Staging& staging, const Look& look);

// Washes what has been drawn (the figure's own group) in the light of the effect.
void WashFigure(cairo_t* cr, const Staging& staging);

}  // namespace character_art
