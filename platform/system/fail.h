// The error a failed system call raises: what failed, then why, as the system tells it.
#pragma once

#include <stdexcept>
#include <string>

[[noreturn]] inline void Fail(const std::string& what, const std::string& why) {
  throw std::runtime_error(what + ": " + why);
}
