// How a command-line program ends: with one line on stderr for whatever stopped it, and
// never with success when output was lost to a full disk or a closed pipe.
#pragma once

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <functional>
#include <iostream>
#include <new>

// Runs body, the program after its name, and returns its status for main. An exception is
// reported as "name: what" with status 1. Standard output is flushed at the end; when
// anything written to it was lost, that is said the same way and the status is 1.
inline int RunProgram(const char* name, const std::function<int()>& body) {
  int status = EXIT_FAILURE;
  try {
    status = body();
  } catch (const std::bad_alloc&) {
    std::cerr << name << ": out of memory\n";
    return EXIT_FAILURE;
  } catch (const std::exception& error) {
    std::cerr << name << ": " << error.what() << '\n';
    return EXIT_FAILURE;
  }
  errno = 0;
  const bool flushed = std::cout.flush().good() && std::fflush(stdout) == 0;
  if (flushed && std::ferror(stdout) == 0) return status;
  std::cerr << name << ": cannot write standard output";
  if (!flushed && errno != 0) std::cerr << ": " << std::strerror(errno);
  std::cerr << '\n';
  return EXIT_FAILURE;
}
