// The hero's idles: small moves from the front stand and back to it.
#include <algorithm>
#include <cmath>

#include "tools/artgen/characters/shot.h"
#include "tools/artgen/characters/timing.h"

namespace character_art {
namespace {

// Builds each idle frame by blending the front stand towards a key pose that itself moves with
// time. HeroIdleShot turns the frame into progress u and a weight, HeroIdleKey gives the pose for
// that u, and Lerp joins the two, so a key need not begin or end at the stand. Idles count from 1
// and repeat after eight: 9 moves like 1.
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
      // The arms take turns: at wave = 1 the left is {90, -5, 5} and the right {50, -5, 60}; at -1
      // they swap.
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
      // One and a half sine cycles with the negative half cut off give two nods, in the first and
      // last third.
      k.head_pitch = 18 * std::max(0.0, std::sin(2 * kPi * 1.5 * u));
      k.arm_left = k.arm_right = {10, 14, 90};
      break;
  }
  return k;
}

}  // namespace

Shot HeroIdleShot(int idle, int frame, int count) {
  const Pose stand = StandPose(Kind::kHero, kFacingDown);
  const double u = Progress(frame, count);
  // The factor 2.5 reaches the cap early, so the key pose shows in full through the middle of the
  // idle.
  const double weight = std::min(1.0, 2.5 * Arch(frame, count));
  return {Kind::kHero, Lerp(stand, HeroIdleKey(idle, u), weight), {}};
}

}  // namespace character_art
