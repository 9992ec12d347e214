/*
 * Turns a surface's logical lengths into buffer pixels in integer arithmetic, each side on its
 * own.
 */
#include "platform/wayland/surface_scale.h"

namespace {

constexpr int kFractionDenominator = 120;

int Scaled(int length, int fraction120) {
  // Half the denominator rounds to nearest: 101 at 180 gives (18180 + 60) / 120 = 152.
  return (length * fraction120 + kFractionDenominator / 2) / kFractionDenominator;
}

}  // namespace

double SurfaceScale::Declared() const {
  return Fractional() ? static_cast<double>(fraction120) / kFractionDenominator : whole;
}

ScreenSize SurfaceScale::Pixels(ScreenSize logical) const {
  if (Fractional()) {
    return {Scaled(logical.width, fraction120), Scaled(logical.height, fraction120)};
  }
  return {logical.width * whole, logical.height * whole};
}
