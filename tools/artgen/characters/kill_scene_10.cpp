// Kill scene 10.
#include "tools/artgen/characters/kill_scenes.h"

namespace character_art {

// Number 10 gives (10 - 1) % 10 = 9, the push, with both arms striking at the same reach.
Shot HeroAttack10(bool facing_up, int frame, int count) {
  return HeroAttackStandIn(10, facing_up, frame, count);
}

Shot BankerDeath10(bool facing_right, int frame, int count) {
  return BankerDeathStandIn(10, facing_right, frame, count);
}

}  // namespace character_art
