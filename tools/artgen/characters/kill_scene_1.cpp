// Kill scene 1.
#include "tools/artgen/characters/kill_scenes.h"

namespace character_art {

// Number 1 falls to the default punch: the left arm strikes at 160 facing up, otherwise 90.
Shot HeroAttack1(bool facing_up, int frame, int count) {
  return HeroAttackStandIn(1, facing_up, frame, count);
}

Shot BankerDeath1(bool facing_right, int frame, int count) {
  return BankerDeathStandIn(1, facing_right, frame, count);
}

}  // namespace character_art
