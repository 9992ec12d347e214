// Kill scene 2.
#include "tools/artgen/characters/kill_scenes.h"

namespace character_art {

// Number 2 selects the kick branch, without the extra left-leg lift of 4 or the crouch of 9.
Shot HeroAttack2(bool facing_up, int frame, int count) {
  return HeroAttackStandIn(2, facing_up, frame, count);
}

Shot BankerDeath2(bool facing_right, int frame, int count) {
  return BankerDeathStandIn(2, facing_right, frame, count);
}

}  // namespace character_art
