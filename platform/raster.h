// The drawing operations that compose the scene. Every operation clips at every
// edge of source and target (negative coordinates included) and never reads or
// writes outside a pixel grid.
#pragma once

#include "platform/picture.h"

// Blends the picture onto the target with its top-left corner at (x, y): alpha 0
// leaves the target unchanged, 255 replaces it, values between blend with correct
// rounding.
void DrawPicture(Bitmap& target, int x, int y, const Picture& picture);

// Draws a layer at (x, y): where its transparency is on, pixels equal to its
// transparent colour leave the target unchanged; all other pixels are copied.
void DrawBitmap(Bitmap& target, int x, int y, const Bitmap& source);

// Copies the source rectangle into the target rectangle, resampling when the sizes
// differ. A picture is blended by its alpha; a layer is copied opaquely.
void CopyRect(Bitmap& target, const Rect& targetRect, const Picture& source,
              const Rect& sourceRect);
void CopyRect(Bitmap& target, const Rect& targetRect, const Bitmap& source,
              const Rect& sourceRect);

// Fills the rectangle (clipped to the target) with an opaque colour.
void FillRect(Bitmap& target, const Rect& rect, uint32_t color);
