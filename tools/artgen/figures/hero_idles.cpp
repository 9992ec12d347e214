// The hero's idles: eight small stories told from the front stand and back to it, each
// keyframed with a lead-in, the act and a settle.
#include <algorithm>
#include <functional>
#include <span>

#include "tools/artgen/figures/acting_props.h"
#include "tools/artgen/figures/shot.h"
#include "tools/artgen/figures/timing.h"

namespace character_art {
namespace {

Pose Stand() {
  return StandPose(Kind::kHero, kFacingDown);
}

// How strongly a prop shows on a frame: fades in over [in0, in1], out over [out0, out1].
double Window(double beat, double in0, double in1, double out0, double out1) {
  // The smaller of the rising and the falling ramp wins, so the result is 0 outside the window and
  // 1 between in1 and out0.
  return std::min(Ramp(beat, in0, in1), 1 - Ramp(beat, out0, out1));
}

// Only the pose is filled in here; stories with props add them to the returned shot through
// AddProp.
Shot Acted(std::span<const PoseKey> keys, double beat) {
  return Shot{Kind::kHero, PoseAt(keys, beat), {}, {}};
}

// The callback is stored in the shot and runs after the story function has returned, so the
// lambdas passed in must capture their values by copy, not by reference.
void AddProp(Shot& shot, bool in_front, std::function<void(cairo_t*, const Figure&)> draw) {
  shot.extras.push_back({in_front, true, std::move(draw)});
}

// 1: hands clasped, a long stretch up on tiptoe, a bend to the side, arms dropped loose.
Shot Stretch(double beat) {
  Pose gather = Stand();
  gather.bob = -1.5;
  gather.arm_left = gather.arm_right = {34, -24, 19, 36};
  gather.head_pitch = 6;
  Pose reach = Stand();
  reach.arm_left = reach.arm_right = {180, 30, 0};
  // Equal lifts on both feet matter: Figure raises the whole body by the smaller one, so lifting a
  // single foot would not put the hero on tiptoe.
  reach.leg_left.lift = reach.leg_right.lift = 2;
  reach.head_pitch = -14;
  reach.eyes_closed = 1;
  reach.mouth_open = 0.45;
  // Starting from reach keeps the closed eyes, the open mouth and the tilted-back head; only the
  // arms, the sideways tilt and the height change.
  Pose bend = reach;
  bend.sway = 3;
  bend.head_roll = 14;
  bend.arm_left = {175, 48, 0};
  bend.arm_right = {175, 8, 0};
  bend.leg_left.lift = bend.leg_right.lift = 0.5;
  Pose loose = Stand();
  loose.arm_left = loose.arm_right = {20, 30, 40};
  loose.bob = -0.8;
  loose.eyes_closed = 0.4;
  const PoseKey keys[] = {{1, Stand()}, {2, gather}, {3, reach},
                          {4, bend},    {5, loose},  {6, Stand()}};
  return Acted(keys, beat);
}

// 2: a hand shading the eyes, a long look to one side, then the other, and back.
Shot LookAround(double beat) {
  Pose shade = Stand();
  shade.arm_right = {123, 5, 41, 54};
  shade.lean = 4;
  // The three looks are copies of shade, so the hand stays at the brow from beat 3 to beat 11
  // while head, twist and sway move together.
  Pose left = shade;
  left.head_yaw = 52;
  left.twist = 12;
  left.sway = 1.5;
  left.head_pitch = 4;
  Pose middle = shade;
  middle.head_pitch = -2;
  Pose right = shade;
  right.head_yaw = -55;
  right.twist = -12;
  right.sway = -1.5;
  right.head_pitch = 4;
  Pose lower = Stand();
  lower.arm_right = {40, 14, 70};
  // Giving the same pose at two beats holds it: the look to the left rests from 3 to 5.5 and the
  // one to the right from 9 to 11.
  const PoseKey keys[] = {{1, Stand()}, {3, left},   {5.5, left}, {7.5, middle},
                          {9, right},   {11, right}, {12, lower}, {13, Stand()}};
  return Acted(keys, beat);
}

// 3: fist pressed into palm, a crack, and again the other way; a shake of the hands,
// then the neck cracked to each side.
Shot CrackKnuckles(double beat) {
  Pose lace = Stand();
  lace.arm_left = lace.arm_right = {77, -14, 23, 54};
  lace.head_pitch = 12;
  lace.bob = -0.5;
  Pose press_a = lace;
  press_a.twist = 10;
  press_a.bob = -1.5;
  press_a.head_pitch = 16;
  press_a.eyes_closed = 0.8;
  press_a.arm_left.fold = 60;
  // The second press mirrors the twist and hands the stronger fold of 60 from the left arm to the
  // right.
  Pose press_b = press_a;
  press_b.twist = -10;
  press_b.arm_left.fold = 54;
  press_b.arm_right.fold = 60;
  Pose shake = Stand();
  shake.arm_left = shake.arm_right = {35, 34, 50};
  shake.head_pitch = 4;
  Pose neck_left = Stand();
  neck_left.head_roll = 26;
  neck_left.eyes_closed = 1;
  neck_left.mouth_open = 0.15;
  neck_left.arm_left = neck_left.arm_right = {8, 14, 20};
  Pose neck_right = neck_left;
  neck_right.head_roll = -26;
  Pose ready = Stand();
  ready.head_pitch = -6;
  ready.arm_left = ready.arm_right = {10, 16, 40};
  // The flashes below are timed to these keys: the hands crack at beats 3 and 5 and the neck at 7
  // and 9. Moving a key means moving its flash too.
  const PoseKey keys[] = {{1, Stand()},    {2, lace},     {3, press_a},   {4, lace},
                          {5, press_b},    {6, shake},    {7, neck_left}, {8, Stand()},
                          {9, neck_right}, {10.5, ready}, {13, Stand()}};
  Shot shot = Acted(keys, beat);
  // Each crack flashes on its frame and fades, growing, on the next.
  auto crack = [beat](double at) {
    // For a crack at beat 3 the flash starts at 2.5, is full at 3, sinks to 0.45 by 4 and is cut
    // off after 4.5.
    if (beat > at + 1.5) return 0.0;
    return std::min(Ramp(beat, at - 0.5, at), 1 - 0.55 * Ramp(beat, at, at + 1));
  };
  auto grow = [beat](double at) { return 6 + 3 * Ramp(beat, at, at + 1); };
  // The switch at 4.5 falls exactly where the first flash ends and the second begins, so one value
  // can serve both cracks. The neck does the same at 8.5.
  const double hands_at = beat < 4.5 ? 3 : 5;
  const double neck_at = beat < 8.5 ? 7 : 9;
  const double hands = crack(hands_at);
  const double neck = crack(neck_at);
  const double hands_size = grow(hands_at);
  const double neck_size = grow(neck_at);
  // At beat 7 the head rolls towards the character's left, so the burst goes to his right (-1); at
  // beat 9 both are reversed.
  const double side = neck_at < 8 ? -1 : 1;
  AddProp(shot, true, [hands, neck, hands_size, neck_size, side](cairo_t* cr, const Figure& f) {
    if (hands > 0) {
      // The burst sits midway between the projected hands, so it follows them through the twist of
      // the press.
      const Point l = HandPoint(f, true);
      const Point r = HandPoint(f, false);
      DrawBurst(cr, {(l.x + r.x) / 2, (l.y + r.y) / 2 - 1}, hands_size + 2, hands);
    }
    if (neck > 0) {
      // On the side of the neck that the tilt stretches.
      const double r = f.look().head_radius;
      DrawBurst(cr, f.Project(f.HeadPoint({side * 0.95 * r, -0.55 * r, 0})), neck_size, neck);
    }
  });
  return shot;
}

// 4: a fighting stance and a flurry at the air: jab, cross, hook, uppercut.
Shot ShadowBox(double beat) {
  Pose guard = Stand();
  // The strikes below are copies of guard, so they share its staggered feet and an arm that is not
  // striking stays up.
  guard.leg_left = {3.5, 0, 2.2};
  guard.leg_right = {-3, 0, 2.2};
  guard.bob = -2;
  guard.arm_left = guard.arm_right = {38, 16, 118};
  guard.head_pitch = 6;
  Pose bounce = guard;
  bounce.bob = -0.8;
  Pose jab = guard;
  jab.arm_left = {80, 62, 0};
  // A negative twist brings the left shoulder forwards behind the left fist; the cross uses a
  // positive one to do the same for the right.
  jab.twist = -16;
  jab.lean = 5;
  Pose cross = guard;
  cross.arm_right = {80, 62, 0};
  cross.twist = 22;
  cross.lean = 6;
  cross.sway = 1.5;
  Pose hook = guard;
  hook.arm_left = {80, 62, 95};
  hook.twist = -26;
  hook.sway = -1.5;
  Pose uppercut = guard;
  uppercut.arm_right = {158, 6, 55};
  uppercut.twist = 14;
  uppercut.bob = 0;
  uppercut.leg_right.lift = 1;
  uppercut.head_pitch = -6;
  Pose proud = Stand();
  proud.head_pitch = -8;
  proud.arm_left = proud.arm_right = {14, 14, 55};
  const PoseKey keys[] = {{1, Stand()},  {2, guard},  {3, jab},      {4, bounce},
                          {5, cross},    {6, guard},  {7, hook},     {8, bounce},
                          {9, uppercut}, {10, guard}, {11.5, proud}, {13, Stand()}};
  Shot shot = Acted(keys, beat);
  // Each entry ties speed lines to a strike: at is the beat of its key above, and left tells which
  // hand throws it. Both must stay in step with the poses.
  struct Punch {
    double at;
    bool left;
    double dx;
    double dy;
  };
  constexpr Punch kPunches[] = {
      {3, true, -7, 2}, {5, false, 7, 2}, {7, true, 8, 1}, {9, false, 0, 8}};
  for (const Punch& p : kPunches) {
    // The jab's lines fade in from 2.6 to 3, hold until 3.2 and are gone by 3.7. The cross starts
    // at 4.6, so the windows of two punches never overlap.
    const double alpha = Window(beat, p.at - 0.4, p.at, p.at + 0.2, p.at + 0.7);
    if (alpha <= 0) continue;
    // p is a reference to the table entry, but the capture copies the whole Punch, so the callback
    // does not depend on the loop.
    AddProp(shot, true, [p, alpha](cairo_t* cr, const Figure& f) {
      DrawSpeedLines(cr, HandPoint(f, p.left), p.dx, p.dy, alpha);
    });
  }
  return shot;
}

// 5: a slow, huge yawn with arms flung wide, a polite hand over the mouth, a drowsy
// shake of the head.
Shot Yawn(double beat) {
  Pose inhale = Stand();
  inhale.arm_left = inhale.arm_right = {25, 32, 40};
  inhale.head_pitch = -6;
  inhale.mouth_open = 0.35;
  inhale.eyes_closed = 0.5;
  inhale.bob = -0.6;
  Pose wide = Stand();
  wide.arm_left = wide.arm_right = {150, 62, 40};
  wide.head_pitch = -20;
  wide.mouth_open = 1;
  wide.eyes_closed = 1;
  wide.leg_left.lift = wide.leg_right.lift = 1.5;
  wide.lean = -4;
  // wider stretches the yawn a little further over beats 6 to 9, so the long peak keeps moving
  // instead of freezing.
  Pose wider = wide;
  wider.arm_left = wider.arm_right = {162, 52, 26};
  wider.head_pitch = -22;
  Pose cover = Stand();
  cover.arm_right = {79, -23, 72, 28};
  cover.mouth_open = 0.6;
  cover.eyes_closed = 0.8;
  cover.head_pitch = -2;
  // Only the elbow and the mouth change between cover and pat, so going from one to the other and
  // back at beats 12 to 14 reads as a small pat.
  Pose pat = cover;
  pat.arm_right.elbow = 62;
  pat.mouth_open = 0.3;
  Pose shake_a = Stand();
  shake_a.head_yaw = 16;
  shake_a.eyes_closed = 0.55;
  shake_a.arm_right = {20, 12, 30};
  Pose shake_b = shake_a;
  shake_b.head_yaw = -16;
  Pose blink = Stand();
  blink.eyes_closed = 0.9;
  const PoseKey keys[] = {{1, Stand()},  {3, inhale},   {6, wide},   {9, wider},
                          {10, wide},    {12, cover},   {13, pat},   {14, cover},
                          {15, shake_a}, {16, shake_b}, {17, blink}, {18, Stand()}};
  Shot shot = Acted(keys, beat);
  // The tear is fully visible from beat 8 to 11, the same stretch in which it slides down by two
  // rows.
  const double tear = Window(beat, 7, 8, 11, 12);
  AddProp(shot, true, [tear, beat](cairo_t* cr, const Figure& f) {
    // This point is a fixed offset in the head's own frame, so the tear follows the tilt of the
    // head. Its negative x puts it on the character's right side.
    const Point eye = f.Project(f.HeadPoint({-5, 0, 11}));
    DrawSweatDrop(cr, {eye.x - 2.5, eye.y + 1 + 2 * Ramp(beat, 8, 11)}, 1.3, tear);
  });
  return shot;
}

// 6: a puzzled scratch of the head, a question mark popping up, the hand drifting down.
Shot ScratchHead(double beat) {
  Pose wonder = Stand();
  wonder.head_roll = 6;
  wonder.head_pitch = -4;
  wonder.arm_right = {70, 30, 60};
  Pose scratch_a = Stand();
  scratch_a.arm_right = {176, 27, -5, 50};
  scratch_a.head_roll = 14;
  scratch_a.mouth_open = 0.2;
  scratch_a.sway = 1;
  scratch_a.arm_left = {6, 6, 60};
  // The two scratch poses differ by a few degrees in the arm and the head roll; alternating them
  // on each beat from 4 to 8 makes the hand rub.
  Pose scratch_b = scratch_a;
  scratch_b.arm_right = {168, 31, -12, 58};
  scratch_b.head_roll = 12;
  Pose done = Stand();
  done.head_roll = 4;
  done.arm_right = {30, 16, 40};
  // The final key is not quite the stand: a slight head roll and a slightly raised arm remain on
  // the last beat.
  Pose last = Stand();
  last.head_roll = 2;
  last.arm_right = {10, 11, 22};
  const PoseKey keys[] = {{1, Stand()},   {2.5, wonder},  {4, scratch_a},
                          {5, scratch_b}, {6, scratch_a}, {7, scratch_b},
                          {8, scratch_a}, {9.5, done},    {11, last}};
  Shot shot = Acted(keys, beat);
  const double pop = Window(beat, 3.2, 4.2, 9, 10.5);
  // The mark grows from 5.4 to its full size of 9 by beat 4.6, a little after it has become fully
  // visible at 4.2.
  const double grow = 0.6 + 0.4 * Ramp(beat, 3.2, 4.6);
  AddProp(shot, true, [pop, grow](cairo_t* cr, const Figure& f) {
    const Point top = HeadTop(f);
    DrawQuestionMark(cr, {top.x - 12, top.y - 2}, 9 * grow, pop);
  });
  return shot;
}

// 7: arms out, two deep squats with a bounce, then a brow wiped clean of sweat.
Shot WarmUpSquat(double beat) {
  Pose arms_out = Stand();
  arms_out.arm_left = arms_out.arm_right = {90, 42, 0};
  arms_out.bob = 0.5;
  Pose squat = arms_out;
  // Lowering bob drops the hips while the ankles stay near the floor, so ComputeLeg bends the
  // knees by itself. The wider leg side sets the feet apart.
  squat.bob = -11;
  squat.lean = 10;
  squat.leg_left.side = squat.leg_right.side = 6;
  // The head is pitched back by 8 against a lean of 10, which keeps the face nearly level during
  // the squat.
  squat.head_pitch = -8;
  squat.mouth_open = 0.25;
  // One unit lower than squat and keyed one beat after it, this gives the small bounce at the
  // bottom.
  Pose deep = squat;
  deep.bob = -12;
  Pose rise = arms_out;
  rise.leg_left.lift = rise.leg_right.lift = 1;
  Pose wipe = Stand();
  wipe.arm_right = {150, 20, 95, 75};
  wipe.head_pitch = -4;
  wipe.eyes_closed = 0.7;
  Pose wiped = wipe;
  wiped.arm_right = {150, 42, 100, 98};
  const PoseKey keys[] = {{1, Stand()}, {3, arms_out}, {5, squat},      {6, deep},
                          {8, rise},    {10, squat},   {11, deep},      {13, rise},
                          {14, wipe},   {15, wiped},   {16.5, Stand()}, {18, Stand()}};
  Shot shot = Acted(keys, beat);
  const double drop = Window(beat, 14.4, 15, 16.2, 17);
  // The drop starts moving at beat 14.5, while it is still fading in, and comes to rest at 17 just
  // as it vanishes.
  const double fling = Ramp(beat, 14.5, 17);
  AddProp(shot, true, [drop, fling](cairo_t* cr, const Figure& f) {
    const Point top = HeadTop(f);
    // The sideways travel is linear and the fall quadratic, so the drop curves downwards. Halfway
    // through the fling it has moved 3 across but only 2.5 down; at the end it is 6 and 10.
    DrawSweatDrop(cr, {top.x - 15 - 6 * fling, top.y + 6 + 10 * fling * fling}, 1.8, drop);
  });
  return shot;
}

// 8: fists on the hips, chin up, a firm nod, and a raised fist with a twinkling grin.
Shot ConfidentNod(double beat) {
  Pose first = Stand();
  first.head_pitch = -3;
  Pose hips = Stand();
  hips.arm_left = hips.arm_right = {-6, 38, 32, 88};
  hips.head_pitch = -10;
  hips.bob = 0.5;
  Pose nod = hips;
  nod.head_pitch = 20;
  nod.eyes_closed = 0.7;
  Pose fist_up = Stand();
  fist_up.arm_right = {60, 26, 78};
  // fist_up starts from the plain stand, so the left arm is copied from hips to stay on the hip
  // while the right one rises.
  fist_up.arm_left = hips.arm_left;
  fist_up.head_pitch = -6;
  fist_up.head_roll = -6;
  const PoseKey keys[] = {{1, first}, {3, hips},    {4, hips},    {5, nod},
                          {6, hips},  {8, fist_up}, {9, fist_up}, {11, Stand()}};
  Shot shot = Acted(keys, beat);
  // Full strength lasts from beat 8 to 9.4, which covers the stretch from 8 to 9 where the raised
  // fist is held.
  const double show = Window(beat, 7.2, 8, 9.4, 10.2);
  AddProp(shot, true, [show, beat](cairo_t* cr, const Figure& f) {
    if (show <= 0) return;
    // A twinkle off the grin.
    const double r = f.look().head_radius;
    const Point grin = f.Project(f.HeadPoint({0.35 * r, -0.5 * r, 0.8 * r}));
    DrawSparkle(cr, {grin.x + 3, grin.y}, 2.5 + 2.5 * Ramp(beat, 8, 9), show);
    // The fist is drawn fully opaque, not faded by show. Waiting for half strength keeps it from
    // appearing while the arm is still far from its raised pose.
    if (show < 0.5) return;
    // The raised fist, held in front of its sleeve.
    const Point hand = HandPoint(f, false);
    const Material& skin = f.look().skin;
    // cairo_arc would draw a line from any current point left behind by earlier drawing, so the
    // path is cleared first.
    cairo_new_path(cr);
    cairo_arc(cr, hand.x, hand.y, 3.3, 0, 2 * kPi);
    cairo_set_line_width(cr, 2.4);
    cairo_set_source_rgb(cr, 0.16, 0.12, 0.12);
    // The path is kept so that the fill can reuse it. The fill covers the inner half of the 2.4
    // wide stroke, leaving a dark rim of 1.2 around a disc of radius 3.3.
    cairo_stroke_preserve(cr);
    cairo_set_source_rgb(cr, skin.base.r, skin.base.g, skin.base.b);
    cairo_fill(cr);
  });
  return shot;
}

}  // namespace

// Idles are numbered from 1 and wrap round after eight: 9 plays the same story as 1, while 8 and
// 16 reach the default branch. The last argument of each StretchedBeat call equals the beat of
// that story's final key, so a story made longer or shorter needs its number changed here as well.
Shot HeroIdleShot(int idle, int frame, int count) {
  switch ((idle - 1) % 8) {
    case 0:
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
