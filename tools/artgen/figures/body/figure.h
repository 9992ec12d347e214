// The posed figure of one frame: joint positions in body space, the projection onto the
// frame, and the list of parts to draw back to front. Shared by the parts of the rig.
#pragma once

#include <cairo.h>

#include <functional>
#include <vector>

#include "tools/artgen/figures/body/outline.h"
#include "tools/artgen/figures/body/rig.h"

namespace character_art {

// Body space: x towards the character's left, y up from the floor, z the way it faces.
struct Vec3 {
  double x = 0;
  double y = 0;
  double z = 0;
};

Vec3 operator+(const Vec3& a, const Vec3& b);
Vec3 operator-(const Vec3& a, const Vec3& b);
Vec3 operator*(const Vec3& a, double k);
double Dot(const Vec3& a, const Vec3& b);
double Length(const Vec3& a);
Vec3 Normalized(const Vec3& a);
// Turns about the vertical axis (positive turns the front towards the character's left).
Vec3 Yawed(const Vec3& p, double degrees);
// Pitches the front downwards about the sideways axis.
Vec3 Pitched(const Vec3& p, double degrees);
// Rolls the top towards the character's left about the front axis.
Vec3 Rolled(const Vec3& p, double degrees);

struct Limb {
  Vec3 root;
  Vec3 joint;
  Vec3 end;
};

class Figure {
 public:
  Figure(const Look& look, const Pose& pose);

  const Look& look() const { return look_; }
  const Pose& pose() const { return pose_; }

  Point Project(const Vec3& p) const;
  // How far a point lies towards the viewer (pixels).
  double Depth(const Vec3& p) const;
  Circle ProjectSphere(const Vec3& center, double radius) const;

  // Maps a point of the upper body's own frame (before twist, lean and bob).
  Vec3 UpperBody(const Vec3& p) const;
  // Maps a point of the head's own frame (centre at the origin) into body space.
  Vec3 HeadPoint(const Vec3& p) const;
  // Direction in body space of a direction in the head's own frame.
  Vec3 HeadDirection(const Vec3& d) const;
  // How much a head-frame direction faces the viewer: 1 straight at, 0 edge-on, < 0 away.
  double HeadFacing(const Vec3& d) const;
  // Head-frame direction of the point of the skull's outline at a screen angle (radians,
  // clockwise from the right as screen rows grow downwards).
  Vec3 HeadRimDirection(double screenAngle) const;

  // Whether the front of the torso at this height is turned towards the viewer.
  bool FrontFacesViewer(double height) const;
  // Point on the torso surface at the given height and sideways offset, front or back.
  Vec3 TorsoSurface(double x, double height, bool front) const;
  // Half width and half depth of the torso at a height, blended between its sections.
  Section TorsoSectionAt(double height) const;

  const Limb& arm(bool left) const { return left ? arm_left_ : arm_right_; }
  const Limb& leg(bool left) const { return left ? leg_left_ : leg_right_; }
  Vec3 headCenter() const { return head_center_; }

  std::vector<Outline> TorsoOutlines() const;
  std::vector<Outline> HeadOutlines() const;
  // Outline of a horizontal ring band around the body: the hull of rings at two heights.
  Outline RingBand(double low, const Section& lowSection, double high, const Section& highSection,
                   bool upperBody) const;
  // The viewer's side of a band wrapped round the upper body (a sash, a belt): the strip
  // between the front halves of its two rings.
  Outline WrappedBand(double low, const Section& lowSection, double high,
                      const Section& highSection) const;

 private:
  Limb ComputeArm(bool left) const;
  Limb ComputeLeg(bool left) const;

  const Look& look_;
  Pose pose_;
  double screen_shift_y_ = 0;
  Limb arm_left_;
  Limb arm_right_;
  Limb leg_left_;
  Limb leg_right_;
  Vec3 head_center_;
};

// Parts are queued with the depth of their middle and drawn from the farthest.
struct DrawItem {
  double depth;
  std::function<void(cairo_t*)> draw;
};
using DrawList = std::vector<DrawItem>;

void AddBodyParts(const Figure& figure, DrawList& list);
void AddHeadParts(const Figure& figure, DrawList& list);
// What sets each kind apart: abay's coat, sash and topknot, the banker's suit, tie
// and glasses.
void AddAbayParts(const Figure& figure, DrawList& list);
void AddBankerParts(const Figure& figure, DrawList& list);
void DrawAbayTorsoDetails(cairo_t* cr, const Figure& figure);
void DrawBankerTorsoDetails(cairo_t* cr, const Figure& figure);
void DrawBankerHeadDetails(cairo_t* cr, const Figure& figure);

// Depth of the head item; face features and glasses are drawn with it.
inline constexpr double kHeadDepthBias = 40;

}  // namespace character_art
