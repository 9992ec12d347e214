// Kill scene 3: a giant mallet pulled from the coat flattens the banker like a pancake,
// and the pancake peels off the floor and flutters away.
#include <algorithm>
#include <cmath>
#include <iterator>

#include "tools/artgen/figures/body/landmarks.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/kills/props/props.h"
#include "tools/artgen/figures/kills/scenes.h"
#include "tools/artgen/figures/kills/staging.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {
namespace {

constexpr int kAttackFrames = 59;  // both attack families of this scene
constexpr int kDrawFrame = 5;      // the mallet pops out of the coat
constexpr int kSlamFrame = 12;     // the decisive blow
constexpr int kFlatFrame = 13;     // the mallet is down, the banker flat under it
constexpr int kStowFrame = 20;     // the mallet goes back into the coat
constexpr double kMalletScale = 1.3;

// Where the mallet is held and how it points in one frame of the attack, in abay's
// frame. The victim's frames draw it too, shifted, where it reaches beyond abay's box.
struct MalletHold {
  Point grip;
  double angle = 0;
  double scale = 0;
  double reach = 1;
};

// Where the mallet's head comes down, in abay's frame: on the banker's head, then
// on the floor where he lies flat.
constexpr Point kHeadBlowLeft{2, 15};
constexpr Point kFloorBlowLeft{0, 76};
constexpr Point kHeadBlowUp{42, -6};
constexpr Point kFloorBlowUp{38, 50};
// Facing up abay steps aside to swing, so that the blow does not hide behind him.
constexpr double kSideStepUp = 18;

double MalletScale(int frame) {
  return kMalletScale * Ease(frame, kDrawFrame - 0.5, kDrawFrame + 1.5) *
         (1 - Ease(frame, kStowFrame, kStowFrame + 1.5));
}

// Keyed angle of the handle (degrees clockwise from screen right) facing left, outside
// the blow itself: forward out of the coat, slung down the back for the wind-up, raised
// again after the blow.
double SwingAngleLeft(int frame) {
  struct Key {
    int frame;
    double angle;
  };
  constexpr Key kKeys[] = {{kDrawFrame, -160}, {7, -168},         {8, 55},    {9, 62},
                           {10, 70},           {11, 78},          {17, -165}, {18, -150},
                           {19, -140},         {kStowFrame, -135}};
  if (frame <= kKeys[0].frame) return kKeys[0].angle;
  for (size_t i = 1; i < std::size(kKeys); ++i) {
    if (frame <= kKeys[i].frame) {
      const Key& a = kKeys[i - 1];
      const Key& b = kKeys[i];
      return a.angle + (b.angle - a.angle) * (frame - a.frame) / (b.frame - a.frame);
    }
  }
  return kKeys[std::size(kKeys) - 1].angle;
}

// Seen from behind the mallet stands up over the head and, swung forward, points into
// the picture: it keeps its angle and grows shorter instead.
double ReachUp(int frame) {
  if (frame < kSlamFrame) return 0.7;
  if (frame > kFlatFrame + 3) return 0.7;
  return 1;
}

double Toward(Point from, Point to) {
  return std::atan2(to.y - from.y, to.x - from.x) * 180 / kPi;
}

// How short the mallet must look for its head to rest on a point it points at.
double ReachTo(const MalletHold& hold, Point target) {
  const Point full = MalletHeadCenter(hold.grip, hold.angle, hold.scale);
  const double fullLength = std::hypot(full.x - hold.grip.x, full.y - hold.grip.y);
  const double length = std::hypot(target.x - hold.grip.x, target.y - hold.grip.y);
  return std::clamp(length / fullLength, 0.4, 1.0);
}

double SideStep(bool facingUp, int frame) {
  if (!facingUp) return 0;
  return kSideStepUp * Ease(frame, 2, 6) * (1 - Ease(frame, kStowFrame - 3, kStowFrame + 3));
}

// `f` is abay's posed figure, which the frame shows moved by SideStep.
MalletHold HoldOf(const Figure& f, bool facingUp, int frame) {
  const Point left = HandOf(f, true);
  const Point right = HandOf(f, false);
  MalletHold hold;
  hold.grip = {(left.x + right.x) / 2 + SideStep(facingUp, frame), (left.y + right.y) / 2};
  hold.scale = MalletScale(frame);
  if (facingUp) {
    hold.reach = ReachUp(frame);
    if (frame == kSlamFrame) {
      hold.angle = Toward(hold.grip, kHeadBlowUp);
    } else if (frame >= kFlatFrame && frame <= kFlatFrame + 3) {
      hold.angle = Toward(hold.grip, kFloorBlowUp);
      hold.reach = ReachTo(hold, kFloorBlowUp);
    } else {
      hold.angle = frame < kSlamFrame ? -95 : -78;
    }
  } else if (frame == kSlamFrame) {
    hold.angle = Toward(hold.grip, kHeadBlowLeft);
  } else if (frame >= kFlatFrame && frame <= kFlatFrame + 3) {
    hold.angle = Toward(hold.grip, kFloorBlowLeft);
    hold.reach = ReachTo(hold, kFloorBlowLeft);
  } else {
    hold.angle = SwingAngleLeft(frame);
  }
  return hold;
}

}  // namespace

Shot AbayAttack3(bool facingUp, int frame, int count) {
  const Pose stand = AbayStand(facingUp);
  // Both hands come together on the handle; from behind the arms must close in to meet.
  const double close = facingUp ? -30 : 0;
  Pose reach = stand;
  reach.armLeft = {40, -30, 140};
  reach.headPitch = 15;
  reach.bob = -1;
  Pose pull = stand;
  pull.armLeft = pull.armRight = {80, close, 30};
  pull.mouthOpen = 0.5;
  Pose raise = stand;
  raise.armLeft = raise.armRight = {facingUp ? 170.0 : 135.0, close / 2, 25};
  raise.lean = -10;
  raise.bob = 1;
  raise.mouthOpen = 0.3;
  Pose windup = raise;
  windup.armLeft = windup.armRight = {facingUp ? 195.0 : 150.0, close / 2, 30};
  windup.lean = -16;
  windup.legLeft.forward = 5;
  windup.legRight.forward = -4;
  Pose slam = windup;
  slam.armLeft = slam.armRight = {facingUp ? 125.0 : 105.0, close, 0};
  slam.lean = 18;
  slam.bob = -3;
  slam.mouthOpen = 1;
  Pose down = slam;
  down.armLeft = down.armRight = {facingUp ? 100.0 : 70.0, close, 0};
  down.lean = 28;
  down.bob = -6;
  Pose stow = stand;
  stow.armLeft = stow.armRight = {50, close, 60};
  stow.headPitch = 10;
  const int last = AttackDrawnFrames(count);
  const PoseKey keys[] = {{1, stand},
                          {kDrawFrame - 1.0, reach},
                          {kDrawFrame + 1.0, pull},
                          {kDrawFrame + 3.5, raise},
                          {kSlamFrame - 1.0, windup},
                          {kSlamFrame, slam},
                          {kFlatFrame, down},
                          {kFlatFrame + 3.0, down},
                          {kStowFrame - 1.0, stow},
                          {kStowFrame + 2.0, stow},
                          {last * 1.0, stand}};
  Shot shot{Kind::kAbay, PoseAt(keys, frame), {}, {}};
  shot.staging.shiftX = SideStep(facingUp, frame);
  if (MalletScale(frame) > 0) {
    shot.extras.push_back({!facingUp, false, [facingUp, frame](cairo_t* cr, const Figure& f) {
                             const MalletHold hold = HoldOf(f, facingUp, frame);
                             DrawMallet(cr, hold.grip, hold.angle, hold.scale, hold.reach);
                           }});
  }
  // A pop of smoke as the mallet comes out of the coat and goes back in.
  const double pop = frame == kDrawFrame ? 1 : (frame == kStowFrame + 1 ? 0.9 : 0);
  if (pop > 0) {
    const double shift = shot.staging.shiftX;
    shot.extras.push_back({true, false, [pop, shift](cairo_t* cr, const Figure& f) {
                             const Point hand = HandOf(f, true);
                             DrawPuff(cr, {hand.x + shift, hand.y}, 7, pop, kSmokePuff);
                           }});
  }
  return shot;
}

Shot BankerDeath3(bool facingRight, int frame, int count) {
  const Pose stand = VictimStand(facingRight);
  Pose stare = stand;
  stare.mouthOpen = 0.8;
  stare.headPitch = -22;  // looks up at the mallet
  stare.armLeft = stare.armRight = {30, 30, 90};
  Pose cower = stare;
  cower.armLeft = cower.armRight = {150, 30, 130};
  cower.eyesClosed = 1;
  cower.bob = -3;
  cower.headPitch = 10;
  Pose flat = stand;
  flat.armLeft = flat.armRight = {10, 85, 10};
  flat.legLeft.side = flat.legRight.side = 6;
  flat.eyesClosed = 1;
  flat.mouthOpen = 0.5;
  Pose paper = flat;
  paper.armLeft = paper.armRight = {0, 70, 0};
  paper.eyesClosed = 0;
  const PoseKey keys[] = {{1, stand},
                          {kDrawFrame + 1.0, stare},
                          {kSlamFrame - 1.5, stare},
                          {kSlamFrame - 0.5, cower},
                          {kFlatFrame, flat},
                          {kFlatFrame + 14.0, flat},
                          {kFlatFrame + 18.0, paper}};
  Shot shot{Kind::kBanker, PoseAt(keys, frame), {}, {}};
  Staging& s = shot.staging;
  // Squashed flat by the blow, springing a little, then peeled off the floor: he rises
  // thin as paper and sails away, rocking, while he fades.
  const double squashByFrame = frame < kSlamFrame ? 1 : (frame == kSlamFrame ? 0.5 : 0.2);
  const int peel = kFlatFrame + 16;
  const double rise = Ease(frame, peel, peel + 6);
  const double drift = Ramp(frame, peel, count - 4);
  s.squash = squashByFrame + 0.3 * rise;
  s.rotation = rise * 16 * std::sin(0.8 * (frame - peel));
  s.shiftY = -rise * 8 - drift * 44;
  s.shiftX = (facingRight ? -18 : 8) * drift;
  s.opacity = 1 - Ramp(frame, count - 12, count);
  // The mallet reaches out of abay's box into this one, so it is drawn here as well,
  // posed by the attack's frame of the same number, from where abay stands.
  if (MalletScale(frame) > 0 && frame <= kAttackFrames / 2) {
    const Shot attack = AbayAttack3(!facingRight, frame, kAttackFrames);
    const Pose abayPose = attack.pose;
    shot.extras.push_back({true, false, [abayPose, facingRight, frame](cairo_t* cr, const Figure&) {
                             const Figure abay(AbayLook(), abayPose);
                             const MalletHold hold = HoldOf(abay, !facingRight, frame);
                             const Point grip = AbayToVictim(hold.grip, !facingRight);
                             DrawMallet(cr, grip, hold.angle, hold.scale, hold.reach);
                             if (frame == kSlamFrame || frame == kFlatFrame) {
                               const Point head =
                                   MalletHeadCenter(grip, hold.angle, hold.scale, hold.reach);
                               DrawImpact(cr, {head.x + 6, head.y + 8},
                                          frame == kSlamFrame ? 12 : 8, 1, kCoredImpact);
                             }
                           }});
  }
  return shot;
}

}  // namespace character_art
