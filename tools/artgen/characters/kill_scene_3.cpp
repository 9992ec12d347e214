// Kill scene 3.
#include "tools/artgen/characters/kill_scenes.h"

namespace character_art {

// Number 3 selects the smash: both arms wind up at 175, then strike 40 short of the reach.
Shot HeroAttack3(bool facing_up, int frame, int count) {
  return HeroAttackStandIn(3, facing_up, frame, count);
}

Shot BankerDeath3(bool facing_right, int frame, int count) {
  return BankerDeathStandIn(3, facing_right, frame, count);
}

}  // namespace character_art
