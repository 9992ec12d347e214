// Kill scene 6.
#include "tools/artgen/characters/kill_scenes.h"

namespace character_art {

// Number 6 has no case of its own and gets the same default punch as number 1.
Shot HeroAttack6(bool facing_up, int frame, int count) {
  return HeroAttackStandIn(6, facing_up, frame, count);
}

Shot BankerDeath6(bool facing_right, int frame, int count) {
  return BankerDeathStandIn(6, facing_right, frame, count);
}

}  // namespace character_art
