// The acting families besides the kills, frame by frame: abay's and the banker's idles,
// the banker's panic and his appearances.
#pragma once

#include "tools/artgen/figures/body/shot.h"

namespace character_art {

Shot AbayIdleShot(int idle, int frame, int count);
Shot BankerIdleShot(int idle, int frame, int count);
Shot BankerGrabShot(int grab, int frame, int count);
Shot BankerTeleportShot(int teleport, int frame, int count);

}  // namespace character_art
