// Kill scene 10: abay gathers a crackling ball of light at his hip and hurls it; it
// bursts on the banker in a white flash, leaving him scorched black and blinking. He
// crumbles to a heap of ash, and the wind blows the ash away. The ball hits on frame 11.
#include <algorithm>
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

constexpr int kCharge = 3;    // the ball appears between the hands
constexpr int kRelease = 9;   // and leaves them
constexpr int kHit = 11;      // and bursts on the banker
constexpr int kCrumble = 30;  // the scorched banker starts to fall apart
constexpr int kHeap = 44;     // and is a heap of ash

Pose AbayPose(bool up, int frame, double end) {
  const Pose stand = AbayStand(up);
  Pose gather = stand;  // hands cupped at the hip, away from the banker
  gather.bob = -5;
  gather.legLeft = {7, 0, 3};
  gather.legRight = {-6, 0, 3};
  gather.lean = up ? 0 : 6;
  gather.twist = up ? 25 : -25;
  if (up) {
    gather.armRight = {-5, 28, 95};
    gather.armLeft = {35, -40, 105};
  } else {
    gather.armLeft = {-35, 8, 95};
    gather.armRight = {-25, 12, 90};
  }
  gather.headPitch = 8;
  Pose push = stand;  // both palms thrust at the banker
  push.bob = -4;
  push.legLeft = {9, 0, 3};
  push.legRight = {-7, 0, 3};
  push.lean = up ? 6 : 12;
  push.armLeft = push.armRight = up ? ArmPose{150, -8, 0} : ArmPose{88, -6, 0};
  push.mouthOpen = 0.8;
  Pose hold = push;
  hold.mouthOpen = 0.2;
  hold.lean *= 0.7;
  Pose bow = stand;  // palms together, a short bow
  bow.armLeft = bow.armRight = {55, -28, 85};
  bow.lean = 16;
  bow.headPitch = 10;
  bow.eyesClosed = 1;
  const PoseKey keys[] = {{1, stand},
                          {kCharge + 1, gather},
                          {kRelease - 1, gather},
                          {kRelease, push},
                          {14, hold},
                          {18, hold},
                          {22, bow},
                          {26, bow},
                          {end - 1, stand}};
  Pose p = PoseAt(keys, frame);
  // The charge makes him tremble.
  if (frame > kCharge && frame < kRelease) p.sway = frame % 2 == 0 ? 0.6 : -0.6;
  return p;
}

Point HandsMiddle(const Figure& f) {
  const Point a = HandOf(f, true);
  const Point b = HandOf(f, false);
  return {0.5 * (a.x + b.x), 0.5 * (a.y + b.y)};
}

// The ball's flight in abay's frame, from the hands at the release to the banker's
// chest; nothing before the release or after the hit.
struct Flight {
  Point at;
  double radius;
};

Flight FlightAt(bool up, int frame) {
  const Figure figure(AbayLook(), AbayPose(up, kRelease, kHit + 10));
  const Point from = HandsMiddle(figure);
  const Point to = VictimToAbay({up ? 44.0 : 48.0, up ? 44.0 : 52.0}, up);
  const double t = static_cast<double>(frame - kRelease) / (kHit - kRelease);
  return {{from.x + (to.x - from.x) * t, from.y + (to.y - from.y) * t}, 7.5 + 1.5 * t};
}

void DrawFlight(cairo_t* cr, bool up, int frame, const Point& frameOrigin) {
  if (frame >= kRelease && frame < kHit) {
    const Flight f = FlightAt(up, frame);
    const Point at{f.at.x - frameOrigin.x, f.at.y - frameOrigin.y};
    DrawTrailLines(cr, at, up ? 0 : -1, up ? -1 : 0, 14, 1);
    DrawEnergyBall(cr, at, f.radius, frame, 1);
  }
  if (frame >= kHit && frame <= kHit + 2) {
    const Flight f = FlightAt(up, kHit);
    const double age = frame - kHit;
    DrawFlash(cr, {f.at.x - frameOrigin.x, f.at.y - frameOrigin.y}, 34 - 6 * age, 1 - 0.35 * age);
  }
}

}  // namespace

Shot AbayAttack10(bool up, int frame, int count) {
  Shot shot{Kind::kAbay, AbayPose(up, frame, AttackDrawnFrames(count) + 1), {}, {}};
  if (frame >= kCharge && frame < kRelease) {
    const double grow = Ramp(frame, kCharge, kRelease - 1);
    shot.extras.push_back({true, true, [grow, frame](cairo_t* cr, const Figure& f) {
                             DrawEnergyBall(cr, HandsMiddle(f), 2 + 5.5 * grow, frame,
                                            0.6 + 0.4 * grow);
                           }});
  }
  shot.extras.push_back({true, false, [up, frame](cairo_t* cr, const Figure&) {
                           DrawFlight(cr, up, frame, {0, 0});
                         }});
  if (frame > kHit && frame <= kHit + 6) {
    // The palms smoke a little after the throw.
    const double age = frame - kHit;
    shot.extras.push_back({true, true, [age](cairo_t* cr, const Figure& f) {
                             const Point hands = HandsMiddle(f);
                             DrawPuff(cr, {hands.x, hands.y - 2 - 1.5 * age}, 2.5 + 0.5 * age,
                                      0.7 - 0.1 * age, kDustPuff);
                           }});
  }
  return shot;
}

namespace {

// Two white eyes in a sooty face, shut for a frame now and then.
void DrawScorchedEyes(cairo_t* cr, const Figure& f, bool shut) {
  const double r = f.look().headRadius;
  for (double side : {1.0, -1.0}) {
    const Vec3 dir{side * 0.36, 0.02, 0.93};
    if (f.HeadFacing(dir) < 0.1) continue;
    const Point eye = f.Project(f.HeadPoint(Normalized(dir) * (r * 1.02)));
    cairo_save(cr);
    cairo_translate(cr, eye.x, eye.y);
    cairo_scale(cr, 1.9, shut ? 0.35 : 2.3);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    SetColour(cr, kScorchedEyeWhite);
    cairo_fill(cr);
    if (!shut) {
      cairo_arc(cr, eye.x, eye.y + 0.4, 0.9, 0, 2 * kPi);
      SetColour(cr, kScorchedPupil);
      cairo_fill(cr);
    }
  }
}

// Where grain i of the ash is, `age` frames after the wind picked it up from the heap.
Point GrainAfter(int i, double age, const Point& heap, const Point& wind) {
  const double startX = heap.x + (((i * 7) % 11) - 5) * 2.4;
  const double startY = heap.y - 1 - (i % 5) * 2;
  const double speed = 1.6 + 0.35 * (i % 5);
  const double flutter = 2 * std::sin(0.6 * age + i);
  return {startX + wind.x * speed * age - wind.y * flutter,
          startY + wind.y * speed * age - 0.25 * age + wind.x * flutter};
}

// Takes away everything of the figure above a ragged line, as if it crumbled there.
void CrumbleAbove(cairo_t* cr, double edge, int frame) {
  cairo_save(cr);
  cairo_move_to(cr, -20, -100);
  cairo_line_to(cr, 108, -100);
  for (int i = 0; i <= 16; ++i) {
    const double x = 108 - 8 * i;
    const double bite = ((i * 5 + frame) % 4) * 1.6 + ((i % 3 == 0) ? 2.5 : 0);
    cairo_line_to(cr, x, edge + bite);
  }
  cairo_close_path(cr);
  cairo_set_operator(cr, CAIRO_OPERATOR_CLEAR);
  cairo_fill(cr);
  cairo_restore(cr);
}

}  // namespace

Shot BankerDeath10(bool facingRight, int frame, int count) {
  const bool up = !facingRight;
  const Pose stand = VictimStand(facingRight);
  Pose shield = stand;  // hands up before the face
  shield.armLeft = shield.armRight = {125, 18, 95};
  shield.lean = -6;
  shield.mouthOpen = 0.5;
  shield.headPitch = -4;
  Pose scorched = shield;  // frozen as he was, mouth open
  scorched.mouthOpen = 0.7;
  scorched.armLeft = scorched.armRight = {100, 25, 70};
  scorched.lean = -3;
  const PoseKey keys[] = {
      {1, stand}, {5, stand}, {8, shield}, {kHit - 1, shield}, {kHit + 1, scorched}};
  Shot shot{Kind::kBanker, PoseAt(keys, frame), {}, {}};
  Staging& s = shot.staging;
  s.shiftX = frame == kHit ? (facingRight ? -2 : 0) : 0;
  // The scorched figure crumbles from the head down.
  const double crumble = Ramp(frame, kCrumble, kHeap);
  const double edge = 4 + 84 * crumble;
  if (frame >= kHeap) s.opacity = 0;
  if (frame >= kHit) {
    const bool white = frame == kHit;
    const bool shut = frame == 19 || frame == 24 || frame == 25;
    shot.extras.push_back({true, true, [=](cairo_t* cr, const Figure& f) {
                             if (white) {
                               TintDrawn(cr, kFlashWhite, 0.85);
                               return;
                             }
                             TintDrawn(cr, kSoot, 0.9);
                             DrawScorchedEyes(cr, f, shut);
                             if (crumble > 0) CrumbleAbove(cr, edge, frame);
                           }});
  }
  const double fade = 1 - Ramp(frame, count - 10, count);
  shot.extras.push_back({true, false, [up, frame](cairo_t* cr, const Figure&) {
                           ClipOutAbayPicture(cr, up);
                           DrawFlight(cr, up, frame, VictimToAbay({0, 0}, up));
                         }});
  if (frame > kHit && frame < kCrumble + 4) {
    // Wisps of smoke rise off him.
    const double age = frame - kHit;
    shot.extras.push_back({true, false, [age](cairo_t* cr, const Figure&) {
                             for (int i = 0; i < 3; ++i) {
                               const double a = std::fmod(age + 3.0 * i, 9);
                               DrawPuff(cr, {36.0 + 8 * i + 2 * std::sin(a), 20 - 2.5 * a},
                                        2 + 0.5 * a, 0.7 * (1 - a / 9), kDustPuff);
                             }
                           }});
  }
  // Ash: grains tumble off the crumbling edge onto a growing heap, then the wind carries
  // heap and grains away from abay; seen past abay's back it blows up the picture.
  const Point heap{44, 86};
  const Point wind = facingRight ? Point{-1, -0.12} : Point{0.75, -0.6};
  const double build = Ramp(frame, kCrumble, kHeap);
  const int blowStart = kHeap + 4;
  const double blown = Ramp(frame, blowStart, count - 10);
  if (frame >= kCrumble) {
    const bool falling = frame < kHeap;
    shot.extras.push_back({true, false, [=](cairo_t* cr, const Figure&) {
                             DrawAshHeap(cr, heap, 12 + 24 * build - 10 * blown,
                                         (2 + 11 * build) * (1 - blown), fade);
                             for (int i = 0; falling && i < 10; ++i) {
                               const double drop = std::fmod(frame * 7.0 + i * 11, 26);
                               const double y = std::min(edge + 4 + drop, 84.0);
                               DrawAshGrain(cr, {31.0 + 3 * i, y}, 1.3 + 0.2 * (i % 2), 1);
                             }
                             if (frame < blowStart) return;
                             const double age = frame - blowStart;
                             for (int i = 0; i < 40; ++i) {
                               const double born = (i % 10) * 2.2;
                               if (age < born) continue;
                               const double a = age - born;
                               DrawAshGrain(cr, GrainAfter(i, a, heap, wind), 1.6 - 0.03 * a,
                                            fade * (1 - Ramp(a, 9, 18)));
                             }
                           }});
  }
  return shot;
}

}  // namespace character_art
