// The room builder: the random walls, the passages they leave, and the painting of the
// static room into the frame layers.
#pragma once

#include <cstdint>

// Builds the random room: walls, passages, and the painting of the background,
// foreground and frame buffer. Needs the room pictures loaded and the layers created.
void SetFloorMatrix();

// The room builder's own direction test, judged from gCellWall (the path search has a
// routine of the same name that reads gCellPassage; this one lives in a namespace so
// that both can exist).
namespace QuenbryUnit {
bool CheckDirection(uint8_t x, uint8_t y, uint32_t d);
}
