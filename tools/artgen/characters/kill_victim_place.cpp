/*
 * Shifts points between the victim's and the hero's coordinates by a fixed offset; the two
 * functions undo each other only for the same `up`.
 */
#include "tools/artgen/characters/kill_scenes_6_to_10.h"

namespace character_art {
namespace {

constexpr double kVictimAbove = 25;
constexpr double kVictimLeftOf = 43;

}  // namespace

Point VictimToHero(const Point& p, bool up) {
  return up ? Point{p.x, p.y - kVictimAbove} : Point{p.x - kVictimLeftOf, p.y};
}

Point HeroToVictim(const Point& p, bool up) {
  return up ? Point{p.x, p.y + kVictimAbove} : Point{p.x + kVictimLeftOf, p.y};
}

}  // namespace character_art
