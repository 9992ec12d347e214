// Kill scene 7.
#include "tools/artgen/characters/kill_scenes.h"

namespace character_art {

// Number 7 takes the default punch but reaches 10 further: 170 facing up, 100 facing left.
Shot HeroAttack7(bool facing_up, int frame, int count) {
  return HeroAttackStandIn(7, facing_up, frame, count);
}

Shot BankerDeath7(bool facing_right, int frame, int count) {
  return BankerDeathStandIn(7, facing_right, frame, count);
}

}  // namespace character_art
