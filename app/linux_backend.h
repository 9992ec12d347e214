// A window backend of the Linux program. Each one built (QG_WINDOW_BACKENDS) gives one, in
// app/<backend>_main.cpp beside its folder platform/<backend>/; the program runs on the
// first in that list that takes the session.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "app/linux_options.h"
#include "platform/shell/shell.h"

struct LinuxBackend {
  // Whether it takes the session the options ask for, in this environment.
  bool (*takes)(const LinuxOptions& options);
  // Its shell for the options, showing the room of `seed`; `arguments` are the program's
  // own, passed on to the processes it starts.
  std::unique_ptr<Shell> (*open)(const LinuxOptions& options,
                                 const std::vector<std::string>& arguments, uint64_t seed);
};

// The backends built, in the order they are tried; written by the build.
std::span<const LinuxBackend* const> LinuxBackends();
