// Idles of the banker's working day: the time, a call, coffee, the paper, a wave.
#include <algorithm>
#include <cmath>

#include "tools/artgen/figures/idles/banker_idle_kit.h"
#include "tools/artgen/figures/idles/banker_idle_props.h"
#include "tools/artgen/figures/idles/banker_idle_stories.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {

// Glances at the watch, finds it stopped: shakes the wrist, taps the glass, holds it to
// his ear, hears it tick again and nods.
Shot CheckWatchIdle(double f) {
  const Pose stand = BankerStand();
  Pose glance = stand;
  glance.armLeft = Reach(true, {0, 42, 14});
  glance.headPitch = 12;
  glance.headYaw = 10;
  glance.lean = 3;
  Pose frown = glance;
  frown.headPitch = 14;
  frown.lean = 5;
  frown.mouthOpen = 0.2;
  Pose tap = frown;
  // Built from frown, so between the two only the right arm moves, coming over to the watch.
  tap.armRight = Reach(false, {3, 47, 16});
  Pose listen = stand;
  listen.armLeft = Reach(true, {13, 57, 5});
  listen.headRoll = 14;
  listen.headYaw = 15;
  listen.eyesClosed = 0.7;
  listen.sway = 1;
  Pose pleased = stand;
  pleased.armLeft = Reach(true, {6, 40, 12});
  pleased.headPitch = 14;
  pleased.mouthOpen = 0.25;
  // A pose listed at two successive frames is held between them. The stand comes first and last,
  // so the idle starts and ends in the same pose.
  const PoseKey keys[] = {{1, stand},   {5, glance},   {9, glance},   {11, frown},
                          {17, frown},  {19, tap},     {24, tap},     {27, listen},
                          {31, listen}, {33, pleased}, {35, pleased}, {38, stand}};
  Pose pose = PoseAt(keys, f);
  // The layered motion goes on after PoseAt has set the keyed angles. Three cycles over six frames
  // make one shake every two frames, with the first peak of 14 degrees at frame 11.5.
  pose.armLeft.swing += 14 * Shake(f, 11, 17, 3);       // shaking the wrist
  // Two and a half cycles still end on a zero of the sine, so the arm doesn't jump when the
  // tapping stops.
  pose.armRight.elbow += 12 * Shake(f, 19.5, 24, 2.5);  // tapping the glass
  pose.headPitch += 10 * Bump(f, 32, 35);               // the nod
  std::vector<Extra> extras;
  if (f > 2 && f < 37) {
    extras.push_back(PropInFront(
        [](cairo_t* cr, const Figure& fig) { DrawWatch(cr, AlongForearm(fig, true, 0.6)); }));
  }
  // These marks sit just inside the shake's own span of 11 to 17, and their strength peaks at
  // frame 14, halfway through.
  if (f > 11.5 && f < 16.5) {
    extras.push_back(PropInFront([f](cairo_t* cr, const Figure& fig) {
      // Shaking the stopped watch.
      const Point at = AlongForearm(fig, true, 0.6);
      DrawSpeedFan(cr, {at.x + 5, at.y}, 0, 0.7, 3, Bump(f, 11.5, 16.5));
      DrawSpeedFan(cr, {at.x - 5, at.y}, kPi, 0.7, 3, Bump(f, 11.5, 16.5));
    }));
  }
  // The ticking mark starts a frame after the watch reaches the ear at 27 and fades out as the arm
  // comes down again after 31.
  if (f > 28 && f < 32) {
    extras.push_back(PropInFront([f](cairo_t* cr, const Figure& fig) {
      const Point at = AlongForearm(fig, true, 0.6);
      DrawSpeedFan(cr, {at.x + 2, at.y - 1}, -0.5, 0.6, 3, Bump(f, 28, 32));
    }));
  }
  return IdleShot(pose, std::move(extras));
}

// Impatient: hands behind his back, eyes to the ceiling, one foot taps three times.
Shot TapFootIdle(double f) {
  const Pose stand = BankerStand();
  Pose wait = stand;
  wait.sway = 1.2;
  // These angles are given directly instead of through Reach: a negative swing carries the arm
  // back behind the body, and the bent elbow brings the forearm round.
  wait.armLeft = {-32, 6, 35};
  wait.armRight = {-32, 6, 35};
  wait.headYaw = -18;
  wait.headPitch = -10;
  wait.headRoll = -6;
  wait.legRight.forward = 3;
  wait.legRight.side = 1;
  Pose sigh = wait;
  sigh.headPitch = -8;
  sigh.eyesClosed = 0.5;
  sigh.mouthOpen = 0.3;
  const PoseKey keys[] = {{1, stand}, {3, wait}, {9, wait}, {10.5, sigh}, {12, stand}};
  Pose pose = PoseAt(keys, f);
  // The absolute value turns the sine into separate lifts of 2.1 frames each: the foot is down at
  // frames 3, 5.1, 7.2 and 9.3 and highest at 4.05, 6.15 and 8.25, which makes the three taps.
  const double taps = f > 3 && f < 9.5 ? std::abs(std::sin(kPi * (f - 3) / 2.1)) : 0;
  // Set rather than added, so outside the tapping the lift is zero whatever the keys gave.
  pose.legRight.lift = 5 * taps;
  pose.headPitch -= 3 * taps;
  std::vector<Extra> extras;
  // The mark shows only while the foot is close to the floor. Frame 5 gives about 0.15 and draws
  // it; frame 4 gives nearly 1 and doesn't.
  if (f > 3 && f < 9.5 && taps < 0.3) {
    extras.push_back(PropInFront([](cairo_t* cr, const Figure& fig) {
      const Point toe = fig.Project(fig.leg(false).end + Vec3{0, -2, 6});
      DrawSpeedFan(cr, {toe.x - 3, toe.y - 1}, kPi * 1.1, 0.6, 4, 1);
    }));
  }
  return IdleShot(pose, std::move(extras));
}

// The phone buzzes in his pocket; he answers, chats with a free hand gesturing, laughs,
// hangs up and puts it away.
Shot PhoneCallIdle(double f) {
  const Pose stand = BankerStand();
  Pose startled = stand;
  startled.headPitch = 18;
  startled.headYaw = -20;
  startled.bob = 0.8;
  startled.armRight = {-8, 18, 20};
  Pose pocket = stand;
  pocket.headPitch = 16;
  pocket.headYaw = -15;
  pocket.armRight = Reach(false, {-9, 31, 6});
  pocket.lean = 4;
  Pose look = stand;
  look.headPitch = 20;
  look.armRight = Reach(false, {-3, 46, 15});
  Pose talk = stand;
  talk.armRight = Reach(false, {-13, 57, 4});
  talk.headRoll = -12;
  talk.headYaw = 10;
  Pose gesture = talk;
  gesture.armLeft = Reach(true, {12, 44, 12});
  gesture.headYaw = 18;
  gesture.twist = 6;
  Pose laugh = talk;
  laugh.headPitch = -14;
  laugh.lean = -4;
  laugh.eyesClosed = 0.8;
  laugh.mouthOpen = 0.8;
  laugh.armLeft = Reach(true, {6, 36, 11});
  const PoseKey keys[] = {{1, stand}, {3, startled}, {8, startled}, {11, pocket},  {13, pocket},
                          {16, look}, {18, look},    {21, talk},    {24, gesture}, {29, gesture},
                          {31, talk}, {35, talk},    {37, laugh},   {40, laugh},   {42, look},
                          {44, look}, {46, pocket},  {50, stand}};
  Pose pose = PoseAt(keys, f);
  // Four small sways in seven frames, over the same span in which the ringing arcs are drawn at
  // the pocket.
  pose.sway += 0.7 * Shake(f, 2, 9, 4);       // buzzing
  pose.headPitch += 8 * Shake(f, 31, 35, 2);  // nodding along
  // Replaces the keyed mouth while he talks, opening and closing about every 1.4 frames. It stops
  // at 36, a frame before the laugh key, so that the keyed laugh can open the mouth wider than
  // 0.35.
  if (f > 20 && f < 36) pose.mouthOpen = 0.35 * std::abs(std::sin(2.2 * f));
  pose.bob += 0.8 * Shake(f, 37, 41, 3);
  // Matches the hold of the gesture pose from 24 to 29, so the free arm moves only once it is
  // raised.
  pose.armLeft.elbow += 15 * Shake(f, 24, 29, 2);
  std::vector<Extra> extras;
  if (f > 2 && f < 9) {
    extras.push_back(PropInFront([f](cairo_t* cr, const Figure& fig) {
      // A point on the body rather than on the hand, so the arcs stay at the pocket while the arm
      // is still on its way there.
      const Point buzz = fig.Project(fig.UpperBody({-7, 31, 7}));
      // The remainder makes the arcs grow from 4 to just under 6 and start again every two frames.
      DrawRingingArcs(cr, buzz, 4 + std::fmod(f, 2), 1, kBuzzArcs);
    }));
  }
  // The phone appears while the hand rests in the pocket, between 11 and 13, and goes when the
  // hand is back there at 46, so it never pops up in open view.
  if (f >= 12.5 && f <= 46) {
    extras.push_back(PropInFront([](cairo_t* cr, const Figure& fig) {
      // Gripped at its lower end: the phone goes on past the hand along the forearm.
      const Point hand = HandOf(fig, false);
      const double along = ForearmAngle(fig, false);
      // DrawPhone centres the phone on its origin with the long side upright, so the quarter turn
      // lays its top along the forearm. The shift of 4 leaves the hand 1.25 from the lower end, as
      // half the length is 5.25.
      DrawPhone(cr, {hand.x + 4 * std::cos(along), hand.y + 4 * std::sin(along)}, along + kPi / 2);
      PaintHand(cr, fig, false);
    }));
  }
  return IdleShot(pose, std::move(extras));
}

// Fetches a mug, blows, sips, burns his tongue and fans his mouth, blows harder, sips
// carefully, sighs contentedly and puts it away.
Shot CoffeeIdle(double f) {
  const Pose stand = BankerStand();
  Pose behind = stand;
  behind.armRight = {-35, 12, 20};
  behind.headYaw = -25;
  behind.twist = -8;
  Pose hold = stand;
  hold.armRight = Reach(false, {-4, 43, 13});
  hold.headPitch = 16;
  Pose blow = hold;
  blow.armRight = Reach(false, {-2, 49, 14});
  blow.headPitch = 20;
  blow.mouthOpen = 0.35;
  Pose sip = stand;
  sip.armRight = Reach(false, {-1, 53, 13});
  sip.headPitch = -6;
  sip.eyesClosed = 0.6;
  Pose burnt = stand;
  burnt.armRight = Reach(false, {-11, 42, 15});
  burnt.headPitch = -12;
  burnt.lean = -5;
  burnt.mouthOpen = 1;
  burnt.bob = 1.5;
  burnt.armLeft = Reach(true, {6, 53, 14});
  Pose careful = sip;
  careful.eyesClosed = 0.9;
  careful.headPitch = -2;
  Pose content = hold;
  content.headPitch = -10;
  content.eyesClosed = 0.7;
  content.mouthOpen = 0.3;
  content.lean = -2;
  const PoseKey keys[] = {{1, stand},    {4, behind},  {7, behind},   {11, hold},    {14, blow},
                          {17, blow},    {20, sip},    {22, sip},     {23.5, burnt}, {29, burnt},
                          {31, blow},    {35, blow},   {38, careful}, {42, careful}, {45, content},
                          {47, content}, {50, behind}, {54, stand}};
  Pose pose = PoseAt(keys, f);
  // Fanning lasts exactly as long as the burnt pose is held, 23.5 to 29, and comes back to zero at
  // both ends.
  pose.armLeft.raise += 18 * Shake(f, 23.5, 29, 3);  // fanning
  pose.sway += 1.0 * Shake(f, 23, 28, 2);
  std::vector<Extra> extras;
  // Both limits fall while the hand is behind his back or has barely left it, which hides the
  // mug's coming and going.
  const bool held = f >= 6.5 && f <= 50.5;
  if (held) {
    // The coffee cools in steps: full steam until the burn, less while he blows again, and a faint
    // wisp from the careful sip on.
    const double steam = f < 23 ? 1 : (f < 36 ? 0.6 : 0.3);
    extras.push_back(PropInFront([f, steam](cairo_t* cr, const Figure& fig) {
      const Point hand = HandOf(fig, false);
      // One tilt for each sip, deepest at frames 21 and 40, the middle of the two sipping holds. A
      // negative angle leans the rim to the left, towards the gripping hand.
      const double tilt = -0.5 * Bump(f, 18, 24) - 0.45 * Bump(f, 36, 44);
      // The offset turns with the tilt, so the mug swings about the hand and its handle stays in
      // the grip. At a tilt of -0.5 the centre lies about 5.7 right of the hand and 4.1 above it,
      // against 6.5 and 1 when level.
      const Point mug{hand.x + 6.5 * std::cos(tilt), hand.y - 1 + 6.5 * std::sin(tilt)};
      // The steam fades out as the mug tips for the first sip, reaching zero at frame 21, and
      // returns by 24.
      DrawSteam(cr, {mug.x, mug.y - 7}, f / 6, steam * (1 - Bump(f, 18, 24)));
      DrawMug(cr, mug, tilt);
      PaintHand(cr, fig, false);
    }));
  }
  if (f > 23 && f < 29) {
    extras.push_back(PropInFront([f](cairo_t* cr, const Figure& fig) {
      const Point mouth = fig.Project(fig.HeadPoint({0, -6, 12}));
      DrawSpeedFan(cr, {mouth.x, mouth.y - 2}, -kPi / 2, 0.8, 4, Bump(f, 23, 29));
      DrawSweatDrop(cr, fig.Project(fig.HeadPoint({-12, 4, 3})), 2, 1, kOutlinedDrop);
    }));
  }
  return IdleShot(pose, std::move(extras));
}

// Pulls out the paper and reads, turns the page, is shocked by a falling chart, peeks
// over the top, folds it up and tucks it away.
Shot NewspaperIdle(double f) {
  const Pose stand = BankerStand();
  Pose fetch = stand;
  fetch.armRight = Reach(false, kInsidePocket);
  fetch.headPitch = 14;
  Pose folded = stand;
  folded.armRight = Reach(false, {-4, 41, 13});
  folded.armLeft = Reach(true, {4, 41, 13});
  folded.headPitch = 12;
  Pose read = stand;
  read.armRight = Reach(false, {-13, 45, 13});
  read.armLeft = Reach(true, {13, 45, 13});
  read.headPitch = 10;
  Pose turn = read;
  turn.armLeft = Reach(true, {-4, 47, 16});
  turn.headYaw = -10;
  Pose shocked = stand;
  shocked.armRight = Reach(false, {-13, 40, 13});
  shocked.armLeft = Reach(true, {13, 40, 13});
  shocked.headPitch = -10;
  shocked.mouthOpen = 0.9;
  shocked.lean = -5;
  shocked.bob = 1.5;
  Pose peek = stand;
  peek.armRight = Reach(false, {-13, 37, 13});
  peek.armLeft = Reach(true, {13, 37, 13});
  peek.headPitch = 2;
  peek.headYaw = 12;
  peek.mouthOpen = 0.25;
  const PoseKey keys[] = {{1, stand}, {4, fetch},    {7, fetch},    {9.5, folded},
                          {12, read}, {26, read},    {28, turn},    {30, read},
                          {37, read}, {39, shocked}, {43, shocked}, {46, peek},
                          {49, peek}, {52, folded},  {55, fetch},   {60, stand}};
  Pose pose = PoseAt(keys, f);
  // Eyes run along the lines.
  pose.headYaw += 10 * Shake(f, 12, 26, 2) + 10 * Shake(f, 30, 37, 1);
  // A quick tremble through the held shock, 39 to 43.
  pose.sway += 0.8 * Shake(f, 39, 43, 4);
  std::vector<Extra> extras;
  if (f >= 6.5 && f <= 55) {
    // How far the paper is unfolded, timed to the arms: it opens between the folded key at 9.5 and
    // the read key at 12, and closes just before the folded key at 52. Frame 10.75 gives 0.5.
    double open = 0;
    if (f >= 9.5 && f < 12) open = (f - 9.5) / 2.5;
    if (f >= 12 && f < 49.5) open = 1;
    if (f >= 49.5 && f < 52) open = (52 - f) / 2.5;
    const double page = Ramp(f, 26.5, 29.5);
    // Frame 28 is the middle of the turn, when the left hand is furthest across, so the print
    // changes behind the moving page.
    const bool inner = f >= 28;
    extras.push_back(PropInFront([f, open, page, inner](cairo_t* cr, const Figure& fig) {
      const Point r = HandOf(fig, false);
      // While folded the paper belongs to the right hand alone, so the left hand isn't painted
      // over it.
      if (f < 9.5 || f > 52) {
        DrawNewspaper(cr, {r.x + 2, r.y - 3}, 0, 0, false);
        PaintHand(cr, fig, false);
        return;
      }
      // Held by its left edge in the right hand; the left hand grips the other edge.
      DrawNewspaper(cr, {r.x + 1 + 12.5 * open, r.y - 1 - 3 * open}, open, page, inner);
      // Painted after the paper, which would otherwise cover the gripping fingers.
      PaintHand(cr, fig, true);
      PaintHand(cr, fig, false);
    }));
  }
  if (f > 39 && f < 48) {
    extras.push_back(PropInFront([f](cairo_t* cr, const Figure& fig) {
      const Point head = fig.Project(fig.HeadPoint({0, 14, 0}));
      // Scaling past 1 and cutting off there gives a quick rise, a steady mark from about frame
      // 40.3 to 46.2, and a quick fade, where the bare bump would be at full size for only an
      // instant.
      DrawSmallExclamationMark(cr, {head.x + 13, head.y - 1},
                               std::min(1.0, 1.8 * Bump(f, 38.5, 48)));
      DrawSweatDrop(cr, fig.Project(fig.HeadPoint({-12, 3, 4})), 2, 1, kOutlinedDrop);
    }));
  }
  return IdleShot(pose, std::move(extras));
}

// A friendly wave to someone across the room.
Shot WaveIdle(double f) {
  const Pose stand = BankerStand();
  Pose up = stand;
  up.armRight = Reach(false, {-18, 62, 5});
  up.headRoll = 8;
  up.headYaw = -8;
  up.mouthOpen = 0.2;
  up.sway = 1;
  const PoseKey keys[] = {{1, stand}, {4, up}, {11, up}, {14, stand}};
  Pose pose = PoseAt(keys, f);
  // Aims the arm afresh instead of adding to the keyed angles. The shake is zero at 4 and 11, so
  // the target meets the held pose at both ends. At frame 4.875 it is 1 and the target is x -14.5,
  // y 61: the hand dips by 1 at each side, tracing a shallow arc.
  if (f > 4 && f < 11) {
    // The hand swings from side to side, always clear of the head.
    pose.armRight =
        Reach(false, {-18 + 3.5 * Shake(f, 4, 11, 2), 62 - std::abs(Shake(f, 4, 11, 2)), 5});
  }
  return IdleShot(pose);
}

}  // namespace character_art
