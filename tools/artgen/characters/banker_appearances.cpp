// A banker appearing in the room: built up in a beam of light or a swirl of coins.
#include <algorithm>
#include <cmath>

#include "tools/artgen/characters/shot.h"
#include "tools/artgen/characters/timing.h"

namespace character_art {

Shot BankerTeleportShot(int teleport, int frame, int count) {
  Shot shot{Kind::kBanker, StandPose(Kind::kBanker, kFacingDown), {}};
  if (frame == count) return shot;
  const double u = Progress(frame, count);
  Staging& s = shot.staging;
  if (teleport % 2 == 1) {
    s.effect = Effect::kBeam;
    s.reveal = Ramp(u, 0.1, 0.85);
    s.effect_strength = 0.3 + 0.7 * std::sin(kPi * std::min(1.0, u * 1.1));
  } else {
    s.effect = Effect::kCoins;
    s.opacity = Ramp(u, 0.35, 0.95);
    s.effect_strength = 1 - Ramp(u, 0.75, 1);
    s.effect_phase = 2.5 * u;
  }
  return shot;
}

}  // namespace character_art
