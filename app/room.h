// The room builder: the random walls, the passages they leave, and the painting of the
// static room into the frame layers.
#pragma once

// Builds the random room: walls, passages, and the painting of the background,
// foreground and frame buffer. Needs the room pictures loaded and the layers created.
void SetFloorMatrix();

// Its first step, the random walls: every inner cell gets one, row 1 and column 1 may,
// the last row and column and the cell (1, 1) never do.
void PlaceWalls();
