/*
 * Reads the root window's id over a connection opened for that alone.
 */
#include "platform/sdl/x11_root.h"

#include <X11/Xlib.h>

uint64_t X11RootWindow() {
  Display* display = XOpenDisplay(nullptr);
  if (display == nullptr) return 0;
  const uint64_t root = DefaultRootWindow(display);
  XCloseDisplay(display);
  return root;
}
