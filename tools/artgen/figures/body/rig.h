// The character rig: a figure built from body parts in a small 3-D body space, posed by
// joint angles and foot targets, seen from any facing and drawn in depth order.
#pragma once

#include <cairo.h>

#include <optional>
#include <span>

#include "tools/artgen/figures/body/outline.h"

namespace character_art {

// Facings in degrees of yaw: 0 faces the viewer (down the screen), 90 faces right,
// 180 faces away (up), 270 faces left.
inline constexpr double kFacingDown = 0;
inline constexpr double kFacingRight = 90;
inline constexpr double kFacingUp = 180;
inline constexpr double kFacingLeft = 270;

struct ArmPose {
  double swing = 0;  // degrees forward from hanging down (180 points straight up)
  double raise = 0;  // degrees sideways away from the body
  double elbow = 0;  // degrees the forearm bends forward
  double fold = 0;   // degrees the forearm turns back in towards the body (hands to the head)
};

// Legs are posed by where the foot goes; the knee follows.
struct LegPose {
  double forward = 0;  // px the foot moves along the facing
  double lift = 0;     // px the foot rises off the floor
  double side = 0;     // px the foot moves outwards
};

struct Pose {
  double yaw = kFacingDown;
  double bob = 0;    // px the body rises (negative: crouches)
  double sway = 0;   // px the body shifts towards the character's left over the feet
  double lean = 0;   // degrees the upper body pitches forward
  double twist = 0;  // degrees the upper body turns against the hips
  double headYaw = 0;
  double headPitch = 0;   // degrees the head nods down
  double headRoll = 0;    // degrees the head tilts towards the character's left
  double mouthOpen = 0;   // 0 closed .. 1 wide open
  double eyesClosed = 0;  // 0 open .. 1 shut
  double glassesOff = 0;  // 0 worn .. 1 taken off (a prop in the hand shows them then)
  ArmPose armLeft;
  ArmPose armRight;
  LegPose legLeft;
  LegPose legRight;
};

// Blends every field of two poses; t = 0 gives a, t = 1 gives b.
Pose Lerp(const Pose& a, const Pose& b, double t);

// One key of a keyframed animation: the pose held at a frame number.
struct PoseKey {
  double frame;
  Pose pose;
};

// The pose at a frame of a keyframed animation (keys in frame order): eased in and out
// between the surrounding keys, the first key's pose before it, the last key's after it.
Pose PoseAt(std::span<const PoseKey> keys, double frame);

enum class Kind { kAbay, kBanker };

// One ring of the torso: its height above the floor and its half width and half depth.
struct Section {
  double height = 0;
  double halfWidth = 0;
  double halfDepth = 0;
};

// Proportions and colours of one kind of character.
struct Look {
  Kind kind = Kind::kAbay;
  double centerX = 44;
  double floorY = 86;  // screen row of the soles when standing
  double hipHeight = 29;
  double hipHalfWidth = 4.5;
  double thigh = 13.5;
  double shin = 13.5;
  double thighRadius = 4;
  double shinRadius = 3.5;
  double ankleHeight = 3;
  double footLength = 10;
  double footHalfWidth = 3.2;
  double stride = 6;  // px a foot moves ahead of or behind the hip in a walk
  Section torso[4];
  double shoulderHeight = 51;
  double shoulderHalfWidth = 11;
  double upperArm = 10.5;
  double forearm = 10;
  double upperArmRadius = 3.5;
  double forearmRadius = 3.2;
  double handRadius = 3;
  double neckRadius = 3.5;
  double headHeight = 65;  // centre of the skull
  double headRadius = 12;
  double hairline = 52;  // degrees the forehead reaches up from the middle of the face
  Colour outline;
  Material skin;
  Material hair;
  Material torsoCloth;
  Material sleeve;
  std::optional<Material> cuff;  // a band at the wrist
  Material trousers;
  Material shoe;
};

const Look& AbayLook();
const Look& BankerLook();

// Draws the figure in the pose with its lower foot on the look's floor row.
void DrawFigure(cairo_t* cr, const Look& look, const Pose& pose);

}  // namespace character_art
