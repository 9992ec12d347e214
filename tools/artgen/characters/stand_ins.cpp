// Simple animations for idles, attacks, head grabs, appearances and deaths: each starts
// and ends where the catalogue joins it to the stand, and moves the rig in between.
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/artgen/characters/shot.h"

namespace character_art {
namespace {

constexpr double kPi = std::numbers::pi;

// Progress through the family: 0 on the first frame, 1 on the last.
double Progress(int frame, int count) {
  return count > 1 ? static_cast<double>(frame - 1) / (count - 1) : 0;
}

// Rises from exactly 0 on the first frame to 1 and back to exactly 0 on the last.
double Arch(int frame, int count) {
  const double u = Progress(frame, count);
  return 4 * u * (1 - u);
}

double Ramp(double x, double from, double to) {
  return std::clamp((x - from) / (to - from), 0.0, 1.0);
}

Pose HeroIdleKey(int idle, double u) {
  Pose k = StandPose(Kind::kHero, kFacingDown);
  const double wave = std::sin(2 * kPi * 2 * u);
  switch ((idle - 1) % 8) {
    case 0:  // stretch overhead
      k.arm_left = k.arm_right = {170, 14, 10};
      k.head_pitch = -12;
      k.eyes_closed = 0.8;
      break;
    case 1:  // look left and right
      k.head_yaw = 55 * std::sin(2 * kPi * u);
      break;
    case 2:  // crack knuckles
      k.arm_left = k.arm_right = {30, -20, 60};
      k.head_pitch = 8 + 5 * wave;
      break;
    case 3:  // shadow-box
      k.arm_left = {70 + 20 * wave, -5, 60 - 55 * std::max(0.0, wave)};
      k.arm_right = {70 - 20 * wave, -5, 60 - 55 * std::max(0.0, -wave)};
      k.leg_left.forward = 3;
      k.leg_right.forward = -3;
      k.bob = -1.5;
      break;
    case 4:  // yawn
      k.arm_left = k.arm_right = {150, 30, 30};
      k.mouth_open = 1;
      k.eyes_closed = 0.9;
      k.head_pitch = -15;
      break;
    case 5:  // scratch head
      k.arm_right = {150, 35, 125};
      k.head_roll = 12;
      k.mouth_open = 0.2;
      break;
    case 6:  // warm-up squat
      k.bob = -9 * std::abs(std::sin(2 * kPi * u));
      k.arm_left = k.arm_right = {85, 0, 5};
      k.leg_left.side = k.leg_right.side = 2.5;
      break;
    default:  // confident nod
      k.head_pitch = 18 * std::max(0.0, std::sin(2 * kPi * 1.5 * u));
      k.arm_left = k.arm_right = {10, 14, 90};
      break;
  }
  return k;
}

Pose BankerIdleKey(int idle, double u) {
  Pose k = StandPose(Kind::kBanker, kFacingDown);
  const double wave = std::sin(2 * kPi * 3 * u);
  switch ((idle - 1) % 8) {
    case 0:  // check the wristwatch
      k.arm_left = {25, -20, 65};
      k.head_pitch = 20;
      k.head_yaw = 15;
      break;
    case 1:  // talk on the phone
      k.arm_right = {140, 10, 150};
      k.head_roll = -10;
      k.mouth_open = 0.3 * std::max(0.0, wave);
      break;
    case 2:  // straighten the tie
      k.arm_left = k.arm_right = {30, -25, 70};
      k.head_pitch = 12;
      break;
    case 3:  // read
      k.arm_left = k.arm_right = {35, -15, 50};
      k.head_pitch = 22;
      break;
    case 4:  // stretch
      k.arm_left = k.arm_right = {165, 20, 10};
      k.eyes_closed = 0.8;
      k.mouth_open = 0.7;
      break;
    case 5:  // tap a foot
      k.leg_right.forward = 3;
      k.leg_right.lift = 2 * std::max(0.0, wave);
      k.arm_left = k.arm_right = {-10, 15, 80};
      break;
    case 6:  // flip a coin
      k.arm_right = {50 + 25 * std::max(0.0, wave), -5, 70};
      k.head_pitch = -10 * std::max(0.0, wave);
      break;
    default:  // wave
      k.arm_right = {160, 35, 25 + 30 * wave};
      k.mouth_open = 0.3;
      break;
  }
  return k;
}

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

Shot HeroIdleShot(int idle, int frame, int count) {
  const Pose stand = StandPose(Kind::kHero, kFacingDown);
  const double u = Progress(frame, count);
  const double weight = std::min(1.0, 2.5 * Arch(frame, count));
  return {Kind::kHero, Lerp(stand, HeroIdleKey(idle, u), weight), {}};
}

Shot HeroAttackShot(int attack, bool facing_up, int frame, int count) {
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

Shot BankerIdleShot(int idle, int frame, int count) {
  const Pose stand = StandPose(Kind::kBanker, kFacingDown);
  const double u = Progress(frame, count);
  const double weight = std::min(1.0, 3.0 * Arch(frame, count));
  return {Kind::kBanker, Lerp(stand, BankerIdleKey(idle, u), weight), {}};
}

Shot BankerGrabShot(int grab, int frame, int count) {
  const Pose stand = StandPose(Kind::kBanker, kFacingDown);
  Pose panic = stand;
  panic.arm_left = panic.arm_right = {150, 38, 135};
  panic.mouth_open = 0.9;
  const double jitter = frame % 2 == 0 ? 1 : -1;
  Staging staging;
  switch ((grab - 1) % 3) {
    case 0:
      panic.head_roll = 9 * jitter;
      staging.shift_x = jitter;
      break;
    case 1:
      panic.bob = frame % 2 == 0 ? 3 : 0;
      panic.leg_left.lift = panic.leg_right.lift = frame % 2 == 0 ? 4 : 0;
      break;
    default:
      panic.head_yaw = 40 * jitter;
      break;
  }
  const bool ends = frame == 1 || frame == count;
  return {Kind::kBanker, ends ? stand : panic, ends ? Staging{} : staging};
}

Shot BankerTeleportShot(int teleport, int frame, int count) {
  Shot shot{Kind::kBanker, StandPose(Kind::kBanker, kFacingDown), {}};
  if (frame == count) return shot;
  const double u = Progress(frame, count);
  Staging& s = shot.staging;
  if (teleport % 2 == 1) {
    s.effect = Effect::kBeam;
    s.reveal = Ramp(u, 0.1, 0.85);
    s.effect_strength = 0.3 + 0.7 * std::sin(kPi * std::min(1.0, u * 1.1));
  } else {
    s.effect = Effect::kCoins;
    s.opacity = Ramp(u, 0.35, 0.95);
    s.effect_strength = 1 - Ramp(u, 0.75, 1);
    s.effect_phase = 2.5 * u;
  }
  return shot;
}

Shot BankerDeathShot(int death, bool facing_right, int frame, int count) {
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
