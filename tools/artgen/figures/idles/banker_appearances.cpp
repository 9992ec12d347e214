// A banker appearing in the room: built up from the feet in a beam of light from above,
// or gathered out of a swirl of golden coins; both end on the front stand.
#include <algorithm>
#include <cmath>
#include <span>

#include "tools/artgen/figures/body/shot.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/idles/banker_idle_kit.h"
#include "tools/artgen/figures/idles/idles.h"
#include "tools/artgen/figures/marks/marks.h"

namespace character_art {
namespace {

constexpr double kCenterX = 44;
constexpr double kFloorY = 86;

// Smooth 0..1 between two beats.
double Ease(double beat, double from, double to) {
  const double t = Ramp(beat, from, to);
  return t * t * (3 - 2 * t);
}

// Eyes shut and arms a little raised while carried in, a blink and a settle on arrival.
Pose Arriving(double beat, double land) {
  Pose carried = BankerStand();
  carried.eyesClosed = 1;
  carried.armLeft = carried.armRight = {12, 24, 30};
  carried.headPitch = 6;
  Pose landed = BankerStand();
  landed.bob = -1.2;
  landed.eyesClosed = 0.3;
  landed.armLeft = landed.armRight = {6, 12, 20};
  Pose look = BankerStand();
  look.headYaw = 14;
  look.headPitch = -3;
  const PoseKey keys[] = {{1, carried},
                          {land, carried},
                          {land + 1, landed},
                          {land + 2, look},
                          {land + 3.5, BankerStand()}};
  return PoseAt(keys, beat);
}

// Motes of light drifting up the beam.
void AddMotes(Shot& shot, double beat, double strength) {
  shot.extras.push_back(
      {true, false, [beat, strength](cairo_t* cr, const Figure&) {
         constexpr double kOffsets[] = {-9, 6, -3, 11, -12, 2};
         for (int i = 0; i < 6; ++i) {
           const double rise = std::fmod(beat * 7 + i * 13.0, 78);
           const double y = kFloorY - 4 - rise;
           const double fade = std::min(1.0, rise / 10) * (1 - rise / 90);
           const double size = 1.4 + 0.9 * ((i * 5) % 3);
           DrawTwinkle(cr, {kCenterX + kOffsets[i] * strength, y}, size, fade * strength);
         }
       }});
}

// 1: the beam strikes down, widens, the banker builds up in it from the feet, and the
// light narrows away.
Shot BeamIn(double beat) {
  Shot shot{Kind::kBanker, Arriving(beat, 13), {}, {}};
  Staging& s = shot.staging;
  s.effect = Effect::kBeam;
  s.effectPhase = Ramp(beat, 0.4, 2);
  s.effectStrength = 0.5 + 0.5 * Ease(beat, 1, 3) - Ease(beat, 12.5, 16.6);
  s.reveal = Ease(beat, 3.5, 13);
  s.glow = 0.6 * (1 - Ease(beat, 11, 15.5));
  if (s.effectPhase >= 1) AddMotes(shot, beat, s.effectStrength);
  return shot;
}

// 2: coins pour in on a wide spiral, close round a golden shape of the banker, and
// vanish into him with a flash.
Shot CoinsIn(double beat) {
  Shot shot{Kind::kBanker, Arriving(beat, 11.5), {}, {}};
  Staging& s = shot.staging;
  s.effect = Effect::kCoins;
  s.effectStrength = 1.15 - 1.15 * Ease(beat, 1, 12.2);
  s.effectPhase = 0.1 * beat + 0.018 * beat * beat;
  s.opacity = Ease(beat, 3, 10);
  s.glow = 0.8 * (1 - Ease(beat, 11.5, 15));
  // A little stretch as the coins close, then the figure settles.
  s.squash = 1 + 0.06 * (Ease(beat, 10.5, 12) - Ease(beat, 12, 13.5));
  const double flash = std::min(Ramp(beat, 11.4, 12), 1 - Ramp(beat, 12.5, 15));
  if (flash > 0) {
    const double spread = Ramp(beat, 11.4, 15);
    shot.extras.push_back(
        {true, false, [flash, spread](cairo_t* cr, const Figure&) {
           DrawTwinkle(cr, {kCenterX, 52}, 7 + 9 * (1 - spread), flash);
           for (int i = 0; i < 6; ++i) {
             const double a = kPi / 3 * i + 0.4;
             const double r = 10 + 18 * spread;
             DrawTwinkle(cr, {kCenterX + r * std::cos(a), 50 + r * std::sin(a)}, 2.5, flash);
           }
         }});
  }
  return shot;
}

}  // namespace

Shot BankerTeleportShot(int teleport, int frame, int count) {
  if (teleport % 2 == 1) return BeamIn(StretchedBeat(frame, count, 17));
  return CoinsIn(StretchedBeat(frame, count, 16));
}

}  // namespace character_art
