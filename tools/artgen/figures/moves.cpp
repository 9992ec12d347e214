// Standing, walking and turning: the finished poses of both kinds.
#include <cmath>

#include "tools/artgen/figures/shot.h"

namespace character_art {
namespace {

constexpr int kWalkFrames = 8;

// A walk: how long the stride, how high the foot, how wide the arm swing.
struct Gait {
  double foot_lift;
  double arm_swing;
  double elbow;
  double elbow_pump;
  double bob;
  double sway;
  double lean;
  double head_bounce;
};

// The hero strides out; the banker hurries along in short quick steps, elbows bent.
constexpr Gait kHeroGait{4.5, 30, 14, 14, 1.3, 1.0, 4, 0};
constexpr Gait kBankerGait{2.6, 22, 38, 16, 1.0, 0.8, 8, 2.5};

double ShortestTurn(double from, double to) {
  double d = std::fmod(to - from, 360.0);
  if (d > 180) d -= 360;
  if (d < -180) d += 360;
  return d;
}

}  // namespace

Pose StandPose(Kind kind, double yaw) {
  Pose p;
  p.yaw = yaw;
  const bool hero = kind == Kind::kHero;
  p.arm_left = {hero ? 4.0 : 3.0, hero ? 9.0 : 5.0, hero ? 12.0 : 14.0};
  p.arm_right = p.arm_left;
  p.leg_left = {0, 0, hero ? 0.8 : 0.3};
  p.leg_right = p.leg_left;
  return p;
}

Pose WalkPose(Kind kind, double yaw, int frame) {
  const Gait& g = kind == Kind::kHero ? kHeroGait : kBankerGait;
  const double stride = (kind == Kind::kHero ? HeroLook() : BankerLook()).stride;
  Pose p = StandPose(kind, yaw);
  const double phase = 2 * kPi * ((frame - 1) % kWalkFrames) / kWalkFrames;
  const double c = std::cos(phase);
  const double s = std::sin(phase);
  // The left foot is ahead at phase 0 and swings through while the sine is negative.
  p.leg_left.forward = stride * c;
  p.leg_left.lift = g.foot_lift * std::max(0.0, -s);
  p.leg_right.forward = -stride * c;
  p.leg_right.lift = g.foot_lift * std::max(0.0, s);
  // The body is lowest while both feet are down and highest as the legs pass.
  p.bob = -g.bob * std::abs(c);
  // The weight shifts over the foot that carries it.
  p.sway = g.sway * s;
  p.lean = g.lean;
  p.twist = -4 * c;
  p.arm_left.swing = -g.arm_swing * c;
  p.arm_right.swing = g.arm_swing * c;
  p.arm_left.elbow = g.elbow + g.elbow_pump * std::max(0.0, -c);
  p.arm_right.elbow = g.elbow + g.elbow_pump * std::max(0.0, c);
  // The arm swinging forward also swings a little wide, which reads from the front too.
  p.arm_left.raise += 9 * std::max(0.0, -c);
  p.arm_right.raise += 9 * std::max(0.0, c);
  p.head_pitch = g.head_bounce * std::abs(s) - 2;
  return p;
}

Pose TurnPose(Kind kind, double from_yaw, double to_yaw, int frame, int count) {
  const double t = static_cast<double>(frame) / count;
  const double yaw = std::fmod(from_yaw + ShortestTurn(from_yaw, to_yaw) * t + 360, 360.0);
  Pose p = StandPose(kind, yaw);
  // The head leads the turn a little, and the body dips as the weight shifts; both are
  // back to rest on the last frame, which shows the finished stay.
  const double mid = 4 * t * (1 - t);
  p.head_yaw = 0.2 * ShortestTurn(from_yaw, to_yaw) * mid;
  p.bob = -0.8 * mid;
  p.leg_left.forward = 1.5 * mid;
  p.leg_right.forward = -1.5 * mid;
  return p;
}

}  // namespace character_art
