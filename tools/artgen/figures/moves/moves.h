// Standing, walking and turning: the poses of the families both kinds share, and the
// stands every acting family leaves from and returns to.
#pragma once

#include "tools/artgen/figures/body/rig.h"

namespace character_art {

Pose StandPose(Kind kind, double yaw);
Pose WalkPose(Kind kind, double yaw, int frame);
Pose TurnPose(Kind kind, double fromYaw, double toYaw, int frame, int count);

}  // namespace character_art
