// Review sheets: every room picture on a checkerboard, each character family as one
// row of frames, and whole rooms built from the pieces so that seams show.
#pragma once

#include <string>

void WriteContactSheets(const std::string& directory);
