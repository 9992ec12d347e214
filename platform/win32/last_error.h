// Why the last Windows call of this thread failed, as Fail's reason.
#pragma once

#include <windows.h>

#include <string>

inline std::string LastError() {
  return "error " + std::to_string(GetLastError());
}
