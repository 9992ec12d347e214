// Idles of the banker looking after himself: hair, tie, glasses, a yawn, a sneeze.
#include <algorithm>
#include <cmath>

#include "tools/artgen/figures/idles/banker_idle_kit.h"
#include "tools/artgen/figures/idles/banker_idle_props.h"
#include "tools/artgen/figures/idles/banker_idle_stories.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {

// Puzzled: scratches his head, head tilted, a question mark rising above.
Shot ScratchHeadIdle(double f) {
  const Pose stand = BankerStand();
  // Each key pose starts as a copy of the stand, so a pose sets only the fields that differ from
  // it.
  Pose scratch = stand;
  scratch.armRight = Reach(false, {-13.5, 65, 6});
  scratch.headRoll = 12;
  scratch.headYaw = 10;
  scratch.headPitch = -4;
  scratch.mouthOpen = 0.15;
  scratch.sway = -0.8;
  // Repeating a pose at two frames holds it: the hand stays at the head from 5 to 16. The first
  // and last keys are both the plain stand.
  const PoseKey keys[] = {{1, stand}, {5, scratch}, {16, scratch}, {20, stand}};
  Pose pose = PoseAt(keys, f);
  // This replaces the arm from the keys outright, so the window must stay inside the 5 to 16 hold
  // and the base point must match the one in scratch. Otherwise the arm would jump when the
  // scrubbing starts or stops.
  if (f > 5 && f < 16) {
    // Fingers scrubbing at the side of the head, kept in sight.
    pose.armRight =
        Reach(false, {-13.5, 65 + 2 * Shake(f, 5, 16, 4), 6 + 1.5 * Shake(f, 5, 16, 2)});
  }
  std::vector<Extra> extras;
  if (f > 6 && f < 18) {
    // The lambda draws later, once there is a cairo context and a built figure, so it captures f
    // by value and reads the head position from the figure it is given.
    extras.push_back(PropInFront([f](cairo_t* cr, const Figure& fig) {
      const Point above = fig.Project(fig.HeadPoint({10, 9, 0}));
      // The mark climbs a quarter unit per frame: at frame 14 it is 0.25 * 8 = 2 above its
      // starting point.
      const double rise = 0.25 * (f - 6);
      DrawQuestionMark(cr, {above.x + 7, above.y - rise}, 10, std::min(1.0, 1.6 * Bump(f, 6, 18)),
                       kRingedQuestion);
    }));
  }
  return IdleShot(pose, std::move(extras));
}

// Ah... ah... the head tips back twice, the sneeze bursts out and jerks him forward, he
// shakes it off and rubs his nose.
Shot SneezeIdle(double f) {
  const Pose stand = BankerStand();
  Pose ah = stand;
  ah.headPitch = -14;
  ah.lean = -4;
  ah.eyesClosed = 0.5;
  ah.mouthOpen = 0.4;
  ah.bob = 0.8;
  ah.armRight = Reach(false, {-8, 44, 10});
  // The second breath starts from the first and pushes each value further, with head pitch going
  // from -14 to -24 and the hand from height 44 to 49, so the two read as a build-up.
  Pose ahh = ah;
  ahh.headPitch = -24;
  ahh.lean = -8;
  ahh.eyesClosed = 0.9;
  ahh.mouthOpen = 0.7;
  ahh.bob = 1.6;
  ahh.armRight = Reach(false, {-6, 49, 12});
  Pose choo = stand;
  choo.headPitch = 12;
  choo.lean = 10;
  choo.eyesClosed = 1;
  choo.mouthOpen = 0.55;
  choo.bob = -2.5;
  choo.armRight = Reach(false, {-10, 42, 14});
  choo.armLeft = {-20, 25, 20};
  Pose dazed = stand;
  dazed.headPitch = 6;
  dazed.eyesClosed = 0.4;
  dazed.mouthOpen = 0.15;
  Pose rub = dazed;
  rub.armRight = Reach(false, {-1, 55, 14});
  rub.headPitch = 2;
  // The return to the stand at 7.5 separates the two breaths. The sneeze gets a single frame, 13
  // to 14, in which head pitch goes from -24 to 12; a wider gap would soften the burst.
  const PoseKey keys[] = {{1, stand}, {4, ah},    {6, ah},    {7.5, stand}, {11, ahh},
                          {13, ahh},  {14, choo}, {16, choo}, {18, dazed},  {21, dazed},
                          {23, rub},  {26, rub},  {30, stand}};
  Pose pose = PoseAt(keys, f);
  // Both shakes are added on top of the keyed pose, so they need no keys of their own. The arm
  // shake covers exactly the hold of the nose rub, 23 to 26.
  pose.headYaw += 14 * Shake(f, 17, 21, 2);
  pose.armRight.raise += 8 * Shake(f, 23, 26, 2);
  std::vector<Extra> extras;
  if (f >= 14 && f < 18) {
    extras.push_back(PropInFront([f](cairo_t* cr, const Figure& fig) {
      const Point nose = fig.Project(fig.HeadPoint({0, -3, 14}));
      // Counting from 13 rather than 14 means the first drawn frame is already a quarter of the
      // way along: burst is 0.25 and the spray gets 7 + 1.5 = 8.5.
      const double burst = (f - 13) / 4;
      DrawSpray(cr, {nose.x, nose.y + 1}, 7 + 6 * burst, 1 - 0.7 * burst);
      DrawSpeedFan(cr, {nose.x - 14, nose.y - 4}, kPi, 0.6, 4, 1 - burst);
      DrawSpeedFan(cr, {nose.x + 14, nose.y - 4}, 0, 0.6, 4, 1 - burst);
    }));
  }
  return IdleShot(pose, std::move(extras));
}

// Chin down, wiggles the knot straight, pulls it snug, smooths the jacket and stands tall.
Shot StraightenTieIdle(double f) {
  const Pose stand = BankerStand();
  // One hand on the knot, the other holding the tip of the tie, so the tie shows
  // between them.
  Pose knot = stand;
  knot.armRight = Reach(false, {-1.5, 49, 11});
  knot.armLeft = Reach(true, {2.5, 37, 12});
  knot.headPitch = 12;
  knot.mouthOpen = 0.15;
  Pose snug = stand;
  // The hands part here, the right going up from 49 to 51.5 and the left down from 37 to 34. The
  // drawn tie runs between them, so it stretches as the knot is pulled tight.
  snug.armRight = Reach(false, {-1.5, 51.5, 11});
  snug.armLeft = Reach(true, {2.5, 34, 12});
  snug.headPitch = -18;
  snug.headRoll = 6;
  snug.eyesClosed = 0.9;
  snug.mouthOpen = 0.35;
  snug.bob = 1;
  Pose smooth = stand;
  smooth.armLeft = Reach(true, {6, 31, 9});
  smooth.armRight = Reach(false, {-6, 31, 9});
  smooth.headPitch = 16;
  Pose proud = stand;
  proud.lean = -4;
  proud.bob = 1.2;
  proud.headPitch = -10;
  proud.mouthOpen = 0.25;
  proud.eyesClosed = 0.4;
  proud.armLeft = {-14, 14, 30};
  proud.armRight = {-14, 14, 30};
  const PoseKey keys[] = {{1, stand},   {4, knot},    {12, knot},  {14, snug},  {16, snug},
                          {18, smooth}, {20, smooth}, {23, proud}, {27, proud}, {30, stand}};
  Pose pose = PoseAt(keys, f);
  // One value drives the arm, head and sway so that they move in step. The left arm is left out,
  // which keeps the tip of the tie still while the knot is worked.
  const double wiggle = Shake(f, 5, 12, 2);
  pose.armRight.raise -= 14 * wiggle;
  pose.headRoll += 10 * wiggle;
  pose.sway += 0.8 * wiggle;
  std::vector<Extra> extras;
  if (f > 3.5 && f < 16.5) {
    // The tie's ends are taken from the posed hands, so it follows the wiggle without any timing
    // of its own. The hands are painted after it, or the tie would cover the fingers.
    extras.push_back(PropInFront([](cairo_t* cr, const Figure& fig) {
      const Point top = HandOf(fig, false);
      const Point tip = HandOf(fig, true);
      DrawTie(cr, top, {tip.x, tip.y + 2.5});
      PaintHand(cr, fig, false);
      PaintHand(cr, fig, true);
    }));
  }
  // The sparkles span the proud hold, 23 to 27, with two frames to spare at each end. The second
  // one's bump begins 1.5 frames later, so the pair do not peak together.
  if (f > 21 && f < 29) {
    extras.push_back(PropInFront([f](cairo_t* cr, const Figure& fig) {
      const Point tie = fig.Project(fig.UpperBody({-1, 47, 8}));
      DrawSparkle(cr, {tie.x - 6, tie.y - 3}, 3 * Bump(f, 21, 29), 1, kSoftSparkle);
      DrawSparkle(cr, {tie.x + 7, tie.y + 3}, 2 * Bump(f, 22.5, 29), 1, kSoftSparkle);
    }));
  }
  return IdleShot(pose, std::move(extras));
}

// A yawn that grows into a full stretch on tiptoe, a twist to each side, arms out and
// down, a rub of the eye.
Shot YawnStretchIdle(double f) {
  const Pose stand = BankerStand();
  Pose yawn = stand;
  yawn.headPitch = -10;
  yawn.mouthOpen = 0.7;
  yawn.eyesClosed = 0.7;
  yawn.armRight = Reach(false, {-3, 52, 13});
  Pose reachUp = stand;
  reachUp.armLeft = {172, 14, 8};
  reachUp.armRight = {172, 14, 8};
  reachUp.headPitch = -16;
  reachUp.mouthOpen = 1;
  reachUp.eyesClosed = 1;
  reachUp.bob = 2.2;
  reachUp.legLeft.lift = 1.2;
  reachUp.legRight.lift = 1.2;
  // Copying reachUp keeps the arms overhead during the twist, but it also copies the tiptoe lift,
  // so both legs are set back to 0 here.
  Pose leanLeft = reachUp;
  leanLeft.sway = 2;
  leanLeft.headRoll = 12;
  leanLeft.twist = 10;
  leanLeft.bob = 1;
  leanLeft.legLeft.lift = 0;
  leanLeft.legRight.lift = 0;
  leanLeft.mouthOpen = 0.6;
  // Only the signs of sway, roll and twist change, so the two sides mirror each other; the rest
  // comes from leanLeft.
  Pose leanRight = leanLeft;
  leanRight.sway = -2;
  leanRight.headRoll = -12;
  leanRight.twist = -10;
  Pose armsOut = stand;
  armsOut.armLeft = {90, 80, 5};
  armsOut.armRight = {90, 80, 5};
  armsOut.headPitch = -6;
  armsOut.eyesClosed = 0.5;
  armsOut.mouthOpen = 0.2;
  Pose rub = stand;
  rub.armRight = Reach(false, {-4, 59, 14});
  rub.headPitch = 6;
  rub.headRoll = -6;
  rub.eyesClosed = 0.8;
  const PoseKey keys[] = {{1, stand},    {5, yawn},       {7, yawn},       {11, reachUp},
                          {15, reachUp}, {18, leanLeft},  {21, leanRight}, {23, reachUp},
                          {26, armsOut}, {27.5, armsOut}, {30, rub},       {32, rub},
                          {35, stand}};
  Pose pose = PoseAt(keys, f);
  pose.armRight.raise += 6 * Shake(f, 30, 32.5, 2);
  return IdleShot(pose);
}

// Combs his hair back on one side, smooths the other with his palm, and admires the
// result with a sparkle.
Shot SmoothHairIdle(double f) {
  const Pose stand = BankerStand();
  Pose front = stand;
  front.armRight = Reach(false, {-8, 70, 10});
  front.headPitch = -4;
  front.headRoll = 6;
  Pose back = stand;
  back.armRight = Reach(false, {-15, 64, -1});
  back.headPitch = -10;
  back.headRoll = 10;
  back.eyesClosed = 0.6;
  // A waypoint over the crown between front and back: it keeps the head tilt and half-shut eyes of
  // back but has the hand at height 70, so the stroke passes over the hair.
  Pose top = back;
  top.armRight = Reach(false, {-12, 70, 4});
  Pose otherFront = stand;
  otherFront.armLeft = Reach(true, {8, 70, 10});
  otherFront.headPitch = -6;
  otherFront.headRoll = -6;
  Pose other = stand;
  other.armLeft = Reach(true, {15, 64, -1});
  other.headPitch = -10;
  other.headRoll = -10;
  other.eyesClosed = 0.6;
  Pose otherTop = other;
  otherTop.armLeft = Reach(true, {13, 70, 8});
  Pose smug = stand;
  smug.headPitch = -8;
  smug.headYaw = 14;
  smug.eyesClosed = 0.5;
  smug.mouthOpen = 0.2;
  smug.lean = -2;
  const PoseKey keys[] = {{1, stand},   {3, front},      {4, top},      {5, back},
                          {6.5, stand}, {8, otherFront}, {9, otherTop}, {10, other},
                          {11.5, smug}, {14.5, smug},    {17, stand}};
  const Pose pose = PoseAt(keys, f);
  std::vector<Extra> extras;
  // The comb is gone by frame 6, before the left hand reaches the hair at 8, so that second side
  // is smoothed with a bare palm.
  if (f > 1.8 && f < 6) {
    extras.push_back(PropInFront([](cairo_t* cr, const Figure& fig) {
      const Point hand = HandOf(fig, false);
      // The extra quarter turn sets the comb across the forearm, and using the forearm's angle
      // keeps it turning with the arm.
      DrawComb(cr, {hand.x + 3, hand.y - 2}, ForearmAngle(fig, false) + kPi / 2);
      PaintHand(cr, fig, false);
    }));
  }
  if (f > 10.5 && f < 16) {
    extras.push_back(PropInFront([f](cairo_t* cr, const Figure& fig) {
      const Point hair = fig.Project(fig.HeadPoint({-6, 11, 5}));
      DrawSparkle(cr, hair, 3.4 * Bump(f, 10.5, 16), 1, kSoftSparkle);
      DrawSparkle(cr, {hair.x + 14, hair.y + 3}, 2.2 * Bump(f, 11.5, 16), 1, kSoftSparkle);
    }));
  }
  return IdleShot(pose, std::move(extras));
}

// Takes off his glasses, breathes on them, polishes them with a cloth, holds them up to
// the light and puts them back on.
Shot PolishGlassesIdle(double f) {
  const Pose stand = BankerStand();
  Pose temples = stand;
  temples.armLeft = Reach(true, {10, 61, 9});
  temples.armRight = Reach(false, {-10, 61, 9});
  Pose off = stand;
  off.armLeft = Reach(true, {8, 44, 15});
  off.armRight = Reach(false, {-8, 44, 15});
  off.headPitch = 12;
  off.eyesClosed = 0.45;
  off.glassesOff = 1;
  // Breathe and polish are copied from off, so they inherit glassesOff. Inspect starts from the
  // stand and has to set it itself.
  Pose breathe = off;
  breathe.armLeft = Reach(true, {7, 52, 15});
  breathe.armRight = Reach(false, {-7, 52, 15});
  breathe.headPitch = 6;
  breathe.mouthOpen = 0.6;
  Pose polish = off;
  polish.armLeft = Reach(true, {7, 44, 15});
  polish.armRight = Reach(false, {-2, 45, 16});
  polish.headPitch = 18;
  Pose inspect = stand;
  inspect.armLeft = Reach(true, {13, 63, 12});
  inspect.headPitch = -12;
  inspect.headYaw = 22;
  inspect.eyesClosed = 0.5;
  inspect.glassesOff = 1;
  const PoseKey keys[] = {{1, stand},    {4, temples},    {5, temples},    {7, off},
                          {9, off},      {10.5, breathe}, {12.5, breathe}, {14, polish},
                          {21, polish},  {23, inspect},   {25, inspect},   {27, temples},
                          {28, temples}, {31, stand}};
  Pose pose = PoseAt(keys, f);
  // Glasses come off between the temples and the chest and go back on the same way.
  pose.glassesOff = f > 5.5 && f < 27.5 ? 1 : 0;
  const double rub = Shake(f, 14, 21, 3);
  pose.armRight.raise += 18 * rub;
  pose.armRight.swing += 10 * Shake(f, 14, 21, 6);
  std::vector<Extra> extras;
  if (f > 5.5 && f < 27.5) {
    extras.push_back(PropInFront([f](cairo_t* cr, const Figure& fig) {
      const Point l = HandOf(fig, true);
      const Point r = HandOf(fig, false);
      // Both hands carry the glasses until 13.5 and again from 25.5, so they sit midway between
      // the hands. In between the left hand holds them alone, leaving the right free for the
      // cloth.
      const bool both = f < 13.5 || f > 25.5;
      const Point at = both ? Point{(l.x + r.x) / 2, (l.y + r.y) / 2 - 1} : Point{l.x - 5, l.y - 1};
      DrawSmallGlasses(cr, at, 0, f > 23 && f < 25.5 ? 1 : 0);
      // The cloth is turned by the same shake that raises the right arm, so the two rub together.
      // The hand is painted again afterwards to lie over the cloth.
      if (f >= 14 && f <= 21) {
        // The cloth rubs the near lens, bunched in the right hand.
        DrawCloth(cr, {(r.x + at.x - 3.6) / 2, (r.y + at.y) / 2 + 1}, 0.3 * Shake(f, 14, 21, 3));
        PaintHand(cr, fig, false);
      }
      // The puff starts as the breathing pose is reached at 10.5 and is over at 13.5, just as the
      // glasses pass to the left hand.
      if (f > 10.5 && f < 13.5) DrawWhitePuff(cr, {at.x, at.y - 2}, 3.5, 0.7 * Bump(f, 10.5, 13.5));
      // The same window as the last argument of DrawSmallGlasses above, so change both together;
      // it surrounds the hold up to the light, 23 to 25.
      if (f > 23 && f < 25.5)
        DrawSparkle(cr, {at.x - 3, at.y - 3}, 3 * Bump(f, 23, 25.5), 1, kSoftSparkle);
    }));
  }
  return IdleShot(pose, std::move(extras));
}

}  // namespace character_art
