// Putting areas of a window on the screen without a copy of the whole window: each area is
// read again from the presented scene a band of rows at a time, and the labels that reach a
// band are drawn over it before it goes out. A part of a scene shown at its own size that
// no label reaches goes out straight from the scene. What the window backends share.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/picture/picture.h"
#include "platform/present/presented_scene.h"

inline constexpr int kBandRows = 64;

// A window backend's side of PaintInBands.
class BandCanvas {
 public:
  struct Band {
    uint32_t* pixels;
    ptrdiff_t stride;  // in pixels
  };
  // Pixels for a band at least `width` wide and kBandRows high, free to be written.
  virtual Band BandFor(int width) = 0;
  // Draws the label of this index over the band, which holds the window's `strip`.
  virtual void DrawLabel(size_t label, const Rect& strip) = 0;
  // Puts the band, which holds the window's `strip`, on the screen.
  virtual void PutBand(const Rect& strip) = 0;
  // Puts `area` of the window on the screen straight from the scene, whose top-left corner
  // lies at (left, top) of the window.
  virtual void PutScene(const Rect& area, const Bitmap& scene, int left, int top) = 0;

 protected:
  ~BandCanvas() = default;
};

// Puts the window's `areas`, cut to `bounds`, on the screen: the presented scene, black
// around it, and over both the labels whose window areas (by label index) reach them.
void PaintInBands(const PresentedScene& presented, std::span<const Rect> labels,
                  std::span<const Rect> areas, const Rect& bounds, BandCanvas& canvas);
