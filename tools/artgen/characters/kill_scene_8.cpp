// Kill scene 8.
#include "tools/artgen/characters/kill_scenes.h"

namespace character_art {

// Number 8 shares the smash branch with 3; its wind-up differs only in 40 instead of 5.
Shot HeroAttack8(bool facing_up, int frame, int count) {
  return HeroAttackStandIn(8, facing_up, frame, count);
}

Shot BankerDeath8(bool facing_right, int frame, int count) {
  return BankerDeathStandIn(8, facing_right, frame, count);
}

}  // namespace character_art
