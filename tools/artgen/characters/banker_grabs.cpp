// The banker's panic: both hands on the head, from the front stand and back to it.
#include <algorithm>
#include <cmath>

#include "tools/artgen/characters/shot.h"
#include "tools/artgen/characters/timing.h"

namespace character_art {

Shot BankerGrabShot(int grab, int frame, int count) {
  const Pose stand = StandPose(Kind::kBanker, kFacingDown);
  Pose panic = stand;
  panic.arm_left = panic.arm_right = {150, 38, 135};
  panic.mouth_open = 0.9;
  const double jitter = frame % 2 == 0 ? 1 : -1;
  Staging staging;
  switch ((grab - 1) % 3) {
    case 0:
      panic.head_roll = 9 * jitter;
      staging.shift_x = jitter;
      break;
    case 1:
      panic.bob = frame % 2 == 0 ? 3 : 0;
      panic.leg_left.lift = panic.leg_right.lift = frame % 2 == 0 ? 4 : 0;
      break;
    default:
      panic.head_yaw = 40 * jitter;
      break;
  }
  const bool ends = frame == 1 || frame == count;
  return {Kind::kBanker, ends ? stand : panic, ends ? Staging{} : staging};
}

}  // namespace character_art
