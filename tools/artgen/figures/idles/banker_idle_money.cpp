// Idles with money in the banker's hands: notes, sums, coins, a chart and a stamp.
#include <algorithm>
#include <cmath>

#include "tools/artgen/figures/idles/banker_idle_kit.h"
#include "tools/artgen/figures/idles/banker_idle_props.h"
#include "tools/artgen/figures/idles/banker_idle_stories.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {
namespace {

// Three little sparkles circling over the head a coin has just hit.
constexpr StarRing kCrownStars{
    .radiusX = 9, .radiusY = 3, .size = 2.2, .swing = 0, .sparkle = &kSoftSparkle};

// Where a coin or a note thrown in an arc from one hand to the other is, a share of the
// way along.
Point ThrowArc(Point from, Point to, double height, double share) {
  return {from.x + (to.x - from.x) * share,
          from.y + (to.y - from.y) * share - 4 * height * share * (1 - share)};
}

}  // namespace

// Takes a wad of notes from his jacket, licks a thumb, counts them over one by one, fans
// them out with a satisfied smile and tucks them away.
Shot CountNotesIdle(double f) {
  const Pose stand = BankerStand();
  Pose fetch = stand;
  fetch.armRight = Reach(false, kInsidePocket);
  fetch.headPitch = 12;
  Pose hold = stand;
  hold.armLeft = Reach(true, {6, 40, 13});
  hold.armRight = Reach(false, {-5, 42, 14});
  hold.headPitch = 14;
  Pose lick = hold;
  lick.armRight = Reach(false, {-1, 53, 13});
  lick.headPitch = 6;
  lick.mouthOpen = 0.35;
  Pose count = hold;
  count.armRight = Reach(false, {-10, 41, 13});
  count.headPitch = 16;
  count.mouthOpen = 0.1;
  Pose fan = stand;
  fan.armLeft = Reach(true, {5, 47, 15});
  fan.armRight = Reach(false, {-12, 40, 10});
  fan.headPitch = 4;
  fan.eyesClosed = 0.6;
  fan.mouthOpen = 0.3;
  fan.lean = -3;
  const PoseKey keys[] = {{1, stand}, {4, fetch},  {6, fetch},  {9, hold},   {11, lick},
                          {13, lick}, {15, hold},  {16, count}, {27, count}, {30, fan},
                          {32, fan},  {34, fetch}, {38, stand}};
  Pose pose = PoseAt(keys, f);
  // Each flick: the right hand draws a note from the wad and swings it aside.
  const double flick = f > 16 && f < 27 ? std::fmod(f - 16, 2.2) / 2.2 : 0;
  pose.armRight.raise -= 14 * std::sin(kPi * flick);
  pose.headPitch += 4 * std::sin(kPi * flick);
  std::vector<Extra> extras;
  if (f >= 6 && f <= 34) {
    extras.push_back(PropInFront([f, flick](cairo_t* cr, const Figure& fig) {
      const Point l = HandOf(fig, true);
      const Point r = HandOf(fig, false);
      if (f < 8.5 || f > 32.5) {
        DrawWad(cr, {r.x, r.y - 2}, 0.3, 0);
        PaintHand(cr, fig, false);
        return;
      }
      const double fanned = std::min(1.0, Bump(f, 28, 35) * 1.4);
      if (f < 28) {
        // The wad in the left hand thins as the counted pile in the right hand grows.
        DrawWad(cr, {l.x - 1, l.y - 2}, -0.2, 0);
        const int counted = std::clamp(static_cast<int>((f - 16) / 2.2), 0, 4);
        for (int i = 0; i < counted; ++i) DrawSmallBanknote(cr, {r.x + 1, r.y - 2 - 0.8 * i}, 0.25);
        if (flick > 0) {
          DrawSmallBanknote(cr, ThrowArc({l.x - 2, l.y - 3}, {r.x + 1, r.y - 3}, 8, flick),
                            -0.2 + 0.45 * flick);
        }
      } else {
        DrawWad(cr, {l.x - 1, l.y - 3}, -0.2, fanned);
      }
      PaintHand(cr, fig, true);
      PaintHand(cr, fig, false);
    }));
  }
  return IdleShot(pose, std::move(extras));
}

// Works out a sum: taps the keys, stares at the answer, looks closer in disbelief, then
// holds it up beaming and puts the calculator away.
Shot CalculatorIdle(double f) {
  const Pose stand = BankerStand();
  Pose fetch = stand;
  fetch.armRight = Reach(false, kInsidePocket);
  fetch.headPitch = 12;
  Pose hold = stand;
  hold.armLeft = Reach(true, {4, 39, 14});
  hold.armRight = Reach(false, {-3, 42, 16});
  hold.headPitch = 16;
  Pose stare = hold;
  stare.armRight = Reach(false, {-9, 38, 11});
  stare.headPitch = 30;
  stare.lean = 7;
  Pose show = stand;
  show.armLeft = Reach(true, {9, 56, 15});
  show.armRight = Reach(false, {-10, 40, 10});
  show.headPitch = -6;
  show.headRoll = -8;
  show.mouthOpen = 0.55;
  show.eyesClosed = 0.5;
  show.bob = 1.5;
  const PoseKey keys[] = {{1, stand},  {4, fetch}, {6, fetch}, {9, hold},   {19, hold}, {21, stare},
                          {24, stare}, {27, show}, {30, show}, {33, fetch}, {37, stand}};
  Pose pose = PoseAt(keys, f);
  pose.armRight.elbow += 14 * std::max(0.0, Shake(f, 10, 19, 5));  // key taps
  pose.headPitch += 6 * Bump(f, 21, 23);                           // double take
  std::vector<Extra> extras;
  if (f >= 5.5 && f <= 33.5) {
    extras.push_back(PropInFront([f](cairo_t* cr, const Figure& fig) {
      const bool inLeft = f >= 8 && f <= 31;
      const Point hand = HandOf(fig, inLeft);
      DrawCalculator(cr, {hand.x - 1, hand.y - 4.5}, inLeft ? -0.15 : 0.3, (f - 10) / 9);
      PaintHand(cr, fig, inLeft);
      if (inLeft) PaintHand(cr, fig, false);
      DrawSparkle(cr, {hand.x + 6, hand.y - 10}, 3 * Bump(f, 25, 31), 1, kSoftSparkle);
    }));
  }
  return IdleShot(pose, std::move(extras));
}

// Juggles three coins with growing pride, throws one too high, it lands on his head, and
// he pockets the lot sheepishly.
Shot JuggleCoinsIdle(double f) {
  const Pose stand = BankerStand();
  Pose pocket = stand;
  pocket.armRight = Reach(false, {-10, 31, 4});
  pocket.headPitch = 14;
  Pose ready = stand;
  ready.armLeft = Reach(true, {10, 36, 12});
  ready.armRight = Reach(false, {-10, 36, 12});
  ready.headPitch = 4;
  Pose proud = ready;
  proud.headPitch = -4;
  proud.mouthOpen = 0.35;
  proud.eyesClosed = 0.3;
  Pose lookingUp = ready;
  lookingUp.headPitch = -24;
  lookingUp.mouthOpen = 0.5;
  lookingUp.lean = -3;
  Pose bonk = stand;
  bonk.bob = -2;
  bonk.headPitch = 8;
  bonk.eyesClosed = 1;
  bonk.mouthOpen = 0.4;
  bonk.armLeft = Reach(true, {7, 36, 12});
  bonk.armRight = Reach(false, {-7, 36, 12});
  Pose grab = stand;
  grab.armRight = Reach(false, {-6, 71, 3});
  grab.headPitch = 6;
  grab.eyesClosed = 0.3;
  grab.mouthOpen = 0.2;
  const PoseKey keys[] = {{1, stand},  {4, pocket}, {6, pocket},     {9, ready},      {22, ready},
                          {28, proud}, {33, proud}, {35, lookingUp}, {38, lookingUp}, {39.5, bonk},
                          {41, bonk},  {43, grab},  {44.5, pocket},  {47, stand}};
  Pose pose = PoseAt(keys, f);
  const bool juggling = f > 10 && f < 35;
  if (juggling) {
    pose.armLeft.swing += 10 * std::sin(2 * kPi * f / 4);
    pose.armRight.swing += 10 * std::sin(2 * kPi * (f / 4 + 0.5));
    pose.headPitch += 4 * std::sin(2 * kPi * f / 4);
  }
  std::vector<Extra> extras;
  extras.push_back(PropInFront([f, juggling](cairo_t* cr, const Figure& fig) {
    const Point l = HandOf(fig, true);
    const Point r = HandOf(fig, false);
    const Point crown = fig.Project(fig.HeadPoint({0, 13.5, 0}));
    if (f >= 6 && f <= 10) {
      for (int i = 0; i < 3; ++i) DrawSmallCoin(cr, {r.x - 1 + 1.5 * i, r.y - 2 - i}, 0.1 * i);
      PaintHand(cr, fig, false);
    }
    if (juggling) {
      // A shower: the coins climb from the right hand over to the left in a high arc and
      // are passed back low, a third of a round apart.
      for (int i = 0; i < 3; ++i) {
        const double round = std::fmod((f - 10) / 6 + i / 3.0, 1.0);
        const double height = f > 26 ? 17 : 13;
        const Point at = round < 0.72
                             ? ThrowArc({r.x, r.y - 3}, {l.x, l.y - 3}, height, round / 0.72)
                             : ThrowArc({l.x, l.y - 2}, {r.x, r.y - 2}, 1.5, (round - 0.72) / 0.28);
        DrawSmallCoin(cr, at, f * 0.3 + i * 0.2);
      }
    }
    if (f >= 33 && f < 39.5) {
      // The last throw: up past the head, then down onto it.
      const double share = (f - 33) / 6.5;
      DrawSmallCoin(cr, ThrowArc({r.x, r.y - 3}, {crown.x, crown.y - 2}, 22, share), f * 0.4);
    }
    if (f >= 33 && f < 43) {
      // The other two coins wait in the left hand.
      DrawSmallCoin(cr, {l.x - 1, l.y - 3}, 0.05);
      DrawSmallCoin(cr, {l.x + 1, l.y - 4}, 0.1);
      PaintHand(cr, fig, true);
    }
    if (f >= 39.5 && f < 43) {
      DrawSmallCoin(cr, {crown.x, crown.y - 2}, 0.25);
      DrawCirclingStars(cr, {crown.x, crown.y - 4}, kCrownStars, f / 4, 1);
    }
    if (f >= 43 && f < 44.5) {
      DrawSmallCoin(cr, {r.x, r.y - 2}, 0);
      PaintHand(cr, fig, false);
    }
  }));
  return IdleShot(pose, std::move(extras));
}

// Flicks a coin high, follows it with his eyes, catches it, slaps it on the back of his
// hand and peeks: heads, he is pleased.
Shot FlipCoinIdle(double f) {
  const Pose stand = BankerStand();
  Pose ready = stand;
  ready.armRight = Reach(false, {-5, 40, 13});
  ready.headPitch = 14;
  Pose wind = ready;
  wind.armRight = Reach(false, {-5, 37, 12});
  wind.bob = -1;
  wind.headPitch = 16;
  Pose flick = stand;
  flick.armRight = Reach(false, {-10, 44, 13});
  flick.headPitch = -22;
  flick.bob = 0.8;
  Pose catchIt = stand;
  catchIt.armRight = Reach(false, {-4, 44, 15});
  catchIt.armLeft = Reach(true, {3, 40, 13});
  catchIt.headPitch = 10;
  Pose slap = stand;
  slap.armLeft = Reach(true, {2, 40, 14});
  slap.armRight = Reach(false, {2, 42, 16});
  slap.headPitch = 24;
  slap.lean = 4;
  Pose peek = slap;
  peek.armRight = Reach(false, {-6, 46, 15});
  peek.headPitch = 26;
  peek.lean = 6;
  Pose pleased = peek;
  pleased.headPitch = 6;
  pleased.lean = 0;
  pleased.mouthOpen = 0.45;
  pleased.eyesClosed = 0.5;
  const PoseKey keys[] = {{1, stand},      {3, ready},    {5, wind},  {6, flick},   {11, flick},
                          {13, catchIt},   {14, slap},    {16, slap}, {17.5, peek}, {19, peek},
                          {20.5, pleased}, {22, pleased}, {25, stand}};
  Pose pose = PoseAt(keys, f);
  // The eyes follow the coin up and down.
  pose.headPitch -= 10 * Bump(f, 6, 13);
  std::vector<Extra> extras;
  extras.push_back(PropInFront([f](cairo_t* cr, const Figure& fig) {
    const Point r = HandOf(fig, false);
    const Point l = HandOf(fig, true);
    if (f >= 2.5 && f < 6) {
      DrawSmallCoin(cr, {r.x + 1, r.y - 3}, 0);
    } else if (f >= 6 && f < 13) {
      const double share = (f - 6) / 7;
      DrawSmallCoin(cr, {r.x, r.y - 3 - 32 * 4 * share * (1 - share)}, f * 0.35);
      if (f < 8) DrawSpeedFan(cr, {r.x, r.y - 6}, kPi / 2, 0.5, 3, 0.8);
    } else if (f >= 13 && f < 14) {
      DrawSmallCoin(cr, {r.x, r.y - 2}, 0);
      PaintHand(cr, fig, false);
    } else if (f >= 16.5 && f < 23) {
      DrawSmallCoin(cr, {l.x, l.y - 2.5}, 0);
      DrawSparkle(cr, {l.x + 4, l.y - 7}, 2.5 * Bump(f, 18, 23), 1, kSoftSparkle);
    }
  }));
  return IdleShot(pose, std::move(extras));
}

// Holds up a chart card, traces the line with a finger as it climbs, and punches the air
// when it reaches the top.
Shot RisingChartIdle(double f) {
  const Pose stand = BankerStand();
  Pose fetch = stand;
  fetch.armLeft = {-40, 12, 25};
  fetch.headYaw = 25;
  Pose hold = stand;
  hold.armLeft = Reach(true, {16, 44, 12});
  hold.armRight = Reach(false, {2, 38, 15});
  hold.headYaw = 28;
  hold.headPitch = 6;
  hold.twist = 6;
  Pose traceEnd = hold;
  traceEnd.armRight = Reach(false, {13, 52, 17});
  traceEnd.headPitch = -4;
  Pose cheer = stand;
  cheer.armLeft = Reach(true, {15, 42, 12});
  cheer.armRight = Reach(false, {-13, 66, 6});
  cheer.headPitch = -12;
  cheer.mouthOpen = 0.8;
  cheer.eyesClosed = 0.6;
  cheer.bob = 2;
  const PoseKey keys[] = {{1, stand},  {4, fetch},     {7, fetch},       {10, hold},
                          {12, hold},  {21, traceEnd}, {22.5, traceEnd}, {24, cheer},
                          {28, cheer}, {30, fetch},    {34, stand}};
  Pose pose = PoseAt(keys, f);
  pose.armRight.swing += 10 * Shake(f, 24, 28, 1.5);  // pumping the fist
  std::vector<Extra> extras;
  if (f >= 7 && f <= 30) {
    extras.push_back(PropInFront([f](cairo_t* cr, const Figure& fig) {
      const Point l = HandOf(fig, true);
      DrawChartCard(cr, {l.x + 7, l.y - 6}, (f - 12) / 9);
      PaintHand(cr, fig, true);
      if (f > 10 && f < 23) PaintHand(cr, fig, false);
      if (f >= 21) DrawSparkle(cr, {l.x + 16, l.y - 15}, 3.2 * Bump(f, 20.5, 29), 1, kSoftSparkle);
    }));
  }
  return IdleShot(pose, std::move(extras));
}

// Brings out a document and a stamp, raises the stamp high, brings it down with a thump,
// and holds up the stamped paper approvingly.
Shot StampIdle(double f) {
  const Pose stand = BankerStand();
  Pose fetch = stand;
  fetch.armLeft = {-38, 12, 25};
  fetch.armRight = {-38, 12, 25};
  fetch.lean = -2;
  Pose hold = stand;
  hold.armLeft = Reach(true, {4, 38, 14});
  hold.armRight = Reach(false, {-7, 44, 13});
  hold.headPitch = 18;
  Pose raise = hold;
  raise.armRight = Reach(false, {-15, 63, 5});
  raise.headPitch = 4;
  raise.lean = -4;
  raise.bob = 1;
  raise.mouthOpen = 0.2;
  Pose thump = hold;
  thump.armRight = Reach(false, {2, 41, 16});
  thump.headPitch = 24;
  thump.lean = 7;
  thump.bob = -2;
  thump.eyesClosed = 0.6;
  Pose admire = stand;
  admire.armLeft = Reach(true, {5, 50, 15});
  admire.armRight = Reach(false, {-9, 42, 12});
  admire.headPitch = 10;
  admire.mouthOpen = 0.3;
  const PoseKey keys[] = {{1, stand},   {3.5, fetch},  {5.5, fetch},  {8, hold},     {9, hold},
                          {11, raise},  {12.5, raise}, {13.5, thump}, {15.5, thump}, {17, hold},
                          {19, admire}, {21, admire},  {24, fetch},   {27, stand}};
  Pose pose = PoseAt(keys, f);
  pose.headPitch += 8 * Bump(f, 19, 22);
  std::vector<Extra> extras;
  if (f >= 5.5 && f <= 24) {
    extras.push_back(PropInFront([f](cairo_t* cr, const Figure& fig) {
      const Point l = HandOf(fig, true);
      const Point r = HandOf(fig, false);
      const double stamped = f >= 13.5 ? 1 : 0;
      DrawDocument(cr, {l.x - 3, l.y - 6}, -0.08, stamped);
      PaintHand(cr, fig, true);
      DrawStamp(cr, {r.x, r.y + 2.5}, 0);
      PaintHand(cr, fig, false);
      if (f >= 13.5 && f < 16) {
        DrawSpeedFan(cr, {r.x - 1, r.y + 4}, kPi, 0.5, 3.5, 1);
        DrawSpeedFan(cr, {r.x + 1, r.y + 4}, 0, 0.5, 3.5, 1);
      }
    }));
  }
  return IdleShot(pose, std::move(extras));
}

}  // namespace character_art
