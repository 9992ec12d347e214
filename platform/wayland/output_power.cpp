/*
 * Keeps one flag current from the power events of an output; it changes only while the Wayland
 * queue is dispatched.
 */
#include "platform/wayland/output_power.h"

#include <wlr-output-power-management-unstable-v1-client-protocol.h>

OutputPower::OutputPower(zwlr_output_power_manager_v1* manager, wl_output* output) {
  // power_ stays null, which the destructor checks.
  if (manager == nullptr) return;
  power_ = zwlr_output_power_manager_v1_get_output_power(manager, output);
  static const zwlr_output_power_v1_listener kListener{
      .mode =
          [](void* data, zwlr_output_power_v1* /*power*/, uint32_t mode) {
            static_cast<OutputPower*>(data)->off_ = mode == ZWLR_OUTPUT_POWER_V1_MODE_OFF;
          },
      // Another client holds the output's power, or it went: nothing more is told.
      .failed =
          [](void* data, zwlr_output_power_v1* /*power*/) {
            // Cleared, since an output last told as off would otherwise count as off for good.
            static_cast<OutputPower*>(data)->off_ = false;
          },
  };
  zwlr_output_power_v1_add_listener(power_, &kListener, this);
}

OutputPower::~OutputPower() {
  if (power_ != nullptr) zwlr_output_power_v1_destroy(power_);
}
