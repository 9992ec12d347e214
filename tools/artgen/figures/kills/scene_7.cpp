// Kill scene 7: a leaping uppercut launches the banker straight up out of the picture;
// a twinkle far above, then his glasses and a banknote come tumbling down. The fist
// lands on frame 10.
#include <cmath>

#include "tools/artgen/figures/body/landmarks.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/kills/props/props.h"
#include "tools/artgen/figures/kills/scenes.h"
#include "tools/artgen/figures/kills/staging.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {
namespace {

constexpr int kStrike = 10;

// The fist that strikes: the right one seen from behind, the near (left) one from the side.
ArmPose& Fist(Pose& p, bool up) {
  return up ? p.armRight : p.armLeft;
}
ArmPose& OtherArm(Pose& p, bool up) {
  return up ? p.armLeft : p.armRight;
}

// Facing left abay leaps at the banker: pixels towards him.
constexpr ValueKey kLeap[] = {{1, 0}, {6, -2}, {kStrike, 11}, {13, 11}, {18, 0}};

}  // namespace

Shot AbayAttack7(bool up, int frame, int count) {
  const Pose stand = AbayStand(up);
  Pose crouch = stand;
  crouch.bob = -10;
  crouch.legLeft = {5, 0, 2.5};
  crouch.legRight = {-4, 0, 2.5};
  crouch.lean = 12;
  crouch.twist = up ? 15 : -15;
  Fist(crouch, up) = {-25, 10, 120};
  OtherArm(crouch, up) = {50, 15, 90};
  Pose rising = crouch;
  rising.bob = -3;
  rising.lean = 4;
  Fist(rising, up) = {90, 5, 70};
  Pose strike = stand;
  strike.legLeft = {3, 7, 1};
  strike.legRight = {-3, 4, 1};
  strike.lean = up ? -4 : -2;
  strike.twist = up ? -20 : 20;
  strike.headPitch = -15;
  strike.mouthOpen = 0.7;
  Fist(strike, up) = up ? ArmPose{178, -10, 8} : ArmPose{118, -5, 25};
  OtherArm(strike, up) = {-30, 20, 70};
  Pose peak = strike;
  peak.legLeft = {4, 9, 1};
  peak.legRight = {-2, 6, 1};
  peak.mouthOpen = 0.3;
  Pose landing = stand;
  landing.bob = -5;
  landing.legLeft = {3, 0, 2};
  landing.legRight = {-3, 0, 2};
  Fist(landing, up) = {40, 20, 60};
  const double end = AttackDrawnFrames(count) + 1;
  const PoseKey keys[] = {{1, stand},        {5, crouch}, {8, crouch},   {9, rising},
                          {kStrike, strike}, {12, peak},  {15, landing}, {end - 1, stand}};
  Shot shot{Kind::kAbay, PoseAt(keys, frame), {}, {}};
  if (!up) shot.staging.shiftX = -ValueAt(kLeap, frame);
  if (frame == kStrike || frame == kStrike + 1) {
    shot.extras.push_back({true, true, [up, frame](cairo_t* cr, const Figure& figure) {
                             const Point fist = HandOf(figure, !up);
                             DrawImpact(cr, {fist.x, fist.y - 3}, frame == kStrike ? 9 : 6,
                                        frame == kStrike ? 1.0 : 0.6, kPlainImpact);
                           }});
  }
  if (frame == kStrike - 1) {
    shot.extras.push_back({false, true, [up](cairo_t* cr, const Figure& figure) {
                             const Point fist = HandOf(figure, !up);
                             DrawTrailLines(cr, fist, up ? 0 : -0.6, -1, 10, 1);
                           }});
  }
  return shot;
}

Shot BankerDeath7(bool facingRight, int frame, int count) {
  const Pose stand = VictimStand(facingRight);
  Pose wary = stand;
  wary.armLeft = wary.armRight = {55, 20, 80};
  wary.lean = -4;
  wary.mouthOpen = 0.2;
  Pose launched = stand;
  launched.headPitch = -35;
  launched.mouthOpen = 1;
  launched.eyesClosed = 1;
  launched.armLeft = {-20, 40, 10};
  launched.armRight = {-15, 35, 10};
  launched.legLeft = {-3, 0, 1};
  launched.legRight = {2, 0, 1};
  launched.lean = -8;
  const PoseKey keys[] = {{1, stand}, {5, wary}, {kStrike - 1, wary}, {kStrike, launched}};
  Shot shot{Kind::kBanker, PoseAt(keys, frame), {}, {}};
  Staging& s = shot.staging;
  // Up and away, faster and faster, tumbling about his middle.
  const double flight = std::max(0, frame - kStrike + 1);
  s.pivotY = 55;
  s.shiftY = -4 * flight * flight - 3 * flight;
  s.shiftX = facingRight ? -2.5 * flight : 0;
  s.rotation = (facingRight ? -1 : 1) * 22 * std::max(0.0, flight - 1);
  s.squash = flight > 0 ? 1.08 : 1;
  if (frame > kStrike + 5) s.opacity = 0;
  if (frame >= kStrike && frame <= kStrike + 8) {
    // A puff where he stood, settling slowly, and lines along his flight.
    const double age = frame - kStrike;
    const double top = 86 + s.shiftY;
    shot.extras.push_back({false, false, [age, top](cairo_t* cr, const Figure&) {
                             DrawPuff(cr, {44, 84}, 8 + 1.5 * age, 0.85 - 0.09 * age, kDustPuff);
                             DrawTrailLines(cr, {44, top + 8}, 0, -1, 16, 1 - 0.2 * age);
                           }});
  }
  // Far up he twinkles once; then his glasses and a banknote come down, land and fade.
  const double drift = facingRight ? -14 : 0;
  const double twinkle = frame - 17;
  if (twinkle >= 0 && twinkle < 8) {
    shot.extras.push_back(
        {true, false, [twinkle, drift](cairo_t* cr, const Figure&) {
           DrawSparkle(cr, {44 + drift, 9}, 2 + 7 * std::sin(kPi * twinkle / 8), 1, kSharpSparkle);
         }});
  }
  const double fade = 1 - Ramp(frame, count - 14, count);
  // Seen past abay's back, they land to the sides of where the banker stood.
  const Point glassesRest = facingRight ? Point{44, 82} : Point{75, 70};
  const Point noteRest = facingRight ? Point{28, 84} : Point{13, 72};
  const double glassesAge = frame - 23;
  if (glassesAge >= 0) {
    // Falling with a gentle sway, turning over, then lying on the floor.
    const double fall = std::min(1.0, glassesAge / 15);
    const double y = 2 + (glassesRest.y - 2) * fall * fall;
    const double x = glassesRest.x + (44 + drift - glassesRest.x) * (1 - fall) +
                     5 * std::sin(glassesAge * 0.7) * (1 - fall);
    const bool landed = fall >= 1;
    const double angle = landed ? 0 : 35 * std::sin(glassesAge * 0.9);
    const double open = landed ? 0.45 : std::abs(std::cos(glassesAge * 0.5));
    shot.extras.push_back({true, false, [x, y, angle, open, fade](cairo_t* cr, const Figure&) {
                             DrawGlasses(cr, {x, y}, angle, open, fade);
                           }});
    if (landed && glassesAge < 19) {
      shot.extras.push_back(
          {true, false, [glassesRest](cairo_t* cr, const Figure&) {
             DrawSparkle(cr, {glassesRest.x + 4, glassesRest.y - 4}, 3.5, 1, kSharpSparkle);
           }});
    }
  }
  const double noteAge = frame - 27;
  if (noteAge >= 0) {
    // A banknote rocks down more slowly, swinging from side to side.
    const double fall = std::min(1.0, noteAge / 20);
    const double y = -6 + (noteRest.y + 6) * fall;
    const double swing = std::sin(noteAge * 0.55) * (1 - fall);
    const double x = noteRest.x + (44 + drift - noteRest.x) * (1 - fall) + 12 * swing;
    const double angle = 30 * swing;
    const double open = fall >= 1 ? 0.5 : 0.6 + 0.4 * std::abs(swing);
    shot.extras.push_back({true, false, [x, y, angle, open, fade](cairo_t* cr, const Figure&) {
                             DrawBanknote(cr, {x, y}, angle, open, fade);
                           }});
  }
  return shot;
}

}  // namespace character_art
