/*
 * Offers a picture to each group's routine until one accepts it, and restores the context before
 * any throw, so no clip or transform outlasts the call.
 */
#include "tools/artgen/room/room_art.h"

#include <stdexcept>

void DrawRoomPicture(const Canvas& canvas, const CatalogueEntry& entry) {
  cairo_save(canvas.Context());
  const bool drawn = DrawWallPicture(canvas, entry) || DrawShadowPicture(canvas, entry) ||
                     DrawFloorPicture(canvas, entry) || DrawCounterPicture(canvas, entry) ||
                     DrawFurniturePicture(canvas, entry);
  cairo_restore(canvas.Context());
  if (!drawn) throw std::logic_error("no drawing for picture " + entry.name);
}
