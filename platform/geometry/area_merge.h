// Fewer, larger areas to copy to the screen: a character's box before and after a step
// overlap almost wholly, and copying them as one costs less than twice.
#pragma once

#include <span>
#include <vector>

#include "platform/geometry/rect.h"

// Replaces every two areas that meet by the rectangle around both, as long as that
// rectangle is no larger than the two together; empty areas are dropped.
std::vector<Rect> MergeOverlappingAreas(std::span<const Rect> areas);
