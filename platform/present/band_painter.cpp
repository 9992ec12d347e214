/*
 * Repaints window areas through a canvas without holding the whole window. Each area is cut to the
 * bounds and, when the scene is shown unscaled, split into the part on the scene and the parts
 * around it. A piece on the scene that no label touches goes out directly; any other is restored
 * strip by strip into a band, has its labels drawn over it in index order, and is then put out.
 */
#include "platform/present/band_painter.h"

#include <algorithm>
#include <vector>

namespace {

// The part of `area` inside `inner`, then the parts above, below, left and right of it.
std::vector<Rect> SplitAround(const Rect& area, const Rect& inner) {
  const Rect inside = Intersection(area, inner);
  if (inside.Empty()) return {area};
  std::vector<Rect> pieces{inside};
  // The upper and lower pieces take the full width and the side pieces only the rows of inside, so
  // the pieces cover the area without overlapping.
  for (const Rect& piece : {Rect{area.left, area.top, area.right, inside.top},
                            Rect{area.left, inside.bottom, area.right, area.bottom},
                            Rect{area.left, inside.top, inside.left, inside.bottom},
                            Rect{inside.right, inside.top, area.right, inside.bottom}}) {
    if (!piece.Empty()) pieces.push_back(piece);
  }
  return pieces;
}

}  // namespace

void PaintInBands(const PresentedScene& presented, std::span<const Rect> labels,
                  std::span<const Rect> areas, const Rect& bounds, BandCanvas& canvas) {
  const auto reaches = [&](size_t label, const Rect& part) {
    return !Intersection(labels[label], part).Empty();
  };
  const auto anyReaches = [&](const Rect& part) {
    for (size_t i = 0; i < labels.size(); ++i) {
      if (reaches(i, part)) return true;
    }
    return false;
  };
  const Bitmap* unscaled = presented.UnscaledScene();
  const Rect scene = presented.Area();
  for (const Rect& given : areas) {
    const Rect area = Intersection(given, bounds);
    if (area.Empty()) continue;
    for (const Rect& piece : unscaled != nullptr ? SplitAround(area, scene) : std::vector{area}) {
      if (unscaled != nullptr && Intersection(piece, scene) == piece && !anyReaches(piece)) {
        canvas.PutScene(piece, *unscaled, scene.left, scene.top);
        continue;
      }
      // One band serves all strips of a piece, so each must be put out before the next is
      // restored. A piece of 150 rows goes out as 64, 64 and 22.
      const BandCanvas::Band band = canvas.BandFor(piece.Width());
      for (int top = piece.top; top < piece.bottom; top += kBandRows) {
        const Rect strip{piece.left, top, piece.right, std::min(piece.bottom, top + kBandRows)};
        presented.Restore(strip, band.pixels, band.stride);
        for (size_t i = 0; i < labels.size(); ++i) {
          if (reaches(i, strip)) canvas.DrawLabel(i, strip);
        }
        canvas.PutBand(strip);
      }
    }
  }
}
