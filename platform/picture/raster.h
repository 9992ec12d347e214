// The drawing operations that compose the scene. Every operation clips at every
// edge of source and target (negative coordinates included) and never reads or
// writes outside a pixel grid.
#pragma once

#include "platform/picture/keyed_layer.h"
#include "platform/picture/picture.h"
#include "platform/picture/sprite_picture.h"

// Blends the picture onto the target with its top-left corner at (x, y): alpha 0
// leaves the target unchanged, 255 replaces it, values between blend with correct
// rounding.
void DrawPicture(Bitmap& target, int x, int y, const Picture& picture);
// The same result, touching only each row's visible span.
void DrawPicture(Bitmap& target, int x, int y, const SpritePicture& picture);

// Copies a layer to (x, y).
void DrawBitmap(Bitmap& target, int x, int y, const Bitmap& source);

// Draws the source rectangle of the keyed layer with its top-left corner at (x, y): the
// pixels of its picture that were of the key colour (alpha ignored) leave the target
// unchanged, all others are copied. Only the runs are touched.
void DrawKeyedRect(Bitmap& target, int x, int y, const KeyedLayer& source, const Rect& sourceRect);

// Copies the source rectangle into the target rectangle, resampling when the sizes
// differ. A picture is blended by its alpha; a layer is copied opaquely. Rectangles of
// equal size give an exact copy. Otherwise each target pixel averages the source area it
// covers (BoxFilter); the mapping between the two rectangles is fixed
// by their full extents, and target pixels whose covered area is centred outside the
// source grid are left unchanged (a source rectangle reaching past the grid shrinks the
// drawn part in proportion). Empty or inverted rectangles draw nothing, and so does a
// resampling copy with a side longer than 2^20 pixels.
void CopyRect(Bitmap& target, const Rect& targetRect, const Picture& source,
              const Rect& sourceRect);
void CopyRect(Bitmap& target, const Rect& targetRect, const Bitmap& source, const Rect& sourceRect);

// Fills the rectangle (clipped to the target) with an opaque colour.
void FillRect(Bitmap& target, const Rect& rect, uint32_t color);
