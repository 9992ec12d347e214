/*
 * Picks the drawing function for a numbered kill scene from two parallel tables, one for the hero
 * and one for the banker, and passes the facing, frame and count straight through.
 */
#include "tools/artgen/figures/kill_scenes.h"

namespace character_art {
namespace {

using AttackShot = Shot (*)(bool facingUp, int frame, int count);
using DeathShot = Shot (*)(bool facingRight, int frame, int count);

constexpr AttackShot kAttacks[] = {HeroAttack1, HeroAttack2, HeroAttack3, HeroAttack4,
                                   HeroAttack5, HeroAttack6, HeroAttack7, HeroAttack8,
                                   HeroAttack9, HeroAttack10};
// Must keep the order and length of the attack table, since one index rule, sized by the attacks,
// serves both.
constexpr DeathShot kDeaths[] = {BankerDeath1, BankerDeath2, BankerDeath3, BankerDeath4,
                                 BankerDeath5, BankerDeath6, BankerDeath7, BankerDeath8,
                                 BankerDeath9, BankerDeath10};
constexpr int kScenes = static_cast<int>(std::size(kAttacks));

// Scenes count from 1 and wrap: 10 gives index 9, 11 gives 0. Numbers below 1 are outside its
// range.
int SceneIndex(int scene) {
  return (scene - 1) % kScenes;
}

}  // namespace

Shot HeroAttackShot(int attack, bool facingUp, int frame, int count) {
  return kAttacks[SceneIndex(attack)](facingUp, frame, count);
}

Shot BankerDeathShot(int death, bool facingRight, int frame, int count) {
  return kDeaths[SceneIndex(death)](facingRight, frame, count);
}

}  // namespace character_art
