#include "platform/wayland/wayland_shell.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <stdexcept>

#include "platform/linux/local_time.h"
#include "platform/linux/system_ticks.h"
#include "platform/present/presentation_scale.h"

namespace {

// A frame whose callback has not come for this long is not being shown: the output is off
// or the surface hidden.
constexpr uint64_t kUnseenMs = 1000;
// The compositor answers the first commit at once; one that does not within this is stuck.
constexpr uint64_t kConfigureMs = 5000;

}  // namespace

// The compositor tells by itself all the rest state needs: nothing is asked.
WaylandShell::WaylandShell() : fonts_(std::make_unique<SdlFonts>()), rest_([] { return false; }) {
  const std::vector<OutputFacts> outputs = globals_.Outputs().Facts();
  const std::vector<Monitor> monitors = OutputMonitors(outputs);
  const auto kept =
      std::find_if(monitors.begin(), monitors.end(), [](const Monitor& m) { return m.primary; });
  if (kept == monitors.end()) throw std::runtime_error("the Wayland compositor shows no output");
  output_ = outputs[static_cast<size_t>(kept - monitors.begin())];
  pointer_ = DeskPointer(monitors);
  size_ = output_.pixels;
  // The desk as it is at the start is no change of it.
  globals_.Outputs().TakeChanged();
}

WaylandShell::~WaylandShell() = default;

void WaylandShell::OpenWindow(const ShellEvents& events) {
  events_ = events;
  wl_output* output = globals_.Outputs().Find(output_.global);
  if (output == nullptr) OutputGone();
  cover_ = std::make_unique<OutputCover>(globals_, output,
                                         ScreenSize{output_.area.Width(), output_.area.Height()},
                                         output_.wholeScale);
  seat_ = std::make_unique<SeatInput>(
      globals_.BindSeat(), cover_->Surface(),
      SeatEvents{.keyDown =
                     [this](int key) {
                       if (events_.keyDown) events_.keyDown(key);
                     },
                 .buttonDown =
                     [this](int button) {
                       if (events_.mouseDown)
                         events_.mouseDown(button, lastPointer_.x, lastPointer_.y);
                     },
                 .pointerAt = [this](double x, double y) { PointerAt(x, y); }});
  power_ = std::make_unique<OutputPower>(globals_.OutputPowers(), output);
  painter_ = std::make_unique<SurfacePainter>(globals_.Shm(), cover_->Surface(), *fonts_);
  const uint64_t deadline = TickCount() + kConfigureMs;
  while (!cover_->Configured()) {
    if (cover_->Closed() || globals_.Outputs().Find(output_.global) == nullptr) OutputGone();
    const uint64_t now = TickCount();
    if (now >= deadline) throw std::runtime_error("the Wayland compositor never sized the surface");
    globals_.Dispatch(static_cast<int>(deadline - now));
  }
  // A scale the compositor prefers for the surface comes with its first configure.
  globals_.Roundtrip();
  cover_->TakeChange();
  FitPainter();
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

Shell::TimerId WaylandShell::AddTimer(int intervalMs, std::function<void()> handler) {
  return timers_.Add(intervalMs, std::move(handler));
}

void WaylandShell::SetTimerEnabled(TimerId timer, bool enabled) {
  timers_.SetEnabled(timer, enabled, TickCount());
}

uint64_t WaylandShell::TickCount() const {
  return SystemTickCount();
}

TimeOfDay WaylandShell::LocalTime() const {
  return SystemLocalTime();
}

void WaylandShell::PointerAt(double x, double y) {
  // The output's place on the desk plus the place on the surface, both logical.
  lastPointer_ = pointer_.FromDesktop(output_.area.left + static_cast<int>(std::floor(x)),
                                      output_.area.top + static_cast<int>(std::floor(y)));
  if (events_.mouseMove) events_.mouseMove(lastPointer_.x, lastPointer_.y);
}

void WaylandShell::OutputGone() const {
  throw std::runtime_error("the output " + output_.name + " is gone");
}

void WaylandShell::WaitForEvents() {
  const uint64_t now = TickCount();
  uint64_t wait = rest_.WaitMs(now, timers_);
  // A frame in flight is looked at once it has waited long enough to count as unseen.
  if (const std::optional<uint64_t> asked = painter_->FrameAskedAt(); asked && !rest_.Resting()) {
    const uint64_t unseenAt = *asked + kUnseenMs;
    wait = std::min(wait, unseenAt > now ? unseenAt - now : 0);
  }
  globals_.Dispatch(static_cast<int>(wait));
}

void WaylandShell::FollowCompositor() {
  if (cover_->Closed()) OutputGone();
  if (cover_->CloseAsked() && events_.close) events_.close();
  if (globals_.Outputs().TakeChanged()) {
    const std::vector<OutputFacts> outputs = globals_.Outputs().Facts();
    const auto now = std::find_if(outputs.begin(), outputs.end(), [this](const OutputFacts& o) {
      return o.global == output_.global;
    });
    if (now == outputs.end()) OutputGone();
    output_ = *now;
    pointer_.Follow(output_.area);
    cover_->SetWholeScale(output_.wholeScale);
    // The pointer may have been moved with the outputs: its next place is a new start.
    if (events_.deskChange) events_.deskChange();
  }
  if (cover_->TakeChange()) {
    FitPainter();
    if (events_.resize) events_.resize();
    if (events_.deskChange) events_.deskChange();
  }
}

void WaylandShell::LookAround() {
  const uint64_t now = TickCount();
  const std::optional<uint64_t> asked = painter_->FrameAskedAt();
  rest_.Report(RestState::Unseen::DisplayOff, power_->Off());
  rest_.Report(RestState::Unseen::Hidden, asked && now >= *asked + kUnseenMs);
  switch (rest_.Update(now)) {
    case RestState::Turn::Same:
      break;
    case RestState::Turn::Rests:
      painter_->SetSeen(false);
      break;
    case RestState::Turn::Resumes:
      // Seen again: the form catches up with the time, then all of the surface is drawn;
      // timers go on from now.
      if (events_.resume) events_.resume();
      painter_->SetSeen(true);
      painter_->RepaintAll();
      break;
  }
}

void WaylandShell::Run() {
  // The surface is configured and its first frame on its way: its first activation.
  if (events_.activate) events_.activate();
  while (!terminated_) {
    painter_->Flush(TickCount());
    WaitForEvents();
    if (terminated_) break;
    FollowCompositor();
    LookAround();
    if (!rest_.Resting())
      timers_.FireDue([this] { return TickCount(); }, [this] { return terminated_; });
  }
}
