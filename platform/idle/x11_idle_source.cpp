#include "platform/idle/x11_idle_source.h"

#include <poll.h>

#include <algorithm>
#include <stdexcept>
#include <string>

namespace {

// While idle, the count is looked at this often at most: input resets it, and a look
// within the idle time always finds it lower than the last.
constexpr std::chrono::milliseconds kIdleLook{1000};

// Xlib's report of a lost connection, which only this source's own handler should tell.
int QuietlyLost(Display* /*display*/) {
  return 0;
}

// Whether xscreensaver's daemon holds this display: it marks a window of its own, a child
// of the root, with its version.
bool XscreensaverRuns(Display* display) {
  const Atom version = XInternAtom(display, "_SCREENSAVER_VERSION", True);
  if (version == None) return false;
  Window root = 0;
  Window parent = 0;
  Window* children = nullptr;
  unsigned int count = 0;
  if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count) == 0) {
    return false;
  }
  bool found = false;
  for (unsigned int i = 0; i < count && !found; ++i) {
    int propertyCount = 0;
    Atom* properties = XListProperties(display, children[i], &propertyCount);
    found =
        std::find(properties, properties + propertyCount, version) != properties + propertyCount;
    if (properties != nullptr) XFree(properties);
  }
  if (children != nullptr) XFree(children);
  return found;
}

}  // namespace

X11IdleSource::X11IdleSource(std::chrono::milliseconds idle)
    : display_(XOpenDisplay(nullptr)), idle_(idle), nextLook_(Clock::now()) {
  if (display_ == nullptr) {
    throw std::runtime_error(std::string("cannot open the X display ") + XDisplayName(nullptr));
  }
  XSetIOErrorHandler(QuietlyLost);
  XSetIOErrorExitHandler(
      display_,
      [](Display* /*display*/, void* data) { static_cast<X11IdleSource*>(data)->lost_ = true; },
      this);
  int eventBase = 0;
  int errorBase = 0;
  std::string refusal;
  if (XScreenSaverQueryExtension(display_, &eventBase, &errorBase) == 0) {
    refusal = "the X server has no MIT-SCREEN-SAVER extension";
  } else if (XscreensaverRuns(display_)) {
    refusal = "xscreensaver's daemon starts the savers on this display";
  } else if ((info_ = XScreenSaverAllocInfo()) == nullptr) {
    refusal = "out of memory";
  }
  if (!refusal.empty()) {
    XCloseDisplay(display_);
    throw std::runtime_error(refusal);
  }
}

X11IdleSource::~X11IdleSource() {
  XFree(info_);
  XCloseDisplay(display_);
}

IdleWait X11IdleSource::Wait() {
  XFlush(display_);
  const auto untilLook =
      std::chrono::ceil<std::chrono::milliseconds>(nextLook_ - Clock::now()).count();
  return {ConnectionNumber(display_), POLLIN, static_cast<int>(std::max<int64_t>(untilLook, 0))};
}

std::vector<IdleNews> X11IdleSource::Take(short revents) {
  // Nothing is asked for, but a closed connection reads as an end of the stream.
  if ((revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
    while (!lost_ && XPending(display_) > 0) {
      XEvent event;
      XNextEvent(display_, &event);
    }
  }
  std::vector<IdleNews> news;
  if (!lost_ && Clock::now() >= nextLook_) Look(news);
  if (lost_) news.push_back(IdleNews::SessionEnded);
  return news;
}

void X11IdleSource::Look(std::vector<IdleNews>& news) {
  const std::chrono::milliseconds idleLook =
      std::clamp(idle_ / 2, std::chrono::milliseconds(1), kIdleLook);
  nextLook_ = Clock::now() + idleLook;
  if (XScreenSaverQueryInfo(display_, DefaultRootWindow(display_), info_) == 0) return;
  const std::chrono::milliseconds idle(info_->idle);
  if (userIdle_ && idle < lastIdle_) {
    userIdle_ = false;
    news.push_back(IdleNews::Active);
  }
  if (!userIdle_ && idle >= idle_) {
    userIdle_ = true;
    news.push_back(IdleNews::Idle);
  }
  lastIdle_ = idle;
  if (!userIdle_) nextLook_ = Clock::now() + (idle_ - idle);
}
