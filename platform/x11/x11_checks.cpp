#include "platform/x11/x11_checks.h"

#include <X11/Xlib.h>
#include <X11/Xproto.h>
#include <errno.h>

#include <cstdio>
#include <cstdlib>
#include <limits>
#include <stdexcept>
#include <string>

namespace {

std::string DisplayName() {
  return XDisplayName(nullptr);
}

int IgnoreError(Display* /*display*/, XErrorEvent* /*error*/) {
  return 0;
}

// The host's window, whose errors mean it was destroyed; 0 for none.
uint64_t hostWindow = 0;

int EndWithOneLine(Display* display, XErrorEvent* error) {
  // SDL wakes its event wait with a message to the window, sent on a second connection
  // that can reach the server after the window has been destroyed on the first: harmless.
  if (error->error_code == BadWindow && error->request_code == X_SendEvent) return 0;
  if ((error->error_code == BadWindow || error->error_code == BadDrawable) && hostWindow != 0 &&
      error->resourceid == hostWindow) {
    std::fprintf(stderr, "%s: %s\n", program_invocation_short_name,
                 WindowDestroyed(hostWindow).c_str());
    std::_Exit(EXIT_FAILURE);
  }
  char text[160] = {};
  XGetErrorText(display, error->error_code, text, sizeof text);
  std::fprintf(stderr, "%s: X error: %s (request %d, resource 0x%lx)\n",
               program_invocation_short_name, text, error->request_code, error->resourceid);
  // Like Xlib's own handler: the program cannot go on, and nothing else is left to do.
  std::_Exit(EXIT_FAILURE);
}

}  // namespace

X11Checks::X11Checks() : display_(XOpenDisplay(nullptr)) {
  if (display_ == nullptr) {
    const std::string name = DisplayName();
    throw std::runtime_error(name.empty() ? "cannot open display (DISPLAY is not set)"
                                          : "cannot open display \"" + name + "\"");
  }
}

X11Checks::~X11Checks() {
  XCloseDisplay(display_);
}

uint64_t X11Checks::Root() const {
  return DefaultRootWindow(display_);
}

void X11Checks::RequireWindow(uint64_t window) const {
  // The protocol carries 32 bits of a window id: a longer one names no window at all, not
  // the one its lower bits would. The query fails on an unknown window; its error is
  // expected here, not fatal.
  Status found = 0;
  if (window <= std::numeric_limits<uint32_t>::max()) {
    XErrorHandler previous = XSetErrorHandler(IgnoreError);
    XWindowAttributes attributes;
    found = XGetWindowAttributes(display_, window, &attributes);
    XSetErrorHandler(previous);
  }
  if (found == 0) {
    char id[32];
    std::snprintf(id, sizeof id, "0x%llx", static_cast<unsigned long long>(window));
    throw std::runtime_error("no window " + std::string(id) + " on display \"" + DisplayName() +
                             "\"");
  }
}

void EndOnX11ErrorsBriefly() {
  XSetErrorHandler(EndWithOneLine);
}

std::string WindowDestroyed(uint64_t window) {
  char id[32];
  std::snprintf(id, sizeof id, "0x%llx", static_cast<unsigned long long>(window));
  return std::string("the window ") + id + " was destroyed";
}

void EndOnErrorsAboutWindowAsDestroyed(uint64_t window) {
  hostWindow = window;
}
