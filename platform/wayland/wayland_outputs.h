// The compositor's outputs as it describes them (wl_output, with xdg-output's logical
// position and size where it offers them), kept up to date as they change.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/wayland/output_monitors.h"

struct wl_output;
struct zxdg_output_manager_v1;

class WaylandOutputs {
 public:
  WaylandOutputs();
  ~WaylandOutputs();
  WaylandOutputs(const WaylandOutputs&) = delete;
  WaylandOutputs& operator=(const WaylandOutputs&) = delete;

  // The logical places of outputs, for those there are and those still to come.
  void UseXdgOutputs(zxdg_output_manager_v1* manager);
  void Add(uint32_t global, wl_output* output);
  // False when the global was none of the outputs.
  bool Remove(uint32_t global);

  // The outputs the compositor has described whole, in its order.
  std::vector<OutputFacts> Facts() const;
  wl_output* Find(uint32_t global) const;
  // The output of this name, as last described whole.
  std::optional<OutputFacts> Named(const std::string& name) const;
  // Whether an output was described anew, or one removed, since the last call.
  bool TakeChanged();

  struct Output;  // one output and what its listeners have heard

 private:
  void WatchLogical(Output& output);

  zxdg_output_manager_v1* xdgManager_ = nullptr;
  std::vector<std::unique_ptr<Output>> outputs_;
  bool changed_ = false;
};
