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
  const Pose scratch = Posed([](Pose& p) {
    p.armRight = Reach(false, {-13.5, 65, 6});
    p.headRoll = 12;
    p.headYaw = 10;
    p.headPitch = -4;
    p.mouthOpen = 0.15;
    p.sway = -0.8;
  });
  const PoseKey keys[] = {{1, stand}, {5, scratch}, {16, scratch}, {20, stand}};
  Pose pose = PoseAt(keys, f);
  if (f > 5 && f < 16) {
    // Fingers scrubbing at the side of the head, kept in sight.
    pose.armRight =
        Reach(false, {-13.5, 65 + 2 * Shake(f, 5, 16, 4), 6 + 1.5 * Shake(f, 5, 16, 2)});
  }
  std::vector<Extra> extras;
  if (f > 6 && f < 18) {
    extras.push_back(PropInFront([f](cairo_t* cr, const Figure& fig) {
      const Point above = fig.Project(fig.HeadPoint({10, 9, 0}));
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
  const Pose ah = Posed([](Pose& p) {
    p.headPitch = -14;
    p.lean = -4;
    p.eyesClosed = 0.5;
    p.mouthOpen = 0.4;
    p.bob = 0.8;
    p.armRight = Reach(false, {-8, 44, 10});
  });
  const Pose ahh = Posed(ah, [](Pose& p) {
    p.headPitch = -24;
    p.lean = -8;
    p.eyesClosed = 0.9;
    p.mouthOpen = 0.7;
    p.bob = 1.6;
    p.armRight = Reach(false, {-6, 49, 12});
  });
  const Pose choo = Posed([](Pose& p) {
    p.headPitch = 12;
    p.lean = 10;
    p.eyesClosed = 1;
    p.mouthOpen = 0.55;
    p.bob = -2.5;
    p.armRight = Reach(false, {-10, 42, 14});
    p.armLeft = {-20, 25, 20};
  });
  const Pose dazed = Posed([](Pose& p) {
    p.headPitch = 6;
    p.eyesClosed = 0.4;
    p.mouthOpen = 0.15;
  });
  const Pose rub = Posed(dazed, [](Pose& p) {
    p.armRight = Reach(false, {-1, 55, 14});
    p.headPitch = 2;
  });
  const PoseKey keys[] = {{1, stand}, {4, ah},    {6, ah},    {7.5, stand}, {11, ahh},
                          {13, ahh},  {14, choo}, {16, choo}, {18, dazed},  {21, dazed},
                          {23, rub},  {26, rub},  {30, stand}};
  Pose pose = PoseAt(keys, f);
  pose.headYaw += 14 * Shake(f, 17, 21, 2);
  pose.armRight.raise += 8 * Shake(f, 23, 26, 2);
  std::vector<Extra> extras;
  if (f >= 14 && f < 18) {
    extras.push_back(PropInFront([f](cairo_t* cr, const Figure& fig) {
      const Point nose = fig.Project(fig.HeadPoint({0, -3, 14}));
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
  const Pose knot = Posed([](Pose& p) {
    p.armRight = Reach(false, {-1.5, 49, 11});
    p.armLeft = Reach(true, {2.5, 37, 12});
    p.headPitch = 12;
    p.mouthOpen = 0.15;
  });
  const Pose snug = Posed([](Pose& p) {
    p.armRight = Reach(false, {-1.5, 51.5, 11});
    p.armLeft = Reach(true, {2.5, 34, 12});
    p.headPitch = -18;
    p.headRoll = 6;
    p.eyesClosed = 0.9;
    p.mouthOpen = 0.35;
    p.bob = 1;
  });
  const Pose smooth = Posed([](Pose& p) {
    p.armLeft = Reach(true, {6, 31, 9});
    p.armRight = Reach(false, {-6, 31, 9});
    p.headPitch = 16;
  });
  const Pose proud = Posed([](Pose& p) {
    p.lean = -4;
    p.bob = 1.2;
    p.headPitch = -10;
    p.mouthOpen = 0.25;
    p.eyesClosed = 0.4;
    p.armLeft = {-14, 14, 30};
    p.armRight = {-14, 14, 30};
  });
  const PoseKey keys[] = {{1, stand},   {4, knot},    {12, knot},  {14, snug},  {16, snug},
                          {18, smooth}, {20, smooth}, {23, proud}, {27, proud}, {30, stand}};
  Pose pose = PoseAt(keys, f);
  const double wiggle = Shake(f, 5, 12, 2);
  pose.armRight.raise -= 14 * wiggle;
  pose.headRoll += 10 * wiggle;
  pose.sway += 0.8 * wiggle;
  std::vector<Extra> extras;
  if (f > 3.5 && f < 16.5) {
    extras.push_back(PropInFront([](cairo_t* cr, const Figure& fig) {
      const Point top = HandOf(fig, false);
      const Point tip = HandOf(fig, true);
      DrawTie(cr, top, {tip.x, tip.y + 2.5});
      PaintHand(cr, fig, false);
      PaintHand(cr, fig, true);
    }));
  }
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
  const Pose yawn = Posed([](Pose& p) {
    p.headPitch = -10;
    p.mouthOpen = 0.7;
    p.eyesClosed = 0.7;
    p.armRight = Reach(false, {-3, 52, 13});
  });
  const Pose reachUp = Posed([](Pose& p) {
    p.armLeft = {172, 14, 8};
    p.armRight = {172, 14, 8};
    p.headPitch = -16;
    p.mouthOpen = 1;
    p.eyesClosed = 1;
    p.bob = 2.2;
    p.legLeft.lift = 1.2;
    p.legRight.lift = 1.2;
  });
  const Pose leanLeft = Posed(reachUp, [](Pose& p) {
    p.sway = 2;
    p.headRoll = 12;
    p.twist = 10;
    p.bob = 1;
    p.legLeft.lift = 0;
    p.legRight.lift = 0;
    p.mouthOpen = 0.6;
  });
  const Pose leanRight = Posed(leanLeft, [](Pose& p) {
    p.sway = -2;
    p.headRoll = -12;
    p.twist = -10;
  });
  const Pose armsOut = Posed([](Pose& p) {
    p.armLeft = {90, 80, 5};
    p.armRight = {90, 80, 5};
    p.headPitch = -6;
    p.eyesClosed = 0.5;
    p.mouthOpen = 0.2;
  });
  const Pose rub = Posed([](Pose& p) {
    p.armRight = Reach(false, {-4, 59, 14});
    p.headPitch = 6;
    p.headRoll = -6;
    p.eyesClosed = 0.8;
  });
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
  const Pose front = Posed([](Pose& p) {
    p.armRight = Reach(false, {-8, 70, 10});
    p.headPitch = -4;
    p.headRoll = 6;
  });
  const Pose back = Posed([](Pose& p) {
    p.armRight = Reach(false, {-15, 64, -1});
    p.headPitch = -10;
    p.headRoll = 10;
    p.eyesClosed = 0.6;
  });
  const Pose top = Posed(back, [](Pose& p) { p.armRight = Reach(false, {-12, 70, 4}); });
  const Pose otherFront = Posed([](Pose& p) {
    p.armLeft = Reach(true, {8, 70, 10});
    p.headPitch = -6;
    p.headRoll = -6;
  });
  const Pose other = Posed([](Pose& p) {
    p.armLeft = Reach(true, {15, 64, -1});
    p.headPitch = -10;
    p.headRoll = -10;
    p.eyesClosed = 0.6;
  });
  const Pose otherTop = Posed(other, [](Pose& p) { p.armLeft = Reach(true, {13, 70, 8}); });
  const Pose smug = Posed([](Pose& p) {
    p.headPitch = -8;
    p.headYaw = 14;
    p.eyesClosed = 0.5;
    p.mouthOpen = 0.2;
    p.lean = -2;
  });
  const PoseKey keys[] = {{1, stand},   {3, front},      {4, top},      {5, back},
                          {6.5, stand}, {8, otherFront}, {9, otherTop}, {10, other},
                          {11.5, smug}, {14.5, smug},    {17, stand}};
  const Pose pose = PoseAt(keys, f);
  std::vector<Extra> extras;
  if (f > 1.8 && f < 6) {
    extras.push_back(PropInFront([](cairo_t* cr, const Figure& fig) {
      const Point hand = HandOf(fig, false);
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
  const Pose temples = Posed([](Pose& p) {
    p.armLeft = Reach(true, {10, 61, 9});
    p.armRight = Reach(false, {-10, 61, 9});
  });
  const Pose off = Posed([](Pose& p) {
    p.armLeft = Reach(true, {8, 44, 15});
    p.armRight = Reach(false, {-8, 44, 15});
    p.headPitch = 12;
    p.eyesClosed = 0.45;
    p.glassesOff = 1;
  });
  const Pose breathe = Posed(off, [](Pose& p) {
    p.armLeft = Reach(true, {7, 52, 15});
    p.armRight = Reach(false, {-7, 52, 15});
    p.headPitch = 6;
    p.mouthOpen = 0.6;
  });
  const Pose polish = Posed(off, [](Pose& p) {
    p.armLeft = Reach(true, {7, 44, 15});
    p.armRight = Reach(false, {-2, 45, 16});
    p.headPitch = 18;
  });
  const Pose inspect = Posed([](Pose& p) {
    p.armLeft = Reach(true, {13, 63, 12});
    p.headPitch = -12;
    p.headYaw = 22;
    p.eyesClosed = 0.5;
    p.glassesOff = 1;
  });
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
      const bool both = f < 13.5 || f > 25.5;
      const Point at = both ? Point{(l.x + r.x) / 2, (l.y + r.y) / 2 - 1} : Point{l.x - 5, l.y - 1};
      DrawSmallGlasses(cr, at, 0, f > 23 && f < 25.5 ? 1 : 0);
      if (f >= 14 && f <= 21) {
        // The cloth rubs the near lens, bunched in the right hand.
        DrawCloth(cr, {(r.x + at.x - 3.6) / 2, (r.y + at.y) / 2 + 1}, 0.3 * Shake(f, 14, 21, 3));
        PaintHand(cr, fig, false);
      }
      if (f > 10.5 && f < 13.5) DrawWhitePuff(cr, {at.x, at.y - 2}, 3.5, 0.7 * Bump(f, 10.5, 13.5));
      if (f > 23 && f < 25.5)
        DrawSparkle(cr, {at.x - 3, at.y - 3}, 3 * Bump(f, 23, 25.5), 1, kSoftSparkle);
    }));
  }
  return IdleShot(pose, std::move(extras));
}

}  // namespace character_art
