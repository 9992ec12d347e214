// A desk described as text, in place of the system's list of monitors: how a test shows
// the saver a desk the machine does not have. Monitors are separated by ';', each
// "NAME=WIDTHxHEIGHT+LEFT+TOP", then "@DPI" for a scale of DPI / 96 (96 when left out) and
// "*" for the primary; a name holds neither '=' nor ';', and no two monitors have the same
// one. For example
// "MAIN=1920x1080+0+0*;SIDE=1280x1024+-1280+0@144".
#pragma once

#include <string_view>
#include <vector>

#include "platform/desk/monitor.h"

// The monitors the text lists, in its order; throws std::invalid_argument when it is
// malformed or lists none.
std::vector<Monitor> ParseMonitorList(std::string_view text);
