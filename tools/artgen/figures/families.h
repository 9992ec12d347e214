// Maps a picture family's name to the shot of one of its frames.
#pragma once

#include <optional>
#include <string_view>

#include "tools/artgen/figures/body/shot.h"

namespace character_art {

// The shot of frame 1..count of a family ("abay_walk_up_") or single picture
// ("abay_stay_down"); nothing for names that are not character pictures.
std::optional<Shot> FindShot(std::string_view family, int frame, int count);

}  // namespace character_art
