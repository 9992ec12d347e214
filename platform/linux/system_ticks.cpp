#include "platform/linux/system_ticks.h"

#include <time.h>

uint64_t SystemTickCount() {
  // The monotonic clock counts from the system's start and never goes back.
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  return static_cast<uint64_t>(now.tv_sec) * 1000 + static_cast<uint64_t>(now.tv_nsec) / 1000000;
}
