// A plain attack and death any scene may stand on until it is animated in full: the
// blow lands on the tenth frame, the victim tips over and fades.
#include <algorithm>
#include <cmath>

#include "tools/artgen/characters/kill_scenes.h"
#include "tools/artgen/characters/timing.h"

namespace character_art {
namespace {

// The blow of an attack, struck from a wind-up; both are keys of the animation.
struct Blow {
  Pose windup;
  Pose strike;
};

Blow HeroBlow(int attack, bool facing_up, const Pose& stand) {
  Blow b{stand, stand};
  Pose& w = b.windup;
  Pose& s = b.strike;
  const double reach = facing_up ? 160 : 90;  // where "forward" points at the victim
  switch ((attack - 1) % 10) {
    case 1:  // roundhouse kick
    case 3:  // flying kick
    case 8:  // low sweep
      w.bob = -3;
      w.arm_left = w.arm_right = {40, 30, 60};
      s.leg_right = {16, attack == 9 ? 3.0 : (facing_up ? 12.0 : 17.0), attack == 9 ? 6.0 : 0};
      s.lean = -12;
      s.arm_left = {-30, 50, 20};
      s.arm_right = {40, 50, 20};
      if (attack == 4) s.leg_left.lift = 6;
      if (attack == 9) s.bob = -8;
      break;
    case 2:  // overhead smash
    case 7:  // side swing
      w.arm_left = w.arm_right = {175, attack == 8 ? 40.0 : 5.0, 40};
      w.lean = -8;
      s.arm_left = s.arm_right = {reach - 40, 5, 10};
      s.lean = 14;
      s.bob = -3;
      break;
    case 4:  // whirlwind spin
      w.arm_left = w.arm_right = {20, 80, 10};
      s.arm_left = s.arm_right = {10, 85, 0};
      s.yaw = stand.yaw + 360;
      s.leg_left.lift = s.leg_right.lift = 4;
      break;
    case 9:  // two-handed push of a charged ball
      w.arm_left = w.arm_right = {30, -20, 100};
      w.bob = -3;
      s.arm_left = s.arm_right = {reach, -12, 0};
      s.lean = 8;
      s.leg_left.forward = 5;
      s.leg_right.forward = -4;
      break;
    default:  // punches: jab, palm strike, uppercut
      w.arm_left = {-35, 10, 100};
      w.twist = -20;
      w.bob = -2;
      s.arm_left = {attack == 7 ? reach + 10 : reach, 0, attack == 7 ? 30.0 : 0};
      s.arm_right = {-20, 10, 90};
      s.twist = 20;
      s.lean = 10;
      s.leg_left.forward = 5;
      s.leg_right.forward = -3;
      break;
  }
  return b;
}

}  // namespace

Shot HeroAttackStandIn(int attack, bool facing_up, int frame, int count) {
  // The attack acts over its first twenty frames and then holds the first frame, as the
  // family ends on copies of it; the blow lands on the tenth.
  const Pose stand = StandPose(Kind::kHero, facing_up ? kFacingUp : kFacingLeft);
  const int active = std::min(count, 20);
  if (frame >= active) return {Kind::kHero, stand, {}};
  const Blow blow = HeroBlow(attack, facing_up, stand);
  const double scale = (active - 1) / 19.0;
  const PoseKey keys[] = {{1, stand},
                          {1 + 5 * scale, blow.windup},
                          {1 + 9 * scale, blow.strike},
                          {1 + 13 * scale, blow.strike},
                          {1 + 19 * scale, stand}};
  return {Kind::kHero, PoseAt(keys, frame), {}};
}

Shot BankerDeathStandIn(int death, bool facing_right, int frame, int count) {
  const double yaw = facing_right ? kFacingRight : kFacingDown;
  const Pose stand = StandPose(Kind::kBanker, yaw);
  Pose hit = stand;
  hit.lean = -22;
  hit.arm_left = {-40, 55, 30};
  hit.arm_right = {-30, 50, 40};
  hit.head_pitch = -20;
  hit.mouth_open = 1;
  hit.eyes_closed = 1;
  hit.leg_left.forward = 4;
  hit.leg_left.lift = 2 + 0.3 * (death % 3);
  // The matching attack lands its blow on the tenth frame: flinch, fall, then fade away.
  const double pace = std::min(1.0, count / 40.0);
  Shot shot{Kind::kBanker, Lerp(stand, hit, Ramp(frame, 8 * pace, 11 * pace)), {}};
  Staging& s = shot.staging;
  const double fall = Ramp(frame, 11 * pace, 20 * pace);
  if (facing_right) {
    // Struck from the right: tips over backwards to the left.
    s.rotation = -82 * fall * fall;
    s.shift_x = 34 * fall;
    s.shift_y = -12 * fall;
  } else {
    // Struck from below: falls away up the screen, seen foreshortened.
    s.squash = 1 - 0.55 * fall * fall;
    s.shift_y = -10 * fall;
  }
  s.opacity = 1 - Ramp(Progress(frame, count), 0.6, 1);
  return shot;
}

}  // namespace character_art
