/*
 * Takes joints the posed Figure has already solved and projects them onto the frame, so the points
 * follow its limbs and head through any pose.
 */
#include "tools/artgen/figures/body/landmarks.h"

#include <cmath>

namespace character_art {

Point HandOf(const Figure& figure, bool left) {
  return figure.Project(figure.arm(left).end);
}

Point FootOf(const Figure& figure, bool left) {
  return figure.Project(figure.leg(left).end);
}

Point HeadOf(const Figure& figure) {
  return figure.Project(figure.headCenter());
}

Point HeadTop(const Figure& figure) {
  return figure.Project(figure.HeadPoint({0, figure.look().headRadius, 0}));
}

double ForearmAngle(const Figure& figure, bool left) {
  const Point elbow = figure.Project(figure.arm(left).joint);
  const Point hand = HandOf(figure, left);
  return std::atan2(hand.y - elbow.y, hand.x - elbow.x);
}

// Blends in body space and projects afterwards; share 0 gives the elbow, 0.5 the middle of the
// forearm.
Point AlongForearm(const Figure& figure, bool left, double share) {
  const Limb& arm = figure.arm(left);
  return figure.Project(arm.joint + (arm.end - arm.joint) * share);
}

}  // namespace character_art
