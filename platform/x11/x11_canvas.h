// Pixels put straight into an X window from rows of 0xAARRGGBB pixels (a Bitmap's, or a
// band's): as they are where the window's visual holds pixels so (32 bits, red, green and
// blue from the top byte down), each converted where it does not. A server on this
// machine reads them from memory shared with it; any other gets them with XPutImage.
#pragma once

#include <X11/Xlib.h>

#include <cstddef>
#include <cstdint>
#include <memory>

#include "platform/picture/picture.h"
#include "platform/x11/x11_shared_memory.h"

class X11Canvas {
 public:
  // own: the program made the window, and its colour map. Throws unless the window's visual
  // is TrueColor, or DirectColor on a window of the program's own.
  X11Canvas(Display* display, Window window, bool own);
  ~X11Canvas();
  X11Canvas(const X11Canvas&) = delete;
  X11Canvas& operator=(const X11Canvas&) = delete;

  // Puts the pixels on the window's area `to`; `pixels` is its top-left pixel and the rows
  // lie `stride` pixels apart.
  void Put(const Rect& to, const uint32_t* pixels, ptrdiff_t stride);

 private:
  // A pixel value of the window's visual for an 0xAARRGGBB pixel.
  unsigned long Converted(uint32_t pixel) const;
  // Puts native pixels through the shared memory, copied there a run of rows at a time.
  void PutShared(const Rect& to, const uint32_t* pixels, ptrdiff_t stride);

  Display* display_;
  Window window_;
  GC gc_;
  Visual* visual_;
  int depth_;
  bool native_ = false;
  std::unique_ptr<X11SharedMemory> shared_;  // only for native pixels
  size_t sharedUsed_ = 0;                    // pixels of it written since the server last caught up
};
