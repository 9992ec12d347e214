/*
 * Picks an idle source by walking the kinds in order: the session's variables rule some out
 * cheaply, and opening the rest is the real test. A kind that fails leaves its reason behind and
 * the walk goes on.
 */
#include "platform/idle/idle_choice.h"

#include <stdexcept>

namespace {

bool Named(const char* value) {
  return value != nullptr && *value != '\0';
}

// Why a kind was not tried, or an empty text when the session has what it needs.
std::string Missing(const IdleSession& session, IdleSourceKind::Needs needs) {
  switch (needs) {
    case IdleSourceKind::Needs::Wayland:
      return session.wayland ? "" : "WAYLAND_DISPLAY is not set";
    case IdleSourceKind::Needs::X11:
      return session.x11 ? "" : "DISPLAY is not set";
    // No variable is checked for the bus, so opening the source has to find out whether it is
    // there.
    case IdleSourceKind::Needs::SessionBus:
      break;
  }
  return "";
}

}  // namespace

IdleSession IdleSessionFrom(const char* waylandDisplay, const char* display) {
  return {Named(waylandDisplay), Named(display)};
}

ChosenIdleSource ChooseIdleSource(const IdleSession& session,
                                  const std::vector<IdleSourceKind>& kinds,
                                  std::chrono::milliseconds idle) {
  std::string reasons;
  for (const IdleSourceKind& kind : kinds) {
    std::string reason = Missing(session, kind.needs);
    if (reason.empty()) {
      try {
        return {kind.name, kind.open(idle)};
      } catch (const std::runtime_error& error) {
        reason = error.what();
      }
    }
    // Two failures read as "A: DISPLAY is not set; B: no session bus".
    reasons += (reasons.empty() ? "" : "; ") + std::string(kind.name) + ": " + reason;
  }
  throw std::runtime_error("nothing here tells when the user is idle (" + reasons + ")");
}
