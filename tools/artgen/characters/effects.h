// Light and sparkle around an appearing banker: a beam from above, a swirl of coins.
#pragma once

#include <cairo.h>

#include "tools/artgen/characters/rig.h"
#include "tools/artgen/characters/shot.h"

namespace character_art {

void DrawEffectBehind(cairo_t* cr, const Staging& staging, const Look& look);
void DrawEffectInFront(cairo_t* cr, const Staging& staging, const Look& look);

}  // namespace character_art
