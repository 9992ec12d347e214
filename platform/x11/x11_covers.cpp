/*
 * Keeps black windows over the desktop areas last given, changing only what differs between calls,
 * and finds a window's area so that input on it can be placed on the desk.
 */
#include "platform/x11/x11_covers.h"

#include <algorithm>

namespace {

constexpr const char* kName = "Quenbry Gate";

Cursor HiddenCursor(Display* display) {
  const Window root = DefaultRootWindow(display);
  const char nothing = 0;
  // The one zero bit serves as both shape and mask, so no pixel of the cursor is drawn.
  const Pixmap empty = XCreateBitmapFromData(display, root, &nothing, 1, 1);
  XColor black{};
  const Cursor cursor = XCreatePixmapCursor(display, empty, empty, &black, &black, 0, 0);
  XFreePixmap(display, empty);
  return cursor;
}

}  // namespace

X11Covers::X11Covers(Display* display) : display_(display), hidden_(HiddenCursor(display)) {}

X11Covers::~X11Covers() {
  Cover({});
  XFreeCursor(display_, hidden_);
}

// With A and B covered, a call for B and C destroys A, leaves B's window untouched and creates C.
void X11Covers::Cover(std::span<const Rect> areas) {
  std::erase_if(covers_, [&](const std::pair<Window, Rect>& cover) {
    if (std::find(areas.begin(), areas.end(), cover.second) != areas.end()) return false;
    XDestroyWindow(display_, cover.first);
    return true;
  });
  for (const Rect& area : areas) {
    const bool covered = std::any_of(covers_.begin(), covers_.end(),
                                     [&](const auto& cover) { return cover.second == area; });
    // Covers made earlier in this loop count too, so an area listed twice gets one window; X
    // refuses zero width or height.
    if (covered || area.Empty()) continue;
    XSetWindowAttributes attributes{};
    attributes.background_pixel = BlackPixel(display_, DefaultScreen(display_));
    // Keeps a window manager from moving, framing or resizing the cover.
    attributes.override_redirect = True;
    attributes.event_mask = KeyPressMask | ButtonPressMask | PointerMotionMask;
    attributes.cursor = hidden_;
    const Window cover =
        XCreateWindow(display_, DefaultRootWindow(display_), area.left, area.top,
                      static_cast<unsigned>(area.Width()), static_cast<unsigned>(area.Height()), 0,
                      CopyFromParent, InputOutput, CopyFromParent,
                      CWBackPixel | CWOverrideRedirect | CWEventMask | CWCursor, &attributes);
    XStoreName(display_, cover, kName);
    XMapRaised(display_, cover);
    covers_.emplace_back(cover, area);
  }
  // Without this the requests could wait in Xlib's buffer.
  XFlush(display_);
}

std::optional<Rect> X11Covers::AreaOf(Window window) const {
  for (const auto& [cover, area] : covers_) {
    if (cover == window) return area;
  }
  return std::nullopt;
}
