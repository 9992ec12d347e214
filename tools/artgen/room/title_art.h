// The title picture, drawn onto a cleared canvas of its catalogue size. It shows a room
// put together from the room pictures, so it sits above them and the composer.
#pragma once

#include "tools/artgen/canvas.h"

void DrawTitlePicture(const Canvas& canvas);
