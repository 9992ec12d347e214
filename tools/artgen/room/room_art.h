// The pictures of the room and the counter, each drawn by name onto a cleared canvas of
// its catalogue size.
#pragma once

#include "assets/catalogue.h"
#include "tools/artgen/canvas.h"

void DrawRoomPicture(const Canvas& canvas, const CatalogueEntry& entry);

// One drawing routine per group of pictures; each knows the names of its group.
bool DrawWallPicture(const Canvas& canvas, const CatalogueEntry& entry);
bool DrawShadowPicture(const Canvas& canvas, const CatalogueEntry& entry);
bool DrawFloorPicture(const Canvas& canvas, const CatalogueEntry& entry);
bool DrawCounterPicture(const Canvas& canvas, const CatalogueEntry& entry);
bool DrawFurniturePicture(const Canvas& canvas, const CatalogueEntry& entry);
