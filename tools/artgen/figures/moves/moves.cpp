// Standing, walking and turning: the finished poses of both kinds.
#include "tools/artgen/figures/moves/moves.h"

#include <cmath>

namespace character_art {
namespace {

constexpr int kWalkFrames = 8;

// A walk: how long the stride, how high the foot, how wide the arm swing.
struct Gait {
  double footLift;
  double armSwing;
  double elbow;
  double elbowPump;
  double bob;
  double sway;
  double lean;
  double headBounce;
};

// Abay strides out; the banker hurries along in short quick steps, elbows bent.
constexpr Gait kAbayGait{4.5, 30, 14, 14, 1.3, 1.0, 4, 0};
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
  const bool abay = kind == Kind::kAbay;
  p.armLeft = {abay ? 4.0 : 3.0, abay ? 9.0 : 5.0, abay ? 12.0 : 14.0};
  p.armRight = p.armLeft;
  p.legLeft = {0, 0, abay ? 0.8 : 0.3};
  p.legRight = p.legLeft;
  return p;
}

Pose WalkPose(Kind kind, double yaw, int frame) {
  const Gait& g = kind == Kind::kAbay ? kAbayGait : kBankerGait;
  const double stride = (kind == Kind::kAbay ? AbayLook() : BankerLook()).stride;
  Pose p = StandPose(kind, yaw);
  const double phase = 2 * kPi * ((frame - 1) % kWalkFrames) / kWalkFrames;
  const double c = std::cos(phase);
  const double s = std::sin(phase);
  // The left foot is ahead at phase 0 and swings through while the sine is negative.
  p.legLeft.forward = stride * c;
  p.legLeft.lift = g.footLift * std::max(0.0, -s);
  p.legRight.forward = -stride * c;
  p.legRight.lift = g.footLift * std::max(0.0, s);
  // The body is lowest while both feet are down and highest as the legs pass.
  p.bob = -g.bob * std::abs(c);
  // The weight shifts over the foot that carries it.
  p.sway = g.sway * s;
  p.lean = g.lean;
  p.twist = -4 * c;
  p.armLeft.swing = -g.armSwing * c;
  p.armRight.swing = g.armSwing * c;
  p.armLeft.elbow = g.elbow + g.elbowPump * std::max(0.0, -c);
  p.armRight.elbow = g.elbow + g.elbowPump * std::max(0.0, c);
  // The arm swinging forward also swings a little wide, which reads from the front too.
  p.armLeft.raise += 9 * std::max(0.0, -c);
  p.armRight.raise += 9 * std::max(0.0, c);
  p.headPitch = g.headBounce * std::abs(s) - 2;
  return p;
}

Pose TurnPose(Kind kind, double fromYaw, double toYaw, int frame, int count) {
  const double t = static_cast<double>(frame) / count;
  const double yaw = std::fmod(fromYaw + ShortestTurn(fromYaw, toYaw) * t + 360, 360.0);
  Pose p = StandPose(kind, yaw);
  // The head leads the turn a little, and the body dips as the weight shifts; both are
  // back to rest on the last frame, which shows the finished stay.
  const double mid = 4 * t * (1 - t);
  p.headYaw = 0.2 * ShortestTurn(fromYaw, toYaw) * mid;
  p.bob = -0.8 * mid;
  p.legLeft.forward = 1.5 * mid;
  p.legRight.forward = -1.5 * mid;
  return p;
}

}  // namespace character_art
