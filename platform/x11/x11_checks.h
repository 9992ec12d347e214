// Checks made before SDL meets the X server, so that a missing display or window ends
// the program with one clear line instead of an invisible run or Xlib's error dump.
#pragma once

#include <X11/Xlib.h>

#include <cstdint>
#include <string>

// The program's first connection to the X server, for the checks. Keep it until SDL has
// connected: a server resets when its last client leaves, and turns clients away meanwhile.
class X11Checks {
 public:
  // Throws when the X display cannot be opened: cannot open display ":55".
  X11Checks();
  ~X11Checks();
  X11Checks(const X11Checks&) = delete;
  X11Checks& operator=(const X11Checks&) = delete;

  Display* Connection() const { return display_; }
  uint64_t Root() const;
  // Throws when the display has no window of this id.
  void RequireWindow(uint64_t window) const;

 private:
  Display* display_;
};

// From now on an X protocol error ends the program with one line on stderr and status 1,
// as Xlib's own handler ends it, but without its dump of request codes.
void EndOnX11ErrorsBriefly();

// How the saver ends when its host destroys the window it draws in: "the window 0x... was
// destroyed".
std::string WindowDestroyed(uint64_t window);
// From now on an error about this window (the host's) is that ending: the server can turn
// down a drawing request on a destroyed window before its DestroyNotify is read.
void EndOnErrorsAboutWindowAsDestroyed(uint64_t window);
