/*
 * Converts the present time with localtime_r, which fills the caller's own buffer.
 */
#include "platform/linux/local_time.h"

#include <ctime>

TimeOfDay SystemLocalTime() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
}
