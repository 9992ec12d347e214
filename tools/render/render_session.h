// Runs the program headless on virtual time: its main form on a window-less shell, the
// load sequence, then game ticks, writing the trace and frame pictures asked for. The game
// must be as at program start (ResetGame gives that again), with the program's image store
// filled.
#pragma once

#include <ostream>

#include "tools/render/render_options.h"

// Returns the process exit code; faults are reported on `errors`. What goes to `out` is not
// flushed: the caller checks that it was written.
int RunRender(const RenderOptions& options, std::ostream& out, std::ostream& errors);
