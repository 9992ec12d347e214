// Output lost to a full disk or a closed pipe must not end a program with success.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iostream>

// Flushes standard output; when anything written to it was lost, says so on stderr as
// "program: cannot write standard output: reason" and returns false.
inline bool StandardOutputWritten(const char* program) {
  errno = 0;
  const bool flushed = std::cout.flush().good() && std::fflush(stdout) == 0;
  if (flushed && std::ferror(stdout) == 0) return true;
  std::cerr << program << ": cannot write standard output";
  if (!flushed && errno != 0) std::cerr << ": " << std::strerror(errno);
  std::cerr << '\n';
  return false;
}
