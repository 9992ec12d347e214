#include "platform/sdl/x11_colours.h"

#include <algorithm>
#include <bit>
#include <vector>

namespace {

// The largest value of a channel's field.
unsigned long Largest(unsigned long mask) {
  return mask == 0 ? 0 : mask >> std::countr_zero(mask);
}

// Cell i of a channel: i of its largest value, from black to full.
unsigned short Level(unsigned long i, unsigned long mask) {
  const unsigned long largest = Largest(mask);
  if (largest == 0) return 0;
  return static_cast<unsigned short>(std::min(i, largest) * 65535 / largest);
}

}  // namespace

void StoreColourRamp(Display* display, const Visual& visual, Colormap colormap) {
  const unsigned long masks[] = {visual.red_mask, visual.green_mask, visual.blue_mask};
  const unsigned long cells =
      std::max({Largest(masks[0]), Largest(masks[1]), Largest(masks[2])}) + 1;
  // Cell i of every channel at once: a field past its largest value stays at its last cell.
  std::vector<XColor> ramp(cells);
  for (unsigned long i = 0; i < cells; ++i) {
    XColor& colour = ramp[i];
    colour.pixel = 0;
    for (const unsigned long mask : masks) {
      if (mask != 0) colour.pixel |= std::min(i, Largest(mask)) << std::countr_zero(mask);
    }
    colour.red = Level(i, masks[0]);
    colour.green = Level(i, masks[1]);
    colour.blue = Level(i, masks[2]);
    colour.flags = DoRed | DoGreen | DoBlue;
  }
  XStoreColors(display, colormap, ramp.data(), static_cast<int>(cells));
}
