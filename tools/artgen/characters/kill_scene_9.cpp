// Kill scene 9.
#include "tools/artgen/characters/kill_scenes.h"

namespace character_art {

// Number 9 takes the kick branch, and its strike alone there drops the body, with bob at -8.
Shot HeroAttack9(bool facing_up, int frame, int count) {
  return HeroAttackStandIn(9, facing_up, frame, count);
}

Shot BankerDeath9(bool facing_right, int frame, int count) {
  return BankerDeathStandIn(9, facing_right, frame, count);
}

}  // namespace character_art
