// The system's tick count: milliseconds since the system started, as Windows counts them.
#pragma once

#include <cstdint>

// Every start of the program reads a new value, a second apart or a thousand starts in a
// row, so that a room seeded from it is a new one each time; it also paces the timers.
uint64_t SystemTickCount();
