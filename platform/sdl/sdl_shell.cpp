#include "platform/sdl/sdl_shell.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <stdexcept>

#include "platform/desktop_scale.h"
#include "platform/presentation_scale.h"
#include "platform/sdl/message_window.h"
#include "platform/sdl/tied_children.h"
#include "platform/sdl/x11_checks.h"

namespace {

[[noreturn]] void Fail(const std::string& what) {
  throw std::runtime_error(what + ": " + SDL_GetError());
}

// Adds full screen to the window states the window manager reads when the window is
// mapped (the X11 convention for a window that covers the whole screen).
void AskForFullScreen(SDL_Window* window) {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  if (SDL_GetWindowWMInfo(window, &info) == SDL_FALSE || info.subsystem != SDL_SYSWM_X11) return;
  Display* display = info.info.x11.display;
  const Atom state = XInternAtom(display, "_NET_WM_STATE", False);
  const Atom fullScreen = XInternAtom(display, "_NET_WM_STATE_FULLSCREEN", False);
  XChangeProperty(display, info.info.x11.window, state, XA_ATOM, 32, PropModeAppend,
                  reinterpret_cast<const unsigned char*>(&fullScreen), 1);
}

SDL_Rect Intersect(const SDL_Rect& a, const SDL_Rect& b) {
  SDL_Rect out{};
  if (SDL_IntersectRect(&a, &b, &out) == SDL_FALSE) return {0, 0, 0, 0};
  return out;
}

}  // namespace

SdlShell::SdlShell(SdlWindowOptions options) : options_(options) {
  // The saver is an X program (host windows, the root window): without an X display SDL
  // would fall back to a driver that shows nothing, and the saver would run unseen.
  // Checked before SDL holds anything that a failed start would have to give back.
  EndOnX11ErrorsBriefly();
  // Held until SDL has connected (SDL_Init below): the server must never be without a
  // client in between.
  const X11Checks checks;
  if (options_.kind == SdlWindowOptions::Kind::Root) {
    options_ = {SdlWindowOptions::Kind::Foreign, checks.Root()};
  }
  if (options_.kind == SdlWindowOptions::Kind::Foreign) {
    checks.RequireWindow(options_.foreignWindow);
  }
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
  SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
  // SIGTERM and SIGINT keep their default action: a host (xscreensaver) ends its display
  // mode with SIGTERM and expects it gone at once, even in the middle of a load step.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  // SDL drops a click that it reads within a few milliseconds of reading the focus
  // change, as the click that focused the window; during a long load step both wait in
  // the queue together, and every click must end the saver.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_TIMER) != 0) {
    const std::string error = std::string("SDL_Init: ") + SDL_GetError();
    SDL_Quit();  // also drops the hints
    throw std::runtime_error(error);
  }
  fonts_ = std::make_unique<SdlFonts>();
  labels_ = std::make_unique<LabelSurfaces>(*fonts_);
}

SdlShell::~SdlShell() {
  labels_.reset();
  fonts_.reset();
  if (window_ != nullptr) SDL_DestroyWindow(window_);
  covers_.Close();
  SDL_Quit();
}

ScreenSize SdlShell::Screen() const {
  // A host's window or a normal window has the size it has; the full-screen window asks
  // for the screen, which the window manager may not have granted yet.
  if (window_ != nullptr && options_.kind != SdlWindowOptions::Kind::FullScreen) {
    int w = 0;
    int h = 0;
    SDL_GetWindowSize(window_, &w, &h);
    return {w, h};
  }
  SDL_DisplayMode mode{};
  if (SDL_GetDesktopDisplayMode(0, &mode) != 0) Fail("SDL_GetDesktopDisplayMode");
  return {mode.w, mode.h};
}

void SdlShell::OpenWindow(const ShellEvents& events) {
  events_ = events;
  const ScreenSize screen = Screen();
  switch (options_.kind) {
    case SdlWindowOptions::Kind::Foreign:
    case SdlWindowOptions::Kind::Root:  // made Foreign on construction
      window_ = SDL_CreateWindowFrom(reinterpret_cast<const void*>(options_.foreignWindow));
      break;
    case SdlWindowOptions::Kind::Windowed:
      window_ = SDL_CreateWindow("Quenbry Gate", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                 std::min(screen.width, 1280), std::min(screen.height, 860), 0);
      break;
    case SdlWindowOptions::Kind::FullScreen: {
      // A borderless window the size of the screen, which asks the window manager for
      // full screen itself. SDL's own full-screen mode waits up to 100 ms for a window
      // manager when the window is destroyed, and the saver must be gone at once.
      // Every other monitor is covered in black first, so the scene's window lies on top.
      const std::vector<MonitorWindow> placed = PlaceMonitorWindows(SdlCovers::Monitors());
      covers_.Open(placed);
      primary_ = placed.empty() ? Rect{0, 0, screen.width, screen.height} : placed.back().area;
      window_ =
          SDL_CreateWindow("Quenbry Gate", primary_.left, primary_.top, screen.width, screen.height,
                           SDL_WINDOW_HIDDEN | SDL_WINDOW_BORDERLESS | SDL_WINDOW_SKIP_TASKBAR |
                               SDL_WINDOW_ALWAYS_ON_TOP);
      if (window_ != nullptr) {
        AskForFullScreen(window_);
        SDL_ShowWindow(window_);
      }
      break;
    }
  }
  if (window_ == nullptr) Fail("SDL_CreateWindow");
  if (options_.kind == SdlWindowOptions::Kind::FullScreen) SDL_ShowCursor(SDL_DISABLE);
  // A host's window or a normal one may be smaller than any scene: it shows the whole
  // scene shrunk rather than a piece of it.
  presented_.SetScale(
      ChoosePresentationScale({.output = Screen(),
                               .desktopScale = DeclaredScale(),
                               .hostWindow = options_.kind != SdlWindowOptions::Kind::FullScreen}));
  Repaint();
}

double SdlShell::DeclaredScale() const {
  SDL_SysWMinfo info;
  SDL_VERSION(&info.version);
  const char* resources = nullptr;
  if (SDL_GetWindowWMInfo(window_, &info) == SDL_TRUE && info.subsystem == SDL_SYSWM_X11) {
    resources = XResourceManagerString(info.info.x11.display);
  }
  return X11DeclaredScale(resources != nullptr ? resources : "", std::getenv("GDK_SCALE"));
}

void SdlShell::DrawArea(SDL_Surface* surface, const SDL_Rect& part) {
  const Rect area{part.x, part.y, part.x + part.w, part.y + part.h};
  // X11 window surfaces are 32-bit XRGB, the scene's own layout: scaled straight in.
  const Uint32 format = surface->format->format;
  if (format == SDL_PIXELFORMAT_RGB888 || format == SDL_PIXELFORMAT_ARGB8888) {
    if (SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) != 0) Fail("SDL_LockSurface");
    auto* row =
        static_cast<uint8_t*>(surface->pixels) + static_cast<ptrdiff_t>(part.y) * surface->pitch;
    presented_.Restore(area, reinterpret_cast<uint32_t*>(row) + part.x, surface->pitch / 4);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    return;
  }
  scratch_.Resize(part.w, part.h);
  presented_.Restore(area, scratch_.Data(), part.w);
  SDL_Surface* source = SDL_CreateRGBSurfaceWithFormatFrom(scratch_.Data(), part.w, part.h, 32,
                                                           part.w * 4, SDL_PIXELFORMAT_ARGB8888);
  if (source == nullptr) Fail("SDL_CreateRGBSurfaceWithFormatFrom");
  SDL_SetSurfaceBlendMode(source, SDL_BLENDMODE_NONE);
  SDL_Rect to = part;
  SDL_BlitSurface(source, nullptr, surface, &to);
  SDL_FreeSurface(source);
}

// Each changed part of the scene goes, scaled, straight from the caller's bitmap into the
// window surface, and only those parts are sent to the X server.
void SdlShell::Present(const Bitmap& scene, int left, int top, std::span<const Rect> changed) {
  if (window_ == nullptr) return;
  if (!presented_.Take(scene, left, top)) {
    Repaint();
    return;
  }
  std::vector<SDL_Rect> areas;
  for (const Rect& area : presented_.Reached(changed)) {
    areas.push_back({area.left, area.top, area.Width(), area.Height()});
  }
  RepaintAreas(std::move(areas));
}

void SdlShell::DrawLabels(SDL_Surface* surface, std::vector<SDL_Rect>* changed) {
  const SDL_Rect bounds{0, 0, surface->w, surface->h};
  const size_t changedCount = changed != nullptr ? changed->size() : 0;
  for (size_t i = 0; i < labels_->Count(); ++i) {
    SDL_Surface* text = labels_->SurfaceAt(i);
    if (text == nullptr) continue;
    const Label& label = labels_->LabelAt(i);
    SDL_Rect area{label.left, label.top, text->w, text->h};
    if (changed != nullptr) {
      const auto first = changed->begin();
      const auto last = first + static_cast<std::ptrdiff_t>(changedCount);
      if (std::none_of(first, last, [&](const SDL_Rect& r) { return Intersect(r, area).w > 0; })) {
        continue;
      }
    }
    SDL_Rect from{0, 0, area.w, area.h};
    SDL_BlitSurface(text, &from, surface, &area);
    if (changed != nullptr) changed->push_back(Intersect(area, bounds));
  }
}

void SdlShell::Repaint() {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) Fail("SDL_GetWindowSurface");
  DrawArea(surface, {0, 0, surface->w, surface->h});
  DrawLabels(surface, nullptr);
  SDL_UpdateWindowSurface(window_);
}

std::vector<SDL_Rect> SdlShell::LabelAreas() const {
  std::vector<SDL_Rect> areas;
  for (size_t i = 0; i < labels_->Count(); ++i) {
    if (const SDL_Surface* text = labels_->SurfaceAt(i)) {
      areas.push_back({labels_->LabelAt(i).left, labels_->LabelAt(i).top, text->w, text->h});
    }
  }
  return areas;
}

void SdlShell::RepaintAreas(std::vector<SDL_Rect> areas) {
  SDL_Surface* surface = SDL_GetWindowSurface(window_);
  if (surface == nullptr) Fail("SDL_GetWindowSurface");
  // A label touching an area is drawn again whole, over its own restored background: text
  // blended over itself would grow bolder at its smoothed edges.
  const std::vector<SDL_Rect> labelAreas = LabelAreas();
  std::vector<bool> taken(labelAreas.size(), false);
  for (bool grown = true; grown;) {
    grown = false;
    for (size_t i = 0; i < labelAreas.size(); ++i) {
      if (taken[i] || std::none_of(areas.begin(), areas.end(), [&](const SDL_Rect& r) {
            return Intersect(r, labelAreas[i]).w > 0;
          })) {
        continue;
      }
      taken[i] = grown = true;
      areas.push_back(labelAreas[i]);
    }
  }
  const SDL_Rect bounds{0, 0, surface->w, surface->h};
  std::vector<SDL_Rect> visible;
  for (const SDL_Rect& area : areas) {
    const SDL_Rect clipped = Intersect(area, bounds);
    if (clipped.w <= 0 || clipped.h <= 0) continue;
    DrawArea(surface, clipped);
    visible.push_back(clipped);
  }
  if (visible.empty()) return;
  DrawLabels(surface, &visible);
  SDL_UpdateWindowSurfaceRects(window_, visible.data(), static_cast<int>(visible.size()));
}

void SdlShell::ShowLabels(const std::vector<const Label*>& labels) {
  std::vector<SDL_Rect> areas = LabelAreas();
  labels_->Update(labels);
  if (window_ == nullptr) return;
  if (presented_.Area().Empty()) {
    Repaint();
    return;
  }
  // Only where a label was or is now: a caption growing during the load must not cost a
  // whole-screen repaint each time.
  for (const SDL_Rect& area : LabelAreas()) areas.push_back(area);
  RepaintAreas(std::move(areas));
}

void SdlShell::ShowMessage(const std::string& text, const std::string& caption) {
  const TiedChildren tied;  // SDL shows its box from a child process
  // SDL's box needs the X core fonts or a dialog helper (zenity); a machine may have neither.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(),
                               window_) == 0) {
    return;
  }
  ShowMessageWindow(*fonts_, text, caption);
}

Shell::TimerId SdlShell::AddTimer(int intervalMs, std::function<void()> handler) {
  return timers_.Add(intervalMs, std::move(handler));
}

void SdlShell::SetTimerEnabled(TimerId timer, bool enabled) {
  timers_.SetEnabled(timer, enabled, TickCount());
}

uint64_t SdlShell::TickCount() const {
  return SDL_GetTicks64();
}

TimeOfDay SdlShell::LocalTime() const {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  return {local.tm_hour, local.tm_min, local.tm_sec};
}

// Input over a cover counts as over the scene's window, at the same desktop position.
SDL_Point SdlShell::InSceneWindow(uint32_t windowId, int x, int y) const {
  int dx = 0;
  int dy = 0;
  if (!covers_.Offset(windowId, dx, dy)) return {x, y};
  return {x + dx - primary_.left, y + dy - primary_.top};
}

void SdlShell::HandleEvent(const SDL_Event& event) {
  // In a host's window (xscreensaver's, or the root) the host ends the process; input
  // there is not ours to act on.
  const bool hosted = options_.kind == SdlWindowOptions::Kind::Foreign;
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
        const SDL_Point at = InSceneWindow(event.button.windowID, event.button.x, event.button.y);
        events_.mouseDown(event.button.button, at.x, at.y);
      }
      break;
    case SDL_MOUSEWHEEL:
      if (events_.mouseDown) {
        const SDL_Point at =
            InSceneWindow(event.wheel.windowID, event.wheel.mouseX, event.wheel.mouseY);
        events_.mouseDown(WheelButton, at.x, at.y);
      }
      break;
    case SDL_MOUSEMOTION:
      if (events_.mouseMove) {
        const SDL_Point at = InSceneWindow(event.motion.windowID, event.motion.x, event.motion.y);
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
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          if (!covers_.Repaint(event.window.windowID)) Repaint();
          break;
        default:
          break;
      }
      break;
    default:
      break;
  }
}

void SdlShell::Run() {
  // The window is shown by now: that is its first activation, whether or not a window
  // manager hands it the focus (a host's window never gets it from us).
  if (events_.activate) events_.activate();
  while (!terminated_) {
    const uint64_t wait = timers_.WaitMs(TickCount(), 1000);
    SDL_Event event;
    if (SDL_WaitEventTimeout(&event, static_cast<int>(wait)) != 0) {
      HandleEvent(event);
      while (!terminated_ && SDL_PollEvent(&event) != 0) HandleEvent(event);
    }
    timers_.FireDue([this] { return TickCount(); }, [this] { return terminated_; });
  }
}
