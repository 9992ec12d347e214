/*
 * Turns a character's measurements and a pose into joints in space, and those into flat outlines
 * and depths for the drawing code. In body space x runs to the character's left, y up and z
 * forwards; the yaw is applied last, in Project and Depth. The constructor solves the limbs, the
 * head's centre and a vertical screen shift once, and the other methods read these. Points on the
 * trunk pass through UpperBody and points on the head through HeadPoint before they are projected,
 * while the legs follow sway and bob but neither twist nor lean.
 */
#include "tools/artgen/figures/body/figure.h"

#include <algorithm>
#include <cmath>

namespace character_art {
namespace {

// The room is seen from slightly above: what lies nearer to the viewer sits a little lower.
constexpr double kDepthDrop = 0.3;
constexpr int kRingSamples = 20;

double Radians(double degrees) {
  return degrees * kPi / 180.0;
}

}  // namespace

Vec3 operator+(const Vec3& a, const Vec3& b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z};
}
Vec3 operator-(const Vec3& a, const Vec3& b) {
  return {a.x - b.x, a.y - b.y, a.z - b.z};
}
Vec3 operator*(const Vec3& a, double k) {
  return {a.x * k, a.y * k, a.z * k};
}
double Dot(const Vec3& a, const Vec3& b) {
  return a.x * b.x + a.y * b.y + a.z * b.z;
}
double Length(const Vec3& a) {
  return std::sqrt(Dot(a, a));
}

// A vector of almost no length yields straight ahead instead of a division by zero.
Vec3 Normalized(const Vec3& a) {
  const double length = Length(a);
  return length > 1e-9 ? a * (1.0 / length) : Vec3{0, 0, 1};
}

// A positive angle turns forwards towards +x: at 90 degrees the figure faces the right of the
// screen.
Vec3 Yawed(const Vec3& p, double degrees) {
  const double c = std::cos(Radians(degrees));
  const double s = std::sin(Radians(degrees));
  return {p.x * c + p.z * s, p.y, -p.x * s + p.z * c};
}

// A positive angle tips the top forwards, so a head looks down and a body bows.
Vec3 Pitched(const Vec3& p, double degrees) {
  const double c = std::cos(Radians(degrees));
  const double s = std::sin(Radians(degrees));
  return {p.x, p.y * c - p.z * s, p.y * s + p.z * c};
}

// A positive angle tilts the top towards the character's left.
Vec3 Rolled(const Vec3& p, double degrees) {
  const double c = std::cos(Radians(degrees));
  const double s = std::sin(Radians(degrees));
  return {p.x * c + p.y * s, -p.x * s + p.y * c, p.z};
}

// The order matters: the limbs and the head's centre need the look and pose, and Project needs the
// shift, so nothing here may call Project before the last line.
Figure::Figure(const Look& look, const Pose& pose) : look_(look), pose_(pose) {
  arm_left_ = ComputeArm(true);
  arm_right_ = ComputeArm(false);
  leg_left_ = ComputeLeg(true);
  leg_right_ = ComputeLeg(false);
  head_center_ = UpperBody({0, look.headHeight, 0});

  // The body keeps its place in the frame whatever the feet do, as the frame box itself
  // carries the walk: the floor row is where the lowest sole lands anywhere within a
  // step, seen from this side. When both feet are off the floor the figure rises.
  double lowest = -1e9;
  for (double side : {-1.0, 1.0}) {
    for (double step : {-look.stride, look.stride}) {
      for (double along : {-0.35 * look.footLength, 0.65 * look.footLength}) {
        for (double across : {-look.footHalfWidth, look.footHalfWidth}) {
          // Tries the corners of both soles at either end of a step. For Abay seen from the front
          // the nearest corner is 6.5 + 6.5 = 13 ahead, which sits 3.9 lower on screen, so the
          // figure is moved up by 3.9.
          const Vec3 sole{side * look.hipHalfWidth + across, 0, step + along};
          lowest = std::max(lowest, Depth(sole) * kDepthDrop);
        }
      }
    }
  }
  // The smaller lift counts: with one foot on the floor nothing is added, while lifts of 4 and 6
  // raise the figure by 4.
  screen_shift_y_ = -lowest - std::min(pose.legLeft.lift, pose.legRight.lift);
}

// Screen y grows downwards, hence the minus. There is no perspective, so sizes do not change with
// distance.
Point Figure::Project(const Vec3& p) const {
  const Vec3 view = Yawed(p, pose_.yaw);
  return {look_.centerX + view.x, look_.floorY - view.y + view.z * kDepthDrop + screen_shift_y_};
}

// Larger values are nearer to the viewer.
double Figure::Depth(const Vec3& p) const {
  return Yawed(p, pose_.yaw).z;
}

Circle Figure::ProjectSphere(const Vec3& center, double radius) const {
  return {Project(center), radius};
}

// Twists and then leans about the hip's centre, so the bow goes along the body's own forward axis
// however far the chest is twisted. Sway and bob come last and are not rotated.
Vec3 Figure::UpperBody(const Vec3& p) const {
  const Vec3 hip{0, look_.hipHeight, 0};
  const Vec3 turned = Pitched(Yawed(p - hip, pose_.twist), pose_.lean);
  return turned + hip + Vec3{pose_.sway, pose_.bob, 0};
}

Vec3 Figure::HeadDirection(const Vec3& d) const {
  const Vec3 own = Pitched(Rolled(d, pose_.headRoll), pose_.headPitch);
  return Pitched(Yawed(own, pose_.headYaw + pose_.twist), pose_.lean);
}

Vec3 Figure::HeadPoint(const Vec3& p) const {
  return head_center_ + HeadDirection(p);
}

// Gives 1 for a direction straight at the viewer, 0 at the rim and -1 straight away. The input may
// have any length.
double Figure::HeadFacing(const Vec3& d) const {
  return Yawed(HeadDirection(Normalized(d)), pose_.yaw).z;
}

// Undoes the yaw and then the steps of HeadDirection in reverse order, so a change to the order
// there must be mirrored here. Angle 0 points right on screen and a quarter turn points down.
Vec3 Figure::HeadRimDirection(double screenAngle) const {
  const Vec3 view{std::cos(screenAngle), -std::sin(screenAngle), 0};
  const Vec3 body =
      Yawed(Pitched(Yawed(view, -pose_.yaw), -pose_.lean), -(pose_.headYaw + pose_.twist));
  return Rolled(Pitched(body, -pose_.headPitch), -pose_.headRoll);
}

Section Figure::TorsoSectionAt(double height) const {
  const Section* sections = look_.torso;
  if (height <= sections[0].height) return sections[0];
  for (int i = 0; i < 3; ++i) {
    const Section& a = sections[i];
    const Section& b = sections[i + 1];
    if (height <= b.height) {
      // Here the height lies above a's, so the divisor is positive. For Abay at height 41, t is
      // 0.5 and the half width is halfway between 9.2 and 12.2, that is 10.7.
      const double t = (height - a.height) / (b.height - a.height);
      return {height, a.halfWidth + (b.halfWidth - a.halfWidth) * t,
              a.halfDepth + (b.halfDepth - a.halfDepth) * t};
    }
  }
  return sections[3];
}

bool Figure::FrontFacesViewer(double height) const {
  // The margin of 0.8 makes an edge-on torso count as not facing. With a half depth of 6.8 and no
  // twist or lean, the front counts up to a yaw of about 83 degrees.
  return Depth(TorsoSurface(0, height, true)) - Depth(UpperBody({0, height, 0})) > 0.8;
}

Vec3 Figure::TorsoSurface(double x, double height, bool front) const {
  const Section s = TorsoSectionAt(height);
  // Offsets beyond the torso's width stop just short of its side, which also keeps the square root
  // real.
  const double u = std::clamp(x / s.halfWidth, -0.98, 0.98);
  const double z = s.halfDepth * std::sqrt(1 - u * u);
  return UpperBody({u * s.halfWidth, height, front ? z : -z});
}

Outline Figure::RingBand(double low, const Section& lowSection, double high,
                         const Section& highSection, bool upperBody) const {
  // The hull of both rings is convex, so it suits solid parts. Without upperBody the band ignores
  // twist and lean.
  std::vector<Point> points;
  points.reserve(2 * static_cast<size_t>(kRingSamples));
  for (const auto& [height, s] : {std::pair{low, lowSection}, std::pair{high, highSection}}) {
    for (int i = 0; i < kRingSamples; ++i) {
      const double a = 2.0 * kPi * i / kRingSamples;
      const Vec3 p{s.halfWidth * std::cos(a), height, s.halfDepth * std::sin(a)};
      points.push_back(Project(upperBody ? UpperBody(p) : p + Vec3{pose_.sway, pose_.bob, 0}));
    }
  }
  return HullOfPoints(std::move(points));
}

Outline Figure::WrappedBand(double low, const Section& lowSection, double high,
                            const Section& highSection) const {
  // Half of each ring, from its leftmost to its rightmost point on screen through the
  // side nearer to the viewer.
  auto frontHalf = [this](double height, const Section& s) {
    std::vector<Point> points(kRingSamples);
    std::vector<double> depths(kRingSamples);
    int leftmost = 0;
    int rightmost = 0;
    for (int i = 0; i < kRingSamples; ++i) {
      const double a = 2.0 * kPi * i / kRingSamples;
      const Vec3 p = UpperBody({s.halfWidth * std::cos(a), height, s.halfDepth * std::sin(a)});
      points[i] = Project(p);
      depths[i] = Depth(p);
      if (points[i].x < points[leftmost].x) leftmost = i;
      if (points[i].x > points[rightmost].x) rightmost = i;
    }
    auto walk = [&](int step) {
      std::vector<Point> arc;
      double depth = 0;
      // Walks round the ring one way from the leftmost to the rightmost point. Adding the sample
      // count keeps the index from going negative when stepping back.
      for (int i = leftmost;; i = (i + kRingSamples + step) % kRingSamples) {
        arc.push_back(points[i]);
        depth += depths[i];
        if (i == rightmost) break;
      }
      // The mean is compared, not the sum, because the two arcs can differ in their number of
      // points.
      return std::pair{arc, depth / static_cast<double>(arc.size())};
    };
    auto [forward, forwardDepth] = walk(1);
    auto [backward, backwardDepth] = walk(-1);
    return forwardDepth >= backwardDepth ? forward : backward;
  };
  Outline band = frontHalf(high, highSection);
  const std::vector<Point> lower = frontHalf(low, lowSection);
  // The lower edge is added from right to left, so the outline closes without crossing itself.
  band.insert(band.end(), lower.rbegin(), lower.rend());
  return band;
}

std::vector<Outline> Figure::TorsoOutlines() const {
  std::vector<Outline> outlines;
  // Three separate hulls between four sections keep the waist narrow; a single hull would fill it
  // in. Neighbours share a ring, so no gap shows.
  for (int i = 0; i < 3; ++i) {
    const Section& a = look_.torso[i];
    const Section& b = look_.torso[i + 1];
    outlines.push_back(RingBand(a.height, a, b.height, b, true));
  }
  return outlines;
}

std::vector<Outline> Figure::HeadOutlines() const {
  const double r = look_.headRadius;
  // The small circle in front reaches 1.12 radii forwards, so it stands out as a nose in side view
  // and disappears inside the face from the front.
  return {HullOfCircles({
      ProjectSphere(head_center_, r),
      ProjectSphere(HeadPoint({0, -0.4 * r, 0.16 * r}), 0.7 * r),
      ProjectSphere(HeadPoint({0, -0.14 * r, 0.97 * r}), 0.15 * r),
  })};
}

Limb Figure::ComputeArm(bool left) const {
  const ArmPose& a = left ? pose_.armLeft : pose_.armRight;
  const double side = left ? 1 : -1;
  // With both angles at 0 the arm hangs down; a swing of 90 points it forwards and a raise of 90
  // sideways. The side factor mirrors it, so equal angles give matching arms.
  auto direction = [&](double swing, double raise) {
    const double sr = std::sin(Radians(raise));
    const double cr = std::cos(Radians(raise));
    return Vec3{side * sr, -cr * std::cos(Radians(swing)), cr * std::sin(Radians(swing))};
  };
  const Vec3 shoulder{side * look_.shoulderHalfWidth, look_.shoulderHeight, 0};
  const Vec3 elbow = shoulder + direction(a.swing, a.raise) * look_.upperArm;
  const Vec3 hand = elbow + direction(a.swing + a.elbow, a.raise - a.fold) * look_.forearm;
  return {UpperBody(shoulder), UpperBody(elbow), UpperBody(hand)};
}

Limb Figure::ComputeLeg(bool left) const {
  const LegPose& l = left ? pose_.legLeft : pose_.legRight;
  const double side = left ? 1 : -1;
  const Vec3 hip{side * look_.hipHalfWidth + pose_.sway, look_.hipHeight + pose_.bob, 0};
  // The ankle takes no sway or bob, so the feet stay planted while the hips move.
  Vec3 ankle{side * (look_.hipHalfWidth + l.side), look_.ankleHeight + l.lift, l.forward};
  const double reach = look_.thigh + look_.shin;
  Vec3 span = ankle - hip;
  double length = Length(span);
  if (length > reach * 0.999) {
    // Out of reach: the straight leg points at the target and the foot falls short.
    span = span * (reach * 0.999 / length);
    ankle = hip + span;
    length = reach * 0.999;
  }
  const Vec3 along = Normalized(span);
  // The knee bends forwards, or upwards when the foot is thrust straight ahead.
  Vec3 bend = Vec3{0, 0, 1} - along * along.z;
  // With the leg pointing almost straight ahead, too little of the forward direction is left at
  // right angles to it, so up is used.
  if (Length(bend) < 0.2) bend = Vec3{0, 1, 0} - along * along.y;
  bend = Normalized(bend);
  const double t = look_.thigh;
  const double s = look_.shin;
  // The cosine rule gives the knee's distance along the line from hip to ankle, and h its offset
  // from that line. With thigh and shin 13 and a length of 25, a is 12.5 and h about 3.6.
  const double a = (length * length + t * t - s * s) / (2 * length);
  const double h = std::sqrt(std::max(0.0, t * t - a * a));
  return {hip, hip + along * a + bend * h, ankle};
}

}  // namespace character_art
