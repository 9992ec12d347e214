// The monitors of the Windows desktop, with their names and the scales they declare.
#pragma once

#include <vector>

#include "platform/desk/monitor.h"

// A test shows the saver a desk the machine does not have by setting this variable to a
// monitor list (platform/desk/monitor_list.h); the saver's own processes inherit it. Not for users.
inline constexpr const wchar_t* kMonitorListVariable = L"QUENBRYGATE_MONITORS";

// The monitors the variable lists, where it is set; otherwise the system's, named as it
// names them ("\\.\DISPLAY1"), each with its DPI / 96. Throws std::invalid_argument for a
// malformed list.
std::vector<Monitor> DeskMonitors();
