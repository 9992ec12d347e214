// Whether an output is powered off, where the compositor tells (wlroots' output power
// protocol): the saver rests at once then, not only once frames stop coming.
#pragma once

struct wl_output;
struct zwlr_output_power_manager_v1;
struct zwlr_output_power_v1;

class OutputPower {
 public:
  // Without a manager (a compositor that does not tell) the output never counts as off.
  OutputPower(zwlr_output_power_manager_v1* manager, wl_output* output);
  ~OutputPower();
  OutputPower(const OutputPower&) = delete;
  OutputPower& operator=(const OutputPower&) = delete;

  bool Off() const { return off_; }

 private:
  zwlr_output_power_v1* power_ = nullptr;
  bool off_ = false;
};
