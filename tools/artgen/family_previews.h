// Animated previews for review: one looping animated PNG per character family of the
// catalogue, enlarged on a floor-coloured backdrop and played at the game's frame rate,
// with an index page that shows them all.
#pragma once

#include <string>

void WriteFamilyPreviews(const std::string& directory);
