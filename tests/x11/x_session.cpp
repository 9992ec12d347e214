/*
 * Starts an Xvfb process and drives it through Xlib and XTest. XvfbServer learns its display
 * number through a pipe, and XClient connects by that name to take screenshots, search windows and
 * send input. Captures become plain 0xRRGGBB values, which Statistics and ChangedShare count
 * inside a box. Window searches run under GoneWindowsIgnored, which swaps Xlib's process-wide
 * error handler and later puts the old one back. The server object should outlive its clients,
 * since its destructor ends the process.
 */
#include "tests/x11/x_session.h"

#include <X11/Xatom.h>
#include <X11/Xutil.h>
#include <X11/extensions/XTest.h>
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <set>
#include <stdexcept>

namespace {

std::string NameOf(Display* display, Window window) {
  const Atom netWmName = XInternAtom(display, "_NET_WM_NAME", False);
  const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
  Atom type = None;
  int format = 0;
  unsigned long count = 0;
  unsigned long after = 0;
  unsigned char* data = nullptr;
  std::string name;
  // The length 1024 counts 32-bit units, so at most 4096 bytes are read. A property of another
  // type yields no items, which leaves name empty and leads on to WM_NAME below.
  if (XGetWindowProperty(display, window, netWmName, 0, 1024, False, utf8, &type, &format, &count,
                         &after, &data) == Success &&
      data != nullptr) {
    name.assign(reinterpret_cast<char*>(data), count);
    XFree(data);
    if (!name.empty()) return name;
  }
  char* legacy = nullptr;
  if (XFetchName(display, window, &legacy) != 0 && legacy != nullptr) {
    name = legacy;
    XFree(legacy);
  }
  return name;
}

XErrorHandler otherErrors = nullptr;

int IgnoreGoneWindows(Display* display, XErrorEvent* error) {
  // With BadWindow swallowed, the Xlib call that failed simply returns zero to its caller; other
  // errors go on to the saved handler.
  return error->error_code == BadWindow ? 0 : otherErrors(display, error);
}

std::optional<Window> FindInTree(Display* display, Window root, const std::string& name) {
  std::vector<Window> pending{root};
  // Depth-first walk: XQueryTree lists children bottom to top and the last one is popped first, so
  // the topmost sibling's subtree is searched first. The root itself can't match.
  while (!pending.empty()) {
    const Window window = pending.back();
    pending.pop_back();
    XWindowAttributes attributes{};
    if (window != root && XGetWindowAttributes(display, window, &attributes) != 0 &&
        attributes.map_state == IsViewable && NameOf(display, window) == name) {
      return window;
    }
    Window rootReturn = 0;
    Window parent = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (XQueryTree(display, window, &rootReturn, &parent, &children, &count) != 0) {
      pending.insert(pending.end(), children, children + count);
      if (children != nullptr) XFree(children);
    }
  }
  return std::nullopt;
}

}  // namespace

GoneWindowsIgnored::GoneWindowsIgnored(Display* display) : display_(display) {
  XSync(display_, False);  // errors of what came before go to the usual handler
  otherErrors = XSetErrorHandler(IgnoreGoneWindows);
}

GoneWindowsIgnored::~GoneWindowsIgnored() {
  // Errors arrive asynchronously; this round trip collects those of the guarded requests while the
  // tolerant handler is still in place.
  XSync(display_, False);
  XSetErrorHandler(otherErrors);
}

XvfbServer::XvfbServer(int width, int height, const std::vector<std::string>& extraArguments,
                       Reset reset) {
  // Both ends close on exec; the server gets the write end as descriptor 3 (pipe ends
  // are above 2, so the copy is a fresh descriptor without close-on-exec).
  int fds[2];
  if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("pipe");
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_adddup2(&actions, fds[1], 3);
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  std::vector<std::string> argv{"Xvfb", "-displayfd", "3",         "-screen",
                                "0",    screen,       "-nolisten", "tcp"};
  if (reset == Reset::Never) argv.emplace_back("-noreset");
  argv.insert(argv.end(), extraArguments.begin(), extraArguments.end());
  pid_ = SpawnProcess(argv, {}, &actions);
  posix_spawn_file_actions_destroy(&actions);
  // The parent must drop its write end, or the read loop below would never see end of file if Xvfb
  // exits without writing a number.
  close(fds[1]);
  // Xvfb writes its display number once it accepts clients.
  std::string number;
  char c = 0;
  while (read(fds[0], &c, 1) == 1 && c != '\n') number += c;
  close(fds[0]);
  if (number.empty()) throw std::runtime_error("Xvfb did not start");
  displayName_ = ":" + number;
}

XvfbServer::~XvfbServer() {
  // The check matters because kill with pid -1 would signal every process this user may signal.
  // waitpid then reaps the server, leaving no zombie.
  if (pid_ > 0) {
    kill(pid_, SIGTERM);
    waitpid(pid_, nullptr, 0);
  }
}

BoxStatistics Statistics(const Screenshot& shot, const Box& box) {
  BoxStatistics stats;
  std::set<uint32_t> colours;
  long nonBlack = 0;
  long white = 0;
  for (int y = box.top; y < box.top + box.height; ++y) {
    for (int x = box.left; x < box.left + box.width; ++x) {
      const uint32_t p = shot.At(x, y);
      nonBlack += p != 0;
      white += p == 0xFFFFFF;
      // The cap keeps the set small on colourful pictures: at 64 colours it stops growing, so a
      // result of 64 means 64 or more.
      if (colours.size() < 64) colours.insert(p);
    }
  }
  const double area = static_cast<double>(box.width) * box.height;
  stats.nonBlackShare = static_cast<double>(nonBlack) / area;
  stats.whiteShare = static_cast<double>(white) / area;
  stats.distinctColours = static_cast<int>(colours.size());
  return stats;
}

// The box must have an area and lie inside both shots, as At does no bounds check.
double ChangedShare(const Screenshot& a, const Screenshot& b, const Box& box) {
  long changed = 0;
  for (int y = box.top; y < box.top + box.height; ++y) {
    for (int x = box.left; x < box.left + box.width; ++x) changed += a.At(x, y) != b.At(x, y);
  }
  return static_cast<double>(changed) / (static_cast<double>(box.width) * box.height);
}

XClient::XClient(const std::string& displayName) : display_(XOpenDisplay(displayName.c_str())) {
  if (display_ == nullptr) throw std::runtime_error("cannot open display " + displayName);
}

XClient::~XClient() {
  XCloseDisplay(display_);
}

Window XClient::Root() const {
  return DefaultRootWindow(display_);
}

Screenshot XClient::Capture(Window window) const {
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, window, &attributes);
  return Capture(window, {0, 0, attributes.width, attributes.height});
}

// The box is in the window's own coordinates and must lie within it, or the server answers
// BadMatch.
Screenshot XClient::Capture(Window window, const Box& box) const {
  XImage* image = XGetImage(display_, window, box.left, box.top, static_cast<unsigned>(box.width),
                            static_cast<unsigned>(box.height), AllPlanes, ZPixmap);
  if (image == nullptr) throw std::runtime_error("XGetImage failed");
  Screenshot shot{box.width, box.height, {}};
  shot.pixels.reserve(static_cast<size_t>(shot.width) * shot.height);
  for (int y = 0; y < shot.height; ++y) {
    for (int x = 0; x < shot.width; ++x) {
      // The mask drops bits above the 24 colour bits, so comparisons with 0 and 0xFFFFFF hold
      // exactly. Pixels are pushed row by row, the order At indexes.
      shot.pixels.push_back(static_cast<uint32_t>(XGetPixel(image, x, y) & 0xFFFFFF));
    }
  }
  XDestroyImage(image);
  return shot;
}

std::optional<Window> XClient::FindWindow(const std::string& name) const {
  const GoneWindowsIgnored ignored(display_);
  return FindInTree(display_, Root(), name);
}

// Only the key itself is pressed, without modifiers, so a keysym that needs Shift arrives as its
// unshifted one.
void XClient::PressKey(unsigned long keysym) const {
  const KeyCode code = XKeysymToKeycode(display_, keysym);
  XTestFakeKeyEvent(display_, code, True, CurrentTime);
  XTestFakeKeyEvent(display_, code, False, CurrentTime);
  XSync(display_, False);
}

// The click lands wherever the pointer is, so MovePointer comes first when the place matters.
void XClient::Click(unsigned int button) const {
  XTestFakeButtonEvent(display_, button, True, CurrentTime);
  XTestFakeButtonEvent(display_, button, False, CurrentTime);
  XSync(display_, False);
}

void XClient::MovePointer(int x, int y) const {
  XTestFakeMotionEvent(display_, 0, x, y, CurrentTime);
  XSync(display_, False);
}

void XClient::SendDeleteWindow(Window window) const {
  XEvent event{};
  event.xclient.type = ClientMessage;
  event.xclient.window = window;
  event.xclient.message_type = XInternAtom(display_, "WM_PROTOCOLS", False);
  event.xclient.format = 32;
  event.xclient.data.l[0] = static_cast<long>(XInternAtom(display_, "WM_DELETE_WINDOW", False));
  event.xclient.data.l[1] = CurrentTime;
  // With an empty event mask the server delivers the event to the client that created the window,
  // as a window manager's close request would be.
  XSendEvent(display_, window, False, NoEventMask, &event);
  XSync(display_, False);
}
