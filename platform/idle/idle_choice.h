// Which source the --idle watcher listens to: the first, in the order given, that the
// session has and that works.
#pragma once

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/idle/idle_source.h"

// What the session names: a compositor (WAYLAND_DISPLAY) and an X display (DISPLAY).
struct IdleSession {
  bool wayland = false;
  bool x11 = false;
};
// The session as these variables (null when unset) name it; an empty value names nothing.
IdleSession IdleSessionFrom(const char* waylandDisplay, const char* display);

struct IdleSourceKind {
  // Where it can be: on a compositor, an X display, or on the session bus, which any
  // session may have.
  enum class Needs { Wayland, X11, SessionBus };
  const char* name;  // as the watcher's first line names it
  Needs needs;
  // Opens the source for this idle time; throws std::runtime_error saying why not.
  std::function<std::unique_ptr<IdleSource>(std::chrono::milliseconds)> open;
};

struct ChosenIdleSource {
  const char* name;
  std::unique_ptr<IdleSource> source;
};

// The first kind that the session has and that opens; throws std::runtime_error with
// every kind's reason when none does.
ChosenIdleSource ChooseIdleSource(const IdleSession& session,
                                  const std::vector<IdleSourceKind>& kinds,
                                  std::chrono::milliseconds idle);
