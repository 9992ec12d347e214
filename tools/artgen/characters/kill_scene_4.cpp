// Kill scene 4.
#include "tools/artgen/characters/kill_scenes.h"

namespace character_art {

// Number 4 shares the kick branch with 2 and 9, but also lifts the left leg by 6.
Shot HeroAttack4(bool facing_up, int frame, int count) {
  return HeroAttackStandIn(4, facing_up, frame, count);
}

Shot BankerDeath4(bool facing_right, int frame, int count) {
  return BankerDeathStandIn(4, facing_right, frame, count);
}

}  // namespace character_art
