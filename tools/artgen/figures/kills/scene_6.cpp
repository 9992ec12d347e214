// Kill scene 6: a palm strike sends a ring of air into the banker, who is blown back,
// turns to gold and bursts into a shower of coins. The palm lands on frame 9.
#include <cmath>

#include "tools/artgen/figures/body/landmarks.h"
#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/kills/props/props.h"
#include "tools/artgen/figures/kills/scenes.h"
#include "tools/artgen/figures/kills/staging.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {
namespace {

constexpr int kStrike = 9;
constexpr int kPop = 22;  // the banker bursts on this frame
constexpr int kCoins = 16;

Pose AbayStrikePose(bool up) {
  Pose p = AbayStand(up);
  p.legLeft.forward = 11;
  p.legRight.forward = -8;
  p.bob = -4;
  p.lean = up ? 6 : 14;
  p.twist = up ? -10 : -15;
  p.headYaw = up ? 10 : 15;
  p.armLeft = up ? ArmPose{150, 16, 0} : ArmPose{92, -4, 0};
  p.armRight = {-30, 20, 80};
  p.mouthOpen = 0.6;
  return p;
}

// How far the lunge carries abay towards the banker, in pixels.
constexpr ValueKey kLunge[] = {{1, 0}, {7, -2}, {9, 6}, {13, 5}, {19, 0}};

// Where the palm is at the strike, in abay's frame: the rings start there.
Point PalmAtStrike(bool up) {
  const Figure figure(AbayLook(), AbayStrikePose(up));
  const Point palm = HandOf(figure, true);
  const Point shift = TowardsVictim(ValueAt(kLunge, kStrike), up);
  return {palm.x + shift.x, palm.y + shift.y};
}

// The rings of air in abay's frame: two rings leave the palm one frame apart and
// grow as they travel through the banker.
void DrawRings(cairo_t* cr, bool up, int frame, const Point& frameOrigin) {
  const Point palm = PalmAtStrike(up);
  // The banker's chest, where the rings are aimed.
  const Point target = VictimToAbay({44, up ? 30.0 : 46.0}, up);
  for (int ring = 0; ring < 2; ++ring) {
    const double age = frame - kStrike - ring;
    if (age < 0 || age > 5) continue;
    const double t = age / 4;
    const Point c{palm.x + (target.x - palm.x) * 1.4 * t, palm.y + (target.y - palm.y) * 1.4 * t};
    const double radius = 5 + 17 * t;
    DrawShockRing(cr, {c.x - frameOrigin.x, c.y - frameOrigin.y}, radius, !up,
                  1 - Ramp(age, 3, 5.5));
  }
}

}  // namespace

Shot AbayAttack6(bool up, int frame, int count) {
  const Pose stand = AbayStand(up);
  Pose ready = stand;
  ready.bob = -4;
  ready.legLeft.forward = 6;
  ready.legRight.forward = -6;
  ready.twist = 20;
  ready.lean = -3;
  ready.armLeft = {-25, 15, 110};
  ready.armRight = {60, 10, 70};
  Pose coil = ready;
  coil.bob = -5;
  coil.twist = 32;
  coil.lean = -6;
  coil.armLeft = {-45, 20, 120};
  const Pose strike = AbayStrikePose(up);
  Pose settle = strike;
  settle.lean *= 0.6;
  settle.mouthOpen = 0;
  settle.armLeft.elbow = 20;
  const double end = AttackDrawnFrames(count) + 1;
  const PoseKey keys[] = {{1, stand},        {4, ready},   {7, coil},
                          {kStrike, strike}, {13, settle}, {end - 1, stand}};
  Shot shot{Kind::kAbay, PoseAt(keys, frame), {}, {}};
  const Point shift = TowardsVictim(ValueAt(kLunge, frame), up);
  shot.staging.shiftX = shift.x;
  shot.staging.shiftY = shift.y;
  if (frame >= kStrike && frame <= kStrike + 6) {
    shot.extras.push_back({true, false, [up, frame](cairo_t* cr, const Figure&) {
                             DrawRings(cr, up, frame, {0, 0});
                           }});
  }
  if (frame == kStrike) {
    const Point palm = PalmAtStrike(up);
    shot.extras.push_back({false, false, [palm](cairo_t* cr, const Figure&) {
                             DrawImpact(cr, palm, 7, 0.9, kPlainImpact);
                           }});
  }
  return shot;
}

namespace {

struct Coin {
  Point at;
  double turn = 0;
  bool lying = false;
};

// Where coin i of the burst is `age` frames after the pop, flung from `origin`: a
// fountain that rains down around the place where the banker stood.
Coin CoinAfter(int i, double age, const Point& origin, double floorRow) {
  const double spread = (i - 0.5 * (kCoins - 1)) / (0.5 * (kCoins - 1));
  double vx = 2.6 * spread + 0.3 * ((i * 3) % 4 - 1.5);
  double vy = -3.0 - 1.6 * ((i * 7) % 5) / 4.0;
  const double floor = floorRow - 14 * ((i * 5) % 8) / 7.0;
  constexpr double kGravity = 0.65;
  Coin c{origin, 0.13 * i, false};
  int bounces = 0;
  for (int step = 0; step < static_cast<int>(age); ++step) {
    if (c.lying) break;
    c.at.x += vx;
    c.at.y += vy;
    vy += kGravity;
    c.turn += 0.17 + 0.04 * (i % 3);
    if (c.at.y >= floor && vy > 0) {
      c.at.y = floor;
      vy = -0.35 * vy;
      vx *= 0.5;
      if (++bounces == 2) c.lying = true;
    }
  }
  return c;
}

}  // namespace

Shot BankerDeath6(bool facingRight, int frame, int count) {
  const bool up = !facingRight;
  const Pose stand = VictimStand(facingRight);
  Pose alarmed = stand;
  alarmed.armLeft = alarmed.armRight = {65, 25, 70};
  alarmed.lean = -5;
  alarmed.mouthOpen = 0.3;
  alarmed.headPitch = -6;
  Pose blown = stand;
  blown.lean = up ? -26 : -18;
  blown.armLeft = blown.armRight = {110, 45, 10};
  blown.legLeft = {7, 5, 1};
  blown.legRight = {3, 2, 1};
  blown.mouthOpen = 1;
  blown.eyesClosed = 1;
  blown.headPitch = -22;
  Pose swollen = stand;
  swollen.armLeft = swollen.armRight = facingRight ? ArmPose{60, 45, 10} : ArmPose{20, 75, 5};
  swollen.legLeft.side = swollen.legRight.side = 3;
  swollen.mouthOpen = 0.15;
  swollen.headPitch = -8;
  const PoseKey keys[] = {{1, stand},  {4, alarmed},  {kStrike - 1, alarmed}, {kStrike, blown},
                          {13, blown}, {18, swollen}, {kPop, swollen}};
  Shot shot{Kind::kBanker, PoseAt(keys, frame), {}, {}};
  Staging& s = shot.staging;
  // Blown back fast, slowing down; the feet leave the floor for a moment.
  const double back = (up ? 17 : 10) * (1 - std::pow(1 - Ramp(frame, kStrike - 1, 15), 2));
  const double hop = 5 * std::sin(kPi * Ramp(frame, kStrike - 1, 14));
  const double shake = frame >= 17 && frame < kPop ? (frame % 2 == 0 ? 1.0 : -1.0) : 0;
  if (facingRight) {
    s.shiftX = -back + shake;
    s.shiftY = -hop;
  } else {
    s.shiftX = shake;
    s.shiftY = -0.5 * back - hop;
    s.squash = 1 - 0.12 * std::sin(kPi * Ramp(frame, kStrike - 1, 18));
  }
  if (frame >= kPop) s.opacity = 0;
  // He turns to gold from the feet of the blow on, brightest just before he bursts.
  const double gold = Ramp(frame, 14, kPop - 1);
  if (gold > 0 && frame < kPop) {
    shot.extras.push_back(
        {true, true, [gold](cairo_t* cr, const Figure&) { RecolourDrawn(cr, kGoldTint, gold); }});
  }
  const Point shift{s.shiftX, s.shiftY};
  if (frame >= kStrike && frame <= kStrike + 6) {
    shot.extras.push_back({true, false, [up, frame](cairo_t* cr, const Figure&) {
                             ClipOutAbayPicture(cr, up);
                             DrawRings(cr, up, frame, VictimToAbay({0, 0}, up));
                           }});
  }
  if (frame < kPop) return shot;
  // The burst: a flash and a puff, then the coins fly, bounce, settle, glint and fade.
  // Behind abay the coins rain a little further back, where they are seen.
  const Point origin{44 + shift.x, (up ? 44 : 56) + shift.y};
  const double floorRow = up ? 78 : 86;
  const double age = frame - kPop;
  const double fade = 1 - Ramp(frame, count - 12, count);
  shot.extras.push_back(
      {true, false, [origin, floorRow, age, fade](cairo_t* cr, const Figure&) {
         DrawPuff(cr, origin, 12 + 3 * age, 0.8 - 0.2 * age, kDustPuff);
         DrawImpact(cr, origin, 16 - 4 * age, age < 2 ? 1.0 : 0.0, kPlainImpact);
         for (int i = 0; i < kCoins; ++i) {
           const Coin c = CoinAfter(i, age, origin, floorRow);
           if (c.lying) {
             DrawLyingCoin(cr, c.at, 3.2, fade);
           } else {
             DrawCoin(cr, c.at, 3.4, c.turn, fade);
           }
           // Settled coins glint one after another.
           const double glint = age - 16 - 2.5 * ((i * 5) % kCoins) / 2;
           if (c.lying && glint >= 0 && glint < 3) {
             DrawSparkle(cr, {c.at.x + 1, c.at.y - 2}, 3.5 - glint, fade, kSharpSparkle);
           }
         }
       }});
  return shot;
}

}  // namespace character_art
