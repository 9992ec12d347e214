#include "platform/x11/x11_shell.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <poll.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <utility>

#include "platform/linux/tied_children.h"
#include "platform/present/presentation_scale.h"
#include "platform/system/fail.h"
#include "platform/x11/desktop_scale.h"
#include "platform/x11/message_window.h"
#include "platform/x11/x11_checks.h"

namespace {

// Adds full screen to the window states the window manager reads when the window is
// mapped (the X11 convention for a window that covers the whole screen).
void AskForFullScreen(Display* display, Window window) {
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  XChangeProperty(display, window, state, XA_ATOM, 32, PropModeAppend,
                  reinterpret_cast<const unsigned char*>(&fullScreen), 1);
}

}  // namespace

X11Shell::X11Shell(X11WindowOptions options)
    : options_(std::move(options)), rest_([this] { return DisplayAsleep(display_); }) {
  // The saver is an X program (host windows, the root window): without an X display SDL
  // would fall back to a driver that shows nothing, and the saver would run unseen.
  // Checked before SDL holds anything that a failed start would have to give back.
  EndOnX11ErrorsBriefly();
  // Held until SDL has connected (SDL_Init below): the server must never be without a
  // client in between.
  const X11Checks checks;
  if (options_.kind == X11WindowOptions::Kind::Root) {
    options_.kind = X11WindowOptions::Kind::Foreign;
    options_.foreignWindow = checks.Root();
  }
  if (options_.kind == X11WindowOptions::Kind::Foreign) {
    checks.RequireWindow(options_.foreignWindow);
    EndOnErrorsAboutWindowAsDestroyed(options_.foreignWindow);
  }
  const char* resources = XResourceManagerString(checks.Connection());
  declaredScale_ =
      X11DeclaredScale(resources != nullptr ? resources : "", std::getenv("GDK_SCALE"));
  const std::vector<Monitor> monitors = DeskMonitors(checks.Connection(), declaredScale_);
  if (FullScreen()) {
    auto read = [this] { return DeskMonitors(display_, declaredScale_); };
    const DeskCoordinator::Options deskOptions{.program = program_invocation_short_name};
    if (options_.monitorRoom) {
      desk_.emplace(monitors, read, *options_.monitorRoom, deskOptions);
    } else {
      pool_ = std::make_unique<LinuxProcessPool>(options_.arguments);
      desk_.emplace(monitors, read, options_.seed, *pool_, deskOptions);
    }
    area_ = desk_->Room().area;
  } else {
    area_ = PlanDeskRooms(monitors, 0).primary.area;
  }
  size_ = {area_.Width(), area_.Height()};

  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  // The message window draws on SDL's window surface: a plain X image, not a GL renderer.
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SIGTERM and SIGINT keep their default action: a host (xscreensaver) ends its display
  // mode with SIGTERM and expects it gone at once, even in the middle of a load step.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL drops a click that it reads within a few milliseconds of reading the focus
  // change, as the click that focused the window; during a long load step both wait in
  // the queue together, and every click must end the saver.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // SDL would otherwise hold the server's own screen saver and its power saving off for as
  // long as it runs: the display must still go dark when the desktop's settings (or
  // xscreensaver, hosting the saver) say so.
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    const std::string error = std::string("SDL_Init: ") + SDL_GetError();
    SDL_Quit();  // also drops the hints
    throw std::runtime_error(error);
  }
  fonts_ = std::make_unique<SdlFonts>();
}

X11Shell::~X11Shell() {
  desk_.reset();
  pool_.reset();
  covers_.reset();
  painter_.reset();
  fonts_.reset();
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  SDL_Quit();
}

void X11Shell::CreateWindow() {
  switch (options_.kind) {
    case X11WindowOptions::Kind::Foreign:
    case X11WindowOptions::Kind::Root:  // made Foreign on construction
      window_ = SDL_CreateWindowFrom(reinterpret_cast<const void*>(options_.foreignWindow));
      break;
    case X11WindowOptions::Kind::Windowed:
      window_ = SDL_CreateWindow("Quenbry Gate", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 std::min(size_.width, 1280), std::min(size_.height, 860), 0);
      break;
    case X11WindowOptions::Kind::FullScreen:
      // A borderless window over the monitor, which asks the window manager for full
      // screen itself. SDL's own full-screen mode waits up to 100 ms for a window manager
      // when the window is destroyed, and the saver must be gone at once.
      window_ = SDL_CreateWindow("Quenbry Gate", area_.left, area_.top, size_.width, size_.height,
                                 SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS |
                                     SDL_WINDOW_SKIP_TASKBAR | SDL_WINDOW_ALWAYS_ON_TOP);
      break;
  }
  if (window_ == nullptr) Fail("SDL_CreateWindow", SDL_GetError());
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window_, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) {
    Fail("SDL_GetWindowWMInfo", SDL_GetError());
  }
  display_ = info.info.x11.display;
  xWindow_ = info.info.x11.window;
  if (FullScreen()) {
    AskForFullScreen(display_, xWindow_);
    SDL_ShowWindow(window_);  // returns once the window is mapped
    SDL_ShowCursor(SDL_DISABLE);
  }
}

void X11Shell::OpenWindow(const ShellEvents& events) {
  events_ = events;
  CreateWindow();
  // SDL chose what it hears of the window (for a host's window, nothing); the saver also
  // needs its exposures, changes of size and whether it can be seen, read as X events.
  XWindowAttributes attributes{};
  XGetWindowAttributes(display_, xWindow_, &attributes);
  XSelectInput(
      display_, xWindow_,
      attributes.your_event_mask | ExposureMask | StructureNotifyMask | VisibilityChangeMask);
  SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
  rest_.Report(RestState::Unseen::Hidden, attributes.map_state != IsViewable);
  if (!FullScreen()) size_ = {attributes.width, attributes.height};

  if (FullScreen()) {
    deskChanges_.emplace(display_, xWindow_);
    if (desk_->First()) {
      covers_ = std::make_unique<X11Covers>(display_);
      desk_->StartOthers();
      CoverUnstarted();
    }
  }
  painter_ = std::make_unique<WindowPainter>(
      display_, xWindow_, options_.kind != X11WindowOptions::Kind::Foreign, *fonts_);
  painter_->Reset(size_, ScaleFor(size_));
  // The display is asked about on the loop's first turn; what the window is now is known.
  painter_->SetSeen(attributes.map_state == IsViewable);
  painter_->RepaintAll();
}

double X11Shell::ScaleFor(ScreenSize size) const {
  // A host's window or a normal one may be smaller than any scene: it shows the whole
  // scene shrunk rather than a piece of it. A monitor's process takes its room's scale.
  const double desktopScale = desk_ ? desk_->Room().scale : declaredScale_;
  return ChoosePresentationScale(
      {.output = size, .desktopScale = desktopScale, .hostWindow = !FullScreen()});
}

void X11Shell::Present(const Bitmap& scene, int left, int top, std::span<const Rect> changed) {
  if (painter_) painter_->Present(scene, left, top, changed);
}

void X11Shell::ShowLabels(const std::vector<const Label*>& labels) {
  if (painter_) painter_->ShowLabels(labels);
}

void X11Shell::ShowMessage(const std::string& text, const std::string& caption) {
  const TiedChildren tied;  // SDL shows its box from a child process
  // SDL's box needs the X core fonts or a dialog helper (zenity); a machine may have neither.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(),
                               window_) == 0) {
    return;
  }
  ShowMessageWindow(*fonts_, text, caption);
}

DeskPoint X11Shell::Pointer(int x, int y) const {
  if (!desk_) return {x, y};
  return desk_->Pointer().FromWindow(area_, x, y);
}

void X11Shell::HandleEvent(const SDL_Event& event) {
  // In a host's window (xscreensaver's, or the root) the host ends the process; input
  // there is not ours to act on.
  const bool hosted = options_.kind == X11WindowOptions::Kind::Foreign;
  const bool input = event.type == SDL_KEYDOWN || event.type == SDL_MOUSEBUTTONDOWN ||
                     event.type == SDL_MOUSEWHEEL || event.type == SDL_MOUSEMOTION;
  if (hosted && input) return;
  switch (event.type) {
    case SDL_QUIT:
      if (events_.close) events_.close();
      break;
    case SDL_KEYDOWN:
      if (events_.keyDown) events_.keyDown(event.key.keysym.sym);
      break;
    case SDL_MOUSEBUTTONDOWN:
      if (events_.mouseDown) {
        const DeskPoint at = Pointer(event.button.x, event.button.y);
        events_.mouseDown(event.button.button, at.x, at.y);
      }
      break;
    case SDL_MOUSEWHEEL:
      if (events_.mouseDown) {
        const DeskPoint at = Pointer(event.wheel.mouseX, event.wheel.mouseY);
        events_.mouseDown(kWheelButton, at.x, at.y);
      }
      break;
    case SDL_MOUSEMOTION:
      if (events_.mouseMove) {
        const DeskPoint at = Pointer(event.motion.x, event.motion.y);
        events_.mouseMove(at.x, at.y);
      }
      break;
    case SDL_WINDOWEVENT:
      switch (event.window.event) {
        case SDL_WINDOWEVENT_FOCUS_GAINED:
          if (events_.activate) events_.activate();
          break;
        case SDL_WINDOWEVENT_CLOSE:
          if (events_.close) events_.close();
          break;
        default:
          break;
      }
      break;
    case SDL_SYSWMEVENT:
      if (event.syswm.msg->subsystem == SDL_SYSWM_X11) HandleXEvent(event.syswm.msg->msg.x11.event);
      break;
    default:
      break;
  }
}

void X11Shell::RoomsEnded() {
  switch (desk_->Ended(pool_->Ended(), TickCount())) {
    case DeskCoordinator::End::Input:
      if (events_.close) events_.close();
      return;
    case DeskCoordinator::End::Failed:
      CoverUnstarted();  // not input: that monitor is covered black, the others go on
      break;
    case DeskCoordinator::End::Changed:
      break;
  }
  KeepKeyboardFocus();
}

void X11Shell::CoverUnstarted() {
  std::vector<Rect> areas;
  for (const MonitorRoom& room : desk_->Unstarted()) areas.push_back(room.area);
  covers_->Cover(areas);
}

// Without a window manager SDL gives each window it shows the keyboard focus, which goes
// nowhere when that window goes: a monitor's window stopped with its monitor would leave no
// key able to end the saver.
void X11Shell::KeepKeyboardFocus() {
  Window focus = 0;
  int revert = 0;
  XGetInputFocus(display_, &focus, &revert);
  if (focus == None) XSetInputFocus(display_, xWindow_, RevertToParent, CurrentTime);
}

void X11Shell::HandleXEvent(XEvent& event) {
  if (deskChanges_ && deskChanges_->Reported(event)) {
    desk_->Reported(TickCount());
    if (events_.deskChange) events_.deskChange();
    return;
  }
  if (covers_) {
    if (const std::optional<Rect> cover = covers_->AreaOf(event.xany.window)) {
      HandleCoverInput(event, *cover);
      return;
    }
  }
  if (event.xany.window != xWindow_) return;
  switch (event.type) {
    case Expose: {
      const XExposeEvent& e = event.xexpose;
      exposed_.push_back({e.x, e.y, e.x + e.width, e.y + e.height});
      if (e.count == 0) {
        painter_->Repaint(std::exchange(exposed_, {}));
      }
      break;
    }
    case VisibilityNotify:
      rest_.Report(RestState::Unseen::Covered, event.xvisibility.state == VisibilityFullyObscured);
      break;
    case MapNotify:
    case UnmapNotify:
      rest_.Report(RestState::Unseen::Hidden, event.type == UnmapNotify);
      break;
    case DestroyNotify:
      // A host that destroys its window and goes on leaves nothing to draw in: the saver
      // would wait in the dark for good. Its own window destroyed ends it as a close does.
      if (options_.kind == X11WindowOptions::Kind::Foreign) {
        throw std::runtime_error(WindowDestroyed(xWindow_));
      }
      if (events_.close) events_.close();
      break;
    case ConfigureNotify:
      // The full-screen window's size is its monitor's; others follow their window.
      if (!FullScreen()) Resize({event.xconfigure.width, event.xconfigure.height});
      break;
    default:
      break;
  }
}

void X11Shell::HandleCoverInput(const XEvent& event, const Rect& cover) {
  switch (event.type) {
    case KeyPress:
      if (events_.keyDown) events_.keyDown(static_cast<int>(event.xkey.keycode));
      break;
    case ButtonPress: {
      // Buttons 4 to 7 are the wheel's turns, either way on either axis.
      const unsigned button = event.xbutton.button;
      const DeskPoint at = desk_->Pointer().FromWindow(cover, event.xbutton.x, event.xbutton.y);
      if (events_.mouseDown) {
        events_.mouseDown(button >= 4 && button <= 7 ? kWheelButton : static_cast<int>(button),
                          at.x, at.y);
      }
      break;
    }
    case MotionNotify: {
      const DeskPoint at = desk_->Pointer().FromWindow(cover, event.xmotion.x, event.xmotion.y);
      if (events_.mouseMove) events_.mouseMove(at.x, at.y);
      break;
    }
    default:
      break;
  }
}

void X11Shell::Resize(ScreenSize size) {
  if (size.width == size_.width && size.height == size_.height) return;
  size_ = size;
  painter_->Reset(size_, ScaleFor(size_));
  if (events_.resize) events_.resize();
}

void X11Shell::PlaceWindow(const Rect& area) {
  if (area == area_ || area.Empty()) return;
  area_ = area;
  XMoveResizeWindow(display_, xWindow_, area.left, area.top, static_cast<unsigned>(area.Width()),
                    static_cast<unsigned>(area.Height()));
  XFlush(display_);
  Resize({area.Width(), area.Height()});
}

void X11Shell::FollowDesk(uint64_t now) {
  if (desk_->Follow(now) != DeskCoordinator::Followed::Placed) return;
  PlaceWindow(desk_->Room().area);
  if (covers_) CoverUnstarted();
  // The windows are where they go now, and the pointer perhaps moved with them.
  if (events_.deskChange) events_.deskChange();
}

void X11Shell::WaitForEvents() {
  const uint64_t now = TickCount();
  uint64_t wait = rest_.WaitMs(now, timers_);
  if (const std::optional<uint64_t> followAt = desk_ ? desk_->FollowAt() : std::nullopt) {
    wait = std::min(wait, *followAt > now ? *followAt - now : 0);
  }
  // Nearly every wake is a tick with no event at all, and SDL's own wait reads the
  // connection a dozen times over on each. SDL reads it only once something came.
  if (XEventsQueued(display_, QueuedAfterFlush) == 0 &&
      SDL_HasEvents(SDL_FIRSTEVENT, SDL_LASTEVENT) == SDL_FALSE) {
    std::array<pollfd, 2> waitOn{pollfd{ConnectionNumber(display_), POLLIN, 0}};
    nfds_t count = 1;
    if (pool_) waitOn[count++] = {pool_->WakeDescriptor(), POLLIN, 0};
    if (poll(waitOn.data(), count, static_cast<int>(wait)) <= 0) return;
    if (pool_ && (waitOn[1].revents & POLLIN) != 0) RoomsEnded();
  } else if (pool_) {
    pollfd wake{pool_->WakeDescriptor(), POLLIN, 0};
    if (poll(&wake, 1, 0) > 0) RoomsEnded();
  }
  SDL_Event event;
  while (!terminated_ && SDL_PollEvent(&event) != 0) HandleEvent(event);
}

void X11Shell::LookAround() {
  const uint64_t now = TickCount();
  if (desk_) FollowDesk(now);
  painter_->Follow(rest_.Update(now), events_.resume);
}

void X11Shell::Run() {
  // The window is shown by now: that is its first activation, whether or not a window
  // manager hands it the focus (a host's window never gets it from us).
  if (events_.activate) events_.activate();
  while (!terminated_) {
    WaitForEvents();
    if (terminated_) break;
    LookAround();
    if (!rest_.Resting())
      timers_.FireDue([this] { return TickCount(); }, [this] { return terminated_; });
  }
}
