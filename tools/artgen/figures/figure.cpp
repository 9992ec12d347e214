/*
 * Turns a pose into joint positions and screen outlines. The constructor solves the limbs and the
 * head centre in body space, where x runs sideways, y up and z forwards, and then fixes the
 * vertical screen shift. Later queries carry points through the upper body or head rotations, and
 * Project or Depth adds the figure's yaw last. Project needs the shift and HeadPoint needs the
 * head centre, so both have to be set before anything is drawn.
 */
#include "tools/artgen/figures/figure.h"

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

// A vector too short to have a direction becomes straight forwards, so callers still get unit
// length.
Vec3 Normalized(const Vec3& a) {
  const double length = Length(a);
  return length > 1e-9 ? a * (1.0 / length) : Vec3{0, 0, 1};
}

// Turns about the vertical axis: at 90 degrees a point in front, (0, 0, 1), goes to (1, 0, 0), the
// right of the screen.
Vec3 Yawed(const Vec3& p, double degrees) {
  const double c = std::cos(Radians(degrees));
  const double s = std::sin(Radians(degrees));
  return {p.x * c + p.z * s, p.y, -p.x * s + p.z * c};
}

// Positive angles tip the top forwards: at 90 degrees (0, 1, 0) becomes (0, 0, 1), and a forward
// direction points down.
Vec3 Pitched(const Vec3& p, double degrees) {
  const double c = std::cos(Radians(degrees));
  const double s = std::sin(Radians(degrees));
  return {p.x, p.y * c - p.z * s, p.y * s + p.z * c};
}

Vec3 Rolled(const Vec3& p, double degrees) {
  const double c = std::cos(Radians(degrees));
  const double s = std::sin(Radians(degrees));
  return {p.x * c + p.y * s, -p.x * s + p.y * c, p.z};
}

Figure::Figure(const Look& look, const Pose& pose) : look_(look), pose_(pose) {
  arm_left_ = ComputeArm(true);
  arm_right_ = ComputeArm(false);
  leg_left_ = ComputeLeg(true);
  leg_right_ = ComputeLeg(false);
  head_center_ = UpperBody({0, look.head_height, 0});

  // The body keeps its place in the frame whatever the feet do, as the frame box itself
  // carries the walk: the floor row is where the lowest sole lands anywhere within a
  // step, seen from this side. When both feet are off the floor the figure rises.
  double lowest = -1e9;
  // Tries heel and toe, both edges and both ends of the stride for each foot. The result depends
  // on look and yaw but not on the frame's leg pose, so the figure does not jitter while walking.
  // At yaw 0 the lowest sole lies at stride plus 0.65 foot lengths, and 0.3 of that is taken off
  // again.
  for (double side : {-1.0, 1.0}) {
    for (double step : {-look.stride, look.stride}) {
      for (double along : {-0.35 * look.foot_length, 0.65 * look.foot_length}) {
        for (double across : {-look.foot_half_width, look.foot_half_width}) {
          const Vec3 sole{side * look.hip_half_width + across, 0, step + along};
          lowest = std::max(lowest, Depth(sole) * kDepthDrop);
        }
      }
    }
  }
  // Taking the smaller lift means that one raised foot does not move the figure while the other
  // stands at zero.
  screen_shift_y_ = -lowest - std::min(pose.leg_left.lift, pose.leg_right.lift);
}

Point Figure::Project(const Vec3& p) const {
  const Vec3 view = Yawed(p, pose_.yaw);
  // There is no perspective: x ignores depth, and a point 10 units nearer lands 3 rows lower.
  // Screen y grows downwards, hence the minus before view.y.
  return {look_.center_x + view.x, look_.floor_y - view.y + view.z * kDepthDrop + screen_shift_y_};
}

double Figure::Depth(const Vec3& p) const {
  return Yawed(p, pose_.yaw).z;
}

Circle Figure::ProjectSphere(const Vec3& center, double radius) const {
  return {Project(center), radius};
}

Vec3 Figure::UpperBody(const Vec3& p) const {
  const Vec3 hip{0, look_.hip_height, 0};
  // Twist and lean turn about the hip, so the point is taken relative to it first. Twisting before
  // leaning keeps the lean along the figure's facing, however far the shoulders turn.
  const Vec3 turned = Pitched(Yawed(p - hip, pose_.twist), pose_.lean);
  return turned + hip + Vec3{pose_.sway, pose_.bob, 0};
}

Vec3 Figure::HeadDirection(const Vec3& d) const {
  // Roll and pitch act in the head's own axes, before the neck's yaw and the torso's twist and
  // lean. No offset is added, as this is a direction; HeadPoint adds the centre.
  const Vec3 own = Pitched(Rolled(d, pose_.head_roll), pose_.head_pitch);
  return Pitched(Yawed(own, pose_.head_yaw + pose_.twist), pose_.lean);
}

Vec3 Figure::HeadPoint(const Vec3& p) const {
  return head_center_ + HeadDirection(p);
}

double Figure::HeadFacing(const Vec3& d) const {
  // Gives 1 for a direction straight at the viewer, 0 on the rim of the head and -1 at the far
  // side.
  return Yawed(HeadDirection(Normalized(d)), pose_.yaw).z;
}

Vec3 Figure::HeadRimDirection(double screen_angle) const {
  // Starts from a direction in the screen plane and undoes the head's rotations in reverse order,
  // so HeadFacing of the result is 0. A quarter turn points down the screen, as angles follow its
  // downward y.
  const Vec3 view{std::cos(screen_angle), -std::sin(screen_angle), 0};
  const Vec3 body =
      Yawed(Pitched(Yawed(view, -pose_.yaw), -pose_.lean), -(pose_.head_yaw + pose_.twist));
  return Rolled(Pitched(body, -pose_.head_pitch), -pose_.head_roll);
}

Section Figure::TorsoSectionAt(double height) const {
  const Section* sections = look_.torso;
  if (height <= sections[0].height) return sections[0];
  // Sections must rise in height. Heights beyond the ends take the end section; a height midway
  // between half widths 10 and 14 gets 12.
  for (int i = 0; i < 3; ++i) {
    const Section& a = sections[i];
    const Section& b = sections[i + 1];
    if (height <= b.height) {
      const double t = (height - a.height) / (b.height - a.height);
      return {height, a.half_width + (b.half_width - a.half_width) * t,
              a.half_depth + (b.half_depth - a.half_depth) * t};
    }
  }
  return sections[3];
}

bool Figure::FrontFacesViewer(double height) const {
  // The margin makes a nearly sideways torso count as not facing. Upright with a half depth of 5,
  // a turn of 80 degrees gives 0.87 and passes, while 85 gives 0.44 and does not.
  return Depth(TorsoSurface(0, height, true)) - Depth(UpperBody({0, height, 0})) > 0.8;
}

Vec3 Figure::TorsoSurface(double x, double height, bool front) const {
  const Section s = TorsoSectionAt(height);
  // Stopping short of the edge keeps the square root real and leaves a point at the side about a
  // fifth of the half depth out.
  const double u = std::clamp(x / s.half_width, -0.98, 0.98);
  const double z = s.half_depth * std::sqrt(1 - u * u);
  return UpperBody({u * s.half_width, height, front ? z : -z});
}

Outline Figure::RingBand(double low, const Section& low_section, double high,
                         const Section& high_section, bool upper_body) const {
  std::vector<Point> points;
  points.reserve(2 * kRingSamples);
  for (const auto& [height, s] : {std::pair{low, low_section}, std::pair{high, high_section}}) {
    for (int i = 0; i < kRingSamples; ++i) {
      const double a = 2.0 * kPi * i / kRingSamples;
      const Vec3 p{s.half_width * std::cos(a), height, s.half_depth * std::sin(a)};
      // A band off the upper body follows sway and bob but neither twist nor lean, as the hips in
      // ComputeLeg do.
      points.push_back(Project(upper_body ? UpperBody(p) : p + Vec3{pose_.sway, pose_.bob, 0}));
    }
  }
  return HullOfPoints(std::move(points));
}

Outline Figure::WrappedBand(double low, const Section& low_section, double high,
                            const Section& high_section) const {
  // Half of each ring, from its leftmost to its rightmost point on screen through the
  // side nearer to the viewer.
  auto front_half = [this](double height, const Section& s) {
    std::vector<Point> points(kRingSamples);
    std::vector<double> depths(kRingSamples);
    int leftmost = 0;
    int rightmost = 0;
    for (int i = 0; i < kRingSamples; ++i) {
      const double a = 2.0 * kPi * i / kRingSamples;
      const Vec3 p = UpperBody({s.half_width * std::cos(a), height, s.half_depth * std::sin(a)});
      points[i] = Project(p);
      depths[i] = Depth(p);
      if (points[i].x < points[leftmost].x) leftmost = i;
      if (points[i].x > points[rightmost].x) rightmost = i;
    }
    auto walk = [&](int step) {
      std::vector<Point> arc;
      double depth = 0;
      // Adding the sample count before the remainder keeps the index from going negative when
      // stepping back: from 0 it goes to 19.
      for (int i = leftmost;; i = (i + kRingSamples + step) % kRingSamples) {
        arc.push_back(points[i]);
        depth += depths[i];
        if (i == rightmost) break;
      }
      return std::pair{arc, depth / static_cast<double>(arc.size())};
    };
    auto [forward, forward_depth] = walk(1);
    auto [backward, backward_depth] = walk(-1);
    // Mean depths are compared, since the two arcs can hold different numbers of points.
    return forward_depth >= backward_depth ? forward : backward;
  };
  Outline band = front_half(high, high_section);
  const std::vector<Point> lower = front_half(low, low_section);
  // The lower edge is appended right to left so that the outline runs round the band instead of
  // crossing itself.
  band.insert(band.end(), lower.rbegin(), lower.rend());
  return band;
}

std::vector<Outline> Figure::TorsoOutlines() const {
  std::vector<Outline> outlines;
  // Each pair of sections gets its own convex hull; a single hull round the whole torso would fill
  // in a narrow waist.
  for (int i = 0; i < 3; ++i) {
    const Section& a = look_.torso[i];
    const Section& b = look_.torso[i + 1];
    outlines.push_back(RingBand(a.height, a, b.height, b, true));
  }
  return outlines;
}

std::vector<Outline> Figure::HeadOutlines() const {
  const double r = look_.head_radius;
  return {HullOfCircles({
      ProjectSphere(head_center_, r),
      ProjectSphere(HeadPoint({0, -0.4 * r, 0.16 * r}), 0.7 * r),
      ProjectSphere(HeadPoint({0, -0.14 * r, 0.97 * r}), 0.15 * r),
  })};
}

Limb Figure::ComputeArm(bool left) const {
  const ArmPose& a = left ? pose_.arm_left : pose_.arm_right;
  const double side = left ? 1 : -1;
  // With both angles at zero the arm hangs straight down. Swing 90 points it forwards, swing 180
  // up, and raise 90 out to its own side, mirrored by `side`.
  auto direction = [&](double swing, double raise) {
    const double sr = std::sin(Radians(raise));
    const double cr = std::cos(Radians(raise));
    return Vec3{side * sr, -cr * std::cos(Radians(swing)), cr * std::sin(Radians(swing))};
  };
  const Vec3 shoulder{side * look_.shoulder_half_width, look_.shoulder_height, 0};
  const Vec3 elbow = shoulder + direction(a.swing, a.raise) * look_.upper_arm;
  // The elbow angle adds to the swing, while fold takes away from the raise and so brings the
  // forearm in across the body.
  const Vec3 hand = elbow + direction(a.swing + a.elbow, a.raise - a.fold) * look_.forearm;
  return {UpperBody(shoulder), UpperBody(elbow), UpperBody(hand)};
}

Limb Figure::ComputeLeg(bool left) const {
  const LegPose& l = left ? pose_.leg_left : pose_.leg_right;
  const double side = left ? 1 : -1;
  // Sway and bob move the hip but not the ankle, so the feet stay planted and a negative bob bends
  // the knees.
  const Vec3 hip{side * look_.hip_half_width + pose_.sway, look_.hip_height + pose_.bob, 0};
  Vec3 ankle{side * (look_.hip_half_width + l.side), look_.ankle_height + l.lift, l.forward};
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
  // A leg pointing almost along z leaves too little of the forward direction to normalise, so up
  // takes its place.
  if (Length(bend) < 0.2) bend = Vec3{0, 1, 0} - along * along.y;
  bend = Normalized(bend);
  const double t = look_.thigh;
  const double s = look_.shin;
  // The law of cosines gives how far along the hip-to-ankle line the knee sits, and h how far off
  // it. Thigh and shin of 10 with a span of 16 give 8 along and 6 out.
  const double a = (length * length + t * t - s * s) / (2 * length);
  const double h = std::sqrt(std::max(0.0, t * t - a * a));
  return {hip, hip + along * a + bend * h, ankle};
}

}  // namespace character_art
