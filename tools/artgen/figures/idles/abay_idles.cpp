// Abay's idles: eight small stories told from the front stand and back to it, each
// keyframed with a lead-in, the act and a settle.
#include <algorithm>
#include <functional>
#include <span>

#include "tools/artgen/figures/body/landmarks.h"
#include "tools/artgen/figures/body/palette.h"
#include "tools/artgen/figures/body/shot.h"
#include "tools/artgen/figures/body/timing.h"
#include "tools/artgen/figures/idles/idles.h"
#include "tools/artgen/figures/marks/marks.h"
#include "tools/artgen/figures/moves/moves.h"

namespace character_art {
namespace {

// Poses built from this copy name just the fields that differ, so the rest stay at the stand.
Pose Stand() {
  return StandPose(Kind::kAbay, kFacingDown);
}

// How strongly a prop shows on a frame: fades in over [in0, in1], out over [out0, out1].
double Window(double beat, double in0, double in1, double out0, double out1) {
  // The smaller of the rise and the fall wins, so the value reaches 1 only if the rise ends before
  // the fall begins. With 7, 8, 11, 12 it is 0.5 at beat 7.5, 1 at 9 and 0.75 at 11.25.
  return std::min(Ramp(beat, in0, in1), 1 - Ramp(beat, out0, out1));
}

Shot Acted(std::span<const PoseKey> keys, double beat) {
  // The empty staging takes its defaults, so an idle is fully opaque, unturned and without an
  // effect.
  return Shot{Kind::kAbay, PoseAt(keys, beat), {}, {}};
}

void AddProp(Shot& shot, bool inFront, std::function<void(cairo_t*, const Figure&)> draw) {
  // The second flag puts the prop through the figure's staging. The callback runs after the idle's
  // function has returned, so callers capture their values by copy.
  shot.extras.push_back({inFront, true, std::move(draw)});
}

// 1: hands clasped, a long stretch up on tiptoe, a bend to the side, arms dropped loose.
Shot Stretch(double beat) {
  Pose gather = Stand();
  gather.bob = -1.5;
  gather.armLeft = gather.armRight = {34, -24, 19, 36};
  gather.headPitch = 6;
  Pose reach = Stand();
  reach.armLeft = reach.armRight = {180, 30, 0};
  // Lifting both feet equally raises the whole figure on screen, because its shift follows the
  // smaller lift.
  reach.legLeft.lift = reach.legRight.lift = 2;
  reach.headPitch = -14;
  reach.eyesClosed = 1;
  reach.mouthOpen = 0.45;
  // Copying the reach keeps the eyes shut and the mouth open through the sideways bend.
  Pose bend = reach;
  bend.sway = 3;
  bend.headRoll = 14;
  bend.armLeft = {175, 48, 0};
  bend.armRight = {175, 8, 0};
  bend.legLeft.lift = bend.legRight.lift = 0.5;
  Pose loose = Stand();
  loose.armLeft = loose.armRight = {20, 30, 40};
  loose.bob = -0.8;
  loose.eyesClosed = 0.4;
  // The last key's beat is the length that AbayIdleShot gives StretchedBeat for this story. Change
  // them together, or the settle is cut short or the keys end before the frames do.
  const PoseKey keys[] = {{1, Stand()}, {2, gather}, {3, reach},
                          {4, bend},    {5, loose},  {6, Stand()}};
  return Acted(keys, beat);
}

// 2: a hand shading the eyes, a long look to one side, then the other, and back.
Shot LookAround(double beat) {
  // Not a key itself: it carries the shading hand into the three looks, so the arm stays up while
  // the head turns.
  Pose shade = Stand();
  shade.armRight = {123, 5, 41, 54};
  shade.lean = 4;
  Pose left = shade;
  left.headYaw = 52;
  left.twist = 12;
  left.sway = 1.5;
  left.headPitch = 4;
  Pose middle = shade;
  middle.headPitch = -2;
  Pose right = shade;
  right.headYaw = -55;
  right.twist = -12;
  right.sway = -1.5;
  right.headPitch = 4;
  Pose lower = Stand();
  lower.armRight = {40, 14, 70};
  // Repeating a pose at two beats holds it. The look to the left lasts from 3 to 5.5, so beat 6 is
  // already a quarter of the way through the gap to the middle.
  const PoseKey keys[] = {{1, Stand()}, {3, left},   {5.5, left}, {7.5, middle},
                          {9, right},   {11, right}, {12, lower}, {13, Stand()}};
  return Acted(keys, beat);
}

// 3: fist pressed into palm, a crack, and again the other way; a shake of the hands,
// then the neck cracked to each side.
Shot CrackKnuckles(double beat) {
  Pose lace = Stand();
  lace.armLeft = lace.armRight = {77, -14, 23, 54};
  lace.headPitch = 12;
  lace.bob = -0.5;
  Pose pressA = lace;
  pressA.twist = 10;
  pressA.bob = -1.5;
  pressA.headPitch = 16;
  pressA.eyesClosed = 0.8;
  pressA.armLeft.fold = 60;
  Pose pressB = pressA;
  pressB.twist = -10;
  // Copied from the first press, so the left arm's extra fold has to be put back to the laced
  // value before the right arm takes it over.
  pressB.armLeft.fold = 54;
  pressB.armRight.fold = 60;
  Pose shake = Stand();
  shake.armLeft = shake.armRight = {35, 34, 50};
  shake.headPitch = 4;
  Pose neckLeft = Stand();
  neckLeft.headRoll = 26;
  neckLeft.eyesClosed = 1;
  neckLeft.mouthOpen = 0.15;
  neckLeft.armLeft = neckLeft.armRight = {8, 14, 20};
  Pose neckRight = neckLeft;
  neckRight.headRoll = -26;
  Pose ready = Stand();
  ready.headPitch = -6;
  ready.armLeft = ready.armRight = {10, 16, 40};
  const PoseKey keys[] = {{1, Stand()},   {2, lace},     {3, pressA},   {4, lace},
                          {5, pressB},    {6, shake},    {7, neckLeft}, {8, Stand()},
                          {9, neckRight}, {10.5, ready}, {13, Stand()}};
  Shot shot = Acted(keys, beat);
  // Each crack flashes on its frame and fades, growing, on the next.
  auto crack = [beat](double at) {
    // The fade stops at 0.45, so without this cut a burst would linger to the end. For the crack
    // at 3 the values are 0 at beat 2.5, 1 at 3, 0.45 at 4 and 0 after 4.5.
    if (beat > at + 1.5) return 0.0;
    return std::min(Ramp(beat, at - 0.5, at), 1 - 0.55 * Ramp(beat, at, at + 1));
  };
  auto grow = [beat](double at) { return 6 + 3 * Ramp(beat, at, at + 1); };
  // One burst serves both cracks of the hands. The switch at 4.5 is where the first has ended and
  // the second starts from 0; the neck does the same at 8.5.
  const double handsAt = beat < 4.5 ? 3 : 5;
  const double neckAt = beat < 8.5 ? 7 : 9;
  const double hands = crack(handsAt);
  const double neck = crack(neckAt);
  const double handsSize = grow(handsAt);
  const double neckSize = grow(neckAt);
  // A positive roll tips the head towards +x, so the neck tilted at beat 7 is stretched on the -x
  // side.
  const double side = neckAt < 8 ? -1 : 1;
  AddProp(shot, true, [hands, neck, handsSize, neckSize, side](cairo_t* cr, const Figure& f) {
    if (hands > 0) {
      const Point l = HandOf(f, true);
      const Point r = HandOf(f, false);
      DrawBurst(cr, {(l.x + r.x) / 2, (l.y + r.y) / 2 - 1}, handsSize + 2, hands);
    }
    if (neck > 0) {
      // On the side of the neck that the tilt stretches.
      const double r = f.look().headRadius;
      DrawBurst(cr, f.Project(f.HeadPoint({side * 0.95 * r, -0.55 * r, 0})), neckSize, neck);
    }
  });
  return shot;
}

// 4: a fighting stance and a flurry at the air: jab, cross, hook, uppercut.
Shot ShadowBox(double beat) {
  Pose guard = Stand();
  // The guard's leg placement is inherited by the punches, so the feet keep their stance while the
  // body twists above them.
  guard.legLeft = {3.5, 0, 2.2};
  guard.legRight = {-3, 0, 2.2};
  guard.bob = -2;
  guard.armLeft = guard.armRight = {38, 16, 118};
  guard.headPitch = 6;
  Pose bounce = guard;
  bounce.bob = -0.8;
  Pose jab = guard;
  jab.armLeft = {80, 62, 0};
  jab.twist = -16;
  jab.lean = 5;
  Pose cross = guard;
  cross.armRight = {80, 62, 0};
  cross.twist = 22;
  cross.lean = 6;
  cross.sway = 1.5;
  Pose hook = guard;
  hook.armLeft = {80, 62, 95};
  hook.twist = -26;
  hook.sway = -1.5;
  Pose uppercut = guard;
  uppercut.armRight = {158, 6, 55};
  uppercut.twist = 14;
  uppercut.bob = 0;
  uppercut.legRight.lift = 1;
  uppercut.headPitch = -6;
  Pose proud = Stand();
  proud.headPitch = -8;
  proud.armLeft = proud.armRight = {14, 14, 55};
  const PoseKey keys[] = {{1, Stand()},  {2, guard},  {3, jab},      {4, bounce},
                          {5, cross},    {6, guard},  {7, hook},     {8, bounce},
                          {9, uppercut}, {10, guard}, {11.5, proud}, {13, Stand()}};
  Shot shot = Acted(keys, beat);
  // `at` and `left` must match the key that throws the punch: the left hand at 3 and 7, the right
  // at 5 and 9.
  struct Punch {
    double at;
    bool left;
    double dx;
    double dy;
  };
  constexpr Punch kPunches[] = {
      {3, true, -7, 2}, {5, false, 7, 2}, {7, true, 8, 1}, {9, false, 0, 8}};
  for (const Punch& p : kPunches) {
    // Each window spans 1.1 beats and the punches lie 2 apart, so lines show for one punch at a
    // time. For the jab they build from 2.6, are full from 3 to 3.2 and are gone by 3.7.
    const double alpha = Window(beat, p.at - 0.4, p.at, p.at + 0.2, p.at + 0.7);
    if (alpha <= 0) continue;
    // The punch is copied into the callback because the local table is gone by the time it draws.
    AddProp(shot, true, [p, alpha](cairo_t* cr, const Figure& f) {
      DrawSpeedLines(cr, HandOf(f, p.left), p.dx, p.dy, alpha);
    });
  }
  return shot;
}

// 5: a slow, huge yawn with arms flung wide, a polite hand over the mouth, a drowsy
// shake of the head.
Shot Yawn(double beat) {
  Pose inhale = Stand();
  inhale.armLeft = inhale.armRight = {25, 32, 40};
  inhale.headPitch = -6;
  inhale.mouthOpen = 0.35;
  inhale.eyesClosed = 0.5;
  inhale.bob = -0.6;
  Pose wide = Stand();
  wide.armLeft = wide.armRight = {150, 62, 40};
  wide.headPitch = -20;
  wide.mouthOpen = 1;
  wide.eyesClosed = 1;
  wide.legLeft.lift = wide.legRight.lift = 1.5;
  wide.lean = -4;
  Pose wider = wide;
  wider.armLeft = wider.armRight = {162, 52, 26};
  wider.headPitch = -22;
  Pose cover = Stand();
  cover.armRight = {79, -23, 72, 28};
  cover.mouthOpen = 0.6;
  cover.eyesClosed = 0.8;
  cover.headPitch = -2;
  // Going from cover to pat and back moves the elbow by 10 degrees, which taps the hand on a mouth
  // that is half closing.
  Pose pat = cover;
  pat.armRight.elbow = 62;
  pat.mouthOpen = 0.3;
  Pose shakeA = Stand();
  shakeA.headYaw = 16;
  shakeA.eyesClosed = 0.55;
  shakeA.armRight = {20, 12, 30};
  Pose shakeB = shakeA;
  shakeB.headYaw = -16;
  Pose blink = Stand();
  blink.eyesClosed = 0.9;
  const PoseKey keys[] = {{1, Stand()}, {3, inhale},  {6, wide},   {9, wider},
                          {10, wide},   {12, cover},  {13, pat},   {14, cover},
                          {15, shakeA}, {16, shakeB}, {17, blink}, {18, Stand()}};
  Shot shot = Acted(keys, beat);
  // The tear wells up during the widest part of the yawn and has gone by beat 12, when the hand
  // reaches the mouth.
  const double tear = Window(beat, 7, 8, 11, 12);
  AddProp(shot, true, [tear, beat](cairo_t* cr, const Figure& f) {
    // Placed in head coordinates, so the tear stays by the eye as the head tips back.
    const Point eye = f.Project(f.HeadPoint({-5, 0, 11}));
    DrawSweatDrop(cr, {eye.x - 2.5, eye.y + 1 + 2 * Ramp(beat, 8, 11)}, 1.3, tear, kInkedDrop);
  });
  return shot;
}

// 6: a puzzled scratch of the head, a question mark popping up, the hand drifting down.
Shot ScratchHead(double beat) {
  Pose wonder = Stand();
  wonder.headRoll = 6;
  wonder.headPitch = -4;
  wonder.armRight = {70, 30, 60};
  Pose scratchA = Stand();
  scratchA.armRight = {176, 27, -5, 50};
  scratchA.headRoll = 14;
  scratchA.mouthOpen = 0.2;
  scratchA.sway = 1;
  scratchA.armLeft = {6, 6, 60};
  // Small changes to the arm and the roll, alternated on successive beats from 4 to 8, make the
  // scratching.
  Pose scratchB = scratchA;
  scratchB.armRight = {168, 31, -12, 58};
  scratchB.headRoll = 12;
  Pose done = Stand();
  done.headRoll = 4;
  done.armRight = {30, 16, 40};
  Pose last = Stand();
  last.headRoll = 2;
  last.armRight = {10, 11, 22};
  // The last key stops just short of the stand, with the head still tilted by 2 and the arm a
  // little out.
  const PoseKey keys[] = {{1, Stand()},  {2.5, wonder}, {4, scratchA}, {5, scratchB}, {6, scratchA},
                          {7, scratchB}, {8, scratchA}, {9.5, done},   {11, last}};
  Shot shot = Acted(keys, beat);
  const double pop = Window(beat, 3.2, 4.2, 9, 10.5);
  // The mark grows while it fades in, and goes on growing slightly after: at beat 4 it has opacity
  // 0.8 and size about 7.5 of its final 9.
  const double grow = 0.6 + 0.4 * Ramp(beat, 3.2, 4.6);
  AddProp(shot, true, [pop, grow](cairo_t* cr, const Figure& f) {
    const Point top = HeadTop(f);
    DrawQuestionMark(cr, {top.x - 12, top.y - 2}, 9 * grow, pop, kInkedQuestion);
  });
  return shot;
}

// 7: arms out, two deep squats with a bounce, then a brow wiped clean of sweat.
Shot WarmUpSquat(double beat) {
  Pose armsOut = Stand();
  armsOut.armLeft = armsOut.armRight = {90, 42, 0};
  armsOut.bob = 0.5;
  Pose squat = armsOut;
  // Lowering the body with the feet planted is what bends the knees; spreading the feet as well
  // widens the squat.
  squat.bob = -11;
  squat.lean = 10;
  squat.legLeft.side = squat.legRight.side = 6;
  // Tips the face back against the lean of 10, so that it keeps looking out instead of at the
  // floor.
  squat.headPitch = -8;
  squat.mouthOpen = 0.25;
  Pose deep = squat;
  deep.bob = -12;
  Pose rise = armsOut;
  rise.legLeft.lift = rise.legRight.lift = 1;
  Pose wipe = Stand();
  wipe.armRight = {150, 20, 95, 75};
  wipe.headPitch = -4;
  wipe.eyesClosed = 0.7;
  Pose wiped = wipe;
  wiped.armRight = {150, 42, 100, 98};
  const PoseKey keys[] = {{1, Stand()}, {3, armsOut}, {5, squat},      {6, deep},
                          {8, rise},    {10, squat},  {11, deep},      {13, rise},
                          {14, wipe},   {15, wiped},  {16.5, Stand()}, {18, Stand()}};
  Shot shot = Acted(keys, beat);
  const double drop = Window(beat, 14.4, 15, 16.2, 17);
  // Sideways travel grows evenly and the fall with the square, which bends the path like a thrown
  // drop. At beat 15.75 it is 3 out and 2.5 down; at 17 it would be 6 and 10, but the drop has
  // faded by then.
  const double fling = Ramp(beat, 14.5, 17);
  AddProp(shot, true, [drop, fling](cairo_t* cr, const Figure& f) {
    const Point top = HeadTop(f);
    DrawSweatDrop(cr, {top.x - 15 - 6 * fling, top.y + 6 + 10 * fling * fling}, 1.8, drop,
                  kInkedDrop);
  });
  return shot;
}

// 8: fists on the hips, chin up, a firm nod, and a raised fist with a twinkling grin.
Shot ConfidentNod(double beat) {
  Pose first = Stand();
  first.headPitch = -3;
  Pose hips = Stand();
  hips.armLeft = hips.armRight = {-6, 38, 32, 88};
  hips.headPitch = -10;
  hips.bob = 0.5;
  Pose nod = hips;
  nod.headPitch = 20;
  nod.eyesClosed = 0.7;
  Pose fistUp = Stand();
  fistUp.armRight = {60, 26, 78};
  // The left fist stays on the hip while the right one goes up.
  fistUp.armLeft = hips.armLeft;
  fistUp.headPitch = -6;
  fistUp.headRoll = -6;
  const PoseKey keys[] = {{1, first}, {3, hips},   {4, hips},   {5, nod},
                          {6, hips},  {8, fistUp}, {9, fistUp}, {11, Stand()}};
  Shot shot = Acted(keys, beat);
  const double show = Window(beat, 7.2, 8, 9.4, 10.2);
  AddProp(shot, true, [show, beat](cairo_t* cr, const Figure& f) {
    if (show <= 0) return;
    // A twinkle off the grin.
    const double r = f.look().headRadius;
    const Point grin = f.Project(f.HeadPoint({0.35 * r, -0.5 * r, 0.8 * r}));
    DrawTwinkle(cr, {grin.x + 3, grin.y}, 2.5 + 2.5 * Ramp(beat, 8, 9), show);
    // The fist below is drawn without `show`, so it appears at once instead of fading. The
    // threshold keeps it to about beats 7.6 to 9.8, around the hold of the raised arm.
    if (show < 0.5) return;
    // The raised fist, held in front of its sleeve.
    const Point hand = HandOf(f, false);
    const Material& skin = f.look().skin;
    cairo_new_path(cr);
    cairo_arc(cr, hand.x, hand.y, 3.3, 0, 2 * kPi);
    // The stroke is 2.4 wide on a radius of 3.3, so ink reaches 4.5. The fill then covers its
    // inner half and leaves a rim of 1.2.
    cairo_set_line_width(cr, 2.4);
    SetColour(cr, kInkWarm);
    cairo_stroke_preserve(cr);
    SetColour(cr, skin.base);
    cairo_fill(cr);
  });
  return shot;
}

}  // namespace

Shot AbayIdleShot(int idle, int frame, int count) {
  // Numbers past 8 start over, so idle 9 plays the stretch again. FindShot passes numbers from 1
  // up.
  switch ((idle - 1) % 8) {
    case 0:
      // Each length equals the beat of the story's last key. A story of 13 beats stored in 25
      // frames advances half a beat a frame, so frame 2 falls on beat 1.5.
      return Stretch(StretchedBeat(frame, count, 6));
    case 1:
      return LookAround(StretchedBeat(frame, count, 13));
    case 2:
      return CrackKnuckles(StretchedBeat(frame, count, 13));
    case 3:
      return ShadowBox(StretchedBeat(frame, count, 13));
    case 4:
      return Yawn(StretchedBeat(frame, count, 18));
    case 5:
      return ScratchHead(StretchedBeat(frame, count, 11));
    case 6:
      return WarmUpSquat(StretchedBeat(frame, count, 18));
    default:
      return ConfidentNod(StretchedBeat(frame, count, 11));
  }
}

}  // namespace character_art
