// Where the acting families hang their props and marks on a figure.
#pragma once

#include <cairo.h>

#include "tools/artgen/figures/body/figure.h"
#include "tools/artgen/figures/body/outline.h"

namespace character_art {

// The screen point of a hand, for props held in it or flying off it.
Point HandPoint(const Figure& figure, bool left);
// The screen point of the top of the head.
Point HeadTop(const Figure& figure);

}  // namespace character_art
