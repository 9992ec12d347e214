#include "platform/wayland/wayland_shell.h"

#include <SDL.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/present/presentation_scale.h"

namespace {

// A frame whose callback has not come for this long is not being shown: the output is off
// or the surface hidden.
constexpr uint64_t kUnseenMs = 1000;
// The compositor answers the first commit at once; one that does not within this is stuck.
constexpr uint64_t kConfigureMs = 5000;

}  // namespace

// The compositor tells by itself all the rest state needs: nothing is asked.
WaylandShell::WaylandShell(WaylandSaverOptions options)
    : options_(std::move(options)),
      fonts_(std::make_unique<SdlFonts>()),
      rest_([] { return false; }) {
  const std::vector<Monitor> monitors = OutputMonitors(globals_.Outputs().Facts());
  // Every process hears of an output's change from the compositor itself: an output's own
  // process ends as its output goes or changes, and the first starts it again.
  const DeskCoordinator::Options deskOptions{.program = program_invocation_short_name,
                                             .roomEndsWithItsMonitor = true};
  auto read = [this] { return ReadDesk(); };
  if (options_.monitorRoom) {
    desk_.emplace(monitors, read, *options_.monitorRoom, deskOptions);
  } else {
    pool_ = std::make_unique<LinuxProcessPool>(options_.arguments);
    desk_.emplace(monitors, read, options_.seed, *pool_, deskOptions);
  }
  if (desk_->Room().area.Empty())
    throw std::runtime_error("the Wayland compositor shows no output");
  const std::optional<OutputFacts> kept = globals_.Outputs().Named(desk_->Room().monitor);
  if (!kept) throw std::runtime_error("the output " + desk_->Room().monitor + " is gone");
  output_ = *kept;
  size_ = output_.pixels;
  // The desk as it is at the start is no change of it.
  globals_.Outputs().TakeChanged();
}

WaylandShell::~WaylandShell() {
  // The other processes go before the surfaces: their outputs are never left uncovered.
  desk_.reset();
  pool_.reset();
}

std::vector<Monitor> WaylandShell::ReadDesk() {
  // What the compositor sent before a process's end (an output removed) is heard first.
  globals_.Roundtrip();
  return OutputMonitors(globals_.Outputs().Facts());
}

void WaylandShell::OpenWindow(const ShellEvents& events) {
  events_ = events;
  seat_ = std::make_unique<SeatInput>(
      globals_.BindSeat(), SeatEvents{.keyDown =
                                          [this](int key) {
                                            if (events_.keyDown) events_.keyDown(key);
                                          },
                                      .buttonDown =
                                          [this](const wl_surface* surface, int button) {
                                            if (AreaOf(surface) && events_.mouseDown)
                                              events_.mouseDown(button, lastPointer_.x,
                                                                lastPointer_.y);
                                          },
                                      .pointerAt = [this](const wl_surface* surface, double x,
                                                          double y) { PointerAt(surface, x, y); }});
  // The first process whose output goes before it is covered covers the one it keeps next.
  if (!Cover() && desk_->First()) desk_->Reported(TickCount());
  if (desk_->First()) {
    covers_ = std::make_unique<BlackCovers>(globals_);
    desk_->StartOthers();
    CoverUnstarted();
  }
}

bool WaylandShell::Cover() {
  wl_output* output = globals_.Outputs().Find(output_.global);
  if (output == nullptr) return false;
  cover_ = std::make_unique<OutputCover>(globals_, output,
                                         ScreenSize{output_.area.Width(), output_.area.Height()},
                                         output_.wholeScale);
  power_ = std::make_unique<OutputPower>(globals_.OutputPowers(), output);
  painter_ = std::make_unique<SurfacePainter>(globals_.Shm(), cover_->Surface(), *fonts_);
  painter_->SetSeen(!rest_.Resting());
  const uint64_t deadline = TickCount() + kConfigureMs;
  while (!cover_->Configured()) {
    if (cover_->Closed() || globals_.Outputs().Find(output_.global) == nullptr) {
      Uncover();
      return false;
    }
    const uint64_t now = TickCount();
    if (now >= deadline) throw std::runtime_error("the Wayland compositor never sized the surface");
    globals_.Dispatch(static_cast<int>(deadline - now));
  }
  // A scale the compositor prefers for the surface comes with its first configure.
  globals_.Roundtrip();
  cover_->TakeChange();
  FitPainter();
  return true;
}

void WaylandShell::Uncover() {
  painter_.reset();
  power_.reset();
  cover_.reset();
}

void WaylandShell::FitPainter() {
  size_ = cover_->Pixels();
  painter_->Fit(size_, ChoosePresentationScale(
                           {.output = size_, .desktopScale = cover_->Scale().Declared()}));
}

void WaylandShell::Present(const Bitmap& scene, int left, int top, std::span<const Rect> changed) {
  if (painter_) painter_->Present(scene, left, top, changed);
}

void WaylandShell::ShowLabels(const std::vector<const Label*>& labels) {
  if (painter_) painter_->ShowLabels(labels);
}

void WaylandShell::ShowMessage(const std::string& text, const std::string& caption) {
  // SDL's box needs a dialog helper (zenity) on Wayland; without one the text still
  // reaches the user.
  if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_INFORMATION, caption.c_str(), text.c_str(),
                               nullptr) != 0) {
    std::fprintf(stderr, "%s: %s\n", caption.c_str(), text.c_str());
  }
}

std::optional<Rect> WaylandShell::AreaOf(const wl_surface* surface) const {
  if (cover_ && surface == cover_->Surface()) return output_.area;
  return covers_ ? covers_->AreaOf(surface) : std::nullopt;
}

void WaylandShell::PointerAt(const wl_surface* surface, double x, double y) {
  const std::optional<Rect> area = AreaOf(surface);
  if (!area) return;
  // The output's place on the desk plus the place on the surface, both logical.
  lastPointer_ = desk_->Pointer().FromDesktop(area->left + static_cast<int>(std::floor(x)),
                                              area->top + static_cast<int>(std::floor(y)));
  if (events_.mouseMove) events_.mouseMove(lastPointer_.x, lastPointer_.y);
}

void WaylandShell::WaitForEvents() {
  const uint64_t now = TickCount();
  uint64_t wait = rest_.WaitMs(now, timers_);
  // A frame in flight is looked at once it has waited long enough to count as unseen.
  if (const std::optional<uint64_t> asked = painter_ ? painter_->FrameAskedAt() : std::nullopt;
      asked && !rest_.Resting()) {
    const uint64_t unseenAt = *asked + kUnseenMs;
    wait = std::min(wait, unseenAt > now ? unseenAt - now : 0);
  }
  if (const std::optional<uint64_t> followAt = desk_->FollowAt()) {
    wait = std::min(wait, *followAt > now ? *followAt - now : 0);
  }
  if (globals_.Dispatch(static_cast<int>(wait), pool_ ? pool_->WakeDescriptor() : -1)) {
    RoomsEnded();
  }
}

void WaylandShell::RoomsEnded() {
  switch (desk_->Ended(pool_->Ended(), TickCount())) {
    case DeskCoordinator::End::Input:
      if (events_.close) events_.close();
      return;
    case DeskCoordinator::End::Failed:
      CoverUnstarted();  // not input: that output is covered black, the others go on
      break;
    case DeskCoordinator::End::Changed:
      break;
  }
}

void WaylandShell::CoverUnstarted() {
  covers_->Cover(desk_->Unstarted());
}

void WaylandShell::FollowCompositor() {
  const uint64_t now = TickCount();
  if (cover_ && cover_->Closed()) {
    // Taken away, as the compositor does with its output: an output's own process ends as
    // its output changed; the first covers the output it keeps once the desk is read.
    Uncover();
    if (!desk_->First()) {
      if (events_.close) events_.close();
      return;
    }
    desk_->Reported(now);
  }
  if (cover_ && cover_->CloseAsked() && events_.close) events_.close();
  if (globals_.Outputs().TakeChanged()) {
    desk_->Reported(now);
    if (const std::optional<OutputFacts> described = globals_.Outputs().Named(output_.name)) {
      output_ = *described;
      if (cover_) cover_->SetWholeScale(output_.wholeScale);
    }
    // The pointer may have been moved with the outputs: its next place is a new start.
    if (events_.deskChange) events_.deskChange();
  }
  if (cover_ && cover_->TakeChange()) {
    FitPainter();
    if (events_.resize) events_.resize();
    if (events_.deskChange) events_.deskChange();
  }
  FollowDesk(now);
  if (covers_) covers_->Flush();
}

void WaylandShell::FollowDesk(uint64_t now) {
  switch (desk_->Follow(now)) {
    case DeskCoordinator::Followed::NotDue:
      return;
    case DeskCoordinator::Followed::Ends:
      if (events_.close) events_.close();
      return;
    case DeskCoordinator::Followed::Placed:
      break;
  }
  const MonitorRoom& room = desk_->Room();
  if (!cover_ || room.monitor != output_.name) {
    // The first process keeps another output now: it covers that one with the same room.
    Uncover();
    if (const std::optional<OutputFacts> kept = globals_.Outputs().Named(room.monitor)) {
      output_ = *kept;
      if (Cover() && events_.resize) events_.resize();
    }
  }
  if (covers_) CoverUnstarted();
  // The surfaces are where they go now, and the pointer perhaps moved with them.
  if (events_.deskChange) events_.deskChange();
}

void WaylandShell::LookAround() {
  if (!painter_) return;
  const uint64_t now = TickCount();
  const std::optional<uint64_t> asked = painter_->FrameAskedAt();
  rest_.Report(RestState::Unseen::DisplayOff, power_->Off());
  rest_.Report(RestState::Unseen::Hidden, asked && now >= *asked + kUnseenMs);
  painter_->Follow(rest_.Update(now), events_.resume);
}

void WaylandShell::Run() {
  // An output's own process whose output went before it was covered ends as its output
  // changed.
  if (!cover_ && !desk_->First()) {
    if (events_.close) events_.close();
    return;
  }
  // The surface is configured and its first frame on its way: its first activation.
  if (events_.activate) events_.activate();
  while (!terminated_) {
    if (painter_) painter_->Flush(TickCount());
    WaitForEvents();
    if (terminated_) break;
    FollowCompositor();
    if (terminated_) break;
    LookAround();
    if (!rest_.Resting())
      timers_.FireDue([this] { return TickCount(); }, [this] { return terminated_; });
  }
}
