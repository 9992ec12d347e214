// Kill scene 5.
#include "tools/artgen/characters/kill_scenes.h"

namespace character_art {

// Number 5 strikes at the stand's yaw plus 360, so blending between the keys turns the figure.
Shot HeroAttack5(bool facing_up, int frame, int count) {
  return HeroAttackStandIn(5, facing_up, frame, count);
}

Shot BankerDeath5(bool facing_right, int frame, int count) {
  return BankerDeathStandIn(5, facing_right, frame, count);
}

}  // namespace character_art
