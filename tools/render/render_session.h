// Runs the program headless on virtual time: the six load steps (5 ms apart), then game
// ticks (45 ms apart), writing the trace and frame pictures that were asked for. The
// pictures come from the program's image store, filled before the call.
#pragma once

#include <ostream>

#include "tools/render/render_options.h"

// Returns the process exit code; faults are reported on `errors`.
int RunRender(const RenderOptions& options, std::ostream& out, std::ostream& errors);
