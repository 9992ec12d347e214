// What one frame shows: which character, in which pose, placed how in the frame.
#pragma once

#include <cairo.h>

#include <functional>
#include <optional>
#include <string_view>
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

// The shot of frame 1..count of a family ("abay_walk_up_") or single picture
// ("abay_stay_down"); nothing for names that are not character pictures.
std::optional<Shot> FindShot(std::string_view family, int frame, int count);

// Poses the finished families are built from.
Pose StandPose(Kind kind, double yaw);
Pose WalkPose(Kind kind, double yaw, int frame);
Pose TurnPose(Kind kind, double fromYaw, double toYaw, int frame, int count);

// The acting families, each frame by frame.
Shot AbayIdleShot(int idle, int frame, int count);
Shot AbayAttackShot(int attack, bool facingUp, int frame, int count);
Shot BankerIdleShot(int idle, int frame, int count);
Shot BankerGrabShot(int grab, int frame, int count);
Shot BankerTeleportShot(int teleport, int frame, int count);
Shot BankerDeathShot(int death, bool facingRight, int frame, int count);

}  // namespace character_art
