// The banker's idles: small moves from the front stand and back to it.
#include <algorithm>
#include <cmath>

#include "tools/artgen/characters/shot.h"
#include "tools/artgen/characters/timing.h"

namespace character_art {
namespace {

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

}  // namespace

Shot BankerIdleShot(int idle, int frame, int count) {
  const Pose stand = StandPose(Kind::kBanker, kFacingDown);
  const double u = Progress(frame, count);
  const double weight = std::min(1.0, 3.0 * Arch(frame, count));
  return {Kind::kBanker, Lerp(stand, BankerIdleKey(idle, u), weight), {}};
}

}  // namespace character_art
