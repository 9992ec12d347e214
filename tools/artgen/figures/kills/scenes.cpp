/*
 * Picks a scene's drawing function from one of two parallel tables, attacks and deaths, and hands
 * facing, frame and count straight through, so equal scene numbers give a matching pair.
 */
#include "tools/artgen/figures/kills/scenes.h"

#include <iterator>

namespace character_art {
namespace {

using AttackShot = Shot (*)(bool facingUp, int frame, int count);
using DeathShot = Shot (*)(bool facingRight, int frame, int count);

constexpr AttackShot kAttacks[] = {AbayAttack1, AbayAttack2, AbayAttack3, AbayAttack4,
                                   AbayAttack5, AbayAttack6, AbayAttack7, AbayAttack8,
                                   AbayAttack9, AbayAttack10};
constexpr DeathShot kDeaths[] = {BankerDeath1, BankerDeath2, BankerDeath3, BankerDeath4,
                                 BankerDeath5, BankerDeath6, BankerDeath7, BankerDeath8,
                                 BankerDeath9, BankerDeath10};
// The wrap in SceneIndex relies on both tables having exactly kKillScenes entries.
static_assert(std::size(kAttacks) == kKillScenes && std::size(kDeaths) == kKillScenes);

// Scenes count from 1 and wrap: 1 gives 0, 10 gives 9, 11 gives 0 again. The number must be at
// least 1, since 0 would give -1, outside the tables.
int SceneIndex(int scene) {
  return (scene - 1) % kKillScenes;
}

}  // namespace

Shot AbayAttackShot(int attack, bool facingUp, int frame, int count) {
  return kAttacks[SceneIndex(attack)](facingUp, frame, count);
}

Shot BankerDeathShot(int death, bool facingRight, int frame, int count) {
  return kDeaths[SceneIndex(death)](facingRight, frame, count);
}

}  // namespace character_art
