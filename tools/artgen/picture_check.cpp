/*
 * Counts the pixels that break a rule in one pass and reports a line per broken rule, not per
 * pixel.
 */
#include "tools/artgen/picture_check.h"

std::vector<std::string> CheckPicture(const CatalogueEntry& entry, const RgbaImage& image) {
  std::vector<std::string> faults;
  auto fault = [&](const std::string& what) { faults.push_back(entry.name + ": " + what); };
  if (image.width != entry.width || image.height != entry.height) {
    fault("drawn at the wrong size");
    // At the wrong size the visible area would not match the pixels, so the other rules are
    // skipped.
    return faults;
  }
  int outside = 0, opaque = 0, translucent = 0, keyColoured = 0;
  for (int y = 0; y < image.height; ++y) {
    for (int x = 0; x < image.width; ++x) {
      const uint8_t* p = image.At(x, y);
      // A fully clear pixel counts against an opaque picture, but its colour and place do not
      // matter.
      if (p[3] == 0) {
        ++translucent;
        continue;
      }
      if (p[3] == 255)
        ++opaque;
      else
        ++translucent;
      if (p[0] == 0 && p[1] == 255 && p[2] == 0) ++keyColoured;
      // Without a visible area, pixels may lie anywhere.
      const auto& a = entry.visible;
      if (a && (x < a->x0 || x > a->x1 || y < a->y0 || y > a->y1)) ++outside;
    }
  }
  if (outside > 0) fault(std::to_string(outside) + " visible pixels outside the visible area");
  if (keyColoured > 0) fault(std::to_string(keyColoured) + " pixels in the key colour");
  if (entry.opacity == Opacity::kOpaque && translucent > 0) fault("not opaque");
  if (entry.opacity == Opacity::kNoOpaquePixel && opaque > 0) {
    fault(std::to_string(opaque) + " opaque pixels in a shadow");
  }
  return faults;
}
