// Kill scene 8: abay pulls a frying pan from his coat and brings it down on the
// banker's head with a bong; the banker rings like a struck bell, goes stiff, tips over
// like a plank and fades in a puff of dust. The pan lands on frame 10.
#include <cmath>
#include <optional>

#include "tools/artgen/figures/body/landmarks.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/kills/props/props.h"
#include "tools/artgen/figures/kills/scenes.h"
#include "tools/artgen/figures/kills/staging.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {
namespace {

constexpr int kStrike = 10;
constexpr int kPanOut = 4;    // the pan leaves the coat
constexpr int kPanAway = 20;  // and goes back in
constexpr int kTipOver = 31;  // the banker starts to fall
constexpr int kFlat = 38;     // and lies flat

// The arm that swings the pan: the right one seen from behind, the near one from the side.
ArmPose& PanArm(Pose& p, bool up) {
  return up ? p.armRight : p.armLeft;
}
ArmPose& OtherArm(Pose& p, bool up) {
  return up ? p.armLeft : p.armRight;
}

// Seen from behind the pan shows its face; from the side, three quarters of it.
double PanOpen(bool up, int frame) {
  if (up) return 1;
  return frame < 7 ? 0.8 : 0.5;
}

Pose AbayPose(bool up, int frame, double end) {
  const Pose stand = AbayStand(up);
  Pose reach = stand;  // hand inside the coat
  PanArm(reach, up) = {25, -35, 140};
  reach.headPitch = 10;
  Pose show = stand;  // the pan held up in front
  PanArm(show, up) = {70, 10, 70};
  show.headPitch = -5;
  Pose windup = stand;
  PanArm(windup, up) = up ? ArmPose{200, 14, 25} : ArmPose{188, 10, 40};
  OtherArm(windup, up) = {60, 25, 40};
  windup.lean = -10;
  windup.bob = 1;
  windup.legLeft = {6, 0, 1};
  windup.legRight = {-4, 0, 1};
  windup.twist = up ? 15 : -10;
  Pose strike = windup;
  PanArm(strike, up) = up ? ArmPose{172, -10, 0} : ArmPose{118, 0, 5};
  OtherArm(strike, up) = {-30, 20, 60};
  strike.lean = 14;
  strike.bob = -3;
  strike.twist = up ? -10 : 15;
  strike.mouthOpen = 0.5;
  Pose recoil = strike;
  PanArm(recoil, up).swing += up ? 20 : 35;
  PanArm(recoil, up).elbow += 20;
  recoil.lean = 8;
  recoil.mouthOpen = 0;
  Pose lowered = stand;
  PanArm(lowered, up) = {50, 5, 60};
  lowered.headPitch = 5;
  const PoseKey keys[] = {{1, stand},        {3, reach},        {kPanOut + 1, show},
                          {8, windup},       {kStrike, strike}, {12, recoil},
                          {14, recoil},      {17, lowered},     {kPanAway - 1, reach},
                          {kPanAway, reach}, {end - 1, stand}};
  return PoseAt(keys, frame);
}

// The swing carries abay a step towards the banker and back.
Point AbayShift(bool up, int frame) {
  constexpr ValueKey kStep[] = {{1, 0}, {8, -1}, {kStrike, 4}, {15, 4}, {20, 0}};
  return TowardsVictim(ValueAt(kStep, frame), up);
}

// Where the pan is in abay's frame, while it is out of the coat.
struct PanPlace {
  Point grip;
  double angle;  // degrees, along the forearm
  double open;
  bool inFront;  // of abay
};

std::optional<PanPlace> PanAt(bool up, int frame) {
  if (frame < kPanOut || frame >= kPanAway) return std::nullopt;
  // The frames with the pan come before the attack's last keys, so any end serves here.
  const Figure figure(AbayLook(), AbayPose(up, frame, kPanAway + 1));
  const Limb& arm = figure.arm(!up);
  const Point hand = HandOf(figure, !up);
  const Point shift = AbayShift(up, frame);
  return PanPlace{{hand.x + shift.x, hand.y + shift.y},
                  ForearmAngle(figure, !up) * 180 / kPi,
                  PanOpen(up, frame),
                  figure.Depth(arm.end) > figure.Depth(arm.root) - 2};
}

Point PanMiddle(const PanPlace& pan) {
  const double a = pan.angle * kPi / 180;
  return {pan.grip.x + 18 * std::cos(a), pan.grip.y + 18 * std::sin(a)};
}

}  // namespace

Shot AbayAttack8(bool up, int frame, int count) {
  Shot shot{Kind::kAbay, AbayPose(up, frame, AttackDrawnFrames(count) + 1), {}, {}};
  const Point shift = AbayShift(up, frame);
  shot.staging.shiftX = shift.x;
  shot.staging.shiftY = shift.y;
  if (const auto pan = PanAt(up, frame)) {
    shot.extras.push_back({pan->inFront, false, [pan = *pan](cairo_t* cr, const Figure&) {
                             DrawFryingPan(cr, pan.grip, pan.angle, pan.open);
                           }});
    if (frame >= kStrike && frame <= kStrike + 3) {
      // The pan rings too.
      const double age = frame - kStrike;
      shot.extras.push_back({true, false, [pan = *pan, age](cairo_t* cr, const Figure&) {
                               DrawRingingArcs(cr, PanMiddle(pan), 12 + 2 * age, 0.8 - 0.2 * age,
                                               kClangArcs);
                             }});
    }
  }
  return shot;
}

Shot BankerDeath8(bool facingRight, int frame, int count) {
  const bool up = !facingRight;
  const Pose stand = VictimStand(facingRight);
  Pose worried = stand;
  worried.headPitch = up ? -14 : -4;
  worried.lean = up ? 4 : 14;
  worried.armLeft = worried.armRight = {25, 20, 60};
  worried.mouthOpen = 0.25;
  Pose bonged = stand;
  bonged.headPitch = 6;
  bonged.eyesClosed = 1;
  bonged.mouthOpen = 0.6;
  bonged.armLeft = bonged.armRight = {0, 14, 0};
  bonged.bob = -3;
  Pose stiff = stand;
  stiff.eyesClosed = 0.6;
  stiff.armLeft = stiff.armRight = {0, 3, 0};
  stiff.legLeft.side = stiff.legRight.side = 0;
  stiff.mouthOpen = 0.3;
  const PoseKey keys[] = {{1, stand},        {5, worried}, {kStrike - 1, worried},
                          {kStrike, bonged}, {13, bonged}, {18, stiff}};
  Shot shot{Kind::kBanker, PoseAt(keys, frame), {}, {}};
  Staging& s = shot.staging;
  // Ringing: a shake that dies away, with a squash on the blow itself.
  const double ring = Ramp(frame, kStrike - 0.5, kStrike) * (1 - Ramp(frame, kStrike, kTipOver));
  s.shiftX = 2.6 * ring * (frame % 2 == 0 ? 1 : -1);
  if (frame == kStrike) s.squash = 0.86;
  if (frame == kStrike + 1) s.squash = 0.94;
  // Then stiff as a plank he tips over, backwards from the side, sideways from the front,
  // bounces once on the floor and fades in a puff.
  if (const auto pan = PanAt(up, frame)) {
    // The pan reaches past the edge of abay's picture into this one.
    const PanPlace here{AbayToVictim(pan->grip, up), pan->angle, pan->open, true};
    shot.extras.push_back({true, false, [here](cairo_t* cr, const Figure&) {
                             DrawFryingPan(cr, here.grip, here.angle, here.open);
                           }});
  }
  const double tip = Ramp(frame, kTipOver, kFlat);
  const double bounce = frame == kFlat + 1 ? 0.9 : 1;
  const double angle = 90 * tip * tip * bounce;
  s.pivotY = 48;
  s.rotation = facingRight ? -angle : angle;
  s.shiftY = 30 * (1 - std::cos(angle * kPi / 180)) - (up ? 22 * tip : 0);
  const double gone = Ramp(frame, kFlat + 9, kFlat + 17);
  s.opacity = 1 - gone;
  if (frame >= kStrike && frame < kTipOver) {
    const double age = frame - kStrike;
    const Point head{44 + s.shiftX, 24};
    shot.extras.push_back(
        {true, false, [age, head](cairo_t* cr, const Figure&) {
           if (age < 2) {
             DrawImpact(cr, {head.x + 2, head.y - 12}, 11 - 4 * age, 1, kPlainImpact);
           }
           // Rings pulse outwards, one every four frames.
           const double pulse = std::fmod(age, 4) / 4;
           const double strength = 1 - Ramp(age, 10, 20);
           DrawRingingArcs(cr, head, 14 + 8 * pulse, strength * (1 - pulse), kClangArcs);
           DrawRingingArcs(cr, {head.x, head.y + 30}, 18 + 8 * pulse, 0.7 * strength * (1 - pulse),
                           kClangArcs);
         }});
  }
  if (frame >= kFlat) {
    const double age = frame - kFlat;
    const double fade = 1 - Ramp(frame, count - 12, count);
    const double lyingY = 80 - (up ? 22 : 0);
    shot.extras.push_back(
        {true, false, [age, fade, lyingY](cairo_t* cr, const Figure&) {
           // Dust where he lands, then a bigger puff as he vanishes.
           for (int i = 0; i < 3; ++i) {
             DrawPuff(cr, {20.0 + 24 * i, lyingY + 2}, 5 + 1.5 * age, 0.9 - 0.15 * age, kDustPuff);
           }
           const double vanish = age - 8;
           if (vanish >= 0) {
             for (int i = 0; i < 3; ++i) {
               DrawPuff(cr, {22.0 + 22 * i, lyingY - 4 - 3 * (i % 2)}, 11 + 0.8 * vanish,
                        fade * std::min(1.0, vanish / 2), kDustPuff);
             }
             DrawSparkle(cr, {30 + 2 * vanish, lyingY - 14 - vanish}, 4,
                         fade * (1 - Ramp(vanish, 4, 12)), kSharpSparkle);
           }
         }});
  }
  return shot;
}

}  // namespace character_art
