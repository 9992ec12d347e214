// What one frame shows: which character, in which pose, placed how in the frame.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "tools/artgen/figures/body/figure.h"
#include "tools/artgen/figures/body/rig.h"

namespace character_art {

enum class Effect { kNone, kBeam, kCoins };

// Placement of the posed figure in the frame, for falls, fades and appearances.
struct Staging {
  double opacity = 1;
  double rotation = 0;  // degrees clockwise about the pivot
  double pivotX = 44;
  double pivotY = 86;
  double squash = 1;  // vertical scale about the pivot
  double shiftX = 0;
  double shiftY = 0;
  double reveal = 1;  // share of the figure shown, from the feet up
  Effect effect = Effect::kNone;
  double effectStrength = 0;  // 0..1: how bright the beam, how wide the swirl of coins
  double effectPhase = 0;     // the beam: share of the way down it reaches; coins: turns
  double glow = 0;            // 0..1: the figure washed in the effect's light
};

// Something drawn with a frame besides the figure: a prop, a flash, stars, a puff.
// `figure` is the posed figure of the frame, so that a prop can follow a hand.
struct Extra {
  bool inFront = true;  // drawn over the figure, or else behind it
  // Drawn through the figure's staging (shift, rotation, squash, fade) like the figure
  // itself; otherwise in the frame's own coordinates, also when the figure is gone.
  bool withFigure = false;
  std::function<void(cairo_t* cr, const Figure& figure)> draw;
};

struct Shot {
  Kind kind = Kind::kAbay;
  Pose pose;
  Staging staging;
  std::vector<Extra> extras;
};

}  // namespace character_art
