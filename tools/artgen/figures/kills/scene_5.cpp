// Kill scene 5: a whirlwind spin; the banker is caught in the whirl, spins away into a
// cloud of banknotes that scatter and flutter down.
#include <algorithm>
#include <cmath>

#include "tools/artgen/figures/body/landmarks.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/kills/props/props.h"
#include "tools/artgen/figures/kills/scenes.h"
#include "tools/artgen/figures/kills/staging.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {
namespace {

constexpr int kSpinStart = 4;
constexpr int kGraze = 9;       // a first glancing hit
constexpr int kBlowFrame = 12;  // the decisive blow
constexpr int kSpinStop = 22;   // abay is facing the banker again
constexpr double kSpinTurns = 4;
constexpr int kNotesOut = 16;    // banknotes start flying out of the banker's whirl
constexpr int kBankerGone = 28;  // nothing is left of him but banknotes
constexpr int kWhirlEnd = 32;    // the notes fly apart and flutter down
constexpr int kNotes = 14;

// The whirl speed of abay, 0..1: how strongly to draw the speed lines.
double AbayWhirl(int frame) {
  return Ramp(frame, kSpinStart, kSpinStart + 3) * (1 - Ramp(frame, kSpinStop - 4, kSpinStop));
}

// One banknote's own numbers, spread evenly and a little shuffled.
struct Note {
  double angle;   // where on the whirl it starts, in turns
  double height;  // px above the whirl's middle
  double radius;  // px from the axis when it flies off
  double spin;    // degrees it turns per frame while fluttering
  double drift;   // px it sways while falling
};

Note NoteAt(int i) {
  const double u = std::fmod(0.618034 * (i + 1), 1.0);
  const double v = std::fmod(0.754877 * (i + 3), 1.0);
  return {static_cast<double>(i) / kNotes + 0.1 * v, -22 + 40 * u, 24 + 14 * v,
          (i % 2 == 0 ? 1 : -1) * (9 + 8 * u), 3 + 4 * v};
}

// Draws the banknotes of the banker's whirl in front of or behind the axis.
void DrawNotes(cairo_t* cr, int frame, int count, bool nearSide) {
  const Point axis{44, 52};
  for (int i = 0; i < kNotes; ++i) {
    const Note n = NoteAt(i);
    const double outFrame = kNotesOut + 0.8 * i;
    if (frame < outFrame) continue;
    const double t = frame - outFrame;
    // First swept round the axis, widening, then flung out and fluttering down.
    const double whirl = 2 * kPi * (n.angle + 0.18 * std::min<double>(frame, kWhirlEnd));
    const double spread = Ease(frame, outFrame, kWhirlEnd + 4);
    const double radius = 8 + n.radius * spread;
    const double fall = std::max(0.0, frame - (kWhirlEnd + 2.0));
    const double x = axis.x + radius * std::cos(whirl) + n.drift * std::sin(0.5 * fall + i);
    const double y = axis.y + n.height * (0.5 + 0.5 * spread) + 0.3 * radius * std::sin(whirl) +
                     0.9 * fall - 6 * spread;
    const bool near = std::sin(whirl) > 0 || frame > kWhirlEnd;
    // Kept clear of the frame's edges, where a note would be cut off.
    const Point at{std::clamp(x, 7.0, 81.0), std::min(y, 82.0)};
    if (near != nearSide) continue;
    const double fade = Ramp(frame, count - 14 + 0.4 * (i % 5), count + 0.2 * (i % 5));
    const double size = Ramp(t, 0, 1.5) * (1 - fade);
    const double flutter = 0.5 + 0.5 * std::sin(0.9 * frame + 1.7 * i);
    DrawFlutteringBanknote(cr, at, n.spin * frame, flutter, size);
  }
}

}  // namespace

Shot AbayAttack5(bool facingUp, int frame, int count) {
  const Pose stand = AbayStand(facingUp);
  Pose coil = stand;
  coil.bob = -5;
  coil.twist = -40;
  coil.lean = 8;
  coil.armLeft = coil.armRight = {40, -15, 110};
  coil.legLeft = {4, 0, 2};
  coil.legRight = {-4, 0, 2};
  // Spinning on one foot, arms flung out flat like the blades of a fan.
  Pose spin = stand;
  spin.armLeft = spin.armRight = {5, 88, 0};
  spin.legLeft = {2, 5, 3};
  spin.legRight = {0, 0, 1};
  spin.headPitch = -6;
  spin.mouthOpen = 0.4;
  Pose unwind = stand;
  unwind.armLeft = unwind.armRight = {15, 40, 30};
  unwind.bob = -2;
  const int last = AttackDrawnFrames(count);
  const PoseKey keys[] = {{1, stand},
                          {kSpinStart * 1.0, coil},
                          {kSpinStart + 2.0, spin},
                          {kSpinStop - 4.0, spin},
                          {kSpinStop * 1.0, unwind},
                          {last - 2.0, stand},
                          {last * 1.0, stand}};
  Shot shot{Kind::kAbay, PoseAt(keys, frame), {}, {}};
  // Whole turns, so that the spin ends facing the banker again, exactly as it started.
  shot.pose.yaw =
      stand.yaw + std::fmod(360 * kSpinTurns * Ease(frame, kSpinStart, kSpinStop), 360.0);
  const double whirl = AbayWhirl(frame);
  // Drifts a little towards the banker while spinning.
  if (!facingUp) shot.staging.shiftX = -6 * whirl;
  const double phase = 0.31 * frame;
  const double shift = shot.staging.shiftX;
  shot.extras.push_back({false, false, [whirl, phase, shift](cairo_t* cr, const Figure&) {
                           DrawWhirl(cr, {44 + shift, 60}, 27, phase, whirl, false);
                         }});
  shot.extras.push_back({true, false, [whirl, phase, shift](cairo_t* cr, const Figure&) {
                           DrawWhirl(cr, {44 + shift, 60}, 27, phase, whirl, true);
                         }});
  if (frame == kGraze || frame == kBlowFrame || frame == kBlowFrame + 1) {
    const double size = frame == kBlowFrame ? 12 : 7;
    const Point at = facingUp ? Point{frame == kGraze ? 56.0 : 34.0, 20}
                              : Point{12, frame == kGraze ? 44.0 : 36.0};
    shot.extras.push_back({true, false, [at, size](cairo_t* cr, const Figure&) {
                             DrawImpact(cr, at, size, 1, kCoredImpact);
                           }});
  }
  return shot;
}

Shot BankerDeath5(bool facingRight, int frame, int count) {
  const Pose stand = VictimStand(facingRight);
  Pose alarm = stand;
  alarm.lean = -8;
  alarm.mouthOpen = 0.7;
  alarm.armLeft = alarm.armRight = {50, 25, 70};
  Pose graze = alarm;
  graze.headRoll = 20;
  graze.eyesClosed = 1;
  graze.lean = -12;
  // Caught in the whirl: flailing, lifted off his feet.
  Pose flail = stand;
  flail.armLeft = {160, 45, 30};
  flail.armRight = {140, 60, 50};
  flail.legLeft = {4, 6, 3};
  flail.legRight = {-3, 3, 3};
  flail.mouthOpen = 1;
  flail.eyesClosed = 0.5;
  const PoseKey keys[] = {{1, stand},
                          {kSpinStart + 2.0, alarm},
                          {kGraze - 1.0, alarm},
                          {kGraze * 1.0, graze},
                          {kGraze + 1.5, alarm},
                          {kBlowFrame - 0.5, alarm},
                          {kBlowFrame + 1.0, flail}};
  Shot shot{Kind::kBanker, PoseAt(keys, frame), {}, {}};
  // Spins faster and faster once struck.
  const double spun = std::max(0, frame - kBlowFrame);
  shot.pose.yaw = stand.yaw + std::fmod(9 * spun * spun, 360.0);
  Staging& s = shot.staging;
  s.pivotY = 50;
  const double lift = Ease(frame, kBlowFrame, kBlowFrame + 6);
  s.shiftY = -8 * lift;
  // Whirled thinner and thinner until only his money is left.
  const double thin = Ease(frame, kNotesOut, kBankerGone);
  s.squash = 1 - 0.35 * thin;
  s.rotation = 6 * std::sin(1.3 * frame) * lift;
  s.opacity = 1 - thin;
  const double whirl =
      Ramp(frame, kBlowFrame, kBlowFrame + 2) * (1 - Ramp(frame, kWhirlEnd - 2, kWhirlEnd + 2));
  const double phase = 0.29 * frame;
  shot.extras.push_back({false, false, [whirl, phase, frame, count](cairo_t* cr, const Figure&) {
                           DrawWhirl(cr, {44, 56}, 26, phase, whirl, false);
                           DrawNotes(cr, frame, count, false);
                         }});
  shot.extras.push_back({true, false, [whirl, phase, frame, count](cairo_t* cr, const Figure&) {
                           DrawWhirl(cr, {44, 56}, 26, phase, whirl, true);
                           DrawNotes(cr, frame, count, true);
                         }});
  return shot;
}

}  // namespace character_art
