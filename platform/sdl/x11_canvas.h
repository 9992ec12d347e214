// Pixels put straight into an X window with XPutImage, from rows of 0xAARRGGBB pixels (a
// Bitmap's, or a band's): as they are where the window's visual holds pixels so (32 bits,
// red, green and blue from the top byte down), each converted where it does not.
#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <cstdint>

#include "platform/picture.h"

class X11Canvas {
 public:
  // Throws when the window's visual is not a true-colour one.
  X11Canvas(Display* display, Window window);
  ~X11Canvas();
  X11Canvas(const X11Canvas&) = delete;
  X11Canvas& operator=(const X11Canvas&) = delete;

  // Puts the pixels on the window's area `to`; `pixels` is its top-left pixel and the rows
  // lie `stride` pixels apart.
  void Put(const Rect& to, const uint32_t* pixels, ptrdiff_t stride);

 private:
  // A pixel value of the window's visual for an 0xAARRGGBB pixel.
  unsigned long Converted(uint32_t pixel) const;

  Display* display_;
  Window window_;
  GC gc_;
  Visual* visual_;
  int depth_;
  bool native_ = false;
};
