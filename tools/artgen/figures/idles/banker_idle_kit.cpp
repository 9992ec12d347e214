/*
 * Supplies the shared parts of the banker's idle shots. An idle starts from BankerStand, swaps in
 * arm angles that Reach solves for a target point, layers Bump and Shake on top, and hands the
 * pose with its drawing callbacks to IdleShot. The callbacks run later with the posed figure, when
 * PaintHand can bring back a hand that a prop has covered.
 */
#include "tools/artgen/figures/idles/banker_idle_kit.h"

#include <algorithm>
#include <cmath>

#include "tools/artgen/figures/moves/moves.h"

namespace character_art {
namespace {

double Degrees(double radians) {
  return radians * 180 / kPi;
}

}  // namespace

Pose BankerStand() {
  return StandPose(Kind::kBanker, kFacingDown);
}

ArmPose Reach(bool left, const Vec3& hand) {
  const Look& look = BankerLook();
  const double side = left ? 1 : -1;
  const double upper = look.upperArm;
  const double fore = look.forearm;
  const Vec3 d = hand - Vec3{side * look.shoulderHalfWidth, look.shoulderHeight, 0};
  // Both arm bones lean out sideways by the raise, so the hand's sideways offset alone
  // fixes it; the bones then bend in the tilted plane like a two-link arm.
  const double sideways = std::clamp(side * d.x / (upper + fore), -0.95, 0.95);
  const double raise = std::asin(sideways);
  const double down = -d.y / std::cos(raise);
  const double forward = d.z / std::cos(raise);
  // Keeps shoulder, elbow and hand a true triangle for the cosine rule below: a target too near or
  // too far keeps its direction but not its distance, and the arm stops just short of straight.
  const double length =
      std::clamp(std::hypot(down, forward), std::abs(upper - fore) + 1, (upper + fore) * 0.995);
  const double toward = std::atan2(forward, down);
  const double atShoulder = std::acos(std::clamp(
      (upper * upper + length * length - fore * fore) / (2 * upper * length), -1.0, 1.0));
  const double atElbow = std::acos(
      std::clamp((upper * upper + fore * fore - length * length) / (2 * upper * fore), -1.0, 1.0));
  // The elbow is measured as the bend away from a straight arm, so an inner angle of 150 degrees
  // comes out as 30.
  return {Degrees(toward - atShoulder), Degrees(raise), 180 - Degrees(atElbow)};
}

double Bump(double frame, double from, double to) {
  if (frame <= from || frame >= to) return 0;
  return std::sin(kPi * (frame - from) / (to - from));
}

double Shake(double frame, double from, double to, double cycles) {
  if (frame <= from || frame >= to) return 0;
  return std::sin(2 * kPi * cycles * (frame - from) / (to - from));
}

void PaintHand(cairo_t* cr, const Figure& f, bool left) {
  const Look& look = f.look();
  PaintPart(cr, {HullOfCircles({f.ProjectSphere(f.arm(left).end, look.handRadius)})}, look.skin,
            look.outline);
}

Extra PropInFront(std::function<void(cairo_t*, const Figure&)> draw) {
  return {true, true, std::move(draw)};
}

Shot IdleShot(const Pose& pose, std::vector<Extra> extras) {
  return {Kind::kBanker, pose, {}, std::move(extras)};
}

}  // namespace character_art
