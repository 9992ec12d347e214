#pragma once

#include <cstdint>

// The root window of the default X display, or 0 when there is no display.
uint64_t X11RootWindow();
