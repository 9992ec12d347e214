/*
 * Gathers what the compositor says of each output piece by piece and publishes it once it is
 * complete. The listeners write into an Output's facts, and a done event runs Described, which
 * copies them to described and sets the owner's changed_ if they differ. Facts and Named read that
 * copy, so a half-told output stays hidden, while Find also returns one not yet described. The
 * listeners run while the connection's events are dispatched; TakeChanged tells the caller
 * afterwards.
 */
#include "platform/wayland/wayland_outputs.h"

#include <wayland-client.h>
#include <xdg-output-unstable-v1-client-protocol.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>

struct WaylandOutputs::Output {
  // Stays valid because WaylandOutputs can be neither copied nor moved.
  WaylandOutputs* owner = nullptr;
  wl_output* output = nullptr;
  zxdg_output_v1* logical = nullptr;
  OutputFacts facts;
  // Empty until the first done event.
  std::optional<OutputFacts> described;  // as the compositor last finished describing it
  bool swapped = false;                  // turned a quarter: its mode is the other way round
  bool hasLogicalSize = false;

  ~Output() {
    if (logical != nullptr) zxdg_output_v1_destroy(logical);
    // An older binding has no release request, so only this side's proxy goes. The version is read
    // from the proxy, which therefore must not be null.
    if (wl_output_get_version(output) >= WL_OUTPUT_RELEASE_SINCE_VERSION) {
      wl_output_release(output);
    } else {
      wl_output_destroy(output);
    }
  }

  // Without xdg-output the logical size is the mode over the whole scale.
  void Described() {
    if (!hasLogicalSize) {
      // A mode of 3840 x 2160 turned a quarter at scale 2 gives 2160 / 2 = 1080 wide and 3840 / 2
      // = 1920 high. A scale below 1 counts as 1, which also avoids dividing by zero.
      const int scale = std::max(facts.wholeScale, 1);
      const int width = (swapped ? facts.pixels.height : facts.pixels.width) / scale;
      const int height = (swapped ? facts.pixels.width : facts.pixels.height) / scale;
      facts.area.right = facts.area.left + width;
      facts.area.bottom = facts.area.top + height;
    }
    // A description that changed nothing (the compositor repeats one when another
    // interface asks) is no change of the desk.
    if (!described || !SameFacts(*described, facts)) owner->changed_ = true;
    described = facts;
  }

  // The global is left out: it is set once in Add, and both sides describe the same output.
  static bool SameFacts(const OutputFacts& a, const OutputFacts& b) {
    return a.name == b.name && a.area == b.area && a.pixels.width == b.pixels.width &&
           a.pixels.height == b.pixels.height && a.wholeScale == b.wholeScale;
  }
};

namespace {

using Output = WaylandOutputs::Output;

Output& Of(void* data) {
  return *static_cast<Output*>(data);
}

void MoveTo(Output& o, int32_t x, int32_t y) {
  // Moved is given a distance, not a place: from left 1920 to x 0 it is -1920.
  o.facts.area = Moved(o.facts.area, x - o.facts.area.left, y - o.facts.area.top);
}

const wl_output_listener kOutputListener{
    .geometry =
        [](void* data, wl_output* /*output*/, int32_t x, int32_t y, int32_t /*mmWidth*/,
           int32_t /*mmHeight*/, int32_t /*subpixel*/, const char* /*make*/, const char* /*model*/,
           int32_t transform) {
          Output& o = Of(data);
          // Once xdg-output is watched, its logical position decides and this one is ignored.
          if (o.logical == nullptr) MoveTo(o, x, y);
          o.swapped = (transform & 1) != 0;  // 90 and 270 degrees, flipped or not
        },
    .mode =
        [](void* data, wl_output* /*output*/, uint32_t flags, int32_t width, int32_t height,
           int32_t /*refresh*/) {
          // A compositor may list several modes; the others are passed over.
          if ((flags & WL_OUTPUT_MODE_CURRENT) != 0) Of(data).facts.pixels = {width, height};
        },
    .done = [](void* data, wl_output* /*output*/) { Of(data).Described(); },
    .scale = [](void* data, wl_output* /*output*/,
                int32_t factor) { Of(data).facts.wholeScale = factor; },
    .name = [](void* data, wl_output* /*output*/, const char* name) { Of(data).facts.name = name; },
    .description = [](void* /*data*/, wl_output* /*output*/, const char* /*description*/) {},
};

const zxdg_output_v1_listener kLogicalListener{
    .logical_position = [](void* data, zxdg_output_v1* /*output*/, int32_t x,
                           int32_t y) { MoveTo(Of(data), x, y); },
    .logical_size =
        [](void* data, zxdg_output_v1* /*output*/, int32_t width, int32_t height) {
          Output& o = Of(data);
          // The size is laid from the present corner: left 1920 and width 1920 give right 3840.
          o.facts.area.right = o.facts.area.left + width;
          o.facts.area.bottom = o.facts.area.top + height;
          // From here on Described no longer works the size out from the mode.
          o.hasLogicalSize = true;
        },
    // Before version 3 the logical place comes with a done of its own.
    .done = [](void* data, zxdg_output_v1* /*output*/) { Of(data).Described(); },
    .name = [](void* data, zxdg_output_v1* /*output*/,
               const char* name) { Of(data).facts.name = name; },
    .description = [](void* /*data*/, zxdg_output_v1* /*output*/, const char* /*description*/) {},
};

}  // namespace

WaylandOutputs::WaylandOutputs() = default;

// Defined here, where Output is complete, as the unique_ptrs need that to destroy it.
WaylandOutputs::~WaylandOutputs() = default;

// The manager is borrowed: WaylandGlobals destroys it.
void WaylandOutputs::UseXdgOutputs(zxdg_output_manager_v1* manager) {
  xdgManager_ = manager;
  for (const auto& output : outputs_) WatchLogical(*output);
}

// Takes over the proxy, which goes with the Output. Facts leaves the new output out until its
// first done event.
void WaylandOutputs::Add(uint32_t global, wl_output* output) {
  // The listeners hold this object's address, so it lives on the heap: when outputs_ grows, the
  // pointers move and the Output stays.
  auto added = std::make_unique<Output>();
  added->owner = this;
  added->output = output;
  added->facts.global = global;
  // Used until the compositor sends a name, and for good if it sends none: global 42 is
  // "output-42".
  added->facts.name = "output-" + std::to_string(global);
  wl_output_add_listener(output, &kOutputListener, added.get());
  WatchLogical(*added);
  outputs_.push_back(std::move(added));
}

void WaylandOutputs::WatchLogical(Output& output) {
  // With this test Add and UseXdgOutputs may come in either order, and an output is never given a
  // second logical proxy.
  if (xdgManager_ == nullptr || output.logical != nullptr) return;
  output.logical = zxdg_output_manager_v1_get_xdg_output(xdgManager_, output.output);
  zxdg_output_v1_add_listener(output.logical, &kLogicalListener, &output);
}

bool WaylandOutputs::Remove(uint32_t global) {
  const auto gone = std::find_if(outputs_.begin(), outputs_.end(),
                                 [global](const auto& o) { return o->facts.global == global; });
  if (gone == outputs_.end()) return false;
  // Destroys the proxies too, so a wl_output that Find returned for this global must not be used
  // any more.
  outputs_.erase(gone);
  changed_ = true;
  return true;
}

std::vector<OutputFacts> WaylandOutputs::Facts() const {
  std::vector<OutputFacts> facts;
  for (const auto& output : outputs_) {
    if (output->described) facts.push_back(*output->described);
  }
  return facts;
}

// The proxy still belongs to the Output; null means the output is gone or was never added.
wl_output* WaylandOutputs::Find(uint32_t global) const {
  for (const auto& output : outputs_) {
    if (output->facts.global == global) return output->output;
  }
  return nullptr;
}

std::optional<OutputFacts> WaylandOutputs::Named(const std::string& name) const {
  for (const auto& output : outputs_) {
    // A new name counts only after its done event. If two outputs share a name, the one added
    // first is returned.
    if (output->described && output->described->name == name) return output->described;
  }
  return std::nullopt;
}

bool WaylandOutputs::TakeChanged() {
  // Reading clears the flag, so several changes between two calls count as one, and a second
  // reader would miss them.
  return std::exchange(changed_, false);
}
