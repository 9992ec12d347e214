// Writes what the build embeds: the distinct PNG files (for review and export), the
// blob that holds them back to back, and the C++ index of names into the blob.
#pragma once

#include <string>

#include "tools/artgen/generate.h"

void WriteOutputs(const GeneratedImages& images, const std::string& directory);
